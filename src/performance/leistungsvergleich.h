#pragma once
// One run of the performance comparison: the months of a period gathered
// into the period record, the influent table, the energy sums, and the
// final means, annual figures and stages.

#include "month/monatsergebnis.h"
#include "performance/gesamtleistungsbericht.h"
#include "performance/leistungstext.h"

#include <array>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::limits_ini {
struct Grenzwerte;
}

namespace tavona::leistung {

// One parameter of the influent table (BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges, N-ges).
struct Zulaufwerte {
    double Summe = 0.0; // mean × count, added over the months
    int Anzahl = 0;
    double Vorklaerung_Summe = 0.0;
    int Vorklaerung_Anzahl = 0;
    double Mittel = 0.0, Vorklaerung_Mittel = 0.0; // mg/l
    double Fracht = 0.0;                           // kg/d
};

struct Leistungsvergleich {
    Gesamtleistungsbericht Bericht;
    std::array<Zulaufwerte, kAblaufparameter> Zulauf{};
    double StromGes = 0.0, StromBio = 0.0;
    int Monate = 0;
    // Classified days of the months, at least 365 once the run is finished.
    int Tage = 0;
    // Set by the conversions, which change only what is printed.
    bool BSB_Umrechnung = false, P_Umrechnung = false;
};

// Whether a month counts for the N compounds: with `nur_Sommer_N` only May
// to October do.
bool N_Saison(int monat, bool nur_Sommer_N);

// A run's start: everything 0, the permit limits and the sampling types
// (items of rg1..rg6, rg10) copied in.
Leistungsvergleich Leistung_beginnen(const limits_ini::Grenzwerte& grenzwerte,
                                     const std::array<int, kAblaufparameter>& probenwahl);

// Adds one month's result and text figures. Weighted means add value ×
// count with their count, only for a count of 1..31.
void Monat_sammeln(Leistungsvergleich& l, int monat, const monat::Monatsergebnis& m,
                   const Monatstextwerte& t, bool nur_Sommer_N);

// The means, the finishing steps (extraneous-water share, annual wastewater
// with "Keine Trockenwettertage !" when there are no dry-weather days, the
// inflow extrapolated to a year), the influent table and the stages of the
// LIMITS.INI thresholds. A division by zero gives 0.
void Leistung_abschliessen(Leistungsvergleich& l, Einstellungsdatei& limits, Dialoge& dialoge);

} // namespace tavona::leistung
