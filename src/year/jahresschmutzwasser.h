#pragma once
// The annual wastewater volume (JSW) from the year's day records, by the
// moving minimum or from the dry-weather inflow, and the extraneous-water
// share of the year from the twelve month results.

#include "year/jahresbericht.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::jahr {

struct Jahresumgebung;

// The estimated annual wastewater volume Qs (LIMITS.INI [Jahresbericht]
// "Schmutzwassermenge", m³/a); 0 when it is no whole number.
double Schaetzwert_Qs(Einstellungsdatei& limits);

// The moving minimum needs Qs > 0: false after the message when it is not,
// and the caller clears the option.
bool Gleitendes_Minimum_moeglich(Einstellungsdatei& limits, Dialoge& dialoge);

// One day of the moving-minimum table; -1 where a field has no value.
struct Tageszeile {
    double Q = -1.0;
    double Qv = -1.0; // Q when not below the lower bound
    double MinGl = -1.0;
    double Grenze = -1.0;
    double QAkz = -1.0;
};

struct Jahresschmutzwasser {
    bool Fehler = false;          // the year's data file is short or not continuous
    double JSW = 0.0;             // m³/a
    std::vector<Tageszeile> Tage; // day 1..n at [0..n-1], moving minimum only
};

// Moving minimum of the inflows of `tage` (Q and Qv filled), window ±10 days,
// accepted up to 1.2 × the minimum; fills MinGl, Grenze, QAkz and returns the
// JSW extrapolated to the days of the table (0 when no day is accepted).
double Gleitendes_Minimum(std::vector<Tageszeile>& tage);

// The annual wastewater pass over the annual data file `jahresdatei`.
// Nothing (after a message) when the file is missing.
std::optional<Jahresschmutzwasser>
Jahresschmutzwasser_berechnen(Jahresumgebung& u, int jahr, bool gleitendes_minimum,
                              const std::filesystem::path& jahresdatei);

// The extraneous-water pass over the month result files "LEIST_" + m + "_" +
// year + ".zzz" of months 1..12: the month rows, the month percentages (0 for
// a month without a readable result) and the annual percentage.
void Fremdwasser_berechnen(Jahresumgebung& u, Jahresbericht& b);

} // namespace tavona::jahr
