/*
 * Moves the plant settings between LIMITS.INI, TAVONA.INI and the settings window.
 * Anlagenfelder_lesen fills the text fields from the files, falling back to the older limit keys.
 * Anlagenfelder_speichern runs pruefen and writes keys only when every check passes.
 * Anlagenwerte_uebernehmen then copies stored values into the in-memory plant values. Qs derives
 * the annual wastewater volume from the six volume fields. Because pruefen can switch UeberZeit,
 * the fields passed to saving are not const.
 */
#include "month/einstellungen_anlage.h"

#include "catalogue/anlagenwerte.h"
#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "month/einstellungen_dezimal.h"

#include <optional>

namespace tavona::monat {
namespace {

namespace li = limits_ini;

// What the operating-data fields show for a key that is missing.
constexpr const char* kNichtAngegeben = "nicht angegeben";

// Works with any key type that has sektion, name and vorgabe members.
template <typename K> std::string lies(const IniDatei& ini, const K& k) {
    return ini.lese_text(k.sektion, k.name, k.vorgabe);
}

template <typename K> void schreibe(IniDatei& ini, const K& k, const std::string& wert) {
    ini.schreibe(k.sektion, k.name, wert);
}

// Text that is no whole number counts as 0; Qs relies on this.
long long ganz(const std::string& text) {
    return Ganzzahl_umwandeln(text).value_or(0);
}

// Zero, negative and unreadable text all fail.
bool positiv_ganz(const std::string& text) {
    const auto wert = Ganzzahl_umwandeln(text);
    return wert && *wert > 0;
}

// Months outside 1..12, including a 0 from a missing key, fall back to the given default.
int Monat_oder(long long monat, int vorgabe) {
    return monat >= 1 && monat <= 12 ? int(monat) : vorgabe;
}

// The older keys "BSB-Limit" .. "P-Limit"; a P limit of "9999" stands for
// the tenfold integer key, converted once and written back.
std::array<std::string, 5> Altgrenzwerte_lesen(Einstellungsdatei& limits, Protokoll& protokoll) {
    std::array<std::string, 5> werte;
    for (int n = 1; n <= 5; ++n)
        werte[std::size_t(n - 1)] = lies(limits, li::Limit(n));
    std::string& p = werte[4];
    // Only the exact text "9999" starts the conversion; any other P limit is returned unchanged.
    if (p != "9999")
        return werte;
    const auto& k = li::P_Limit_mal_10;
    // A missing tenfold key also reads as "9999", which converts to 999.9; only text that is no
    // whole number is refused.
    const auto zehnfach = Ganzzahl_umwandeln(limits.lese_text(k.sektion, k.name, "9999"));
    if (!zehnfach) {
        protokoll.Meldung("Fehler beim Lesen der P/N/BSB/CSB Grenzwerte (.ini-Datei) !");
        return werte;
    }
    // A tenfold value of 15 becomes the decimal text for 1.5. It is written back as the P limit,
    // so the next read no longer finds "9999".
    p = Dezimal_als_Text(double(*zehnfach) / 10.0);
    schreibe(limits, li::Limit(5), p);
    return werte;
}

// The checked and converted texts that saving writes in place of the raw fields.
struct Geprueft {
    std::array<std::string, 5> Bescheid, Erklaert;
    std::array<std::string, 3> Zulauf;
    std::string Nachtzufluss, UeberTemp;
};

// Stops at the first field that is not a decimal; earlier entries of ziel may already be set, but
// the caller then discards the whole result.
template <std::size_t N>
bool alle_dezimal(const std::array<std::string, N>& texte, std::array<std::string, N>& ziel) {
    for (std::size_t i = 0; i < N; ++i) {
        const auto t = Dezimaltext(texte[i]);
        if (!t)
            return false;
        ziel[i] = *t;
    }
    return true;
}

// Limits are never negative: a limit below 0 would count every value as an
// exceedance. The message of the first limit refused, or nothing.
std::optional<std::string> Grenzwerte_pruefen(const std::array<std::string, 5>& texte,
                                              std::array<std::string, 5>& ziel,
                                              const std::string& unlesbar, const std::string& was) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Nicht_negativ gives either the accepted text or a message; the first refused limit ends
        // the loop with its message.
        auto p = Nicht_negativ(texte[i], unlesbar, was);
        if (!p.Text)
            return p.Meldung;
        ziel[i] = std::move(*p.Text);
    }
    return std::nullopt;
}

// The checks in the order the user meets their messages; the converted texts
// when all passed.
std::optional<Geprueft> pruefen(Anlagenfelder& f, const katalog::Katalog& katalog,
                                Dialoge& dialoge) {
    // Shows the message and returns an empty result, so each failed check ends the whole check.
    auto abgelehnt = [&](const std::string& meldung) {
        dialoge.meldung(meldung);
        return std::nullopt;
    };
    Geprueft g;
    const auto temp = Dezimaltext(f.UeberTemp);
    // Both texts must be decimals before the night-inflow range check. An unreadable night inflow
    // therefore gets this combined message, not the one from Nachtzufluss_pruefen.
    if (!Dezimaltext(f.Nachtzufluss) || !temp)
        return abgelehnt("Fehlerhafter Wert für Nachtzufluß o. Zulauf-Temperatur  !");
    auto nacht = Nachtzufluss_pruefen(f.Nachtzufluss);
    if (!nacht.Text)
        return abgelehnt(nacht.Meldung);
    g.Nachtzufluss = std::move(*nacht.Text);
    g.UeberTemp = *temp;
    // The month window must not run backwards: 10..5 is refused, while equal months pass. This is
    // checked even when the temperature mode is chosen.
    if (f.UebEnde < f.UebStart)
        return abgelehnt("Falscher Zeitraum für Ablaufwerte !");
    // Only in temperature mode must the parameter exist in the catalogue. On refusal the fields
    // are switched to the month window before the message, so the next save passes this check.
    if (!f.UeberZeit && !katalog.enthaelt(f.TempIndex)) {
        f.UeberZeit = true;
        return abgelehnt("Fehlerhafter Index für <Temperatur Zulauf Biologie> !");
    }
    // Einwohner and Ausbaugroesse may still hold "nicht angegeben" from reading. That text fails
    // here, so the operating data must be filled in before anything is stored.
    if (!positiv_ganz(f.Einwohner))
        return abgelehnt("Einwohnerzahl fehlerhaft !");
    if (!positiv_ganz(f.Ausbaugroesse))
        return abgelehnt("Ausbaugrösse fehlerhaft !");
    if (const auto m =
            Grenzwerte_pruefen(f.Bescheidswerte, g.Bescheid,
                               "Fehlerhafte Grenzwerte (BSB/CSB/N/P) !", "Ein Bescheidsgrenzwert"))
        return abgelehnt(*m);
    if (const auto m = Grenzwerte_pruefen(f.Erklaerte_Werte, g.Erklaert,
                                          "Fehlerhafte erklärte Grenzwerte ! Dezimaltrenner ?",
                                          "Ein erklärter Grenzwert"))
        return abgelehnt(*m);
    // Inflow limits are only checked for being decimals, not for their sign.
    if (!alle_dezimal(f.Zulaufgrenzen, g.Zulauf))
        return abgelehnt("Fehlerhafte Zulaufgrenzwerte ! Dezimaltrenner ?");
    // Qs counts these as whole numbers; a fraction would silently count 0.
    for (const auto& menge : f.Schmutzwassermengen)
        if (!Ganzzahl_umwandeln(menge))
            return abgelehnt("Fehlerhafte Schmutzwassermengen !");
    return g;
}

} // namespace

// With fields 1000, 10, 500, 100, 20 and 30, the result is 900 + 0 + 20 + 30 = 950.
long long Qs(const std::array<std::string, 6>& mengen) {
    auto anteil = [](const std::string& text) {
        const long long prozent = ganz(text);
        // A share that is unreadable or outside 0..100 counts as 0, so the whole volume is kept.
        return prozent >= 0 && prozent <= 100 ? prozent : 0;
    };
    // Split so that large volumes do not overflow; truncates like A * k / 100.
    auto abzueglich = [](long long menge, long long prozent) {
        const long long k = 100 - prozent;
        // For menge 12345 and prozent 30: 123*70 + 45*70/100 = 8610 + 31 = 8641, the same as
        // 12345*70/100 truncated.
        return menge / 100 * k + menge % 100 * k / 100;
    };
    return abzueglich(ganz(mengen[0]), anteil(mengen[1])) +
           abzueglich(ganz(mengen[2]), anteil(mengen[3])) + ganz(mengen[4]) + ganz(mengen[5]);
}

Anlagenfelder Anlagenfelder_lesen(Einstellungsdatei& limits, Einstellungsdatei& tavona_ini,
                                  int teilanlage, Protokoll& protokoll) {
    Anlagenfelder f;
    f.Nachtzufluss = lies(limits, li::Nachtzufluss);
    f.Fremdwassertage = li::Fremdwassertage_lesen(limits);
    // The automatic dry-weather flag is kept in TAVONA.INI per part plant and reads as true when
    // it is missing.
    const auto automatisch = tavona_ini::Fremdwasserberechnung_Anlage(teilanlage);
    f.TW_Tag_automatisch = tavona_ini.lese_bool(automatisch.sektion, automatisch.name, true);
    const auto& hoch = li::Gesamtzulauf_hochrechnen;
    f.Gesamtzulauf_hochrechnen = limits.lese_bool(hoch.sektion, hoch.name, hoch.vorgabe);

    const auto ganzzahl = [&](const GanzSchluessel& k) {
        return limits.lese_ganzzahl(k.sektion, k.name, k.vorgabe);
    };
    f.UebStart = Monat_oder(ganzzahl(li::UebStart), 5);
    f.UebEnde = Monat_oder(ganzzahl(li::UebEnde), 10);
    f.UeberZeit = limits.lese_bool(li::UeberZeit.sektion, li::UeberZeit.name, true);
    const long long temp = ganzzahl(li::TempIndex);
    // A TempIndex outside kErsterTempIndex..kLetzterTempIndex falls back to 5.
    f.TempIndex = temp >= kErsterTempIndex && temp <= kLetzterTempIndex ? int(temp) : 5;
    f.UeberTemp = lies(limits, li::UeberTemp);

    f.Teilanlage = lies(limits, li::Teilanlage);
    // A missing operating-data key reads as "nicht angegeben", so these fields never show empty
    // for an absent key.
    auto angabe = [&](const auto& k) {
        return limits.lese_text(k.sektion, k.name, kNichtAngegeben);
    };
    f.Einwohner = angabe(li::Einwohner);
    f.Ausbaugroesse = angabe(li::Ausbaugroesse);
    f.Qmax = angabe(li::Qmax);
    f.Abgabenummer = angabe(li::Abgabenummer);
    f.Nachbarschaft = angabe(li::Nachbarschaft);

    const auto p = li::Bescheidsgrenzwerte(5);
    // The presence of the fifth key (P) decides for all five. If it exists, the new keys are read;
    // otherwise all five come from the older Limit keys.
    if (limits.hat(p.sektion, p.name)) {
        for (int n = 1; n <= 5; ++n)
            f.Bescheidswerte[std::size_t(n - 1)] = lies(limits, li::Bescheidsgrenzwerte(n));
    } else {
        f.Bescheidswerte = Altgrenzwerte_lesen(limits, protokoll);
    }
    for (int n = 1; n <= 5; ++n)
        f.Erklaerte_Werte[std::size_t(n - 1)] = lies(limits, li::Erklaerte_Grenzwerte(n));
    // Key numbers 12..14 and 6..11 map onto array positions from 0.
    for (int n = 12; n <= 14; ++n)
        f.Zulaufgrenzen[std::size_t(n - 12)] = lies(limits, li::Zulaufgrenzen(n));
    for (int n = 6; n <= 11; ++n)
        f.Schmutzwassermengen[std::size_t(n - 6)] = lies(limits, li::Schmutzwassermengen(n));
    return f;
}

bool Anlagenfelder_speichern(Anlagenfelder& f, const katalog::Katalog& katalog,
                             Einstellungsdatei& limits, Einstellungsdatei& tavona_ini,
                             int teilanlage, Dialoge& dialoge) {
    // Every check runs before the first write, so a refused field leaves both files untouched;
    // only f.UeberZeit may have changed.
    const auto g = pruefen(f, katalog, dialoge);
    if (!g)
        return false;
    for (int n = 1; n <= 5; ++n)
        schreibe(limits, li::Erklaerte_Grenzwerte(n), g->Erklaert[std::size_t(n - 1)]);
    for (int n = 1; n <= 5; ++n)
        schreibe(limits, li::Bescheidsgrenzwerte(n), g->Bescheid[std::size_t(n - 1)]);
    for (int n = 12; n <= 14; ++n)
        schreibe(limits, li::Zulaufgrenzen(n), g->Zulauf[std::size_t(n - 12)]);
    // Qs gets the raw fields, all of which pruefen has accepted as whole numbers; a share outside
    // 0..100 still counts as 0 here.
    schreibe(limits, li::Schmutzwassermenge, std::to_string(Qs(f.Schmutzwassermengen)));
    for (int n = 6; n <= 11; ++n)
        schreibe(limits, li::Schmutzwassermengen(n),
                 ohne_Leerzeichen(f.Schmutzwassermengen[std::size_t(n - 6)]));
    // The evaluations of the month read the older keys.
    for (int n : {5, 3, 4, 1, 2})
        schreibe(limits, li::Limit(n), g->Bescheid[std::size_t(n - 1)]);
    // Months, mode and parameter index are written through the typed overloads of schreibe, not as
    // text.
    limits.schreibe(li::UebStart, f.UebStart);
    limits.schreibe(li::UebEnde, f.UebEnde);
    limits.schreibe(li::UeberZeit, f.UeberZeit);
    schreibe(limits, li::UeberTemp, g->UeberTemp);
    limits.schreibe(li::TempIndex, f.TempIndex);
    schreibe(limits, li::Einwohner, ohne_Leerzeichen(f.Einwohner));
    schreibe(limits, li::Teilanlage, f.Teilanlage);
    schreibe(limits, li::Ausbaugroesse, ohne_Leerzeichen(f.Ausbaugroesse));
    schreibe(limits, li::Qmax, f.Qmax);
    schreibe(limits, li::Abgabenummer, f.Abgabenummer);
    schreibe(limits, li::Nachbarschaft, f.Nachbarschaft);
    limits.schreibe(li::Gesamtzulauf_hochrechnen, f.Gesamtzulauf_hochrechnen);
    schreibe(limits, li::Nachtzufluss, g->Nachtzufluss);
    limits.schreibe(li::Fremdwassertage, f.Fremdwassertage);
    // Only the automatic dry-weather flag goes to TAVONA.INI, under the key of this part plant.
    tavona_ini.schreibe(tavona_ini::Fremdwasserberechnung_Anlage(teilanlage), f.TW_Tag_automatisch);
    return true;
}

void Anlagenwerte_uebernehmen(const Anlagenfelder& f, Einstellungsdatei& limits,
                              katalog::Anlagenwerte& werte, Dialoge& dialoge) {
    werte.Gesamtzulauf_hochrechnen = f.Gesamtzulauf_hochrechnen;
    // Einwohner and Grenzwerte are read back from LIMITS.INI rather than from the fields. They
    // reflect the new values only after Anlagenfelder_speichern has written them.
    werte.Einwohner = li::Einwohner_lesen(limits);
    // A pump station keeps its Ausbaugroesse. Otherwise a field that is no whole number also keeps
    // the previous value, as does the night inflow below.
    if (!werte.Pumpstation)
        werte.Ausbaugroesse = Ganzzahl_umwandeln(f.Ausbaugroesse).value_or(werte.Ausbaugroesse);
    werte.Nachtzufluss = Zahl_umwandeln(f.Nachtzufluss).value_or(werte.Nachtzufluss);
    werte.Grenzwerte = li::Grenzwerte_lesen(limits, dialoge);
}

} // namespace tavona::monat
