#pragma once
// The command line of tavona-server: without a command it runs the server,
// with one of the admin commands it works on the data directory and ends.

#include "server/dateiablage.h"
#include "server/verbindungsgrenzen.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavona::server {

inline constexpr int kStandardport = 28160;

struct Befehlszeile {
    // The server's own folder: request log, lock, online-data settings, and
    // without `datenbank` the SQLite file with all data.
    std::filesystem::path daten;
    // "postgresql://…": the data lie in that database, which several
    // servers may share (--datenbank or TAVONA_DATENBANK).
    std::string datenbank;
    int port = kStandardport;
    std::string adresse = "127.0.0.1";
    // A fixed "today" (day count) for tests.
    std::optional<double> heute;
    bool hilfe = false;
    // Before the server starts: a data directory without plants gets the demo installation.
    bool demo = false;
    // The running server writes a copy of its data there every day and keeps
    // the newest `behalten` (without it: 7).
    std::filesystem::path sicherung;
    std::optional<int> behalten;
    // Tests: "today" is the date in this file, read again every 100 ms.
    std::filesystem::path uhrdatei;
    // Size in bytes at which the request log starts a new file.
    std::optional<std::uintmax_t> protokollgrenze;
    // What the running server allows its workstations; `grenze_gesetzt`
    // names the first such option given.
    Verbindungsgrenzen verbindungen;
    Ablagegrenzen ablage;
    std::string grenze_gesetzt;
    // Both set: the server speaks TLS with this certificate and key (PEM).
    std::filesystem::path tls_zertifikat;
    std::filesystem::path tls_schluessel;

    // Empty: run the server.
    std::string befehl;
    std::vector<std::string> argumente;
    // Options of the command by name without "--" ("stufe", "passwort", ...).
    std::map<std::string, std::string> optionen;

    std::string option(const std::string& name) const;
};

// The parsed line, or a German message saying what is wrong with it.
std::variant<Befehlszeile, std::string> Befehlszeile_lesen(const std::vector<std::string>& args);

std::string Hilfetext();

} // namespace tavona::server
