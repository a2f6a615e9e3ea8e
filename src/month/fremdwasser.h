#pragma once
// Dry-weather days and extraneous water (Fremdwasser) of a month by the
// night-minimum method: the smallest inflow of a dry-weather day minus the
// night inflow of inhabitants and industry, related to that day's total
// inflow. The day loop of the month evaluation collects the dry-weather
// figures here; `Fremdwasser_berechnen` chooses the decisive day with the
// user (or unattended) and computes share and volume.

#include "core/tagessatz.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::monat {

// A candidate for the decisive day: its minimum inflow (l/s), its total
// inflow (m³/d) and day of month.
struct Minimumkandidat {
    double Min = 99999.9;
    double GeZuBeiMin = 0.9;
    int Tag = 0;

    bool gefunden() const { return Min <= 99999.0; }
    // A smaller minimum wins; of two equal minima the day with the larger
    // total inflow.
    void pruefen(double min, double gezu, int tag);
    friend bool operator==(const Minimumkandidat&, const Minimumkandidat&) = default;
};

// One row of the choice table: weekday ("Sa *" for a non-working day),
// date "d.m.yyyy", minimum inflow and total inflow with two decimals.
struct Fremdwasserzeile {
    std::string Tag, Datum, Wert, Zulauf;
    friend bool operator==(const Fremdwasserzeile&, const Fremdwasserzeile&) = default;
};

// The choice of the decisive dry-weather day ("Fremdwasserberechnung"): a
// window shows the rows with `vorgabe` preset and returns the candidate the
// user leaves it with ("Alten Wert beibehalten" returns `vorgabe`).
class Fremdwasserwahl {
public:
    virtual ~Fremdwasserwahl() = default;
    virtual Minimumkandidat waehlen(const std::vector<Fremdwasserzeile>& zeilen,
                                    const Minimumkandidat& vorgabe) = 0;
};

// "Neuen Wert übernehmen": minimum and inflow from the row's numbers (either
// decimal separator), the day from the date up to its first "." (0 when that
// is no number); any unreadable number leaves `bisher` as it was.
Minimumkandidat Zeile_uebernehmen(const Fremdwasserzeile& zeile, const Minimumkandidat& bisher);

// Working days by "Fremdwassertage": 0 Monday..Friday, 1 Monday..Saturday, 2 all.
bool ist_Arbeitstag(double datum, int fremdwassertage);

// What the day loop gathers for the dry-weather figures.
struct Trockenwetter {
    int TW_Tage = 0;
    int Regentage = 0;
    int ohne_Schluessel = 0;
    std::array<bool, 31> TW_Marker{}; // per day of month
    double TW_Summe = 0.0;            // Zulauf3 on dry-weather days
    int TW_Anzahl = 0;
    double Max_Zulauf3 = 0.0;
    int Tag_Max_Zulauf3 = 0;
    double Max_Zulauf2 = 0.0;
    int Tag_Max_Zulauf2 = 0;
    Minimumkandidat Woche, Wochenende, Gesamt;
    bool Arbeitswoche_gefunden = false;
    std::vector<Fremdwasserzeile> Auswahl;
    // Zulauf3 of each day of month (element 0 unused), for the manual entry.
    std::array<double, 32> Zulauf3_am_Tag = Fehlwerte();

    int klassifizierte_Tage() const { return TW_Tage + Regentage + ohne_Schluessel; }

private:
    static std::array<double, 32> Fehlwerte() {
        std::array<double, 32> a;
        a.fill(kFehlwert);
        return a;
    }
};

struct Fremdwassereinstellungen {
    bool auswerten = true; // "CB6" and the plant has effluent values
    bool manuell = false;  // "CB61"
    bool automatisch = true;
    bool schaetzen = false; // "Fehlende TW-Tage schätzen"
    double Nachtzufluss = 16.0;
    double Schaetzwert_Min = 25.0;      // l/s
    double Schaetzwert_Zulauf = 3000.0; // m³/d
    // Minimum of the previous month's result, the preset of the manual entry.
    double Vormonat_Min = 20.0;
    int monat = 0;
};

struct Fremdwasserumgebung {
    Dialoge& dialoge;
    Fremdwasserwahl* wahl = nullptr;
    // Unattended run: no input box, no confirmation, no choice window; what
    // would have been asked goes to `lauflog`.
    bool unbeaufsichtigt = false;
    std::function<void(const std::string&)> lauflog;
    char trenner = ',';
};

struct Fremdwasserergebnis {
    Minimumkandidat entscheidend; // the working-week candidate after all choices
    Minimumkandidat gesamt;       // the overall minimum
    double Anteil = 0.0;          // %
    double Volumen = 0.0;         // m³/d
    double Nachtzufluss = 0.0;
    double Tages_TW_Mittel = 0.0;
    double Monatsschmutzwasser = 0.0;
    int TW_Tage = 0;
    bool geschaetzt = false;
    bool Fehler = false; // negative night inflow in the settings
};

Fremdwasserergebnis Fremdwasser_berechnen(const Trockenwetter& tw,
                                          const Fremdwassereinstellungen& e,
                                          Fremdwasserumgebung& u);

} // namespace tavona::monat
