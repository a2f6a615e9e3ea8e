#pragma once
// Numbers typed by the user and numbers shown: input accepts "." and "," as
// decimal separator, output uses the workstation's separator.

#include <optional>
#include <string>
#include <string_view>

namespace tavona {

class Dialoge;

// Decimal text with "." or "," as separator, optional sign and exponent,
// blanks around it allowed. Nothing for anything else ("1.234,5" has two
// separators and is no number).
std::optional<double> Zahl_umwandeln(std::string_view text);

// The grammar behind `Zahl_umwandeln`: [sign] digits [sep digits]
// [e [sign] digits], blanks around it allowed; the text as std::from_chars
// reads it ("." as separator, no "+" signs), or nothing.
std::optional<std::string> Zahltext_normalisieren(std::string_view text);

// The tolerant reader of every input field: on failure returns the default and,
// when system warnings are on, shows meldung + " > " + text + " < " (an empty
// meldung reads "Unerlaubter Eintrag").
double Zahl_lesen(std::string_view text, std::string meldung, double vorgabe, Dialoge& dialoge,
                  bool warnungen);

// Fixed notation with the given decimals and decimal separator; halves are
// rounded away from zero on the shortest decimal form of the value, so 2.675
// with two decimals reads 2,68 as the operator typed it.
std::string Zahl_formatieren(double wert, int dezimalen, char trenner = ',');

// The general format of limits in messages: up to 15 significant digits,
// no trailing zeros (0.1 reads 0,1; 250 reads 250).
std::string Zahl_allgemein(double wert, char trenner = ',');

// Decimal digits and nothing else (no sign, no blanks), as numbers travel in
// the fixed text fields of the wire; nothing for an empty text or an overflow.
std::optional<unsigned long long> Ziffern_lesen(std::string_view text);

// Whole number text with optional sign and blanks around it.
std::optional<long long> Ganzzahl_umwandeln(std::string_view text);

} // namespace tavona
