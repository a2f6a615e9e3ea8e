/*
 * Reads and checks the month options, then runs one month of one plant. Vorbereiten loads the
 * plant, logs on when storing, checks that the diary holds the whole month and fetches the month
 * file, options and stored results. The Monatslauf constructor then presets the run, evaluates it
 * and, with --speichern, stores it. Every failure is thrown as a Befehlsfehler, or as an
 * Aufruffehler for a bad option, so a constructed Monatslauf holds a successful, complete
 * evaluation.
 */
#include "cli/monatslauf.h"

#include "cli/befehlszeile.h"
#include "core/kalender.h"
#include "core/passworteingabe.h"
#include "core/zahlen.h"
#include "month/monatsbericht_speichern.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatszeitraum.h"
#include "month/variablenliste_holen.h"

#include <cmath>
#include <iostream>

namespace tavona::cli {

const std::set<std::string> kMonatsoptionen = {"--anlage", "--monat", "--jahr", "--benutzer",
                                               "--passwort"};
const std::set<std::string> kMonatsschalter = {"--speichern"};

// Reads a required option. A missing or non-numeric value, or one outside von..bis (bounds
// included), raises an error naming the range.
int Zahlangabe(const Optionen& o, const std::string& name, int von, int bis) {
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

bool Monat_vollstaendig(const net::MyDataInfo& fenster, int monat, int jahr) {
    const double erster = monat::Monatsbeginn(fenster, monat, jahr);
    const double letzter = Datum_kodieren(jahr, monat, Tage_im_Monat(monat, jahr));
    // Days are compared whole: the diary bounds are floored so that a time of day on the first or
    // last entry does not cut that day out.
    return erster >= std::floor(fenster.MinDatum) && letzter <= std::floor(fenster.MaxDatum);
}

void Jahr_pruefen(const net::MyDataInfo& fenster, int anlage, int jahr) {
    // An empty diary (Satzzahl 0) always fails. Otherwise the year passes when its 31 December is
    // not before the diary's first day and its 1 January is not after the last. A diary that ends
    // in February of that year therefore still passes.
    if (fenster.Satzzahl > 0 && Datum_kodieren(jahr, 12, 31) >= std::floor(fenster.MinDatum) &&
        Datum_kodieren(jahr, 1, 1) <= std::floor(fenster.MaxDatum))
        return;
    throw Befehlsfehler("Das Jahr " + std::to_string(jahr) +
                        " liegt außerhalb des Tagebuchs der Anlage " + std::to_string(anlage) +
                        " (" + Datum_formatieren(fenster.MinDatum) + " bis " +
                        Datum_formatieren(fenster.MaxDatum) + ").");
}

void Anmelden_mit_Recht(Arbeitsplatz& platz, const Optionen& o, Recht recht) {
    // "--passwort -" reads standard input, no --passwort asks for it: a
    // password on the command line shows in the process list.
    const auto kennwort = Passwort_einlesen(o.wert("--passwort"), std::cin, std::cerr);
    if (!kennwort)
        throw Aufruffehler("Kein Kennwort gelesen.");
    platz.Anmelden(o.pflicht("--benutzer"), *kennwort);
    platz.Recht_verlangen(recht);
}

void Zum_Speichern_anmelden(Arbeitsplatz& platz, const Optionen& o) {
    // Reads the loaded plant, so Anlage_laden must have run first; a pump station fails before any
    // password is read.
    if (platz.anlage.anlage.Pumpstation)
        throw Befehlsfehler("Eine Pumpstation hat kein Monatsergebnis zum Speichern.");
    Anmelden_mit_Recht(platz, o, Recht::Monatsprotokoll_speichern);
}

monat::Berichtslauf Berichtslauf_vorgeben(Arbeitsplatz& platz, int monat, int jahr) {
    monat::Berichtslauf lauf;
    const auto vorgaben = monat::Berichtsvorgaben_lesen(platz.limits_ini, lauf);
    // Bericht_erstellen fills lauf from the presets read from LIMITS.INI; its failure is reported
    // as faulty estimates.
    if (!monat::Bericht_erstellen(lauf, vorgaben.Schalter, monat, jahr, vorgaben.Schaetzwerte,
                                  platz.limits_ini, platz.dialoge))
        throw Befehlsfehler("Die Schätzwerte des Monatsberichts in LIMITS.INI sind fehlerhaft.");
    return lauf;
}

namespace {

// Only a complete month is evaluated.
void Monat_pruefen(const Arbeitsplatz& platz, int anlage, int monat, int jahr) {
    const auto& fenster = platz.verbindung.daten().DataInfo;
    if (Monat_vollstaendig(fenster, monat, jahr))
        return;
    throw Befehlsfehler("Der Monat " + Monat_Jahr(monat, jahr) + " ist im Tagebuch der Anlage " +
                        std::to_string(anlage) + " nicht vollständig vorhanden (" +
                        Datum_formatieren(fenster.MinDatum) + " bis " +
                        Datum_formatieren(fenster.MaxDatum) + ").");
}

struct Monatsangaben {
    int anlage = 0, monat = 0, jahr = 0;
    bool speichern = false;
};

Monatsangaben Angaben_lesen(const Optionen& o) {
    // The plant is limited to 1..20 and the year to 1901..9999. --speichern without --benutzer is
    // refused before anything is loaded.
    const Monatsangaben a{Zahlangabe(o, "--anlage", 1, 20), Zahlangabe(o, "--monat", 1, 12),
                          Zahlangabe(o, "--jahr", 1901, 9999), o.schalter("--speichern")};
    if (a.speichern && !o.wert("--benutzer"))
        throw Aufruffehler("Zu --speichern gehört --benutzer.");
    return a;
}

// Loads the plant and, to store, logs on; then checks the month and fetches it.
void Vorbereiten(Arbeitsplatz& platz, const Optionen& o, const Monatsangaben& a,
                 monat::Monatsumgebung& mu) {
    // The plant must be loaded before the pump-station test and the diary check. The logon comes
    // before any month data is fetched, so a missing right fails early.
    platz.Anlage_laden(a.anlage);
    if (a.speichern)
        Zum_Speichern_anmelden(platz, o);
    Monat_pruefen(platz, a.anlage, a.monat, a.jahr);
    // A nonzero return means the month file could not be read.
    if (monat::Monatsdatei_holen(mu, a.monat, a.jahr) != 0)
        throw Befehlsfehler("Monatsdaten konnten nicht gelesen werden !");
    monat::Monat_Opt_holen(mu);
    monat::Monatsergebnisse_holen(mu, a.monat, a.jahr, ausgeben);
}

} // namespace

// mu is declared before u, and u is built from it; reordering these members would hand u an
// unconstructed mu.
Monatslauf::Monatslauf(Arbeitsplatz& platz, const Optionen& o)
    : mu{platz.sitzung,   platz.verbindung, platz.dialoge,
         platz.protokoll, platz.tavona_ini, platz.uhr},
      u{mu, platz.limits_ini, platz.anlage, nullptr, true, ausgeben} {
    const Monatsangaben a = Angaben_lesen(o);
    Anlage = a.anlage;
    Vorbereiten(platz, o, a, mu);
    const int monat = a.monat, jahr = a.jahr;
    lauf = Berichtslauf_vorgeben(platz, monat, jahr);
    m = monat::Monatsbericht_auswerten(u, lauf);
    if (m.Fehler)
        throw Befehlsfehler("Die Monatsauswertung " + Monat_Jahr(monat, jahr) +
                            " ist fehlgeschlagen.");
    // Besides the evaluation's own error flag, the number of days read must equal the month's days
    // in the diary; otherwise the result is refused as incomplete.
    if (m.gelesene_Tage != monat::Tage_im_Zeitraum(platz.verbindung.daten().DataInfo, monat, jahr))
        throw Befehlsfehler("Die Monatsdaten " + Monat_Jahr(monat, jahr) +
                            " sind nicht vollständig.");
    if (!a.speichern)
        return;
    // The variable list is fetched only for storing, after a complete evaluation, so nothing is
    // stored from a failed or partial month.
    const auto variablen =
        monat::Variablenliste_holen(platz.verbindung, platz.sitzung, platz.server_ini);
    if (const auto fehler = monat::Monatsbericht_speichern(u, lauf, m, variablen))
        throw Befehlsfehler(*fehler);
    ausgeben("Monatsbericht " + Monat_Jahr(monat, jahr) + " wurde gespeichert.");
}

} // namespace tavona::cli
