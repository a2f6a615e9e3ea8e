#pragma once
// The automatic backup of the running server: once a day a consistent copy
// of the database (and of the settings the server keeps beside it) in a
// folder "tavona-JJJJ-MM-TT" of the backup directory; the newest copies are
// kept, older ones removed.

#include "server/datenbank.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tavona::server {

// A copy of one moment of the database, also while others write to it.
// `ziel` must not exist.
void Datenbank_kopieren(Datenbank& db, const std::filesystem::path& ziel);

inline constexpr int kBehalten = 7;

class Sicherung {
public:
    Sicherung(Datenbank& db, std::filesystem::path daten, std::filesystem::path ziel, int behalten);

    // Writes the copy of `heute` unless there is one, then removes the oldest
    // copies beyond the number kept. The folder written, or nothing. Throws
    // `Speicherfehler` or std::filesystem::filesystem_error when it cannot.
    std::optional<std::filesystem::path> pruefen(std::int64_t heute);

private:
    void aufraeumen();

    Datenbank& db_;
    std::filesystem::path daten_;
    std::filesystem::path ziel_;
    int behalten_;
};

} // namespace tavona::server
