/*
 * Parses the server's command line into a `Befehlszeile`. Each argument is a flag, the command
 * word, a positional argument, or an option given as "--name value" or "--name=value". Known
 * options are checked and stored in their fields at once. Unknown ones are collected in a map and
 * checked afterwards against the chosen command's table entry, which lists its positional
 * arguments and its required and optional options. With a command, options that only belong to a
 * server start, and limits, are refused.
 */
#include "server/befehlszeile.h"

#include "core/kalender.h"
#include "core/zahlen.h"
#include "server/postgres_datenbank.h"

#include <QHostAddress>
#include <QString>

#include <algorithm>

namespace tavona::server {
namespace {

// One admin command: its name, the placeholders of its positional arguments (also used in the
// usage message), and its options split into required and optional.
struct Verwaltungsbefehl {
    const char* name;
    std::vector<std::string> argumente;
    std::vector<std::string> pflicht; // options the command needs
    std::vector<std::string> frei;    // options it may take
};

const std::vector<Verwaltungsbefehl>& befehle() {
    // A function-local static, built on first use and shared by every lookup.
    static const std::vector<Verwaltungsbefehl> liste = {
        {"anlage-anlegen", {"NAME"}, {}, {"beginn"}},
        {"anlagen", {}, {}, {}},
        {"benutzer-anlegen", {"NAME"}, {"stufe"}, {"passwort"}},
        {"benutzer-passwort", {"NAME"}, {}, {"passwort"}},
        {"benutzer-loeschen", {"NAME"}, {}, {}},
        {"benutzer", {}, {}, {}},
        {"sperren", {}, {"anlage", "bis"}, {}},
        {"entsperren", {}, {"anlage", "von", "bis"}, {}},
        {"neuberechnung", {}, {"anlage"}, {"von", "bis"}},
        {"import", {"DATEI"}, {"anlage"}, {"format", "zuordnung"}},
        {"pruefen", {}, {"anlage"}, {"von", "bis"}},
        {"sichern", {"ZIELDATEI"}, {}, {}},
        {"kopieren-nach", {"ZIEL"}, {}, {}},
        {"datei-holen", {"NAME", "ZIEL"}, {"anlage"}, {}},
        {"datei-ablegen", {"QUELLE"}, {"anlage"}, {}},
        {"datei-loeschen", {"NAME"}, {"anlage"}, {}},
    };
    return liste;
}

// Returns a pointer into the static table, valid for the rest of the program, or nullptr for an
// unknown name.
const Verwaltungsbefehl* befehl_suchen(const std::string& name) {
    for (const auto& b : befehle())
        if (name == b.name)
            return &b;
    return nullptr;
}

bool enthaelt(const std::vector<std::string>& liste, const std::string& wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// A whole number from `min` to `max` for option `name`.
std::optional<std::string> zahl(const std::string& name, const std::string& wert, long long min,
                                long long max, long long& ziel) {
    // An unparsable value and one out of range give the same message. `--max-verbindungen 0` gives
    // "Ungültiger Wert bei --max-verbindungen: 0 (1..10000)", and `ziel` is left untouched.
    const auto n = Ganzzahl_umwandeln(wert);
    if (!n || *n < min || *n > max)
        return "Ungültiger Wert bei --" + name + ": " + wert + " (" + std::to_string(min) + ".." +
               std::to_string(max) + ")";
    ziel = *n;
    return std::nullopt;
}

// The limits of the running server; false when the option is none of them.
bool grenze(Befehlszeile& z, const std::string& name, const std::string& wert,
            std::optional<std::string>& fehler) {
    long long n = 0;
    if (name == "erlaubt") {
        // For an invalid list, `fehler` is set and the allowed networks keep their previous value.
        const auto netze = Netze_lesen(wert);
        if (!netze)
            fehler = "Ungültige Netze bei --erlaubt: " + wert + " (z.B. 192.168.10.0/24,10.0.0.5)";
        else
            z.verbindungen.erlaubt = *netze;
    } else if (name == "max-verbindungen") {
        // The assignment inside the condition both stores the error for the caller and tests it,
        // so the field is written only for a valid number.
        if (!(fehler = zahl(name, wert, 1, 10000, n)))
            z.verbindungen.gesamt = int(n);
    } else if (name == "max-je-adresse") {
        if (!(fehler = zahl(name, wert, 1, 10000, n)))
            z.verbindungen.je_adresse = int(n);
    } else if (name == "rahmenfrist") {
        if (!(fehler = zahl(name, wert, 1, 3600, n)))
            z.verbindungen.rahmenfrist = std::chrono::seconds(n);
    } else if (name == "max-dateien") {
        if (!(fehler = zahl(name, wert, 1, 1000000, n)))
            z.ablage.dateien = n;
    } else if (name == "max-dateispeicher") {
        // The value is given in MiB: 100 becomes 104857600 bytes. Even the largest value, 1000000,
        // fits in a long long.
        if (!(fehler = zahl(name, wert, 1, 1000000, n)))
            z.ablage.bytes = n * 1024 * 1024;
    } else {
        // Returning false lets `allgemeine_option` try its own names.
        return false;
    }
    // Only the first limit option is remembered, for the message `befehl_pruefen` gives when a
    // command is also present.
    if (z.grenze_gesetzt.empty())
        z.grenze_gesetzt = "--" + name;
    return true;
}

std::optional<std::string> allgemeine_option(Befehlszeile& z, const std::string& name,
                                             const std::string& wert) {
    std::optional<std::string> fehler;
    // A limit option is handled fully by `grenze`, and its error, or none, is returned as it is.
    if (grenze(z, name, wert, fehler))
        return fehler;
    if (name == "daten") {
        z.daten = wert;
    } else if (name == "datenbank") {
        if (!ist_Postgres_Adresse(wert))
            return "Ungültige Datenbank bei --datenbank: " + wert +
                   " (postgresql://BENUTZER@RECHNER/DATENBANK)";
        z.datenbank = wert;
    } else if (name == "port") {
        const auto port = Ganzzahl_umwandeln(wert);
        // Port 0 is accepted and stands for any free port.
        if (!port || *port < 0 || *port > 65535)
            return "Ungültiger Port: " + wert + " (0..65535, 0 = frei wählen)";
        z.port = int(*port);
    } else if (name == "adresse") {
        QHostAddress adresse;
        // `QHostAddress` is used only to check that the text is an IPv4 or IPv6 address; the
        // original string is what gets stored.
        if (!adresse.setAddress(QString::fromStdString(wert)))
            return "Ungültige Adresse: " + wert;
        z.adresse = wert;
    } else if (name == "sicherung") {
        z.sicherung = wert;
    } else if (name == "behalten") {
        const auto n = Ganzzahl_umwandeln(wert);
        if (!n || *n < 1 || *n > 3650)
            return "Ungültige Anzahl bei --behalten: " + wert + " (1..3650)";
        z.behalten = int(*n);
    } else if (name == "uhr") {
        z.uhrdatei = wert;
    } else if (name == "protokollgrenze") {
        const auto n = Ganzzahl_umwandeln(wert);
        // There is no upper bound; the value is stored as a byte count.
        if (!n || *n < 1024)
            return "Ungültige Größe bei --protokollgrenze: " + wert + " (ab 1024 Bytes)";
        z.protokollgrenze = std::uintmax_t(*n);
    } else if (name == "tls-zertifikat") {
        z.tls_zertifikat = wert;
    } else if (name == "tls-schluessel") {
        z.tls_schluessel = wert;
    } else if (name == "heute") {
        // An invalid date leaves `heute` empty, and parsing stops with the message.
        z.heute = Datum_lesen(wert);
        if (!z.heute)
            return "Ungültiges Datum bei --heute: " + wert + " (TT.MM.JJJJ)";
    } else {
        // Any other name is kept with its value for `befehl_pruefen`; a repeated option overwrites
        // the earlier value.
        z.optionen[name] = wert;
    }
    return std::nullopt;
}

// The command's arguments and options as its table entry says.
std::optional<std::string> befehl_pruefen(const Befehlszeile& z) {
    // This check comes before the command check, so it holds for a server start and for commands
    // alike.
    if (z.behalten && z.sicherung.empty())
        return "--behalten gehört zu --sicherung.";
    // Without a command the server starts. TLS then needs both files or neither, and any collected
    // option is an error; the message names one of them.
    if (z.befehl.empty()) {
        if (z.tls_zertifikat.empty() != z.tls_schluessel.empty())
            return std::string("--tls-zertifikat und --tls-schluessel gehören zusammen: "
                               "bitte beide angeben.");
        if (!z.optionen.empty())
            return "Option --" + z.optionen.begin()->first + " gehört zu keinem Befehl.";
        return std::nullopt;
    }
    const Verwaltungsbefehl* b = befehl_suchen(z.befehl);
    if (!b)
        return "Unbekannter Befehl: " + z.befehl;
    // Settings that belong only to a server start are refused with a command. `--demo` is a flag;
    // the others count as set when they are non-empty or present.
    for (const auto& [option, gesetzt] : {std::pair{"--demo", z.demo},
                                          {"--sicherung", !z.sicherung.empty()},
                                          {"--uhr", !z.uhrdatei.empty()},
                                          {"--protokollgrenze", z.protokollgrenze.has_value()},
                                          {"--tls-zertifikat", !z.tls_zertifikat.empty()},
                                          {"--tls-schluessel", !z.tls_schluessel.empty()}})
        if (gesetzt)
            return std::string(option) + " gehört zum Start des Servers, nicht zu " + z.befehl +
                   ".";
    // `grenze_gesetzt` holds the first limit option that was seen, such as "--max-dateien".
    if (!z.grenze_gesetzt.empty())
        return z.grenze_gesetzt + " gehört zum Start des Servers, nicht zu " + z.befehl + ".";
    // The argument count must match exactly. The usage line is built from the placeholders, for
    // example "Aufruf: tavona-server --daten DIR datei-holen NAME ZIEL".
    if (z.argumente.size() != b->argumente.size()) {
        std::string form = z.befehl;
        for (const auto& a : b->argumente)
            form += " " + a;
        return "Aufruf: tavona-server --daten DIR " + form;
    }
    // Every collected option must be one the command knows, and then every required one must be
    // present. "sperren --anlage 1" passes the first loop and fails with "sperren braucht --bis.".
    for (const auto& [name, wert] : z.optionen)
        if (!enthaelt(b->pflicht, name) && !enthaelt(b->frei, name))
            return "Option --" + name + " passt nicht zu " + z.befehl + ".";
    for (const auto& name : b->pflicht)
        if (!z.optionen.contains(name))
            return z.befehl + " braucht --" + name + ".";
    return std::nullopt;
}

} // namespace

std::string Befehlszeile::option(const std::string& name) const {
    const auto it = optionen.find(name);
    // An absent option gives an empty string, which callers cannot tell from an explicitly empty
    // value.
    return it == optionen.end() ? std::string() : it->second;
}

std::variant<Befehlszeile, std::string> Befehlszeile_lesen(const std::vector<std::string>& args) {
    Befehlszeile z;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Flags take no value and are tested before the "--" branch, so "--demo" never takes the
        // next argument as its value.
        if (arg == "--help" || arg == "-h") {
            z.hilfe = true;
            continue;
        }
        if (arg == "--demo") {
            z.demo = true;
            continue;
        }
        // The first bare word is the command and later bare words are its arguments, wherever they
        // stand among the options. "datei-holen --anlage 1 A.TXT /tmp" gives the command
        // "datei-holen" with the arguments "A.TXT" and "/tmp".
        if (!arg.starts_with("--")) {
            if (z.befehl.empty())
                z.befehl = arg;
            else
                z.argumente.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::string wert;
        // "--name=wert" is split at the first '=', so the value may itself contain '='. Without
        // '=', the next argument is the value even if it starts with "--".
        if (const auto gleich = name.find('='); gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        } else if (i + 1 < args.size()) {
            wert = args[++i];
        } else {
            return "Option --" + name + " braucht einen Wert.";
        }
        // Parsing stops at the first invalid option, whether or not --help was given.
        if (auto fehler = allgemeine_option(z, name, wert))
            return *fehler;
    }
    // With --help, the result comes back without needing --daten and without checking the command,
    // but only after every option has parsed.
    if (z.hilfe)
        return z;
    // --daten is required both for a server start and for every command.
    if (z.daten.empty())
        return std::string("Bitte das Datenverzeichnis mit --daten DIR angeben.");
    if (auto fehler = befehl_pruefen(z))
        return *fehler;
    return z;
}

// One raw string literal, returned as it stands. It describes the options and commands parsed
// above, including defaults such as port 28160.
std::string Hilfetext() {
    return R"(tavona-server - Datenserver des Betriebstagebuchs

Aufruf:
  tavona-server --daten DIR [--port 28160] [--adresse 127.0.0.1]
      Startet den Datenserver. Alle Daten liegen in der Datenbank tavona.db
      im Verzeichnis DIR; jede Anfrage wird in DIR/tavona-server.log
      protokolliert. Ohne --adresse ist der Server nur auf diesem Rechner
      erreichbar; --adresse 0.0.0.0 öffnet ihn für das Netz. --port 0 wählt
      einen freien Port. Der belegte Port wird als "Port: N" ausgegeben.
      Das Protokoll beginnt ab 5 MB neu; die älteren Zeilen bleiben in
      tavona-server.log.1 bis .3 (--protokollgrenze BYTES: andere Grenze).
      Das Datenverzeichnis wird nur für den Benutzer des Servers lesbar
      angelegt (0700), seine Dateien ebenso (0600).

  Grenzen des laufenden Servers (Vorgaben in Klammern):
      --erlaubt NETZ[,NETZ...]   Nur Arbeitsplätze aus diesen Netzen, z.B.
                                 192.168.10.0/24; andere werden sofort
                                 getrennt (alle).
      --max-verbindungen N       Verbindungen insgesamt (200).
      --max-je-adresse N         Verbindungen von einer Adresse (50).
      --rahmenfrist SEK          Eine begonnene Nachricht muß binnen SEK
                                 Sekunden vollständig sein (30).
      --max-dateien N            Abgelegte Dateien je Anlage (5000).
      --max-dateispeicher MB     Größe aller Dateien je Anlage (100).

  tavona-server --daten DIR --tls-zertifikat DATEI --tls-schluessel DATEI
      Wie oben, aber jede Verbindung ist mit TLS verschlüsselt: Zertifikat
      (mit Kette) und privater Schlüssel ohne Kennwort als PEM-Dateien.
      Die Arbeitsplätze brauchen dann "TCP/IP"/"TLS" in TAVONA.INI;
      Arbeitsplätze ohne TLS erreichen diesen Server nicht.

  tavona-server --daten DIR --sicherung ZIEL [--behalten N]
      Wie oben; der Server schreibt beim Start und dann täglich eine
      stimmige Kopie seiner Daten nach ZIEL/tavona-JJJJ-MM-TT und behält
      die N neuesten (Vorgabe 7).

  tavona-server --daten DIR --datenbank postgresql://BENUTZER@RECHNER/DB
      Wie oben, aber die Daten liegen in dieser PostgreSQL-Datenbank, die
      sich mehrere Datenserver teilen können (auch über die Variable
      TAVONA_DATENBANK). DIR behält das Protokoll und die Einstellungen
      dieses Servers. Die Tabellen entstehen beim ersten Start. Gilt ebenso
      für alle Befehle unten.

  tavona-server --daten DIR --demo
      Wie oben; hat DIR noch keine Anlage, wird vorher die Demo-Anlage
      angelegt: Klärwerk "Musterstadt" mit zwei Jahren Tageswerten,
      "Pumpwerk Talweg" mit einem Jahr und Demo-Benutzer der Stufen 1..4.
      Hat DIR schon Anlagen, startet der Server ohne Änderung.

  tavona-server --daten DIR BEFEHL ...
      Verwaltung; funktioniert auch, während der Server läuft:

  anlage-anlegen NAME [--beginn TT.MM.JJJJ]
      Neue Anlage mit der nächsten Nummer; das Tagebuch beginnt am
      angegebenen Tag (Vorgabe: 1. Januar des laufenden Jahres). Gibt die
      Anlagenkennung aus und trägt die Anlage in SERVER.INI [Multi] ein.
  anlagen
      Listet die Anlagen mit ihrem Tagebuchzeitraum.
  benutzer-anlegen NAME --stufe 1..4 [--passwort -]
  benutzer-passwort NAME [--passwort -]
  benutzer-loeschen NAME
  benutzer
      Benutzerverwaltung. Stufe 1 = Systemverwalter, 4 = geringste Rechte.
      Namen und Kennwörter gelten ohne Unterschied von Groß- und
      Kleinschreibung. Das Kennwort wird abgefragt, mit "--passwort -"
      als erste Zeile der Standardeingabe gelesen. "--passwort PW" geht
      auch, zeigt das Kennwort aber jedem in der Prozessliste.
  sperren --anlage N --bis TT.MM.JJJJ
      Sperrt alle Tage der Anlage N bis einschließlich zum angegebenen Tag.
      Nur so werden Tage gesperrt: einen Sperrvermerk von einem
      Arbeitsplatz lehnt der Server ab.
  entsperren --anlage N --von TT.MM.JJJJ --bis TT.MM.JJJJ
      Hebt die Sperre der Tage vom ersten bis einschließlich zum zweiten
      angegebenen Tag auf.
  neuberechnung --anlage N [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ]
      Berechnet die Formelwerte der gespeicherten Tage der Anlage N mit
      ihrem aktuellen Katalog und LIMITS.INI neu, Tag für Tag in
      Datumsfolge (Vorgabe: das ganze Tagebuch). Gesperrte Tage und Tage
      ohne jeden Wert bleiben, wie sie sind. Meldungen der Formeln
      erscheinen mit ihrem Tag auf stderr.
  import --anlage N DATEI [--format csv|xlsx] [--zuordnung DATEI]
      Übernimmt Tageswerte aus einer Tabelle (Kopfzeile mit "Datum" und
      je Spalte einem Parameter: Index oder Katalogname; Trennzeichen ";"
      oder Tabulator, Dezimalkomma oder -punkt; oder eine XLSX-Mappe).
      Werte außerhalb der Eingabegrenzen, Formelwerte, unbekannte Spalten,
      gesperrte Tage und Tage außerhalb des Tagebuchs werden mit Grund
      abgelehnt; der Rest wird in einem Zug gespeichert und die Formeln
      der berührten Tage neu berechnet. Die Zuordnungsdatei enthält je
      Zeile "Spaltenname=Index". Ende mit 0: alles übernommen, 3: einiges
      abgelehnt, 1: nichts gespeichert.
  pruefen --anlage N [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ]
      Listet Tage ohne Werte, Werte außerhalb der Eingabe- und
      Warngrenzen, Formelwerte, die von einer Neuberechnung abweichen,
      und Tage ohne Wetterschlüssel (ohne --bis: bis gestern). Ende mit 0,
      wenn nichts gefunden wurde, sonst 1.
  sichern ZIELDATEI
      Schreibt eine vollständige, in sich stimmige Kopie der Datenbank,
      auch während der Server läuft (bei PostgreSQL als SQLite-Datei).
  kopieren-nach ZIEL
      Kopiert alle Daten vollständig in eine leere PostgreSQL-Datenbank
      (ZIEL = postgresql://...) oder in ein Datenverzeichnis ohne
      Datenbank (ZIEL = Ordner, für den Weg zurück). Zeilenzahlen und
      Prüfsummen jeder Tabelle werden verglichen; die Quelle bleibt
      unverändert.
  datei-holen --anlage N NAME ZIEL
      Schreibt die Datei NAME der Anlage N (0 = serverweite Dateien wie
      SERVER.INI und RECHTE.TVW) nach ZIEL.
  datei-ablegen --anlage N QUELLE
      Legt die Datei QUELLE unter ihrem Dateinamen bei Anlage N ab.
  datei-loeschen --anlage N NAME
      Löscht die Datei NAME der Anlage N (0 = serverweite Dateien).

Testoption:
  --heute TT.MM.JJJJ   Legt das heutige Datum fest (nur für Tests).
  --uhr DATEI          Das heutige Datum steht in DATEI und wird alle
                       100 ms neu gelesen (nur für Tests des Servers).

Online-Daten ("DE", "DK"): Ordner je Anlage in DIR/onlinedaten.ini, z.B.
  [@_ANL1]
  AQASYS=/srv/leitsystem/export
  AQASYS_Zuordnung=/srv/leitsystem/spalten.txt
  Kanal=kanal/anlage1
Übernommene Dateien wandern in den Unterordner "verarbeitet".
)";
}

} // namespace tavona::server
