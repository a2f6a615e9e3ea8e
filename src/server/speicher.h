#pragma once
// The server's one database in its data directory: opened with a write-ahead
// log and full synchronisation (a confirmed transaction survives a crash or a
// power cut); a fresh directory gets the tables and its basic equipment.

#include "server/datenbank.h"

#include <filesystem>
#include <memory>

namespace tavona::server {

inline constexpr const char* kDatenbankdatei = "tavona.db";

std::unique_ptr<Datenbank> Speicher_oeffnen(const std::filesystem::path& verzeichnis);

} // namespace tavona::server
