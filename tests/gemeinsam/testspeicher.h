#pragma once
// Which store the server's tests run against. Without TAVONA_TESTSPEICHER:
// the SQLite file of each data directory. With
// TAVONA_TESTSPEICHER=postgresql: every data directory gets a fresh
// database of the test process's throw-away PostgreSQL cluster, and every
// server and admin command started on that directory uses it, so the same
// tests run against both stores.

#include "server/speicher.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavona::test {

bool Mit_Postgres();

// The database address of the data directory, created on first ask; "" for SQLite.
std::string Testdatenbank(const std::filesystem::path& daten);

// Where an in-process store of the data directory lies.
inline server::Speicherort Testspeicherort(const std::filesystem::path& daten) {
    return {daten, Testdatenbank(daten)};
}

// The arguments with "--datenbank ADDRESS" added when they name "--daten
// DIR" and no database of their own.
std::vector<std::string> Mit_Testspeicher(std::vector<std::string> args);

// While it lives, servers and admin commands get no database added: for
// steps about a SQLite file of their own (a restored backup, the source of a copy).
class OhneTestspeicher {
public:
    OhneTestspeicher();
    ~OhneTestspeicher();
    OhneTestspeicher(const OhneTestspeicher&) = delete;
    OhneTestspeicher& operator=(const OhneTestspeicher&) = delete;
};

// The first value of a query on a SQLite file, as text.
std::string Sqlite_abfragen(const std::filesystem::path& datei, const std::string& sql);
// The first value of a query on the data directory's store, as text.
std::string Testspeicher_abfragen(const std::filesystem::path& daten, const std::string& sql);

} // namespace tavona::test

// Leaves a test that is about the SQLite file itself out of the PostgreSQL run.
#define NUR_MIT_SQLITE()                                                                           \
    do {                                                                                           \
        if (::tavona::test::Mit_Postgres())                                                        \
            GTEST_SKIP() << "betrifft nur die SQLite-Datei";                                       \
    } while (false)
