#pragma once
// The annual evaluation of one plant and year: the year's day records and
// stored month results gathered into one `JahrProto` per month, the annual
// wastewater volume and extraneous-water share, the permit-limit counters,
// and the annual statistics. The drawn report, the grid, the template report
// and tavona-cli all read this one state.

#include "catalogue/jahresspalte.h"
#include "month/parameterstatistik.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::jahr {

using monat::Parameterstatistik;
using monat::PtStatRec;

inline constexpr std::size_t kJahrProtoBytes = 11157;
inline constexpr std::size_t kJahresstatistikBytes = 11132;
inline constexpr const char* kTemporaere_Jahresdatei = "_TEMP1.TVW";

// One month of the temporary annual file.
struct JahrProto {
    PtStatRec Statistik;
    std::uint8_t AnzTW = 0;     // dry-weather days with an inflow value
    double SummeZulauf = 0.0;   // the month's total inflow (daily-inflow role)
    double Schmutzwasser = 0.0; // m³
    double MaxTWZulauf = 0.0;   // largest daily inflow of a dry-weather day
    friend bool operator==(const JahrProto&, const JahrProto&) = default;
};

std::string JahrProto_schreiben(const JahrProto& p);
// Exactly 11157 bytes, otherwise nothing.
std::optional<JahrProto> JahrProto_lesen(std::string_view bytes);

// The annual statistics the server keeps per plant and year ("RJ"/"WJ").
std::string Jahresstatistik_schreiben(const PtStatRec& s);
// Exactly 11132 bytes, otherwise nothing.
std::optional<PtStatRec> Jahresstatistik_lesen(std::string_view bytes);

// Chosen in the annual report dialog, kept for the program run.
struct Jahreseinstellungen {
    int Jahr = -1; // -1: nothing chosen or cancelled
    bool Aktualisieren = false;
    bool Monatsmittel_mit_Null = false;
    bool Fehlende_Monatsberichte_ignorieren = true;
    bool Gleitendes_Minimum = false;
    bool Designer = false;
    bool Kompatibilitaet = false;
};

// One month of the extraneous-water table.
struct FremdwasserMonat {
    int Tag = 0;
    double QminTW = 0.0;       // l/s
    double Nachtzufluss = 0.0; // l/s
    double Differenz = 0.0;    // l/s
    double FWMenge = 0.0;      // m³/d
    double GesZuBeiMin = 0.0;  // m³/d
    double FWProzent = 0.0;
    double Zusatz1 = -1.0;
    double Zusatz2 = -1.0;
    friend bool operator==(const FremdwasserMonat&, const FremdwasserMonat&) = default;
};

// Permit and declared limit of one parameter with the day values above them.
inline constexpr double kKeinGrenzwert = 999.0;
struct Grenzwert {
    double Bescheid = kKeinGrenzwert;
    double Erklaert = kKeinGrenzwert;
    std::int32_t UebBescheid = 0;
    std::int32_t UebErklaert = 0;
};

// Annual demand stages: SB of BSB, CSB, NH4-N and their total, NB of N-ges,
// P-ges and their total.
struct Jahresstufen {
    double SB_BSB = 1, SB_CSB = 1, SB_NH4 = 1, SB_gesamt = 1;
    double NB_Nges = 1, NB_Pges = 1, NB_gesamt = 1;
};

// What an annual evaluation leaves for the report forms.
struct Jahresbericht {
    Jahreseinstellungen Einstellungen;
    int Jahr = 0;
    bool Pumpstation = false;
    int LetzterMonat = 0;
    bool Lesefehler = false;
    bool Auswertungsfehler = false;
    // LIMITS.INI "Gesamtzulauf_hochrechnen": 182's annual sum is the total of
    // the month results.
    bool Gesamtzulauf_hochrechnen = true;

    // The annual parameter list ("JPARM32.TVW"): one report column each.
    std::vector<katalog::Jahresspalte> Spalten;

    // Record k - 1 is month k, months 1..LetzterMonat (also written to the
    // temporary annual file).
    std::vector<JahrProto> Monate;
    std::array<bool, 13> geschaetzt{}; // month's wastewater taken from its month result

    // Annual wastewater and extraneous water.
    double JSW = 0.0; // m³/a
    double Fremdwasser_Prozent = 0.0;
    std::array<double, 13> Monatsprozent{};         // [1..12]
    std::array<FremdwasserMonat, 13> Fremdwasser{}; // [1..12]
    std::array<int, 3> Zusatzindex{};               // [1], [2]; < 1 none
    double Gesamtzulauf_Monatsergebnisse = 0.0;     // sum of the month results' 182 sums

    // Limit table, index 1..253 (element 0 unused).
    std::array<Grenzwert, 254> Grenzwerte{};

    // Annual accumulators (after `Jahresauswertung`), the previous year's
    // statistics and the difference table. What the report shows and stores
    // of the year is `Anzeigewerte(bericht)` (jahresauswertung.h): the
    // accumulators with 182, 183, 185 and 186 completed. A value that the
    // year cannot give (186's mean without dry-weather days) is the missing
    // mark -999 (`kFehlwert`) there and in `Differenz`, shown as "n.v.".
    PtStatRec Jahreswerte;
    std::array<std::uint8_t, 250> Fehlmonate{};
    PtStatRec Vorjahr;
    bool Vorjahr_vorhanden = false;
    PtStatRec Differenz;
    bool ausgewertet = false; // `Jahresauswertung` ran to its end

    Jahresstufen Stufen;
};

} // namespace tavona::jahr
