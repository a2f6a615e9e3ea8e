#pragma once
// Numbers inside formula text. Every intermediate result of a formula goes
// back into the text as fixed-point text with five decimals and a decimal
// comma, so the value of each step is that decimal number. Intermediate values
// are carried in extended precision (long double), so that the digits before
// the rounding are those of the exact decimal result.

#include <optional>
#include <string>
#include <string_view>

namespace tavona::formel {

// Fixed-point text of `wert`: five decimals, at most twelve significant digits
// (the value is rounded to whichever keeps fewer digits, halves away from zero
// on its first eighteen digits), decimal comma, no sign on a value that reads
// as zero. Nothing when the whole part needs more than twelve digits or the
// value is not finite: such a value has no fixed-point text.
std::optional<std::string> Festtext(long double wert);

// A number as formulas write it: optional sign, digits with "," (or ".") as
// decimal separator, optional exponent, blanks around it. Nothing otherwise.
std::optional<long double> Formelzahl(std::string_view text);
// The same read straight into the stored precision.
std::optional<double> Formelwert(std::string_view text);

} // namespace tavona::formel
