#pragma once
// LIMITS.INI, the settings of the current plant: operator data, options of
// the monthly and annual report, permit limits, index roles, stage tables.

#include "core/einstellungen.h"

#include <array>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::limits_ini {

// Anlage
struct BetreiberInfo {
    std::string Gemeinde, Adresse, Ort, Nachbarschaft, PLZ, Tel, Fax, Mail;
};
BetreiberInfo Betreiber_lesen(const IniDatei& ini);
inline const TextSchluessel PLZ{"Anlage", "PLZ", "D-00000"};
inline const TextSchluessel Ort{"Anlage", "Ort", "-"};
inline const TextSchluessel Telefon{"Anlage", "Telefon", "-"};
inline const TextSchluessel EMail{"Anlage", "E-Mail", "@"};
inline const TextSchluessel Fax{"Anlage", "Fax", "-"};
inline const TextSchluessel Nachbarschaft{"Anlage", "Nachbarschaft", "-"};
inline const TextSchluessel Gemeinde{"Anlage", "Gemeinde", "Varnholt Systems"};
inline const TextSchluessel Strasse{"Anlage", "Strasse", "Musterstrasse"};

inline const TextSchluessel Einwohner{"Anlage", "Einwohner", "19999"};
inline const TextSchluessel Qmax{"Anlage", "Qmax", "33"};
inline const TextSchluessel Abgabenummer{"Anlage", "Abgabenummer", "000 000 000 000"};
inline const BoolSchluessel Pumpstation{"Anlage", "Pumpstation", false};
inline const BoolSchluessel Ablaufwerte{"Anlage", "Ablaufwerte", true};
inline const GanzSchluessel Ausbaugroesse{"Anlage", "Ausbaugroesse", 0};
inline const TextSchluessel Teilanlage{"Anlage", "Teilanlage", ""};

// Connected inhabitants; unreadable text counts as the default 19999.
long long Einwohner_lesen(const IniDatei& ini);
// Design size in population equivalents; 0 or missing is reported and 30000 used.
long long Ausbaugroesse_lesen(const IniDatei& ini, Dialoge& dialoge);

// Monatsbericht
inline const DezimalSchluessel Nachtzufluss{"Monatsbericht", "Nachtzufluss", "16"};
GanzSchluessel RGM(int n); // n = 1..4: BSB, CSB, N, P after pre-clarification
inline const BoolSchluessel Gesamtzulauf_hochrechnen{"Monatsbericht", "Gesamtzulauf_hochrechnen",
                                                     true, true};
inline const GanzSchluessel RG14{"Monatsbericht", "RG14", 2};
BoolSchluessel CB(int n); // CB1 .. CB16, CB61 with their own defaults
TextSchluessel Textzusatz(int n);
GanzSchluessel unsichtbare_Gruppe(int n);
inline const GanzSchluessel Fremdwassertage{"Monatsbericht", "Fremdwassertage", 0};
// 0..2; values above 2 count as 0.
int Fremdwassertage_lesen(const IniDatei& ini);
inline const BoolSchluessel Fremdwasserberechnung_1{"Monatsbericht", "Fremdwasserberechnung_1",
                                                    true};
// n = 1..3: the night inflow text (written only), "25", "3000".
DezimalSchluessel Geschaetzte_Werte(int n);

// Jahresbericht
inline const TextSchluessel Schmutzwassermenge{"Jahresbericht", "Schmutzwassermenge", "0"};
TextSchluessel Schmutzwassermengen(int n); // n = 6..11
// n = 12..14; the evaluation takes 10000 for unreadable text.
DezimalSchluessel Zulaufgrenzen(int n);
double Zulaufgrenze_lesen(const IniDatei& ini, int n);
DezimalSchluessel Bescheidsgrenzwerte(int n); // n = 1..5: BSB, CSB, NGes, NH4, P
// The older permit keys "BSB-Limit" .. "P-Limit", numbered as above.
DezimalSchluessel Limit(int n);
inline const GanzSchluessel P_Limit_mal_10{"Jahresbericht", "P-Limit*10", 9999};
DezimalSchluessel Erklaerte_Grenzwerte(int n);
inline const GanzSchluessel UebStart{"Jahresbericht", "UebStart", 5};
inline const GanzSchluessel UebEnde{"Jahresbericht", "UebEnde", 10};
inline const BoolSchluessel UeberZeit{"Jahresbericht", "UeberZeit", true};
inline const GanzSchluessel TempIndex{"Jahresbericht", "TempIndex", 5};
inline const DezimalSchluessel UeberTemp{"Jahresbericht", "UeberTemp", "12"};
inline const BoolSchluessel DaBay_AllStat{"Jahresbericht", "DaBay_AllStat", false, true};

// Permit limits from "BSB-Limit" .. "P-Limit" ("999" = none). Each text read
// is copied unchanged to its "Bescheidsgrenzwerte_" key; a P limit of "999"
// is taken from "P-Limit*10" / 10. An unreadable text is reported and counts
// as 999.
struct Grenzwerte {
    double BSB = 999, CSB = 999, NGes = 999, NH4 = 999, P = 999;
};
Grenzwerte Grenzwerte_lesen(Einstellungsdatei& ini, Dialoge& dialoge);

// Index roles: `Parameterindex` of each role, -1 = key missing, 0 = not used.
enum class Rollengruppe {
    MesZul,
    MesZulBio,
    MesAbl,
    FraZul,
    FraZulBio,
    FraAbl,
    Zulauf,
    Abbau,
    Auslast,
    StromGB
};
inline constexpr int kRollengruppen = 10;
// Section, key prefix and number of rows of each group.
struct Rollenart {
    const char* sektion;
    const char* praefix;
    int zeilen;
};
Rollenart Rollenart_von(Rollengruppe gruppe);
GanzSchluessel Indexrolle(Rollengruppe gruppe, int zeile);

// Textausgabe and the formula options, per `Parameterindex`.
TextSchluessel Alias(int index);
TextSchluessel Differenzberechnung(int index);
TextSchluessel Summenberechnung(int index);
TextSchluessel Vergleichsberechnung(int index);

inline const GanzSchluessel Zusatzindex_1{"Fremdwassertabelle", "Zusatzindex_1", 0};
inline const GanzSchluessel Zusatzindex_2{"Fremdwassertabelle", "Zusatzindex_2", 0};

// Stage thresholds.
inline const TextSchluessel BSBStufen{"Sauerstoffbedarf", "BSBStufen", "5|10|20|30|31"};
inline const TextSchluessel CSBStufen{"Sauerstoffbedarf", "CSBStufen", "30|50|90|120|121"};
inline const TextSchluessel NH4Stufen{"Sauerstoffbedarf", "NH4Stufen", "1|3|10|20|21"};
inline const TextSchluessel PgesStufen{"Nährstoffbelastung", "PgesStufen", "0,5|1,0|2,0|5,0|5,1"};
inline const TextSchluessel NGesStufen{"Nährstoffbelastung", "NGesStufen", "8|13|18|35|36"};

} // namespace tavona::limits_ini
