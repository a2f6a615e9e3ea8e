#pragma once
// How often a daily value stayed below given levels: an equal-width frequency
// table over the span of a series and the values that 50 % and G % of the
// days did not exceed, read off the cumulative curve by linear interpolation.
// The period statistics, the multi-graph and the self-monitoring report share it.

#include <cstdint>
#include <span>
#include <vector>

namespace tavona::statistik {

// The statistics of one value series; a value is valid when it is not -999.0.
// `PixPro1`, `xAlt`, `yAlt`, `vAlt` are drawing state of the multi-graph.
struct Statistics {
    std::int32_t Anz = 0;
    double Min = 0.0;
    double Max = 0.0;
    double Mit = 0.0;
    double StAbW = 0.0; // mean absolute deviation from `Mit`
    double PixPro1 = 0.0;
    std::int32_t xAlt = 0;
    std::int32_t yAlt = 0;
    double vAlt = 0.0;
    double Summe = 0.0;
    double RelSum = 0.0; // sum of (value - `Min`) when `Min` < 0, else `Summe`
};

// The extremes start from the first valid value, so any value can be the
// minimum or maximum. Without a valid value everything stays 0.
Statistics Statistik(std::span<const double> werte);

inline constexpr int kMinIntervalle = 5;
inline constexpr int kMaxIntervalle = 30;

// The table of one series with n intervals and its two percentiles.
struct Summentabelle {
    Statistics Statistik;
    std::vector<double> oberGr;  // upper bound of each interval
    std::vector<int> AnzW;       // valid values in the interval
    std::vector<int> hSum;       // cumulative count
    std::vector<double> normSum; // cumulative percentage, 0 without values
    double WertLimit = 0.0;      // the 50 % value
    double WertLimit2 = 0.0;     // the value at `Grenze` %
    // More than half of the values lie in the first interval: the 50 % value
    // was interpolated between `Min` (0 %) and the first bound, which is coarse
    // with few intervals.
    bool unter_erster_Grenze = false;
};

// What the multi-graph tells when the 50 % value lies below the first bound
// and fewer than 30 intervals are set (`Stufenhinweis`).
inline constexpr const char* kMehrStufen =
    "Bitte erhöhen Sie die Anzahl der Percentil-Stufen, um eine höhere Genauigkeit zu erreichen.";
inline bool Stufenhinweis(const Summentabelle& t) {
    return t.unter_erster_Grenze && int(t.oberGr.size()) < kMaxIntervalle;
}

// `intervalle` >= 1; `grenze` the second percentage. A value above the last
// bound falls into the last interval; a percentile no stretch of the curve
// reaches reads 0.
Summentabelle Tabelle_berechnen(std::span<const double> werte, int intervalle, double grenze);

} // namespace tavona::statistik
