#pragma once
// Where the server keeps its data: by default one SQLite file in its data
// directory (write-ahead log, full synchronisation: a confirmed transaction
// survives a crash or a power cut); with a database address a PostgreSQL
// database that several servers share. A store without tables gets them and
// the basic equipment; one of a newer program version is refused.

#include "server/datenbank.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tavona::server {

inline constexpr const char* kDatenbankdatei = "tavona.db";
// The environment variable that names the database when --datenbank does not.
inline constexpr const char* kDatenbankVariable = "TAVONA_DATENBANK";

struct Speicherort {
    std::filesystem::path verzeichnis;
    // "postgresql://…"; empty: the SQLite file in `verzeichnis`.
    std::string datenbank;
};

// The database of that place as it is, without looking at its tables.
std::unique_ptr<Datenbank> Datenbank_verbinden(const Speicherort& ort);
// A SQLite file by its own name (copies, backups).
std::unique_ptr<Datenbank> Sqlite_verbinden(const std::filesystem::path& datei);

// The schema version of the tables; 0 while there are none.
int Schemaversion(Datenbank& db);

// Opens the store, creating tables and basic equipment on first use.
std::unique_ptr<Datenbank> Speicher_oeffnen(const Speicherort& ort);
inline std::unique_ptr<Datenbank> Speicher_oeffnen(const std::filesystem::path& verzeichnis) {
    return Speicher_oeffnen(Speicherort{verzeichnis, {}});
}

// Tables and nothing in them, for a copy; refused when the database holds
// tables already.
void Leere_Tabellen_anlegen(Datenbank& db);

} // namespace tavona::server
