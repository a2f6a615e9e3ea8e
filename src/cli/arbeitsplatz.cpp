/*
 * Sets up the state for one command run. A temporary folder is created with mkdtemp and removed
 * recursively on destruction. The program folder's TAVONA.INI is copied into it and the given
 * server options are written over the copy. SERVER.INI and LIMITS.INI live in the same folder.
 * `Anlage_laden` connects, selects the plant, keeps the session day inside its diary and loads the
 * catalogue. `Anmelden` fetches the rights before logging on, and `Recht_verlangen` checks one
 * right afterwards. Every failure is raised as a `Befehlsfehler`.
 */
#include "cli/arbeitsplatz.h"

#include "catalogue/katalog_laden.h"
#include "core/anmeldung.h"
#include "core/dateien.h"
#include "core/rechte_senden.h"
#include "core/tavona_ini.h"
#include "net/client/verbindungsaufbau.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace tavona::cli {
namespace {

// The error text in `Anlage_laden` states this bound as 20 itself.
constexpr int kMaxAnlagen = 20;

std::filesystem::path Einstellungen_uebernehmen(const std::filesystem::path& arbeit,
                                                const Verbindungsangaben& angaben) {
    const auto programm = Programmverzeichnis_bestimmen(angaben.Verzeichnis);
    if (!programm)
        throw Befehlsfehler("Das Programmverzeichnis ist nicht verfügbar.");
    const auto quelle = Datei_im_Verzeichnis(*programm, "TAVONA.INI");
    const auto ziel = arbeit / "TAVONA.INI";
    std::error_code ec;
    // A missing TAVONA.INI is not an error: nothing is copied, and the returned path names a file
    // that does not exist yet. An error from `exists` or from the copy throws.
    if (std::filesystem::exists(quelle, ec))
        std::filesystem::copy_file(quelle, ziel, ec);
    if (ec)
        throw Befehlsfehler("TAVONA.INI kann nicht gelesen werden: " + quelle.string());
    return ziel;
}

} // namespace

Arbeitsordner::Arbeitsordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "tavona-cli-XXXXXX").string();
    // mkdtemp replaces the trailing "XXXXXX" in place, which is why the writable buffer of
    // `muster` is passed and then kept as the path.
    if (!mkdtemp(muster.data()))
        throw Befehlsfehler("Kein Arbeitsordner im temporären Verzeichnis möglich.");
    pfad_ = muster;
}

Arbeitsordner::~Arbeitsordner() {
    // Errors are collected in `ec` so that the destructor never throws.
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
}

// The initialisers rely on the declaration order in the header. `ordner` comes first, so its
// folder exists before the settings files and the log use it, and `verbindung` comes after the
// objects it is given.
Arbeitsplatz::Arbeitsplatz(const Verbindungsangaben& angaben)
    : protokoll(ordner.pfad(), uhr), tavona_ini(Einstellungen_uebernehmen(ordner.pfad(), angaben)),
      server_ini(ordner.pfad() / "SERVER.INI"), limits_ini(ordner.pfad() / "LIMITS.INI"),
      verbindung({sitzung, protokoll, dialoge, tavona_ini}) {
    sitzung.Programmverzeichnis = ordner.pfad();
    sitzung.aktuelles_Datum = uhr.jetzt();
    // The given options overwrite the values of the copied TAVONA.INI. `TLS` can only switch TLS
    // on, never off.
    if (angaben.Server)
        tavona_ini.schreibe(tavona_ini::Server, *angaben.Server);
    if (angaben.Port)
        tavona_ini.schreibe(tavona_ini::Port, *angaben.Port);
    if (angaben.TLS)
        tavona_ini.schreibe(tavona_ini::TLS, true);
    if (angaben.TLS_Zertifikat)
        tavona_ini.schreibe(tavona_ini::TLS_Zertifikat, *angaben.TLS_Zertifikat);
}

katalog::Katalogumgebung Arbeitsplatz::Katalogumgebung() {
    return {sitzung, verbindung, dialoge, protokoll, tavona_ini, server_ini, limits_ini, uhr};
}

void Arbeitsplatz::Anlage_laden(int nummer) {
    if (nummer < 1 || nummer > kMaxAnlagen)
        throw Befehlsfehler("Die Anlage muss eine Zahl von 1 bis 20 sein.");
    // Either a non-zero result or a positive `Stoppstatus` counts as no connection.
    if (net::ConnectToServer(verbindung, {sitzung, protokoll, dialoge, tavona_ini}, uhr) != 0 ||
        sitzung.Stoppstatus > 0)
        throw Befehlsfehler("Keine Verbindung zum Datenserver.");
    sitzung.Anlagenkennung = Sitzung::Kennung_fuer_Anlage(nummer);
    const std::string fehlt = "Die Anlage " + std::to_string(nummer) + " ist nicht vorhanden.";
    // A refused "DI" command for the plant's identifier is reported as a missing plant.
    if (!verbindung.ServerBefehl("DI", sitzung.Anlagenkennung, sitzung.aktuelles_Datum))
        throw Befehlsfehler(fehlt);
    // As the client keeps its shown day: the catalogue requests are day
    // commands and would not be sent for a day outside the plant's diary
    // (a server clock behind this workstation's).
    const auto& fenster = verbindung.daten().DataInfo;
    // Runs only when the diary has records. The time of day is dropped and the day is clamped to
    // the window: a day after `MaxDatum` becomes `MaxDatum`.
    if (fenster.Satzzahl > 0)
        sitzung.aktuelles_Datum =
            std::clamp(std::floor(sitzung.aktuelles_Datum), fenster.MinDatum, fenster.MaxDatum);
    auto u = Katalogumgebung();
    if (katalog::Init_Names_und_Groups(u, anlage) != katalog::Ladestatus::Erfolg)
        throw Befehlsfehler("Der Katalog der Anlage " + std::to_string(nummer) +
                            " kann nicht geladen werden.");
    // A catalogue that loads but holds no values is reported as a missing plant as well.
    if (anlage.katalog.Wertzahl() == 0)
        throw Befehlsfehler(fehlt);
    // Set only after every step has succeeded.
    sitzung.initialisiert = true;
}

void Arbeitsplatz::Anmelden(const std::string& benutzer, const std::string& kennwort) {
    // The rights are fetched first because `Anmeldung` is built on `rechte`; a negative result
    // fails the run.
    if (Rechte_senden(rechte, verbindung, sitzung, protokoll, dialoge) < 0)
        throw Befehlsfehler("Die Benutzerrechte konnten nicht geholt werden.");
    Anmeldung anmeldung(sitzung, verbindung, rechte, protokoll, dialoge, uhr);
    // The dialog-open step comes before `OK`, in the order the log-on dialog uses.
    anmeldung.Dialog_geoeffnet();
    if (anmeldung.OK(benutzer, kennwort, "") != Anmeldeergebnis::Angemeldet)
        throw Befehlsfehler("Die Anmeldung als " + benutzer + " ist fehlgeschlagen.");
}

void Arbeitsplatz::Recht_verlangen(Recht recht) {
    if (!Recht_pruefen(recht, rechte, sitzung, dialoge))
        throw Befehlsfehler(sitzung.Benutzername + " hat das Recht \"" + rechte[int(recht)].Name +
                            "\" nicht.");
}

} // namespace tavona::cli
