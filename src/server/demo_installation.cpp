/*
 * Creates the demo installation in a database without plants: two plants with catalogue files, day
 * records, stored selections and self-monitoring files, the plant list in SERVER.INI, and four
 * users. Demo_anlegen does all of it in one transaction after locking the plant list, confirming
 * only at the end, and returns false without change when a plant exists. One weather series from 1
 * January two years ago to yesterday feeds both plants: Musterstadt takes all of it, Talweg the
 * part from a year ago on. Demo_beim_Start only logs which way it went.
 */
#include "server/demo_installation.h"

#include "core/kalender.h"
#include "core/server_ini.h"
#include "ekvo/aqs_eintrag.h"
#include "ekvo/ekvo_konfiguration.h"
#include "server/anfragenprotokoll.h"
#include "server/benutzerverwaltung.h"
#include "server/dateiablage.h"
#include "server/demo_anlagen.h"
#include "server/demo_auswahl.h"
#include "server/demo_eigenueberwachung.h"
#include "server/demo_ekvo.h"
#include "server/demo_katalog.h"
#include "server/demo_klaerwerk.h"
#include "server/demo_limits.h"
#include "server/demo_pumpwerk.h"
#include "server/formelkatalog.h"
#include "server/ini_text.h"
#include "server/namen.h"
#include "server/tagebuch.h"

#include <optional>
#include <span>
#include <utility>

namespace tavona::server {
namespace {

using namespace demo;

// A fixed seed, so every demo database gets the same weather series.
constexpr std::uint64_t kWettersaat = 0x5745545445520001ULL;

struct Demobenutzer {
    const char* name;
    const char* kennwort;
    int stufe;
};

// Name, password and level of each demo user, created in this order.
constexpr Demobenutzer kBenutzer[] = {
    {"BETRIEBSLEITER", "LEITUNG", 1},
    {"MEISTER", "MEISTER", 2},
    {"KLAERWAERTER", "KLAERWERK", 3},
    {"GAST", "GAST", 4},
};

// Everything one plant brings: files stored under its number, day records written one per day from
// `beginn`, and the selective display list when present.
struct Demoanlage {
    std::string name;
    std::int64_t beginn = 0;
    std::vector<std::pair<std::string, std::string>> dateien;
    std::vector<Tagessatz> tage; // from `beginn` on, one per day
    std::optional<katalog::Selektionsdatei> selektion;
};

// LIMITS.INI comes from the caller, the three other catalogue files from the demo catalogue.
std::vector<std::pair<std::string, std::string>> Katalogdateien(const Demokatalog& k,
                                                                std::string limits) {
    return {{"LIMITS.INI", std::move(limits)},
            {"XNAM32.TVW", k.XNAM32()},
            {"XGRUP.TVW", k.XGRUP()},
            {"JPARM32.TVW", k.JPARM32()}};
}

// The weather from the first day on.
std::span<const Wettertag> ab(const std::vector<Wettertag>& wetter, std::int64_t beginn) {
    // The offset is the day count from the series start; a `beginn` 365 days after the first
    // weather day skips 365 entries. `beginn` must not lie before that first day.
    return std::span(wetter).subspan(std::size_t(beginn - wetter.front().tag));
}

// The formulas are computed with the catalogue the plant's files make.
katalog::Katalog Formeln(const Demokatalog& k, const std::string& limits) {
    return Formelkatalog(k.XNAM32(), k.XGRUP(), limits);
}

// Over the whole weather series: from 1 January two years ago on.
Demoanlage Musterstadt(const std::vector<Wettertag>& wetter) {
    // The LIMITS.INI text is made once and used both as the stored file and for the formula
    // catalogue, so stored options and computed day values agree.
    const Demokatalog k = Katalog_Musterstadt();
    const std::string limits = Limits_Musterstadt(k);
    Demoanlage a{musterstadt::kName, wetter.front().tag, Katalogdateien(k, limits),
                 Tage_Musterstadt(k, Formeln(k, limits), wetter), Selektion_Musterstadt()};
    for (auto& vorlage : Auswahlvorlagen_Musterstadt())
        a.dateien.push_back(std::move(vorlage));
    // AQS comparisons of the last full year and the self-monitoring bindings.
    const int letztes_volles_jahr = Datum_dekodieren(double(a.beginn)).jahr + 1;
    a.dateien.emplace_back(ekvo::AQS_Dateiname(letztes_volles_jahr), AQS_Demo(letztes_volles_jahr));
    a.dateien.emplace_back("EIGENUEB_BINDUNG.TVW", Eigenbindung_Demo());
    a.dateien.emplace_back(ekvo::kKonfigurationsdatei, EKVO_Musterstadt());
    return a;
}

// From the first of this month a year ago.
Demoanlage Talweg(const std::vector<Wettertag>& wetter, std::int64_t heute) {
    const Datum d = Datum_dekodieren(double(heute));
    // The first of the current month one year back; since the weather starts on 1 January two
    // years back, this day is always inside the series.
    const auto beginn = std::int64_t(Datum_kodieren(d.jahr - 1, d.monat, 1));
    const Demokatalog k = Katalog_Talweg();
    const std::string limits = Limits_Talweg(k);
    return {talweg::kName, beginn, Katalogdateien(k, limits),
            Tage_Talweg(k, Formeln(k, limits), ab(wetter, beginn)), std::nullopt};
}

// The plant's number.
int anlegen(Datenbank& db, const Demoanlage& a, std::int64_t heute) {
    Tagebuch tagebuch(db);
    // The diary is created from `beginn` up to `heute` before any file or day is stored under the
    // new number.
    const int nummer = tagebuch.anlegen(a.name, a.beginn, heute).nummer;
    Dateiablage dateien(db);
    for (const auto& [name, inhalt] : a.dateien)
        dateien.ablegen(nummer, name, inhalt);
    if (a.selektion)
        dateien.ablegen(nummer, katalog::Selektionsdatei::Dateiname(Anlagenkennung(nummer)),
                        a.selektion->schreiben());
    std::int64_t tag = a.beginn;
    // Day numbers advance with each record, so record i lands on beginn + i; any result other than
    // Geschrieben throws and leaves the transaction unconfirmed.
    for (const Tagessatz& satz : a.tage)
        if (tagebuch.schreiben(nummer, tag++, satz) != Tagebuch::Ergebnis::Geschrieben)
            throw Speicherfehler("Demo-Tagebuch lässt sich nicht schreiben.");
    return nummer;
}

// The plant list ("Multi") by number and name, and the operator label.
void Server_ini_ergaenzen(Datenbank& db, const std::vector<std::pair<int, std::string>>& anlagen) {
    Dateiablage dateien(db);
    // Starts from empty text when SERVER.INI is not stored yet.
    IniText ini(dateien.lesen(0, "SERVER.INI").value_or(""));
    for (const auto& [nummer, name] : anlagen) {
        const TextSchluessel eintrag = server_ini::Anlage(nummer);
        ini.setzen(eintrag.sektion, eintrag.name, name);
    }
    ini.setzen(server_ini::Klaerwerk.sektion, server_ini::Klaerwerk.name, musterstadt::kName);
    ini.setzen(server_ini::Landkreis.sektion, server_ini::Landkreis.name, "Musterland");
    dateien.ablegen(0, "SERVER.INI", ini.inhalt());
}

} // namespace

bool Demo_anlegen(Datenbank& db, std::int64_t heute) {
    Transaktion t(db);
    // Two servers started with --demo on one new database create it once.
    Tagebuch(db).anlagen_sperren();
    if (!Tagebuch(db).anlagen().empty())
        return false;
    const Datum d = Datum_dekodieren(double(heute));
    const auto beginn = std::int64_t(Datum_kodieren(d.jahr - 2, 1, 1));
    // Weather runs to yesterday; the days of both plants are built from it.
    const std::vector<Wettertag> wetter = Wetterreihe(beginn, heute - 1, kWettersaat);
    const std::vector<Demoanlage> anlagen = {Musterstadt(wetter), Talweg(wetter, heute)};
    std::vector<std::pair<int, std::string>> angelegt;
    // Plant numbers paired with names become the SERVER.INI plant list.
    for (const Demoanlage& a : anlagen)
        angelegt.emplace_back(anlegen(db, a, heute), a.name);
    Server_ini_ergaenzen(db, angelegt);
    // Users of the same name that an administrator made before keep their password.
    Benutzerverwaltung benutzer(db);
    for (const auto& b : kBenutzer)
        benutzer.anlegen(b.name, b.kennwort, b.stufe);
    // Only here is the work confirmed; an exception in any step above leaves it unconfirmed.
    t.bestaetigen();
    return true;
}

// A false result means the database already had plants; both cases are logged.
void Demo_beim_Start(Datenbank& db, std::int64_t heute, Anfragenprotokoll& protokoll) {
    if (Demo_anlegen(db, heute))
        protokoll.schreiben("Demo-Anlage angelegt: " + std::string(musterstadt::kName) + " und " +
                            talweg::kName + ", Tagebücher bis " + Datum_formatieren(double(heute)) +
                            ".");
    else
        protokoll.schreiben("Demo-Anlage wird nicht erneut angelegt: das Datenverzeichnis hat "
                            "schon Anlagen.");
}

} // namespace tavona::server
