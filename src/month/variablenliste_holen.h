#pragma once
// The server-wide list of internal variables, fetched fresh ("CX" for the
// server itself) before a report names the month's variables.

#include "month/variablenliste.h"

namespace tavona {
class IniDatei;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::monat {

// The file SERVER.INI names ("Dateien"/"InterneVariable"), its local copy
// deleted first. Without it (or after a network error) every variable is
// unnamed.
Variablenliste Variablenliste_holen(Server& server, const Sitzung& sitzung,
                                    const IniDatei& server_ini);

} // namespace tavona::monat
