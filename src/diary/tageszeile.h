#pragma once
// One row of the day view: name, value, unit and the previous day's value in
// fixed columns, so that the list reads as a table in a monospaced font.

#include "catalogue/katalog.h"

#include <string>
#include <vector>

namespace tavona::tagebuch {

// The value as the day view shows it: the alias text for a parameter with
// text alias, else fixed-point with the parameter's decimals; empty for the
// missing value.
std::string Wert_als_Text(double wert, const katalog::Parameterdaten& p,
                          const std::vector<std::string>& alias, char trenner);

// Name and three blanks cut to 43 characters, the value right-aligned in 14
// (ten blanks when empty), three blanks, the unit, three blanks, and the
// previous day's number in parentheses (never its alias text).
std::string Tageszeile(const katalog::Katalogeintrag& eintrag, const katalog::Parameterdaten& p,
                       double wert, double vortag, const std::vector<std::string>& alias,
                       char trenner);

} // namespace tavona::tagebuch
