#pragma once
// Demand stages of the effluent: oxygen demand (SB: BSB, CSB, NH4-N) and
// nutrient load (NB: N-ges, P-ges), each stage 1..5 from the month's mean
// against four thresholds of LIMITS.INI.

#include <array>
#include <string_view>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::monat {

// Up to five thresholds of a text like "0,5|1,0|2,0|5,0|5,1" (either decimal
// separator); an unreadable part reads 0, after its message.
std::array<double, 5> InitStufen(std::string_view text, Dialoge& dialoge);

// Stage of one mean: 1, or n + 1 for the last of the first four thresholds n
// that it lies strictly above.
int Stufe(double mittel, const std::array<double, 5>& schwellen);

struct Stufenwerte {
    std::array<double, 4> SB{}; // BSB, CSB, NH4-N, total
    std::array<double, 3> NB{}; // N-ges, P-ges, total
};

// The effluent means of BSB, CSB, NH4-N, P-ges and N-ges. The totals round
// the mean stage half to even (2.5 gives 2, 3.5 gives 4).
Stufenwerte SBNB_Stufen(double bsb, double csb, double nh4, double pges, double nges,
                        Einstellungsdatei& limits, Dialoge& dialoge);

} // namespace tavona::monat
