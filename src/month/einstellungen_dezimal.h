#pragma once
// Decimals typed into the plant settings. LIMITS.INI is shared by the
// workstations of every locale, so a decimal goes into it with the decimal
// comma, whichever separator was typed.

#include <optional>
#include <string>
#include <string_view>

namespace tavona::monat {

// The text without surrounding blanks and with "," for "."; nothing when it
// is no number ("1.234,5" has two separators and is none).
std::optional<std::string> Dezimaltext(std::string_view text);

std::string ohne_Leerzeichen(std::string_view text);

} // namespace tavona::monat
