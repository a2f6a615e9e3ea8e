#pragma once
// The two demo plants: their names, key figures and the day record slots of
// their parameters. The slots of the laboratory values, loads and flows are
// the ones the index dialogs propose for a new plant, so the demo reads like
// a plant set up the usual way.

namespace tavona::server::demo {

// Plant 1, the treatment plant "Musterstadt".
namespace musterstadt {
inline constexpr const char* kName = "Musterstadt";
inline constexpr int kEinwohner = 19500;
inline constexpr int kAusbaugroesse = 25000;   // population equivalents
inline constexpr int kBSB_je_Einwohner = 60;   // g/d, the usual design figure
inline constexpr double kQmax_Tag = 15000.0;   // m³/d, more overflows before the plant
inline constexpr double kQmax_Sekunde = 180.0; // l/s, design maximum inflow
// Permit limits of the effluent, mg/l.
inline constexpr double kGrenzwert_BSB = 15, kGrenzwert_CSB = 75, kGrenzwert_NH4 = 10,
                        kGrenzwert_NGes = 18, kGrenzwert_P = 1;

// Weather
inline constexpr int Wetter = 1, Lufttemperatur = 2, Niederschlag = 3, Regentag = 4;
// Hydraulics
inline constexpr int Zulauf_min = 56, Zulauf_max = 57, Zulauf = 61, Zulauf_Monatssumme = 62;
// Inflow laboratory
inline constexpr int pH_Zulauf = 30, Temperatur_Zulauf = 31, BSB_Zulauf = 34, CSB_Zulauf = 37,
                     NH4_Zulauf = 40, NO3_Zulauf = 43, P_Zulauf = 49, N_Zulauf = 152;
// After pre-clarification
inline constexpr int BSB_Vorklaerung = 35, CSB_Vorklaerung = 38, P_Vorklaerung = 50,
                     N_Vorklaerung = 153;
// Effluent
inline constexpr int BSB_Ablauf = 36, CSB_Ablauf = 39, NH4_Ablauf = 42, NO3_Ablauf = 45,
                     NO2_Ablauf = 48, P_Ablauf = 51, N_Ablauf = 154, AFS_Ablauf = 53,
                     Ablaufprobe = 55;
// Loads
inline constexpr int BSB_Fracht_Zulauf = 138, BSB_Fracht_Vorklaerung = 139, BSB_Fracht_Ablauf = 140,
                     CSB_Fracht_Zulauf = 141, CSB_Fracht_Vorklaerung = 142, CSB_Fracht_Ablauf = 143,
                     N_Fracht_Zulauf = 144, N_Fracht_Vorklaerung = 145, N_Fracht_Ablauf = 146,
                     P_Fracht_Zulauf = 148, P_Fracht_Vorklaerung = 149, P_Fracht_Ablauf = 150;
// Removal, population equivalents, utilisation
inline constexpr int Abbau_BSB = 155, Abbau_CSB = 156, Abbau_P = 157, Abbau_N = 158,
                     Einwohnerwerte = 159, Auslastung = 160;
// Energy
inline constexpr int Stromzaehler = 70, Strom = 71, Stromzaehler_Biologie = 72, Strom_Biologie = 73,
                     Strom_spezifisch = 74;
// Operation
inline constexpr int Temperatur_Belebung = 80, pH_Ablauf = 81, Sauerstoff = 82, Schlammvolumen = 83,
                     Trockensubstanz = 84, Schlammindex = 85, Faellmittel = 86,
                     Ueberschussschlamm = 87;
} // namespace musterstadt

// Plant 2, the pump station "Pumpwerk Talweg".
namespace talweg {
inline constexpr const char* kName = "Pumpwerk Talweg";
inline constexpr int kEinwohner = 2400;

inline constexpr int Wetter = 1, Niederschlag = 3, Foerdermenge = 61, Laufzeit_Pumpe1 = 64,
                     Laufzeit_Pumpe2 = 65, Stromzaehler = 70, Strom = 71, Strom_spezifisch = 74;
} // namespace talweg

} // namespace tavona::server::demo
