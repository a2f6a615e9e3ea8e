#pragma once
// Period containers: the month files of a period joined into one file of day
// records, "STATDAT.ZZZ" for period statistics and graphs, "JAHRDAT.ZZZ" for
// the annual report. A month the server does not have is simply absent.

#include <string>

namespace tavona::monat {

struct Monatsumgebung;

inline constexpr const char* kStatdat = "STATDAT.ZZZ";
inline constexpr const char* kJahrdat = "JAHRDAT.ZZZ";

// Results of `Lese_Monate`; callers report every negative one with its number.
inline constexpr int kMonate_gelesen = 0;
inline constexpr int kZiel_nicht_geloescht = -1;
inline constexpr int kUnerwarteter_Fehler = -2;
// A month could not be fetched: the container holds only the months before it
// and is no picture of the whole period.
inline constexpr int kMonat_nicht_geholt = -3;

// Builds the container `zieldatei` in the program folder from the month of
// `startdatum` through the month of `enddatum`, each month made current with
// `Monatsdatei_holen` first.
int Lese_Monate(Monatsumgebung& u, const std::string& zieldatei, double enddatum,
                double startdatum);

} // namespace tavona::monat
