#pragma once
// The common ground of the integration tests: a fresh data directory with
// plant 1 "Nord" (diary 01.01.2024 .. 15.03.2024), a server on it and one
// connected client; helpers for day records and the database file.

#include "core/tagessatz.h"
#include "gemeinsam/passwortblock.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "server/testclient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tavona::test {

inline constexpr const char* kHeute = "15.03.2024";
inline constexpr const char* kAnlage = "@_ANL1";
// The user every new installation has.
inline constexpr const char* kVerwalter = "NRNVMWY";
inline constexpr const char* kVerwalterKennwort = "TAVONA";

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;

    // An admin command on the test's data directory, "today" = kHeute.
    Ergebnis verwaltung(const std::vector<std::string>& args);
    // With these options beyond "--heute".
    void server_starten(const std::vector<std::string>& zusatz = {}, bool anmelden = true);

    TempVerzeichnis verzeichnis;
    std::unique_ptr<Serverprozess> server;
    std::unique_ptr<Testclient> client;
};

// The empty record of a day "dd.mm.yyyy", as the server creates it.
Tagessatz leerer_Tag(const std::string& datum);
// That day with value `wert` in slot 2.
std::string Tag_mit_Wert(const std::string& datum, double wert);

// One number of the server's database file (e.g. "SELECT count(*) FROM tage").
long long Datenbankwert(const std::filesystem::path& verzeichnis, const std::string& sql);
// "ok" for a sound database file.
std::string Integritaet(const std::filesystem::path& datei);
// "ok" when the data directory's store is sound: the SQLite file's integrity
// check, or a PostgreSQL database that answers.
std::string Speicherzustand(const std::filesystem::path& verzeichnis);

} // namespace tavona::test
