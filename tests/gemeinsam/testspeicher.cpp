/*
 * When TAVONA_TESTSPEICHER is "postgresql", maps each data directory to its own database in the
 * shared cluster; otherwise everything stays with the SQLite file. Datenbankname creates the
 * database on the first ask for a directory and reuses it afterwards. Mit_Testspeicher adds its
 * address to server arguments unless an OhneTestspeicher lives. Queries go either to tavona.db or
 * through PgCluster::sql.
 */
#include "gemeinsam/testspeicher.h"

#include "gemeinsam/pg_cluster.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace tavona::test {
namespace {

struct Zuordnung {
    std::mutex mutex;
    // Data directory → database name in the cluster.
    std::map<std::filesystem::path, std::string> namen;
};

// Count of living OhneTestspeicher objects, so nested ones work. Atomic, so objects in different
// threads may change it.
std::atomic<int> ausgesetzt = 0;

Zuordnung& zuordnung() {
    static Zuordnung z;
    return z;
}

std::string Datenbankname(const std::filesystem::path& daten) {
    auto& z = zuordnung();
    // weakly_canonical also works for folders that do not exist yet, and makes relative and
    // absolute forms of one folder share a database.
    const auto schluessel = std::filesystem::weakly_canonical(daten);
    // Held across creation, so two threads asking for the same folder cannot create two databases.
    std::lock_guard sperre(z.mutex);
    auto it = z.namen.find(schluessel);
    if (it == z.namen.end()) {
        const std::string adresse = PgCluster::gemeinsam().neue_datenbank();
        // The name is what follows the last slash of the address: "…/t3" gives "t3".
        it = z.namen.emplace(schluessel, adresse.substr(adresse.rfind('/') + 1)).first;
    }
    return it->second;
}

} // namespace

bool Mit_Postgres() {
    const char* wert = std::getenv("TAVONA_TESTSPEICHER");
    // Only exactly "postgresql"; any other value means SQLite.
    return wert && std::string_view(wert) == "postgresql";
}

std::string Testdatenbank(const std::filesystem::path& daten) {
    if (!Mit_Postgres())
        return {};
    return PgCluster::gemeinsam().adresse(Datenbankname(daten));
}

OhneTestspeicher::OhneTestspeicher() {
    ++ausgesetzt;
}

OhneTestspeicher::~OhneTestspeicher() {
    --ausgesetzt;
}

std::vector<std::string> Mit_Testspeicher(std::vector<std::string> args) {
    // Unchanged for SQLite, while suspended, or when the arguments already name a database.
    if (!Mit_Postgres() || ausgesetzt > 0 ||
        std::find(args.begin(), args.end(), "--datenbank") != args.end())
        return args;
    const auto daten = std::find(args.begin(), args.end(), "--daten");
    // A trailing --daten without a folder is left as it is.
    if (daten == args.end() || daten + 1 == args.end())
        return args;
    // Right behind the folder, so that a faulty line stays as faulty as it was.
    const std::string adresse = Testdatenbank(*(daten + 1));
    args.insert(daten + 2, {"--datenbank", adresse});
    return args;
}

std::string Sqlite_abfragen(const std::filesystem::path& datei, const std::string& sql) {
    sqlite3* db = nullptr;
    // Read-only. The handle is closed on failure too, since open can still hand one back.
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("Datenbank lässt sich nicht öffnen");
    }
    // Waits up to 5 s on a locked file, as a running server may be writing.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        const std::string text = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(text);
    }
    std::string wert;
    // No row or a NULL value gives "".
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
        wert = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return wert;
}

// The SQLite store is the file tavona.db in the data directory.
std::string Testspeicher_abfragen(const std::filesystem::path& daten, const std::string& sql) {
    if (!Mit_Postgres())
        return Sqlite_abfragen(daten / "tavona.db", sql);
    return PgCluster::gemeinsam().sql(Datenbankname(daten), sql);
}

} // namespace tavona::test
