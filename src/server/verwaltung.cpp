/*
 * Runs one admin command from the parsed command line directly against the store.
 * Verwaltung_ausfuehren opens the store, builds an Umgebung from the line, the streams and today's
 * whole day number, and dispatches by command name through a fixed table. Each handler checks its
 * options and throws Abgelehnt for a refusal. It writes its report into a buffer that reaches the
 * caller's output only when the handler returns, and it may set an exit status. After that, the
 * command name and its arguments go to the request log.
 */
#include "server/verwaltung.h"

#include "core/kalender.h"
#include "core/passworteingabe.h"
#include "core/server_ini.h"
#include "core/uhr.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "net/protokoll/befehle.h"
#include "net/protokoll/tcp_header.h"
#include "server/anfragenprotokoll.h"
#include "server/antwort.h"
#include "server/benutzerverwaltung.h"
#include "server/dateiablage.h"
#include "server/datenimport.h"
#include "server/datenpruefung.h"
#include "server/importdatei.h"
#include "server/ini_text.h"
#include "server/mitteilungskanal.h"
#include "server/namen.h"
#include "server/neuberechnung.h"
#include "server/postgres_datenbank.h"
#include "server/sicherung.h"
#include "server/speicher.h"
#include "server/speicherkopie.h"
#include "server/tagebuch.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

namespace tavona::server {
namespace {

// A refusal of the command, said to the administrator as it stands.
class Abgelehnt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The limit is checked on the form produced by utf8_nach_win1252, not on the UTF-8 input length.
constexpr std::size_t kMaxNamenslaenge = 40; // the user name travels in `sText`
// Both password bounds count bytes after the same conversion, so they are checked on what gets
// stored.
constexpr std::size_t kMinKennwort = 2;
constexpr std::size_t kMaxKennwort = 255;
// No diary may begin before the first of January of this year.
constexpr int kFruehestesJahr = 1900;

// Context shared by every handler: `aus` is the buffer from Verwaltung_ausfuehren, not the
// caller's stream, and handlers report only through it and `fehler`.
struct Umgebung {
    const Befehlszeile& z;
    Datenbank& db;
    std::ostream& aus;
    std::ostream& fehler;
    // Whole day number; Verwaltung_ausfuehren floors any fraction of the day away.
    std::int64_t heute;
    int status = 0; // the exit code of a command that ran to its end
};

// Exit codes of "import" and "pruefen" beyond 0 (all done, nothing found).
constexpr int kNichtsGespeichert = 1;
// Import stored some values but refused others. kNichtsGespeichert and kBefunde share the value 1
// with the general failure code of Verwaltung_ausfuehren.
constexpr int kTeilweiseAbgelehnt = 3;
constexpr int kBefunde = 1;

// Parses a TT.MM.JJJJ text, names the offending option in the refusal, and floors the result so
// any time of day is cut off.
std::int64_t datum(const std::string& text, const char* option) {
    const auto d = Datum_lesen(text);
    if (!d)
        throw Abgelehnt("Ungültiges Datum bei --" + std::string(option) + ": " + text +
                        " (TT.MM.JJJJ)");
    return std::int64_t(std::floor(*d));
}

// Bytes below 0x20 and DEL count as control characters. The cast to unsigned char keeps UTF-8
// bytes of 0x80 and above from reading as negative and matching.
bool hat_Steuerzeichen(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Reads --anlage. The number 0, where SERVER.INI is kept, passes only when `serverweit_erlaubt` is
// set, as the file commands do. Any other value must be a number of at least 1 that Tagebuch
// knows. A text that is no number gets the same refusal as an unknown plant.
int anlagennummer(Umgebung& u, bool serverweit_erlaubt) {
    const auto n = Ganzzahl_umwandeln(u.z.option("anlage"));
    if (n && serverweit_erlaubt && *n == 0)
        return 0;
    if (!n || *n < 1 || !Tagebuch(u.db).anlage(int(*n)))
        throw Abgelehnt("Die Anlage " + u.z.option("anlage") + " gibt es nicht.");
    return int(*n);
}

// Checks length and control characters, then returns the name in Grossschreibung, so user names
// are stored and looked up in that case.
std::string benutzername(const std::string& name) {
    if (name.empty() || hat_Steuerzeichen(name) ||
        utf8_nach_win1252(name).size() > kMaxNamenslaenge)
        throw Abgelehnt("Ungültiger Benutzername (1 bis 40 Zeichen, keine Steuerzeichen).");
    return Grossschreibung(name);
}

// --passwort, if given, is passed to Passwort_einlesen; otherwise the password comes from standard
// input. Failing to get one and a bad length are both refusals.
std::string kennwort(Umgebung& u) {
    const auto option = u.z.optionen.contains("passwort")
                            ? std::optional<std::string>(u.z.option("passwort"))
                            : std::nullopt;
    const auto gelesen = Passwort_einlesen(option, std::cin, u.fehler);
    if (!gelesen)
        throw Abgelehnt("Kein Kennwort auf der Standardeingabe.");
    const std::string kennwort = utf8_nach_win1252(*gelesen);
    if (kennwort.size() < kMinKennwort || kennwort.size() > kMaxKennwort)
        throw Abgelehnt("Das Kennwort muß 2 bis 255 Zeichen lang sein.");
    return kennwort;
}

// Checks the name, then takes --beginn or, without it, the first of January of the current year.
// The start must lie between the year 1900 and today.
void anlage_anlegen(Umgebung& u) {
    const std::string& name = u.z.argumente[0];
    if (name.empty() || hat_Steuerzeichen(name))
        throw Abgelehnt("Ungültiger Anlagenname.");
    const Datum jetzt = Datum_dekodieren(double(u.heute));
    const std::int64_t beginn = u.z.optionen.contains("beginn")
                                    ? datum(u.z.option("beginn"), "beginn")
                                    : std::int64_t(Datum_kodieren(jetzt.jahr, 1, 1));
    if (beginn > u.heute)
        throw Abgelehnt("Der Beginn des Tagebuchs liegt nach dem heutigen Tag.");
    // A typing slip such as 1024 would otherwise fill the disk with empty days.
    if (beginn < std::int64_t(Datum_kodieren(kFruehestesJahr, 1, 1)))
        throw Abgelehnt("Der Beginn des Tagebuchs liegt vor " + std::to_string(kFruehestesJahr) +
                        ".");
    Tagebuch tagebuch(u.db);
    Dateiablage dateien(u.db);
    // The plant count check, the new plant and its SERVER.INI entry all fall inside this one
    // Transaktion, which is committed only at bestaetigen.
    Transaktion t(u.db);
    if (tagebuch.anlagen().size() >= std::size_t(server_ini::kMaxAnlagen))
        throw Abgelehnt("Es gibt schon " + std::to_string(server_ini::kMaxAnlagen) + " Anlagen.");
    const Anlage anlage = tagebuch.anlegen(name, beginn, u.heute);
    // SERVER.INI of number 0 is read, or taken as empty when missing. The new plant's key is set
    // to its name and the whole text is stored again, so other entries are kept.
    IniText ini(dateien.lesen(0, "SERVER.INI").value_or(""));
    const TextSchluessel eintrag = server_ini::Anlage(anlage.nummer);
    ini.setzen(eintrag.sektion, eintrag.name, name);
    dateien.ablegen(0, "SERVER.INI", ini.inhalt());
    t.bestaetigen();
    u.aus << Anlagenkennung(anlage.nummer) << "\n";
}

void anlagen(Umgebung& u) {
    for (const Anlage& a : Tagebuch(u.db).anlagen())
        u.aus << Anlagenkennung(a.nummer) << "  " << Datum_formatieren(double(a.beginn)) << " - "
              << Datum_formatieren(double(a.ende)) << "  " << a.satzzahl() << " Tage  " << a.name
              << "\n";
}

// The level must be 1 to 4. kennwort(u) sits in the call's arguments, so no password is read until
// name and level have passed. A false return from anlegen means the name already exists.
void benutzer_anlegen(Umgebung& u) {
    const std::string name = benutzername(u.z.argumente[0]);
    const auto stufe = Ganzzahl_umwandeln(u.z.option("stufe"));
    if (!stufe || *stufe < 1 || *stufe > 4)
        throw Abgelehnt("Die Stufe muß 1, 2, 3 oder 4 sein.");
    if (!Benutzerverwaltung(u.db).anlegen(name, kennwort(u), int(*stufe)))
        throw Abgelehnt("Den Benutzer " + name + " gibt es schon.");
    u.aus << "Benutzer " << name << " mit Stufe " << *stufe << " angelegt.\n";
}

// The workstations of servers on a shared database hear of it as of a
// password changed at a log-on.
void benutzer_mitteilen(Umgebung& u) {
    // Sends a kUser message with today's date to all servers sharing this database.
    Allen_Servern_mitteilen(u.db,
                            Mitteilung_bauen(net::kUser, "", Datum_formatieren(double(u.heute))));
}

// The other servers are told only after kennwort_setzen has found and changed the user.
void benutzer_passwort(Umgebung& u) {
    const std::string name = benutzername(u.z.argumente[0]);
    if (!Benutzerverwaltung(u.db).kennwort_setzen(name, kennwort(u)))
        throw Abgelehnt("Den Benutzer " + name + " gibt es nicht.");
    benutzer_mitteilen(u);
    u.aus << "Kennwort von " << name << " geändert.\n";
}

void benutzer_loeschen(Umgebung& u) {
    // The name is only upper-cased, not checked, so a name that could never be created simply gets
    // "gibt es nicht".
    const std::string name = Grossschreibung(u.z.argumente[0]);
    if (!Benutzerverwaltung(u.db).loeschen(name))
        throw Abgelehnt("Den Benutzer " + name + " gibt es nicht.");
    benutzer_mitteilen(u);
    u.aus << "Benutzer " << name << " gelöscht.\n";
}

void benutzer(Umgebung& u) {
    for (const Benutzer& b : Benutzerverwaltung(u.db).alle())
        u.aus << b.name << "  Stufe " << b.stufe << "\n";
}

// Locks the plant's days up to --bis and reports how many days Tagebuch::sperren newly locked.
void sperren(Umgebung& u) {
    const int anlage = anlagennummer(u, false);
    const std::int64_t bis = datum(u.z.option("bis"), "bis");
    const int neu = Tagebuch(u.db).sperren(anlage, bis);
    u.aus << neu << " Tage von " << Anlagenkennung(anlage) << " bis "
          << Datum_formatieren(double(bis)) << " gesperrt.\n";
}

void entsperren(Umgebung& u) {
    const int anlage = anlagennummer(u, false);
    const std::int64_t von = datum(u.z.option("von"), "von");
    const std::int64_t bis = datum(u.z.option("bis"), "bis");
    // A reversed range is refused before Tagebuch is touched.
    if (von > bis)
        throw Abgelehnt("--von " + u.z.option("von") + " liegt nach --bis " + u.z.option("bis") +
                        ".");
    const int frei = Tagebuch(u.db).entsperren(anlage, von, bis);
    u.aus << frei << " Tage von " << Anlagenkennung(anlage) << " vom "
          << Datum_formatieren(double(von)) << " bis " << Datum_formatieren(double(bis))
          << " entsperrt.\n";
}

struct Zeitraum {
    std::optional<std::int64_t> von, bis;
};

// Each of --von and --bis is optional; a missing one leaves that end open. When both are given,
// they must be in order.
Zeitraum zeitraum(Umgebung& u) {
    const auto tag = [&](const char* option) -> std::optional<std::int64_t> {
        if (!u.z.optionen.contains(option))
            return std::nullopt;
        return datum(u.z.option(option), option);
    };
    Zeitraum z{tag("von"), tag("bis")};
    if (z.von && z.bis && *z.von > *z.bis)
        throw Abgelehnt("--von " + u.z.option("von") + " liegt nach --bis " + u.z.option("bis") +
                        ".");
    return z;
}

void neuberechnung(Umgebung& u) {
    const int anlage = anlagennummer(u, false);
    // Text that Formeln_neu_berechnen reports along the way goes to `fehler`; the final report
    // goes to `aus`.
    const auto [von, bis] = zeitraum(u);
    const Neuberechnung n = Formeln_neu_berechnen(
        u.db, anlage, von, bis, [&](const std::string& text) { u.fehler << text << "\n"; });
    u.aus << Neuberechnung_Bericht(anlage, n) << "\n";
}

// Reads the optional column mapping and the file in the given --format, imports, and sets the
// status: 0 when every value was taken, kTeilweiseAbgelehnt when some were, kNichtsGespeichert
// when none were. An Importfehler becomes a refusal stating that nothing was stored.
void importieren(Umgebung& u) {
    const int anlage = anlagennummer(u, false);
    const std::filesystem::path datei = u.z.argumente[0];
    try {
        const Spaltenzuordnung zuordnung =
            u.z.optionen.contains("zuordnung")
                ? Spaltenzuordnung::lesen(Datei_lesen(u.z.option("zuordnung")))
                : Spaltenzuordnung();
        const Importtabelle tabelle = Importdatei_lesen(datei, u.z.option("format"));
        const Importergebnis e = Tageswerte_importieren(u.db, anlage, tabelle, zuordnung);
        u.aus << "Import " << datei.filename().string() << " nach " << Anlagenkennung(anlage)
              << ":\n"
              << Importbericht(anlage, e);
        u.status = e.alles_uebernommen() ? 0
                   : e.werte > 0         ? kTeilweiseAbgelehnt
                                         : kNichtsGespeichert;
    } catch (const Importfehler& f) {
        throw Abgelehnt(std::string(f.what()) + " Es wurde nichts gespeichert.");
    }
}

void pruefen(Umgebung& u) {
    const int anlage = anlagennummer(u, false);
    const auto [von, bis] = zeitraum(u);
    // anlagennummer has already confirmed this plant exists, so the lookup has a value.
    const Anlage a = *Tagebuch(u.db).anlage(anlage);
    // Today is seldom entered yet: without --bis the check ends yesterday.
    const std::int64_t anfang = std::max(von.value_or(a.beginn), a.beginn);
    // Both ends are clamped to the diary: with a diary from day 100 to day 500, --von at day 90
    // starts at 100. Without --bis and with today at day 300, the check ends at 299.
    const std::int64_t ende = std::min(bis.value_or(u.heute - 1), a.ende);
    const auto befunde = Tagebuch_pruefen(u.db, anlage, anfang, ende);
    u.aus << "Prüfung " << Anlagenkennung(anlage) << " vom " << Datum_formatieren(double(anfang))
          << " bis " << Datum_formatieren(double(ende)) << ":\n"
          << Pruefbericht(befunde);
    // Any finding gives kBefunde even though the check itself completed.
    u.status = befunde.empty() ? 0 : kBefunde;
}

void sichern(Umgebung& u) {
    const std::filesystem::path ziel = u.z.argumente[0];
    // An existing target is refused, so a backup never overwrites a file.
    if (std::filesystem::exists(ziel))
        throw Abgelehnt("Die Zieldatei " + ziel.string() + " gibt es schon.");
    Datenbank_kopieren(u.db, ziel);
    u.aus << "Sicherung nach " << ziel.string() << " geschrieben.\n";
}

// The target is either a Postgres address or a directory that gets a new SQLite database. A
// directory already holding kDatenbankdatei is refused; a missing one is created.
void kopieren_nach(Umgebung& u) {
    const std::string& ziel = u.z.argumente[0];
    std::unique_ptr<Datenbank> kopie;
    if (ist_Postgres_Adresse(ziel)) {
        kopie = Datenbank_verbinden({{}, ziel});
    } else {
        if (std::filesystem::exists(std::filesystem::path(ziel) / kDatenbankdatei))
            throw Abgelehnt("Im Verzeichnis " + ziel + " liegt schon eine Datenbank.");
        std::filesystem::create_directories(ziel);
        kopie = Sqlite_verbinden(std::filesystem::path(ziel) / kDatenbankdatei);
    }
    // Prints each table's row count and checksum as Speicher_kopieren returns them.
    for (const Tabellenstand& t : Speicher_kopieren(u.db, *kopie))
        u.aus << t.tabelle << ": " << t.zeilen << " Zeilen, Prüfsumme " << t.pruefsumme << "\n";
    u.aus << "Alle Daten nach " << kopie->ort()
          << " kopiert; Zeilenzahlen und Prüfsummen stimmen mit der Quelle überein.\n";
}

void datei_holen(Umgebung& u) {
    const int anlage = anlagennummer(u, true);
    const std::string& name = u.z.argumente[0];
    const auto inhalt = Dateiablage(u.db).lesen(anlage, name);
    if (!inhalt)
        throw Abgelehnt("Die Datei " + name + " gibt es bei " + Anlagenkennung(anlage) + " nicht.");
    // The target file is truncated and written in binary. The stream is checked only after flush,
    // so a failed open or write is reported together.
    std::ofstream aus(u.z.argumente[1], std::ios::binary | std::ios::trunc);
    aus << *inhalt;
    aus.flush();
    if (!aus)
        throw Abgelehnt("Die Datei " + u.z.argumente[1] + " lässt sich nicht schreiben.");
    u.aus << name << " (" << inhalt->size() << " Bytes) nach " << u.z.argumente[1]
          << " geschrieben.\n";
}

void datei_ablegen(Umgebung& u) {
    const int anlage = anlagennummer(u, true);
    const std::filesystem::path quelle = u.z.argumente[0];
    // Only the last path component is stored as the name, and it must pass Dateiname_gueltig and
    // the 40-byte limit after conversion.
    const std::string name = quelle.filename().string();
    if (!Dateiname_gueltig(utf8_nach_win1252(name)) || utf8_nach_win1252(name).size() > 40)
        throw Abgelehnt("Ungültiger Dateiname: " + name + " (höchstens 40 Zeichen).");
    std::ifstream ein(quelle, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    // A source that fails to open leaves `ein` failed, so it is refused here before anything is
    // stored.
    if (!ein)
        throw Abgelehnt("Die Datei " + quelle.string() + " lässt sich nicht lesen.");
    // Files larger than one reply payload are refused, since a workstation could not fetch them.
    if (inhalt.str().size() > net::kMaxAntwortNutzlast)
        throw Abgelehnt("Die Datei ist größer als " + std::to_string(net::kMaxAntwortNutzlast) +
                        " Bytes und ließe sich nicht übertragen.");
    Dateiablage(u.db).ablegen(anlage, name, inhalt.str());
    u.aus << name << " (" << inhalt.str().size() << " Bytes) bei " << Anlagenkennung(anlage)
          << " abgelegt.\n";
}

void datei_loeschen(Umgebung& u) {
    const int anlage = anlagennummer(u, true);
    const std::string& name = u.z.argumente[0];
    if (!Dateiablage(u.db).loeschen(anlage, name))
        throw Abgelehnt("Die Datei " + name + " gibt es bei " + Anlagenkennung(anlage) + " nicht.");
    u.aus << name << " bei " << Anlagenkennung(anlage) << " gelöscht.\n";
}

// Built once on first use. at() throws std::out_of_range for an unknown command, which
// Verwaltung_ausfuehren reports as an error with status 1.
const std::map<std::string, std::function<void(Umgebung&)>>& ausfuehrungen() {
    static const std::map<std::string, std::function<void(Umgebung&)>> tabelle = {
        {"anlage-anlegen", anlage_anlegen},
        {"anlagen", anlagen},
        {"benutzer-anlegen", benutzer_anlegen},
        {"benutzer-passwort", benutzer_passwort},
        {"benutzer-loeschen", benutzer_loeschen},
        {"benutzer", benutzer},
        {"sperren", sperren},
        {"entsperren", entsperren},
        {"neuberechnung", neuberechnung},
        {"import", importieren},
        {"pruefen", pruefen},
        {"sichern", sichern},
        {"kopieren-nach", kopieren_nach},
        {"datei-holen", datei_holen},
        {"datei-ablegen", datei_ablegen},
        {"datei-loeschen", datei_loeschen},
    };
    return tabelle;
}

} // namespace

int Verwaltung_ausfuehren(const Befehlszeile& z, std::ostream& aus, std::ostream& fehler) {
    try {
        // The data directory is created if missing, so the first command may run on an empty
        // directory.
        std::filesystem::create_directories(z.daten);
        auto db = Speicher_oeffnen({z.daten, z.datenbank});
        // A day given on the command line takes precedence over the system clock.
        const double heute = z.heute ? *z.heute : Systemuhr().heute();
        std::ostringstream ausgabe;
        Umgebung u{z, *db, ausgabe, fehler, std::int64_t(std::floor(heute))};
        ausfuehrungen().at(z.befehl)(u);
        aus << ausgabe.str();
        // Arguments only: a password is an option and stays out of the log.
        std::string zeile = "Verwaltung: " + z.befehl;
        // Only the positional arguments are appended to the log line, in their order.
        for (const auto& a : z.argumente)
            zeile += " " + a;
        Anfragenprotokoll(z.daten).schreiben(zeile);
        return u.status;
    } catch (const std::exception& e) {
        // Refusals and storage failures alike: nothing was changed.
        fehler << "Fehler: " << e.what() << "\n";
        // Any std::exception, whether a refusal, a storage failure or an unknown command, ends
        // here with exit code 1 and nothing written to `aus`.
        return 1;
    }
}

} // namespace tavona::server
