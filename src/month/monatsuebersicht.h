#pragma once
// The overview page of the drawn monthly report (`Monats_Uebersicht`): the
// dry-weather and inflow figures, extraneous water, population equivalents
// and utilisation as switched on in LIMITS.INI, the plant's additional
// parameters and text lines, then the loads beside the measurements with
// their demand stages. On paper a head with the plant's data and, at the
// foot, the signature block of the monthly report.

#include "core/server_ini.h"
#include "month/einstellungen_monatsbericht.h"
#include "month/monat_opt.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavona {
class Einstellungsdatei;
class IniDatei;
struct Sitzung;
} // namespace tavona
namespace tavona::katalog {
struct Anlagenkatalog;
}
namespace tavona::bericht {
class Leinwand;
}

namespace tavona::monat {

struct Berichtslauf;
struct Monatsauswertung;

// Positions of the overview in 0.1 mm (TAVONA.INI "Monatsbericht"): T_ on
// screen, D_ on paper.
struct Uebersichtslayout {
    int T_Abstand_2 = 240;
    int T_LinkerRand_1 = 650;
    int T_LinkerRand_2 = 1400;
    int D_LinkerRand_KA = 200;
    int D_Abstand_2 = 180;
    int D_LinkerRand_1 = 650;
    int D_LinkerRand_2 = 1500;
};

// Reads the seven keys and writes each back with the value read, so that
// they stand in the file for editing.
Uebersichtslayout Uebersichtslayout_lesen(Einstellungsdatei& tavona_ini);

struct Uebersichtsinhalt {
    const Monatsauswertung& auswertung;
    const katalog::Anlagenkatalog& anlage;
    Monatsberichtoptionen optionen;
    std::vector<Zusatzparameter> zusatz{}; // "Monat_Opt_1.tvw"
    int monat = 1;
    int jahr = 2000;
    char Dezimaltrenner = ',';
    // The run extrapolated the total inflow to the classified days.
    bool hochgerechnet = true;
    // Head on paper.
    std::string Anlagenzeile{};
    std::string Abgabenummer{};
    long long Einwohner = 0;
    Uebersichtslayout layout{};
    // Signature block on paper: place, signers and the pages it confirms
    // (the overview and the printed value pages).
    std::string Ort{};
    server_ini::Unterzeichner unterzeichner{};
    int Seiten = 1;
    // Screen: the sheet filled white first ("Grafikhintergrund weiß").
    bool weiss = false;
    // The message box for a failure in the additional parameters or texts.
    std::function<void(const std::string&)> Fehler{};
};

// "Klärwerk " + plant + " / Landkreis " + district (when set) +
// " -- Teilanlage : " + sub-plant: the head of every printed page; for a pump
// station "Pumpwerk " + sub-plant (the label when it has none) + district.
std::string Monats_Anlagenzeile(const IniDatei& server_ini, const IniDatei& limits_ini);

// What window and command line both draw from: options, additional
// parameters (program folder), head and signers, for `seiten` printed pages.
Uebersichtsinhalt Uebersicht_fuellen(const Sitzung& sitzung, const Einstellungsdatei& limits_ini,
                                     const IniDatei& server_ini, Einstellungsdatei& tavona_ini,
                                     const katalog::Anlagenkatalog& anlage,
                                     const Berichtslauf& lauf, const Monatsauswertung& m,
                                     int seiten);

// Draws the overview; the canvas font size sets the line height.
void Monats_Uebersicht(bericht::Leinwand& leinwand, const Uebersichtsinhalt& inhalt, bool papier);

// The month's Tages-TW-Mittel without decimals, the estimate offered for
// later months without dry-weather days (LIMITS.INI "Geschätzte_Werte_1_3"):
// only with "CB5", dry-weather days and more than 3 dry-weather inflows.
// Stored with the month result, never while merely viewing.
std::optional<double> Schaetzwert_TW_Zulauf(const Monatsauswertung& m, bool cb5);

} // namespace tavona::monat
