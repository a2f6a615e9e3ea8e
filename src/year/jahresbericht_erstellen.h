#pragma once
// The annual report from start to end, as the report windows and tavona-cli
// run it, and what closing the report leaves behind.
//
// The caller has fetched the year's files into the program folder before:
// the month files and "JAHRDAT.ZZZ" (the year's day records), the twelve
// month results "LEIST_" + m + "_" + year + ".zzz", and the previous year's
// statistics ("RJ"), which it hands in. The annual parameter list
// "JPARM32.TVW" (fetched when the plant was loaded) is read here.

#include "year/jahresbericht.h"

#include <optional>
#include <string>

namespace tavona::jahr {

struct Jahresumgebung;

inline constexpr const char* kJahresdatei = "JAHRDAT.ZZZ";
inline constexpr const char* kJahresspalten = "JPARM32.TVW";

// Exceedance window, set-up, annual parameter list, `Jahr_berechnen`,
// `Jahresauswertung`, stages and the difference to the previous year. A
// failed step is reported and ends the run with `ausgewertet` false.
Jahresbericht Jahresbericht_erstellen(Jahresumgebung& u, const Jahreseinstellungen& einstellungen,
                                      std::optional<PtStatRec> vorjahr);

// The annual statistics to store with "WJ": the shown values of a complete
// evaluation; nothing after a failed or cut-short one, so a good stored
// record is never overwritten by half a year of accumulators.
std::optional<std::string> Jahresstatistik_zum_Speichern(const Jahresbericht& b);

// "DABAY_ALLSTAT_" + plant + "_" + year + ".VNS".
std::string DaBay_Dateiname(const std::string& anlagenkennung, int jahr);

// Closing the report: "_TEMP1.TVW" becomes the DaBay file of the year (an
// older one is replaced). False after the message when it cannot.
bool Jahresdatei_uebergeben(Jahresumgebung& u, int jahr);

} // namespace tavona::jahr
