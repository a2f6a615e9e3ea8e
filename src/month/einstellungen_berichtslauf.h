#pragma once
// The settings of one monthly report run, filled by the dialog "Monatsbericht
// einstellen" before every monthly report: month, year, switches and the
// estimates for months without dry-weather days. The estimates and the
// extraneous-water switch go back to LIMITS.INI as the next run's presets.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::net {
struct MyDataInfo;
}

namespace tavona::monat {

struct Berichtslauf {
    int Jahr = -1;  // -1: cancelled
    int Monat = -1; // 1..12; -1: none or cancelled
    bool Fremdwasser_automatisch = true;
    bool Gesamtzulauf_hochrechnen = true;
    bool Berichte_speichern = false;
    bool Uebersicht_bei_vorhandenen = false;
    bool TW_Tage_schaetzen = false;
    bool Designer = false;
    double Nachtzufluss = 16.0;      // l/s, inhabitants and industry
    double TW_Zulauf_minimal = 25.0; // l/s
    double TW_Zulauf_Tag = 3000.0;   // m³/d
    int Teilanlage = 1;              // 1-based sub-plant of the report chooser

    // Callers go on only with a year and month chosen.
    bool gewaehlt() const { return Jahr >= 1901 && Monat >= 1; }
};

// The six switches of the dialog.
struct Berichtsschalter {
    bool Fremdwasser_automatisch = true;
    bool Gesamtzulauf_hochrechnen = true;
    bool Berichte_speichern = false;
    bool Uebersicht_bei_vorhandenen = false;
    bool TW_Tage_schaetzen = false;
    bool Designer = false;
};

// The three estimate fields: night inflow, minimal TW inflow, daily TW inflow.
using Schaetzfelder = std::array<std::string, 3>;

// What the dialog shows when it opens: the estimates and the
// extraneous-water switch from LIMITS.INI, the plant's extrapolation setting,
// the other switches from the run.
struct Berichtsvorgaben {
    Schaetzfelder Schaetzwerte;
    Berichtsschalter Schalter;
};
// The run takes the extraneous-water switch at once.
Berichtsvorgaben Berichtsvorgaben_lesen(const Einstellungsdatei& limits, Berichtslauf& lauf);

// Every year from the first to the last data year of the plant.
std::vector<int> Berichtsjahre(const net::MyDataInfo& fenster);
// The months offered for a year: 12, in the last data year up to its last data month.
int Berichtsmonate(int jahr, const net::MyDataInfo& fenster);
// The year preselected: the run's year when listed, else the second entry.
int Jahr_vorwaehlen(const std::vector<int>& jahre, int laufjahr);

// "Erstellen": the switches into the run; without a month nothing else
// happens and false is returned. The night inflow and the two estimates must
// be numbers of at least 0, checked as the plant settings check them: the
// first one refused is shown and false returned, nothing stored. Otherwise
// year and month, the estimates and, for the next run, the estimates (with
// the decimal comma) and the extraneous-water switch into LIMITS.INI.
bool Bericht_erstellen(Berichtslauf& lauf, const Berichtsschalter& schalter,
                       std::optional<int> monat, int jahr, const Schaetzfelder& felder,
                       Einstellungsdatei& limits, Dialoge& dialoge);

// "Abbrechen".
void Bericht_abbrechen(Berichtslauf& lauf);

} // namespace tavona::monat
