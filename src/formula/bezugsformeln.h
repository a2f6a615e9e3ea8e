#pragma once
// The formula kinds that read one reference: daily difference "D", running
// sum "S", comparison "V" and the logic flags "J" and "N". Each takes its
// token (and its option) out of the formula text; the text must then be the
// result alone, so text left around the reference makes the formula fail.

#include <string>

namespace tavona::formel {

class Auswertung;

// -999.0 when the formula fails.
double Differenzformel(Auswertung& a, std::string text);
double Summenformel(Auswertung& a, std::string text);
double Vergleichsformel(Auswertung& a, std::string text);
// -1.0 when the formula fails.
double Logikformel(Auswertung& a, std::string text);

} // namespace tavona::formel
