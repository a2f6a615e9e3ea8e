// "tavona-cli monat-auswerten": the monthly evaluation of the report
// "Monatsbericht" without windows, as text or JSON on stdout. It runs
// unattended: nothing is asked, and what the report would have asked goes to
// stderr. With --speichern the month result and "MOTXT_" go to the server as
// the report window stores them.

#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/monatsausgabe.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "month/monat_auswerten.h"
#include "month/monatsbericht_speichern.h"

#include <cmath>
#include <iostream>

namespace tavona::cli {
namespace {

int Zahl(const Optionen& o, const std::string& name, int von, int bis) {
    const std::string text = o.pflicht(name);
    const auto zahl = Ganzzahl_umwandeln(text);
    if (!zahl || *zahl < von || *zahl > bis)
        throw Aufruffehler(name + " muss eine Zahl von " + std::to_string(von) + " bis " +
                           std::to_string(bis) + " sein: " + text);
    return int(*zahl);
}

std::string Monat_Jahr(int monat, int jahr) {
    return std::to_string(monat) + "/" + std::to_string(jahr);
}

// Only a month the diary holds from its first to its last day is evaluated.
void Monat_pruefen(const Arbeitsplatz& platz, int anlage, int monat, int jahr) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    const double erster = Datum_kodieren(jahr, monat, 1);
    const double letzter = Datum_kodieren(jahr, monat, Tage_im_Monat(monat, jahr));
    if (erster >= std::floor(fenster.MinDatum) && letzter <= std::floor(fenster.MaxDatum))
        return;
    throw Befehlsfehler("Der Monat " + Monat_Jahr(monat, jahr) + " ist im Tagebuch der Anlage " +
                        std::to_string(anlage) + " nicht vollständig vorhanden (" +
                        Datum_formatieren(fenster.MinDatum) + " bis " +
                        Datum_formatieren(fenster.MaxDatum) + ").");
}

// The run as the settings dialog fills it from the plant's presets.
monat::Berichtslauf Berichtslauf(Arbeitsplatz& platz, int monat, int jahr) {
    monat::Berichtslauf lauf;
    const auto vorgaben = monat::Berichtsvorgaben_lesen(platz.limits_ini, lauf);
    monat::Bericht_erstellen(lauf, vorgaben.Schalter, monat, jahr, vorgaben.Schaetzwerte,
                             platz.limits_ini, platz.dialoge, true);
    return lauf;
}

void Speichern(monat::Auswertungsumgebung& u, const monat::Berichtslauf& lauf,
               const monat::Monatsauswertung& m) {
    if (const auto fehler = monat::Monatsbericht_speichern(u, lauf, m))
        throw Befehlsfehler(*fehler);
    ausgeben("Monatsbericht " + Monat_Jahr(lauf.Monat, lauf.Jahr) + " wurde gespeichert.");
}

} // namespace

int Monat_auswerten(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--monat", "--jahr", "--benutzer", "--passwort"},
                     {"--json", "--speichern"});
    const int anlage = Zahl(o, "--anlage", 1, 20);
    const int monat = Zahl(o, "--monat", 1, 12);
    const int jahr = Zahl(o, "--jahr", 1901, 9999);
    const bool speichern = o.schalter("--speichern");
    if (speichern && (!o.wert("--benutzer") || !o.wert("--passwort")))
        throw Aufruffehler("Zu --speichern gehören --benutzer und --passwort.");

    platz.Anlage_laden(anlage);
    if (speichern) {
        if (platz.anlage.anlage.Pumpstation)
            throw Befehlsfehler("Eine Pumpstation hat kein Monatsergebnis zum Speichern.");
        platz.Anmelden(o.pflicht("--benutzer"), o.pflicht("--passwort"));
        platz.Recht_verlangen(Recht::Monatsprotokoll_speichern);
    }
    Monat_pruefen(platz, anlage, monat, jahr);
    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    if (monat::Monatsdatei_holen(mu, monat, jahr) != 0)
        throw Befehlsfehler("Monatsdaten konnten nicht gelesen werden !");

    const monat::Berichtslauf lauf = Berichtslauf(platz, monat, jahr);
    monat::Auswertungsumgebung u{mu, platz.limits_ini, platz.anlage, nullptr, true, ausgeben};
    const monat::Monatsauswertung m = monat::Monatsbericht_auswerten(u, lauf);
    if (m.Fehler)
        throw Befehlsfehler("Die Monatsauswertung " + Monat_Jahr(monat, jahr) +
                            " ist fehlgeschlagen.");
    if (m.gelesene_Tage != Tage_im_Monat(monat, jahr))
        throw Befehlsfehler("Die Monatsdaten " + Monat_Jahr(monat, jahr) +
                            " sind nicht vollständig.");
    if (speichern)
        Speichern(u, lauf, m);

    const Monatsausgabe ausgabe{anlage, monat, jahr, platz.anlage, m};
    std::cout << (o.schalter("--json") ? Monat_als_Json(ausgabe).schreiben() + "\n"
                                       : Monat_als_Text(ausgabe));
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
