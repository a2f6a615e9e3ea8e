#pragma once
// Copies one store completely into another (SQLite to PostgreSQL and back,
// and the daily backup of a PostgreSQL store): every table in one target
// transaction, read from one state of the source, which is never written.
// Before the copy is committed, each table's row count and checksum are
// read back from the target and compared with what was read from the source.

#include "server/datenbank.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavona::server {

struct Tabellenstand {
    std::string tabelle;
    std::int64_t zeilen = 0;
    // SHA-256 over the rows, independent of their order (hex).
    std::string pruefsumme;

    bool operator==(const Tabellenstand&) const = default;
};

// Every table of the store with its count and checksum.
std::vector<Tabellenstand> Speicherstand(Datenbank& db);

// `ziel` has no TAVONA tables yet; they are created in the same transaction
// as the copy, so a failed copy leaves the target as it was. Returns the
// state of the copy; a `Speicherfehler` when a table differs.
std::vector<Tabellenstand> Speicher_kopieren(Datenbank& quelle, Datenbank& ziel);

} // namespace tavona::server
