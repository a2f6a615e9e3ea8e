#include "cli/jahreslauf.h"

#include "cli/befehlszeile.h"
#include "cli/monatslauf.h"
#include "year/jahresbericht_erstellen.h"

namespace tavona::cli {

const std::set<std::string> Jahreslauf::kOptionen = {"--anlage", "--jahr", "--benutzer",
                                                     "--passwort"};
const std::set<std::string> Jahreslauf::kSchalter = {"--gleitendes-minimum", "--speichern"};

namespace {

std::string Jahrestext(int jahr) {
    return "Der Jahresbericht " + std::to_string(jahr);
}

// What the annual report dialog would hold: the year, the moving-minimum
// method on request and, to store, the permission to replace the year's
// statistics the server may keep already.
jahr::Jahreseinstellungen Einstellungen_lesen(const Optionen& o) {
    jahr::Jahreseinstellungen e;
    e.Jahr = Zahlangabe(o, "--jahr", 1901, 9999);
    e.Gleitendes_Minimum = o.schalter("--gleitendes-minimum");
    e.Aktualisieren = o.schalter("--speichern");
    if (e.Aktualisieren && !o.wert("--benutzer"))
        throw Aufruffehler("Zu --speichern gehört --benutzer.");
    return e;
}

// The settings with the plant loaded, the year and the method checked and,
// to store, the user logged on: everything that can be refused before
// anything is fetched.
jahr::Jahreseinstellungen Vorbereiten(Arbeitsplatz& platz, const Optionen& o, int anlage) {
    jahr::Jahreseinstellungen e = Einstellungen_lesen(o);
    platz.Anlage_laden(anlage);
    Jahr_pruefen(platz.verbindung.daten().DataInfo, anlage, e.Jahr);
    if (e.Gleitendes_Minimum && platz.anlage.anlage.Pumpstation)
        throw Befehlsfehler("Eine Pumpstation hat kein Jahresschmutzwasser: --gleitendes-minimum "
                            "gilt nur für eine Kläranlage.");
    // The dialog tells and clears the option; unattended that is a refusal,
    // not a report by the other method.
    if (!jahr::Methode_pruefen(e, platz.limits_ini, platz.dialoge))
        throw Befehlsfehler(Jahrestext(e.Jahr) + " wird nicht erstellt.");
    if (e.Aktualisieren)
        Anmelden_mit_Recht(platz, o, Recht::Jahresbericht_speichern);
    return e;
}

void Speichern(Jahreslauf& l) {
    const auto statistik = jahr::Jahresstatistik_zum_Speichern(l.bericht);
    if (!statistik || !jahr::Jahresstatistik_ueberschreiben(
                          l.vorlage, l.einstellungen, l.bericht.ausgewertet, [] { return true; }))
        throw Befehlsfehler(Jahrestext(l.einstellungen.Jahr) +
                            " ist nicht vollständig und wird nicht gespeichert.");
    if (const auto fehler = jahr::Jahresstatistik_speichern(l.mu, l.einstellungen.Jahr, *statistik))
        throw Befehlsfehler(*fehler);
    ausgeben("Jahresbericht " + std::to_string(l.einstellungen.Jahr) + " wurde gespeichert.");
}

} // namespace

Jahreslauf::Jahreslauf(Arbeitsplatz& p, const Optionen& o)
    : platz(p), Anlage(Zahlangabe(o, "--anlage", 1, 20)),
      einstellungen(Vorbereiten(p, o, Anlage)), mu{p.sitzung,   p.verbindung, p.dialoge,
                                                   p.protokoll, p.tavona_ini, p.uhr},
      u(jahr::Jahresumgebung_fuer(mu, p.limits_ini, p.anlage)) {
    auto geholt = jahr::Jahresbericht_vorbereiten(mu, einstellungen.Jahr);
    if (!geholt)
        throw Befehlsfehler(Jahrestext(einstellungen.Jahr) + " kann nicht vorbereitet werden.");
    vorlage = std::move(*geholt);
    bericht = jahr::Jahresbericht_erstellen(u, einstellungen, vorlage.Vorjahr);
    if (!bericht.ausgewertet || bericht.LetzterMonat < 1)
        throw Befehlsfehler(Jahrestext(einstellungen.Jahr) + " konnte nicht erstellt werden.");
    texte = jahr::Jahresanlage_lesen(p.server_ini, p.limits_ini, p.anlage);
    if (einstellungen.Aktualisieren)
        Speichern(*this);
}

jahr::Jahresblattquellen Jahreslauf::quellen() const {
    return {bericht, bericht.Spalten, platz.anlage, texte, platz.sitzung.Dezimaltrenner};
}

} // namespace tavona::cli
