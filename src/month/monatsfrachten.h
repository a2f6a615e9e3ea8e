#pragma once
// Loads, population equivalents and utilisation of a month, and the inflow
// measurements the performance comparison uses. Loads are not computed from
// concentrations: the diary holds them as daily parameters named by the
// index roles, and the month takes their means.

#include "month/parameterstatistik.h"

#include <array>
#include <cstdint>

namespace tavona {
class Protokoll;
}
namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::monat {

// Max, sum and count of one measurement on dry-weather or on other days.
struct Zulaufmessung {
    double Max = 0.0;
    double Summe = 0.0;
    std::int32_t Anzahl = 0;
    void aufnehmen(double wert);
};

// Per measurement base index 1..6 (element n - 1): the dry-weather row and
// the row of the other days.
struct Messungstabelle {
    std::array<Zulaufmessung, 6> TW{};
    std::array<Zulaufmessung, 6> andere{};
};

struct Frachten {
    std::array<double, 4> FraZul{}; // BSB, CSB, P-Ges, N-Ges
    std::array<double, 4> FraZulBio{};
    std::array<double, 4> FraAbl{};
    std::array<double, 4> Abbau{};
    double BSB_Fracht = 0.0; // kg/d
    double Einwohnerwerte = 0.0;
    double Auslastung = 0.0; // %
};

// 60 g BSB per inhabitant and day; the utilisation relates the population
// equivalents to the design size (a size of 0 gives 0).
Frachten Frachten_mitteln(const PtStatRec& st, const katalog::Indexrollen& rollen,
                          double ausbaugroesse);

struct Messmittel {
    std::array<double, 6> Mittel{};
    std::array<std::int32_t, 6> Anzahl{};
};

// "RG14": 0 dry-weather measurements only, 1 dry-weather measurements where
// there are any, else all, 2 all. With "CB16" the chosen figures replace the
// parameter's own statistics, so the monthly report shows what the
// performance comparison uses.
Messmittel Zulaufmessungen_auswerten(const Messungstabelle& tabelle,
                                     const std::array<int, 6>& basis, int rg14, bool cb16,
                                     PtStatRec& st, Protokoll& protokoll);

} // namespace tavona::monat
