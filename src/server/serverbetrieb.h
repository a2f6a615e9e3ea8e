#pragma once
// Runs the data server until the process is ended.

#include "server/befehlszeile.h"

namespace tavona::server {

// Needs a QCoreApplication. Returns the exit code; a server that cannot start
// (directory in use, port taken, database unreadable) says why and returns 1;
// TLS files that will not do are a faulty command line and return 2.
int Server_ausfuehren(const Befehlszeile& z);

} // namespace tavona::server
