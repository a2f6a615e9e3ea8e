#pragma once
// What a fresh data directory starts with: the server-wide SERVER.INI and
// RECHTE.TVW and the default user of a new installation.

#include "server/benutzerverwaltung.h"
#include "server/dateiablage.h"

#include <string>

namespace tavona::server {

inline constexpr const char* kVorgabeBenutzer = "NRNVMWY";
inline constexpr const char* kVorgabeKennwort = "TAVONA";
inline constexpr int kVorgabeStufe = 1;

// SERVER.INI with an empty plant list and the defaults of every other key.
std::string Server_ini_vorgabe();

void Grundausstattung_anlegen(Dateiablage& dateien, Benutzerverwaltung& benutzer);

} // namespace tavona::server
