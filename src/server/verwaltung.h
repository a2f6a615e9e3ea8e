#pragma once
// The admin commands of tavona-server. They work on the database directly,
// also while a server runs: SQLite serialises the writes, and the server
// reads plants, users and files afresh for every request.

#include "server/befehlszeile.h"

#include <ostream>

namespace tavona::server {

// Output on `aus`, refusals on `fehler`; the exit code (0 = done).
int Verwaltung_ausfuehren(const Befehlszeile& z, std::ostream& aus, std::ostream& fehler);

} // namespace tavona::server
