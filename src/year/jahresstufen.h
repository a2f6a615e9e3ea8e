#pragma once
// The block of the important effluent values: annual means, permit and
// declared limits with their exceedances, the annual demand stages and the
// treatment efficiency, column by column.

#include "year/jahresbericht.h"

#include <array>
#include <optional>
#include <string>

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::jahr {

struct Jahresumgebung;

// Stages of the annual effluent means against the stage tables of LIMITS.INI.
Jahresstufen SBNB_Jahr(Jahresumgebung& u, const Jahresbericht& b);

// One column: BSB, CSB, NH4-N, NO3-N, NO2-N, N-ges, P-ges. Nothing where the
// block has an empty cell: no limit rows for NO3-N and NO2-N, a limit of 999
// and the exceedances counted against it, no stage, no efficiency.
struct Ablaufspalte {
    std::string Name;
    int Index = 0;       // the effluent role's parameter, 0 when unset
    double Mittel = 0.0; // annual mean, 0 when the role is unset
    int Dezimalen = 2;   // of the limits: the parameter's decimals
    std::optional<double> Bescheid, Erklaert;
    std::optional<int> UebBescheid, UebErklaert;
    std::optional<double> Stufe;
    std::optional<double> Gesamtstufe; // "Gesamt NB/SB": BSB (SB) and N-ges (NB)
    // The column has an efficiency cell (BSB, CSB, N-ges, P-ges); its value
    // is the annual mean of the efficiency role's parameter, nothing ("-")
    // when that role is unset.
    bool hat_Wirkgrad = false;
    std::optional<double> Wirkgrad;
    int Wirkgrad_Index = 0;
    int Wirkgrad_Dezimalen = 0;
};

inline constexpr std::size_t kAblaufspalten = 7;

std::array<Ablaufspalte, kAblaufspalten> Wichtige_Ablaufwerte(const Jahresbericht& b,
                                                              const katalog::Anlagenkatalog& a);

} // namespace tavona::jahr
