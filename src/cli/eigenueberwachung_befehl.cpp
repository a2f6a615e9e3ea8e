// "tavona-cli eigenueberwachung": the self-monitoring table of a year with
// one month filled from its stored month result through the bindings, as
// the window's "Berichtswerte einfügen" does. Without --speichern the bound
// rows of the month are printed; with it the table and bindings go back to
// the server. A year without a table starts from the server's template.

#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "core/passworteingabe.h"
#include "core/zahlen.h"
#include "ekvo/eigenueberwachung.h"
#include "ekvo/eigenueberwachung_werte.h"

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

void Tabelle_holen(ekvo::Eigenueberwachung& e, int jahr) {
    if (e.Jahr_holen(jahr))
        e.Tabelle_laden(jahr);
    else if (!e.Neue_Datei(jahr))
        throw Befehlsfehler("Keine Tabelle für " + std::to_string(jahr) +
                            " und keine Vorlage auf dem Server.");
    e.jahr = jahr;
}

void Spalte_ausgeben(const ekvo::Eigenueberwachung& e, int monat) {
    for (int r = 1; r <= ekvo::kEigenZeilen; ++r)
        if (e.bindungen[std::size_t(r - 1)].ixIntern > 0)
            std::cout << r << '\t' << e.tabelle.zelle(r, ekvo::kSpalteName) << '\t'
                      << e.tabelle.zelle(r, ekvo::Monatsspalte(monat)) << '\n';
}

} // namespace

int Eigenueberwachung(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    const Optionen o(args, {"--anlage", "--jahr", "--monat", "--benutzer", "--passwort"},
                     {"--speichern", "--ueberschreiben"});
    const int anlage = Zahl(o, "--anlage", 1, 20);
    const int jahr = Zahl(o, "--jahr", 1998, 2050);
    const int monat = Zahl(o, "--monat", 1, 12);
    const bool speichern = o.schalter("--speichern");
    if (speichern && !o.wert("--benutzer"))
        throw Aufruffehler("Zu --speichern gehört --benutzer.");
    platz.Anlage_laden(anlage);
    if (speichern) {
        const auto kennwort = Passwort_einlesen(o.wert("--passwort"), std::cin, std::cerr);
        if (!kennwort)
            throw Aufruffehler("Kein Kennwort gelesen.");
        platz.Anmelden(o.pflicht("--benutzer"), *kennwort);
    }
    ekvo::Eigenueberwachung e({platz.verbindung, platz.sitzung, platz.dialoge, platz.server_ini,
                               platz.anlage.rollen, double(platz.anlage.anlage.Ausbaugroesse)});
    e.Variablen_laden();
    Tabelle_holen(e, jahr);
    if (!e.Berichtswerte_einfuegen(monat, o.schalter("--ueberschreiben")))
        throw Befehlsfehler("Die Werte des Monats wurden nicht (vollständig) eingetragen.");
    if (speichern && !e.Tabelle_speichern(jahr))
        throw Befehlsfehler("Die Tabelle konnte nicht gespeichert werden.");
    if (!speichern)
        Spalte_ausgeben(e, monat);
    return std::cout.flush() ? 0 : 1;
}

} // namespace tavona::cli
