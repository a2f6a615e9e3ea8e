// "tavona-cli monat-auswerten --alle": every complete month of a year
// evaluated and stored as the table report's "Alle Monate" does it, so that
// an annual report can be prepared without a display. One line per month on
// stdout; the run's log lines go to stderr.

#include "cli/alle_monate.h"

#include "cli/befehlszeile.h"
#include "cli/monatslauf.h"
#include "core/zahlen.h"
#include "month/monat_erstellen.h"
#include "month/monatstabelle.h"
#include "month/variablenliste_holen.h"

#include <iostream>

namespace tavona::cli {
namespace {

// Formats the share with one decimal and the water volume with none, both with a comma as the
// decimal mark. A negative Monatsschmutzwasser prints "-" instead of an amount.
std::string Ergebniszeile(const std::string& monat, const monat::Monatsauswertung& m) {
    const double schmutzwasser = m.Ergebnis.Monatsschmutzwasser;
    return monat + ": gespeichert, Fremdwasseranteil " +
           Zahl_formatieren(m.Fremdwasser.Anteil, 1, ',') + " %, Monatsschmutzwasser " +
           (schmutzwasser >= 0.0 ? Zahl_formatieren(schmutzwasser, 0, ',') + " m³" : "-");
}

// Skipped incomplete months count in neither field.
struct Bilanz {
    int erstellt = 0, fehlgeschlagen = 0;
};

// The complete months in turn, one line each on stdout.
Bilanz Monate_erstellen(monat::Monatserstellung& e, const monat::Berichtslauf& lauf,
                        const net::MyDataInfo& fenster, int jahr) {
    Bilanz b;
    for (int monat = 1; monat <= 12; ++monat) {
        const std::string name = Monat_Jahr(monat, jahr);
        // A month that is not fully covered by the diary is only reported; it counts neither as
        // stored nor as failed.
        if (!Monat_vollstaendig(fenster, monat, jahr)) {
            std::cout << name << ": übersprungen, nicht vollständig im Tagebuch\n";
            continue;
        }
        const auto m = monat::Monat_Erstellen(e, lauf, monat, jahr, true);
        // Both a missing result and a result that was not stored count as a failure, and the loop
        // goes on with the next month.
        if (m && m->gespeichert) {
            std::cout << Ergebniszeile(name, m->auswertung) << '\n';
            ++b.erstellt;
        } else {
            std::cout << name << ": nicht gespeichert\n";
            ++b.fehlgeschlagen;
        }
    }
    return b;
}

} // namespace

int Alle_Monate(Arbeitsplatz& platz, const Optionen& o) {
    // The option checks run before anything connects, so a faulty call fails without touching the
    // server.
    if (o.wert("--monat") || o.schalter("--json"))
        throw Aufruffehler("--alle gilt für das ganze Jahr, ohne --monat und --json.");
    if (!o.schalter("--speichern") || !o.wert("--benutzer"))
        throw Aufruffehler("Zu --alle gehören --speichern und --benutzer.");
    const int anlage = Zahlangabe(o, "--anlage", 1, 20);
    const int jahr = Zahlangabe(o, "--jahr", 1901, 9999);
    platz.Anlage_laden(anlage);
    const net::MyDataInfo fenster = platz.verbindung.daten().DataInfo;
    // The year is checked against the diary window that `Anlage_laden` fetched; the log-on comes
    // only after that check.
    Jahr_pruefen(fenster, anlage, jahr);
    Zum_Speichern_anmelden(platz, o);

    monat::Monatsumgebung mu{platz.sitzung,   platz.verbindung, platz.dialoge,
                             platz.protokoll, platz.tavona_ini, platz.uhr};
    monat::Auswertungsumgebung u{mu, platz.limits_ini, platz.anlage};
    const auto variablen =
        monat::Variablenliste_holen(platz.verbindung, platz.sitzung, platz.server_ini);
    // One table and one text-line buffer are shared by all twelve months through `e`.
    auto tabelle = monat::Monatstabelle_anlegen();
    std::vector<std::string> textzeilen;
    monat::Monatserstellung e{u, variablen, tabelle, textzeilen, ausgeben};
    const Bilanz b = Monate_erstellen(e, Berichtslauf_vorgeben(platz, 1, jahr), fenster, jahr);
    // A failed write to stdout gives exit status 1 before the month counts are looked at.
    if (!std::cout.flush())
        return 1;
    // One failed month makes the run fail even if others were stored. Zero stored with zero failed
    // means the year had no complete month.
    if (b.fehlgeschlagen > 0)
        throw Befehlsfehler(std::to_string(b.fehlgeschlagen) + " Monat(e) von " +
                            std::to_string(jahr) + " konnten nicht erstellt werden.");
    if (b.erstellt == 0)
        throw Befehlsfehler("Das Jahr " + std::to_string(jahr) +
                            " hat keinen vollständigen Monat im Tagebuch der Anlage " +
                            std::to_string(anlage) + ".");
    return 0;
}

} // namespace tavona::cli
