#pragma once
// What the workstation reports about the server's list of internal variables
// when it starts: an index given to two rows, and rows whose index is no
// number from 1 to 100 (such a row names no variable).

#include "month/variablenliste.h"

#include <string>
#include <vector>

namespace tavona::monat {

// The messages in the order of the rows; empty for a sound list.
std::vector<std::string> Variablenliste_pruefen(const Variablenliste& liste);

} // namespace tavona::monat
