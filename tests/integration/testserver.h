#pragma once
// A real tavona-server on a free port over a fresh data directory with two
// plants: 1 "Nord" (diary 01.01.2024 .. 15.03.2024) and 2 "Süd"
// (01.03.2024 .. 15.03.2024); "today" stands at 15.03.2024.

#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavona::test {

inline constexpr const char* kHeute = "15.03.2024";
inline constexpr const char* kNord = "@_ANL1";
inline constexpr const char* kSued = "@_ANL2";
// The user every new installation has; writes need a log-on.
inline constexpr const char* kVerwalter = "NRNVMWY";
inline constexpr const char* kVerwalterKennwort = "TAVONA";

class Testserver {
public:
    // `zusatz`: further arguments of every start, e.g. the TLS files.
    explicit Testserver(std::vector<std::string> zusatz = {});

    // An admin command on the data directory; throws when it fails.
    std::string verwaltung(const std::vector<std::string>& args);
    // Stores a named file of plant `anlage` (0 = the server's own files).
    void datei_ablegen(int anlage, const std::string& name, const std::string& inhalt);

    // Starts the server; `port` 0 picks a free one.
    void starten(std::uint16_t port = 0);
    Serverprozess& prozess() { return *prozess_; }
    std::uint16_t port() const { return prozess_->port(); }

    // The server's request log so far.
    std::string anfragenprotokoll() const;

private:
    TempVerzeichnis daten_;
    TempVerzeichnis ablage_;
    std::vector<std::string> zusatz_;
    std::unique_ptr<Serverprozess> prozess_;
};

} // namespace tavona::test
