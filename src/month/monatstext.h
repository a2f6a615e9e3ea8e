#pragma once
// "MOTXT_" + month + "_" + year + ".txt": the month's inflow and effluent
// means, counts and energy figures as a TAB-separated text for other programs.

#include <string>

namespace tavona {
struct Sitzung;
}
namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::monat {

struct Monatsauswertung;

std::string Monatstext_Dateiname(int monat, int jahr);
// The UTF-8 text, lines ended by CR LF, numbers with two decimals and `trenner`.
std::string Monatstext(const Monatsauswertung& m, const katalog::Indexrollen& rollen, char trenner);
// Written into the program folder (Windows-1252); false when it could not be.
bool Monatstext_schreiben(const Sitzung& s, int monat, int jahr, const Monatsauswertung& m,
                          const katalog::Indexrollen& rollen);

} // namespace tavona::monat
