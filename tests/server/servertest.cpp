#include "server/servertest.h"

#include "core/kalender.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tavona::test {

void ServerTest::SetUp() {
    const Ergebnis e = verwaltung({"anlage-anlegen", "Nord", "--beginn", "01.01.2024"});
    ASSERT_EQ(e.code, 0) << e.fehler;
    server_starten();
}

void ServerTest::server_starten(const std::vector<std::string>& zusatz, bool anmelden) {
    client.reset();
    server.reset();
    std::vector<std::string> args = {"--heute", kHeute};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    server = std::make_unique<Serverprozess>(verzeichnis.pfad(), args);
    client = std::make_unique<Testclient>(server->port());
    // Writes need a log-on; the tests that are about rights log on themselves.
    if (anmelden) {
        ASSERT_TRUE(client->anmelden(kVerwalter, kVerwalterKennwort));
    }
}

Ergebnis ServerTest::verwaltung(const std::vector<std::string>& args) {
    std::vector<std::string> alle = {"--daten", verzeichnis.pfad().string(), "--heute", kHeute};
    alle.insert(alle.end(), args.begin(), args.end());
    return tavona_server(alle);
}

Tagessatz leerer_Tag(const std::string& datum) {
    return Tagessatz::leer(Datum_dekodieren(*Datum_lesen(datum)));
}

std::string Tag_mit_Wert(const std::string& datum, double wert) {
    Tagessatz satz = leerer_Tag(datum);
    satz.setze(2, wert);
    return satz.schreiben();
}

namespace {

struct Db {
    explicit Db(const std::filesystem::path& datei) {
        if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("Datenbank lässt sich nicht öffnen");
        sqlite3_busy_timeout(db, 5000);
    }
    ~Db() { sqlite3_close(db); }
    std::string erster_wert(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        std::string wert;
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
            wert = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return wert;
    }
    sqlite3* db = nullptr;
};

} // namespace

long long Datenbankwert(const std::filesystem::path& verzeichnis, const std::string& sql) {
    return std::stoll(Db(verzeichnis / "tavona.db").erster_wert(sql));
}

std::string Integritaet(const std::filesystem::path& datei) {
    return Db(datei).erster_wert("PRAGMA integrity_check");
}

} // namespace tavona::test
