/*
 * Imports the data files that a control system drops into a plant's folder for one source, and
 * then moves each imported file aside. abrufen looks up the folder in the server's ini file, in
 * the section named by Anlagenkennung, and reads the column mapping once. It then passes each
 * waiting CSV, TXT or XLSX file, oldest first, to Tageswerte_importieren with that mapping and
 * start day. Value counts and report lines add up across the files. A file whose import throws
 * Importfehler is reported and left where it is.
 */
#include "server/onlinedaten.h"

#include "core/ini_datei.h"
#include "server/datenimport.h"
#include "server/importdatei.h"
#include "server/namen.h"

#include <algorithm>

namespace tavona::server {
namespace {

namespace fs = std::filesystem;

// The extension is compared in capitals, so "daten.csv" and "Daten.Xlsx" both count; directories
// and other extensions are skipped.
bool ist_Importdatei(const fs::directory_entry& e) {
    const std::string endung = Grossschreibung(e.path().extension().string());
    return e.is_regular_file() && (endung == ".CSV" || endung == ".TXT" || endung == ".XLSX");
}

// The files of the folder, oldest first.
std::vector<fs::path> wartende_Dateien(const fs::path& ordner) {
    std::vector<std::pair<fs::file_time_type, fs::path>> liste;
    for (const auto& e : fs::directory_iterator(ordner))
        if (ist_Importdatei(e))
            liste.emplace_back(e.last_write_time(), e.path());
    // Pairs sort by write time first and by path only when two times are equal, so the order is
    // oldest first and stays fixed for equal times.
    std::sort(liste.begin(), liste.end());
    std::vector<fs::path> dateien;
    for (auto& [zeit, pfad] : liste)
        dateien.push_back(std::move(pfad));
    return dateien;
}

// Into "verarbeitet", beside an earlier file of the same name.
void ablegen(const fs::path& datei) {
    const fs::path ziel = datei.parent_path() / kVerarbeitet;
    fs::create_directories(ziel);
    fs::path neu = ziel / datei.filename();
    // With "werte.csv" already there, the loop tries "werte_2.csv", then "werte_3.csv", until a
    // name is free, so no earlier file is overwritten.
    for (int n = 2; fs::exists(neu); ++n)
        neu = ziel / (datei.stem().string() + "_" + std::to_string(n) + datei.extension().string());
    fs::rename(datei, neu);
}

} // namespace

Onlinedaten::Onlinedaten(Datenbank& db, fs::path daten) : db_(db), daten_(std::move(daten)) {}

Onlineabruf Onlinedaten::abrufen(int anlage, Onlinequelle quelle, std::int64_t ab) {
    const IniDatei ini(daten_ / kOnlinedatenDatei);
    const std::string sektion = Anlagenkennung(anlage);
    const std::string schluessel = quelle == Onlinequelle::AQASYS ? "AQASYS" : "Kanal";
    const std::string ordner = ini.lese_text(sektion, schluessel, "");
    Onlineabruf abruf;
    // With no folder set, eingerichtet stays false and the result is empty, without any report
    // line.
    if (ordner.empty())
        return abruf;
    abruf.eingerichtet = true;
    const fs::path pfad = daten_ / fs::path(ordner);
    if (!fs::is_directory(pfad)) {
        abruf.bericht.push_back("Der Ordner " + pfad.string() + " fehlt.");
        return abruf;
    }
    const std::string zuordnungsdatei = ini.lese_text(sektion, schluessel + "_Zuordnung", "");
    // An empty setting keeps Spaltenzuordnung's defaults; a relative file name is read from the
    // data directory, while an absolute one replaces it.
    const Spaltenzuordnung zuordnung =
        zuordnungsdatei.empty()
            ? Spaltenzuordnung()
            : Spaltenzuordnung::lesen(Datei_lesen(daten_ / fs::path(zuordnungsdatei)));
    for (const fs::path& datei : wartende_Dateien(pfad)) {
        const std::string name = datei.filename().string();
        try {
            const Importergebnis e =
                Tageswerte_importieren(db_, anlage, Importdatei_lesen(datei), zuordnung, ab);
            abruf.werte += e.werte;
            abruf.bericht.push_back(name + ": " + Importbericht(anlage, e));
        } catch (const Importfehler& f) {
            abruf.bericht.push_back(name + ": " + f.what());
            // This skips ablegen, so the failing file stays and is tried again on the next
            // request; dateien counts only files that were moved.
            continue;
        }
        ablegen(datei);
        ++abruf.dateien;
    }
    return abruf;
}

} // namespace tavona::server
