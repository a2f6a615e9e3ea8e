/*
 * Turns the shared period options into a `Zeitraumlauf`. The options are checked, the plant is
 * loaded, and the parameters are taken from `--parameter` or from a stored selection. The asked
 * period is then cut to the plant's diary, and the period's statistics file is built and
 * evaluated. `Zeitraum_auswerten` keeps this order because the catalogue and the diary window
 * exist only after `Anlage_laden`. Wrong options throw `Aufruffehler`, and data that does not fit
 * throws `Befehlsfehler`.
 */
#include "cli/zeitraumlauf.h"

#include "catalogue/auswahlvorlagen.h"
#include "cli/befehlszeile.h"
#include "cli/optionswerte.h"
#include "month/monatsdatei.h"
#include "stats/statistikdatei.h"

#include <algorithm>
#include <cmath>

namespace tavona::cli {

const std::set<std::string> kZeitraumoptionen = {"--anlage", "--von", "--bis", "--parameter",
                                                 "--auswahl"};

namespace {

struct Angaben {
    int anlage;
    double von, bis;
};

// Exactly one of `--parameter` and `--auswahl` must be given. A start after the end is refused
// before any plant is loaded.
Angaben Angaben_lesen(const Optionen& o) {
    if (o.wert("--parameter") && o.wert("--auswahl"))
        throw Aufruffehler("Nur eine von --parameter und --auswahl angeben.");
    if (!o.wert("--parameter") && !o.wert("--auswahl"))
        throw Aufruffehler("Die Parameter fehlen: --parameter oder --auswahl angeben.");
    const Angaben a{Ganzzahl_lesen(o.pflicht("--anlage"), "--anlage"), Tag_lesen(o, "--von"),
                    Tag_lesen(o, "--bis")};
    if (a.von > a.bis)
        throw Befehlsfehler(statistik::kZeitraumFalsch);
    return a;
}

// Clips the asked days to the diary. With a diary of days 100 to 130, asking 90 to 120 gives 100
// to 120 and a message. Asking 140 to 150 gives von 140 > bis 130, which is an error. So is a
// diary with no records.
statistik::Zeitraum Im_Tagebuch(Arbeitsplatz& platz, const Angaben& a) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    // The diary bounds are whole days, so a time fraction cannot shift the clip.
    const double erster = std::floor(fenster.MinDatum);
    const double letzter = std::floor(fenster.MaxDatum);
    const double von = std::max(a.von, erster);
    const double bis = std::min(a.bis, letzter);
    if (fenster.Satzzahl <= 0 || von > bis)
        throw Befehlsfehler("Der Zeitraum liegt nicht im Tagebuch der Anlage " +
                            std::to_string(a.anlage) + " (" + Datum_formatieren(erster) + " bis " +
                            Datum_formatieren(letzter) + ").");
    if (von != a.von || bis != a.bis)
        platz.dialoge.meldung("Der Zeitraum wird auf das Tagebuch der Anlage begrenzt: " +
                              Datum_formatieren(von) + " bis " + Datum_formatieren(bis) + ".");
    // The clipped day numbers are turned back into dates for the statistics.
    return {Datum_dekodieren(von), Datum_dekodieren(bis)};
}

// With `--parameter`, each index is paired with its catalogue group in the order `Parameterliste`
// returns. With `--auswahl`, the template is applied to the catalogue, the entries come from the
// statistics count of that catalogue, and an empty result is an error.
std::vector<bericht::Protokolleintrag> Liste(Arbeitsplatz& platz, const Optionen& o) {
    auto& katalog = platz.anlage.katalog;
    std::vector<bericht::Protokolleintrag> liste;
    if (const auto text = o.wert("--parameter")) {
        for (int index : Parameterliste(*text, katalog))
            liste.push_back({katalog.parameter(index).Gruppe, index});
        return liste;
    }
    const auto name = o.pflicht("--auswahl");
    auto u = platz.Katalogumgebung();
    // Changes the selection held in `katalog`, which `Statistik_Anzahl` reads next.
    katalog::Vorlage_waehlen(katalog::Auswahlart::Berichte, name, u, katalog);
    liste = statistik::Statistik_Anzahl(katalog).Eintraege;
    if (liste.empty())
        throw Befehlsfehler("Die Auswahl " + name + " enthält keine Parameter.");
    return liste;
}

} // namespace

std::string Tagestext(const Datum& d) {
    return Datum_formatieren(Datum_kodieren(d));
}

Zeitraumlauf Zeitraum_auswerten(Arbeitsplatz& platz, const Optionen& o, int grenze) {
    const Angaben a = Angaben_lesen(o);
    platz.Anlage_laden(a.anlage);
    Zeitraumlauf l;
    l.Anlage = a.anlage;
    l.Liste = Liste(platz, o);
    l.Periode = Im_Tagebuch(platz, a);
    std::vector<int> indizes{1}; // the weather classes are always counted
    for (const auto& e : l.Liste)
        indizes.push_back(e.Index);
    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    // The statistics file of the period must exist before it can be evaluated; a failure stops
    // here.
    if (!statistik::Statistikdatei_erstellen(mu, l.Periode))
        throw Befehlsfehler("Die Monatsdaten des Zeitraums konnten nicht gelesen werden.");
    // `grenze` is passed on as the second percentage of the evaluation.
    l.Statistik =
        statistik::Periodenstatistik_rechnen(mu, l.Periode, statistik::Wahl_aus(indizes), grenze);
    if (!l.Statistik.gueltig)
        throw Befehlsfehler("Die Statistik des Zeitraums konnte nicht berechnet werden.");
    return l;
}

} // namespace tavona::cli
