#pragma once
// The demo installation of a fresh data directory: the treatment plant
// "Musterstadt" with two years of day values, the pump station "Pumpwerk
// Talweg" with one year, their catalogues and settings, and demo users of
// every rights level.

#include "server/datenbank.h"

#include <cstdint>

namespace tavona::server {

class Anfragenprotokoll;

// Creates the installation when the directory has no plant yet, all in one
// transaction; false (and nothing changed) when it has plants. The diaries
// run up to `heute`, which stays empty as every day the server adds.
bool Demo_anlegen(Datenbank& db, std::int64_t heute);

// The same at the start of the server, with a line in its log either way.
void Demo_beim_Start(Datenbank& db, std::int64_t heute, Anfragenprotokoll& protokoll);

} // namespace tavona::server
