#pragma once
// Names stand right-aligned before their value; a long one would run into
// the column block to its left or off the sheet, so it is cut to its room.

#include "report/leinwand.h"

#include <string>

namespace tavona::bericht {

// The text cut by characters until it is at most `platz` page units wide.
std::string passend(const Leinwand& leinwand, std::string text, const Schrift& schrift, int platz);

} // namespace tavona::bericht
