#include "server/sicherung.h"

#include "core/kalender.h"
#include "server/onlinedaten.h"
#include "server/speicher.h"
#include "server/speicherkopie.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <vector>

namespace tavona::server {
namespace {

namespace fs = std::filesystem;

std::string Ordnername(std::int64_t tag) {
    const Datum d = Datum_dekodieren(double(tag));
    char name[32];
    std::snprintf(name, sizeof name, "tavona-%04d-%02d-%02d", d.jahr, d.monat, d.tag);
    return name;
}

bool ist_Sicherung(const fs::directory_entry& e) {
    static const std::regex muster(R"(tavona-\d{4}-\d{2}-\d{2})");
    return e.is_directory() && std::regex_match(e.path().filename().string(), muster);
}

} // namespace

void Datenbank_kopieren(Datenbank& db, const fs::path& ziel) {
    if (db.dialekt() == Dialekt::SQLite) {
        // One read transaction: a copy of one moment, while the server goes on writing.
        db.anweisung("VACUUM INTO ?1").binden_text(1, ziel.string()).ausfuehren();
        return;
    }
    // A shared database is saved as the single server's file, from which
    // any server can start again. Written aside: a failed copy leaves no file.
    const fs::path neu = ziel.string() + ".neu";
    fs::remove(neu);
    Speicher_kopieren(db, *Sqlite_verbinden(neu));
    fs::rename(neu, ziel);
}

Sicherung::Sicherung(Datenbank& db, fs::path daten, fs::path ziel, int behalten)
    : db_(db), daten_(std::move(daten)), ziel_(std::move(ziel)), behalten_(behalten) {}

std::optional<fs::path> Sicherung::pruefen(std::int64_t heute) {
    const fs::path ordner = ziel_ / Ordnername(heute);
    if (fs::exists(ordner))
        return std::nullopt;
    // Written aside and renamed: a folder of that name is always a whole copy.
    const fs::path neu = ziel_ / (Ordnername(heute) + ".neu");
    fs::remove_all(neu);
    fs::create_directories(neu);
    Datenbank_kopieren(db_, neu / kDatenbankdatei);
    if (fs::exists(daten_ / kOnlinedatenDatei))
        fs::copy_file(daten_ / kOnlinedatenDatei, neu / kOnlinedatenDatei);
    fs::rename(neu, ordner);
    aufraeumen();
    return ordner;
}

void Sicherung::aufraeumen() {
    std::vector<fs::path> ordner;
    for (const auto& e : fs::directory_iterator(ziel_))
        if (ist_Sicherung(e))
            ordner.push_back(e.path());
    // The names sort by date.
    std::sort(ordner.begin(), ordner.end(), std::greater<>());
    for (std::size_t i = std::size_t(behalten_); i < ordner.size(); ++i)
        fs::remove_all(ordner[i]);
}

} // namespace tavona::server
