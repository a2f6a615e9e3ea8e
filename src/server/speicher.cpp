#include "server/speicher.h"

#include "server/benutzerverwaltung.h"
#include "server/dateiablage.h"
#include "server/grundausstattung.h"

namespace tavona::server {
namespace {

constexpr int kSchemaversion = 1;

constexpr const char* kSchema = R"sql(
CREATE TABLE anlagen (
    nummer INTEGER PRIMARY KEY,
    name   TEXT NOT NULL,
    beginn INTEGER NOT NULL,  -- first day, days since 30.12.1899
    ende   INTEGER NOT NULL   -- last day record; beginn - 1 while there is none
);
CREATE TABLE tage (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    datum  INTEGER NOT NULL,
    satz   BLOB NOT NULL CHECK (length(satz) = 2024),
    PRIMARY KEY (anlage, datum)
);
CREATE TABLE dateien (
    anlage     INTEGER NOT NULL,  -- 0: the server-wide files
    schluessel TEXT NOT NULL,     -- the name in upper case
    name       TEXT NOT NULL,     -- as last stored
    inhalt     BLOB NOT NULL,
    PRIMARY KEY (anlage, schluessel)
);
CREATE TABLE monatsergebnisse (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    jahr   INTEGER NOT NULL,
    monat  INTEGER NOT NULL,
    satz   BLOB NOT NULL CHECK (length(satz) = 11881),
    PRIMARY KEY (anlage, jahr, monat)
);
CREATE TABLE jahresstatistiken (
    anlage INTEGER NOT NULL REFERENCES anlagen (nummer),
    jahr   INTEGER NOT NULL,
    satz   BLOB NOT NULL CHECK (length(satz) = 11132),
    PRIMARY KEY (anlage, jahr)
);
CREATE TABLE benutzer (
    name       TEXT PRIMARY KEY,  -- upper case
    salz       BLOB NOT NULL,
    schluessel BLOB NOT NULL,
    runden     INTEGER NOT NULL,
    stufe      INTEGER NOT NULL CHECK (stufe BETWEEN 1 AND 4)
);
)sql";

void einrichten(Datenbank& db) {
    Transaktion t(db);
    // Checked again under the write lock: a second process may be just as quick.
    if (db.ganzzahl("PRAGMA user_version").value_or(0) != 0)
        return;
    db.ausfuehren(kSchema);
    Dateiablage dateien(db);
    Benutzerverwaltung benutzer(db);
    Grundausstattung_anlegen(dateien, benutzer);
    db.ausfuehren("PRAGMA user_version = " + std::to_string(kSchemaversion));
    t.bestaetigen();
}

} // namespace

std::unique_ptr<Datenbank> Speicher_oeffnen(const std::filesystem::path& verzeichnis) {
    auto db = std::make_unique<Datenbank>(verzeichnis / kDatenbankdatei);
    db->ausfuehren("PRAGMA journal_mode = WAL");
    db->ausfuehren("PRAGMA synchronous = FULL");
    db->ausfuehren("PRAGMA foreign_keys = ON");
    const auto version = db->ganzzahl("PRAGMA user_version").value_or(0);
    if (version == 0)
        einrichten(*db);
    else if (version > kSchemaversion)
        throw Speicherfehler("Die Datenbank stammt von einer neueren Programmversion.");
    return db;
}

} // namespace tavona::server
