#pragma once
// Arithmetic formulas: numbers, "W" references, + - * / and parentheses,
// worked out by rewriting the formula text one operation at a time.

#include <string>

namespace tavona::formel {

class Auswertung;

// The value of the arithmetic formula `text`. -999.0 when an operand was
// missing (unless `mit_Fehlwerten`), when no referenced value was there at all
// or a result outgrew the fixed-point text ("Überlauf !"); -9.999 when the
// text does not reduce to a number. Throws `Formelfehler` for an operand that
// is no number.
double Rechenformel(Auswertung& a, std::string text, bool mit_Fehlwerten);

} // namespace tavona::formel
