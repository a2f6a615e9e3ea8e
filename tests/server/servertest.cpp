/*
 * Shared fixture and helpers for the server integration tests: SetUp creates plant "Nord" with an
 * admin command, then server_starten launches a server process on the same data directory and
 * connects one logged-on client. Helpers build day records and query the store, through SQLite or
 * PostgreSQL depending on Mit_Postgres(). A global test environment readies a shared PostgreSQL
 * cluster once, before the first test, when the run uses PostgreSQL.
 */
#include "server/servertest.h"

#include "core/kalender.h"
#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/testspeicher.h"

#include <cstdlib>
#include <iostream>

#include <stdexcept>

namespace tavona::test {

void ServerTest::SetUp() {
    // The plant must exist before the server starts; a nonzero code ends SetUp with the command's
    // error output.
    const Ergebnis e = verwaltung({"anlage-anlegen", "Nord", "--beginn", "01.01.2024"});
    ASSERT_EQ(e.code, 0) << e.fehler;
    server_starten();
}

void ServerTest::server_starten(const std::vector<std::string>& zusatz, bool anmelden) {
    client.reset();
    // The old server goes before a new one is made, since a second server on the same data
    // directory refuses to start.
    server.reset();
    std::vector<std::string> args = {"--heute", kHeute};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    server = std::make_unique<Serverprozess>(verzeichnis.pfad(), args);
    client = std::make_unique<Testclient>(server->port());
    // Writes need a log-on; the tests that are about rights log on themselves.
    if (anmelden) {
        // A failed ASSERT returns only from this helper; callers such as SetUp go on unless they
        // check.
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

long long Datenbankwert(const std::filesystem::path& verzeichnis, const std::string& sql) {
    // std::stoll throws if the query's text is not a number.
    return std::stoll(Testspeicher_abfragen(verzeichnis, sql));
}

std::string Integritaet(const std::filesystem::path& datei) {
    return Sqlite_abfragen(datei, "PRAGMA integrity_check");
}

std::string Speicherzustand(const std::filesystem::path& verzeichnis) {
    if (Mit_Postgres())
        return Testspeicher_abfragen(verzeichnis, "SELECT 'ok'");
    return Integritaet(verzeichnis / "tavona.db");
}

namespace {

// The PostgreSQL run starts its cluster before the first test, on the main
// thread (the cluster stops with the thread that started it); without
// PostgreSQL it says why and leaves as skipped.
class Postgres_Durchgang : public ::testing::Environment {
public:
    void SetUp() override {
        if (!Mit_Postgres())
            return;
        if (const auto fehlt = PostgreSQL_fehlt()) {
            std::cout << "PostgreSQL-Durchgang übersprungen: " << *fehlt << std::endl;
            std::exit(kUebersprungen);
        }
        PgCluster::gemeinsam();
    }

private:
    static constexpr int kUebersprungen = 77;
};

const auto* durchgang = ::testing::AddGlobalTestEnvironment(new Postgres_Durchgang);

} // namespace

} // namespace tavona::test
