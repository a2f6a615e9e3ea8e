#include "server/speicher.h"

#include "server/benutzerverwaltung.h"
#include "server/dateiablage.h"
#include "server/grundausstattung.h"
#include "server/postgres_datenbank.h"
#include "server/sqlite_datenbank.h"

#include <regex>

namespace tavona::server {
namespace {

// `Speicher_oeffnen` refuses any store whose recorded version is above this number.
constexpr int kSchemaversion = 1;

// Several servers starting on one new database create its tables once.
constexpr std::int64_t kSperreSchema = 0x7441'0001;

// Both stores' tables; {BLOB} and {TAG} take each dialect's type for bytes
// and for day counts (PostgreSQL compares day counts with 64-bit bounds).
constexpr const char* kSchema = R"sql(
CREATE TABLE anlagen (
    nummer INTEGER PRIMARY KEY,
    name   TEXT NOT NULL,
    beginn {TAG} NOT NULL,  -- first day, days since 30.12.1899
    ende   {TAG} NOT NULL   -- last day record; beginn - 1 while there is none
);
CREATE TABLE tage (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    datum  {TAG} NOT NULL,
    satz   {BLOB} NOT NULL CHECK (length(satz) = 2024),
    PRIMARY KEY (anlage, datum)
);
CREATE TABLE dateien (
    anlage     INTEGER NOT NULL,  -- 0: the server-wide files
    schluessel TEXT NOT NULL,     -- the name in upper case
    name       TEXT NOT NULL,     -- as last stored
    inhalt     {BLOB} NOT NULL,
    PRIMARY KEY (anlage, schluessel)
);
CREATE TABLE monatsergebnisse (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    jahr   INTEGER NOT NULL,
    monat  INTEGER NOT NULL,
    satz   {BLOB} NOT NULL CHECK (length(satz) = 11881),
    PRIMARY KEY (anlage, jahr, monat)
);
CREATE TABLE jahresstatistiken (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    jahr   INTEGER NOT NULL,
    satz   {BLOB} NOT NULL CHECK (length(satz) = 11132),
    PRIMARY KEY (anlage, jahr)
);
CREATE TABLE benutzer (
    name       TEXT PRIMARY KEY,  -- upper case
    salz       {BLOB} NOT NULL,
    schluessel {BLOB} NOT NULL,
    runden     INTEGER NOT NULL,
    stufe      INTEGER NOT NULL CHECK (stufe BETWEEN 1 AND 4)
);
)sql";

std::string Schema(Dialekt d) {
    const bool pg = d == Dialekt::PostgreSQL;
    // Every placeholder is replaced: on PostgreSQL "beginn {TAG}" becomes "beginn BIGINT" and
    // "satz {BLOB}" becomes "satz BYTEA"; on SQLite they become INTEGER and BLOB.
    std::string s = std::regex_replace(kSchema, std::regex(R"(\{BLOB\})"), pg ? "BYTEA" : "BLOB");
    s = std::regex_replace(s, std::regex(R"(\{TAG\})"), pg ? "BIGINT" : "INTEGER");
    // SQLite keeps its version in the file header; PostgreSQL in a table.
    if (pg)
        s += "CREATE TABLE tavona_schema (version INTEGER NOT NULL);";
    return s;
}

void Version_setzen(Datenbank& db) {
    if (db.dialekt() == Dialekt::SQLite)
        db.ausfuehren("PRAGMA user_version = " + std::to_string(kSchemaversion));
    else
        db.anweisung("INSERT INTO tavona_schema (version) VALUES (?1)")
            .binden(1, kSchemaversion)
            .ausfuehren();
}

void Tabellen_anlegen(Datenbank& db) {
    // A `Verbindungsfehler` is rethrown unchanged; any other `Speicherfehler` is wrapped with the
    // database's place and the hint about missing rights.
    try {
        db.ausfuehren(Schema(db.dialekt()));
    } catch (const Verbindungsfehler&) {
        throw;
    } catch (const Speicherfehler& f) {
        throw Speicherfehler("Die Datenbank " + db.ort() +
                             " hat noch keine TAVONA-Tabellen, und sie lassen sich nicht "
                             "anlegen (fehlt das Recht dazu?): " +
                             f.what());
    }
    // The version is written only after all tables exist and inside the caller's transaction, so
    // it is committed together with them.
    Version_setzen(db);
}

// Checked again under the write lock: a second process may be just as quick.
void einrichten(Datenbank& db) {
    Transaktion t(db);
    db.sperre_nehmen(kSperreSchema);
    // Another server has set the store up since the unlocked check in `Speicher_oeffnen`; this
    // returns without `bestaetigen`, so this call commits nothing.
    if (Schemaversion(db) != 0)
        return;
    Tabellen_anlegen(db);
    Dateiablage dateien(db);
    Benutzerverwaltung benutzer(db);
    // Tables, version and basic equipment are committed by the one `bestaetigen` below.
    Grundausstattung_anlegen(dateien, benutzer);
    t.bestaetigen();
}

} // namespace

std::unique_ptr<Datenbank> Datenbank_verbinden(const Speicherort& ort) {
    // A non-empty address selects PostgreSQL; the directory is then not used here.
    if (!ort.datenbank.empty())
        return std::make_unique<PostgresDatenbank>(ort.datenbank);
    return Sqlite_verbinden(ort.verzeichnis / kDatenbankdatei);
}

std::unique_ptr<Datenbank> Sqlite_verbinden(const std::filesystem::path& datei) {
    auto db = std::make_unique<SqliteDatenbank>(datei);
    // foreign_keys is off by default on each SQLite connection; switching it on makes SQLite
    // enforce the REFERENCES clauses of the schema.
    db->ausfuehren("PRAGMA journal_mode = WAL");
    db->ausfuehren("PRAGMA synchronous = FULL");
    db->ausfuehren("PRAGMA foreign_keys = ON");
    return db;
}

int Schemaversion(Datenbank& db) {
    // A new SQLite file has user_version 0, which reads as a store without tables.
    if (db.dialekt() == Dialekt::SQLite)
        return int(db.ganzzahl("PRAGMA user_version").value_or(0));
    // Looking into pg_tables first means tavona_schema is queried only when it exists in the
    // current schema.
    const bool da = db.ganzzahl("SELECT count(*) FROM pg_tables WHERE schemaname = "
                                "current_schema() AND tablename = 'tavona_schema'")
                        .value_or(0) > 0;
    return da ? int(db.ganzzahl("SELECT max(version) FROM tavona_schema").value_or(0)) : 0;
}

std::unique_ptr<Datenbank> Speicher_oeffnen(const Speicherort& ort) {
    auto db = Datenbank_verbinden(ort);
    const int version = Schemaversion(*db);
    // Versions from 1 to `kSchemaversion` are opened as they are; 0 sets the store up and anything
    // higher is refused.
    if (version == 0)
        einrichten(*db);
    else if (version > kSchemaversion)
        throw Speicherfehler("Die Datenbank stammt von einer neueren Programmversion. Bitte "
                             "tavona-server aktualisieren.");
    return db;
}

void Leere_Tabellen_anlegen(Datenbank& db) {
    Transaktion t(db);
    db.sperre_nehmen(kSperreSchema);
    // Unlike `einrichten`, existing tables are an error here, so a copy never lands among existing
    // data.
    if (Schemaversion(db) != 0)
        throw Speicherfehler("Das Ziel " + db.ort() +
                             " enthält schon TAVONA-Daten; kopiert wird nur in ein leeres Ziel.");
    Tabellen_anlegen(db);
    t.bestaetigen();
}

} // namespace tavona::server
