/*
 * Builds the key descriptors of LIMITS.INI and reads the values that need more than a plain
 * default: text keys parsed as numbers, range-checked counts and the permit limits. Numbered keys
 * are made by appending the number to a fixed name. The default and name tables are indexed with a
 * modulo, so the index always stays inside them. Grenzwerte_lesen needs a writable file because it
 * copies each permit limit it reads.
 */
#include "core/limits_ini.h"

#include "core/dialoge.h"
#include "core/zahlen.h"

#include <array>

namespace tavona::limits_ini {
namespace {

std::string text(const IniDatei& ini, const TextSchluessel& k) {
    return ini.lese_text(k.sektion, k.name, k.vorgabe);
}

std::string nr(int n) {
    return std::to_string(n);
}

} // namespace

BetreiberInfo Betreiber_lesen(const IniDatei& ini) {
    BetreiberInfo b;
    b.Gemeinde = text(ini, Gemeinde);
    b.Adresse = text(ini, Strasse);
    b.Ort = text(ini, Ort);
    b.Nachbarschaft = text(ini, Nachbarschaft);
    b.PLZ = text(ini, PLZ);
    b.Tel = text(ini, Telefon);
    b.Fax = text(ini, Fax);
    b.Mail = text(ini, EMail);
    return b;
}

long long Einwohner_lesen(const IniDatei& ini) {
    // Reading the key as text means unreadable text falls back to 19999, not only a missing key.
    return Ganzzahl_umwandeln(text(ini, Einwohner)).value_or(19999);
}

long long Ausbaugroesse_lesen(const IniDatei& ini, Dialoge& dialoge) {
    // The default 0 makes a missing key, an unreadable value and an explicit 0 all lead to the
    // message.
    const long long groesse = ini.lese_ganzzahl(Ausbaugroesse.sektion, Ausbaugroesse.name, 0);
    if (groesse != 0)
        return groesse;
    dialoge.meldung("Ausbaugröße wurde nicht angegeben ! Wird auf 30000 gesetzt.");
    return 30000;
}

GanzSchluessel RGM(int n) {
    // RGM1 defaults to 0, RGM2..RGM4 to 1.
    return {"Monatsbericht", "RGM" + nr(n), n == 1 ? 0 : 1};
}

BoolSchluessel CB(int n) {
    const bool vorgabe = !(n == 61 || n == 15 || n == 16);
    return {"Monatsbericht", "CB" + nr(n), vorgabe};
}

TextSchluessel Textzusatz(int n) {
    return {"Monatsbericht", "Textzusatz" + nr(n), ""};
}

GanzSchluessel unsichtbare_Gruppe(int n) {
    return {"Monatsbericht", "unsichtbare_Gruppe" + nr(n), 0};
}

int Fremdwassertage_lesen(const IniDatei& ini) {
    const long long tage = ini.lese_ganzzahl(Fremdwassertage.sektion, Fremdwassertage.name, 0);
    // Negative counts and counts above 2 both become 0.
    return tage >= 0 && tage <= 2 ? int(tage) : 0;
}

DezimalSchluessel Geschaetzte_Werte(int n) {
    static const std::array<const char*, 3> kVorgabe = {"16", "25", "3000"};
    // n = 4 selects "16" again.
    return {"Monatsbericht", "Geschätzte_Werte_1_" + nr(n), kVorgabe[std::size_t(n - 1) % 3]};
}

TextSchluessel Schmutzwassermengen(int n) {
    return {"Jahresbericht", "Schmutzwassermengen_" + nr(n), "0"};
}

DezimalSchluessel Zulaufgrenzen(int n) {
    return {"Jahresbericht", "Zulaufgrenzen_" + nr(n), "999"};
}

double Zulaufgrenze_lesen(const IniDatei& ini, int n) {
    const DezimalSchluessel k = Zulaufgrenzen(n);
    // A missing key yields the text "999" and so 999; only unreadable text gives 10000.
    return Zahl_umwandeln(ini.lese_text(k.sektion, k.name, k.vorgabe)).value_or(10000.0);
}

DezimalSchluessel Bescheidsgrenzwerte(int n) {
    return {"Jahresbericht", "Bescheidsgrenzwerte_" + nr(n), "999"};
}

DezimalSchluessel Limit(int n) {
    static const std::array<const char*, 5> kNamen = {"BSB-Limit", "CSB-Limit", "NGes-Limit",
                                                      "NH4-Limit", "P-Limit"};
    return {"Jahresbericht", kNamen[std::size_t(n - 1) % 5], "999"};
}

DezimalSchluessel Erklaerte_Grenzwerte(int n) {
    return {"Jahresbericht", "Erklärte_Grenzwerte_" + nr(n), "999"};
}

Grenzwerte Grenzwerte_lesen(Einstellungsdatei& ini, Dialoge& dialoge) {
    Grenzwerte g;
    bool fehler = false;
    // Each text read is copied unchanged to its "Bescheidsgrenzwerte_" key.
    auto limit = [&](int nr, double& ziel) {
        const DezimalSchluessel k = Limit(nr);
        // The text is copied before it is parsed, so an unreadable limit is copied as well. An
        // unchanged copy leaves the file untouched because schreibe returns early.
        const std::string t = ini.lese_text(k.sektion, k.name, k.vorgabe);
        const DezimalSchluessel bescheid = Bescheidsgrenzwerte(nr);
        ini.schreibe(bescheid.sektion, bescheid.name, t);
        const auto wert = Zahl_umwandeln(t);
        fehler = fehler || !wert;
        ziel = wert.value_or(999.0);
        return t;
    };
    limit(1, g.BSB);
    limit(2, g.CSB);
    limit(3, g.NGes);
    limit(4, g.NH4);
    // The test is on the exact text, so "999,0" keeps 999. For "999", the value comes from
    // P-Limit*10: 15 gives 1.5, and its default 9999 gives 999.9.
    if (limit(5, g.P) == "999")
        g.P = double(ini.lies(P_Limit_mal_10)) / 10.0;
    // One message covers all five limits and is shown only after every one of them has been read.
    if (fehler)
        dialoge.meldung("Fehler beim Lesen der P/N/BSB/CSB Grenzwerte (.ini-Datei) !");
    return g;
}

Rollenart Rollenart_von(Rollengruppe gruppe) {
    static constexpr std::array<Rollenart, kRollengruppen> kArten = {{
        {"Messungen", "MesZul", 12},
        {"Messungen", "MesZulBio", 12},
        {"Messungen", "MesAbl", 12},
        {"Frachten", "FraZul", 4},
        {"Frachten", "FraZulBio", 4},
        {"Frachten", "FraAbl", 4},
        {"Zulaufmengen", "Zulauf", 3},
        {"Abbauleistung", "Abbau", 4},
        {"Auslastung", "Auslast", 2},
        {"Stromverbrauch", "StromGB", 2},
    }};
    // The table is indexed by the enum's value, so its rows must stay in the order of the
    // Rollengruppe enumerators.
    return kArten[std::size_t(gruppe)];
}

GanzSchluessel Indexrolle(Rollengruppe gruppe, int zeile) {
    const Rollenart art = Rollenart_von(gruppe);
    // Indexrolle(Rollengruppe::FraAbl, 3) gives section "Frachten", key "FraAbl3" and default -1.
    return {art.sektion, art.praefix + nr(zeile), -1};
}

TextSchluessel Alias(int index) {
    return {"Textausgabe", "Alias_" + nr(index), ""};
}

TextSchluessel Differenzberechnung(int index) {
    return {"Differenzberechnung", "Par_" + nr(index), "0"};
}

TextSchluessel Summenberechnung(int index) {
    return {"Summenberechnung", "Par_" + nr(index), "0"};
}

TextSchluessel Vergleichsberechnung(int index) {
    return {"Vergleichsberechnung", "Par_" + nr(index), "-999,0|0,5:1/0"};
}

} // namespace tavona::limits_ini
