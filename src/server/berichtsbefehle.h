#pragma once
// Commands on the stored report records: month results "RM", "WM" and annual
// statistics "RJ", "WJ".

#include "server/anfrage.h"

namespace tavona::server {

// "RM" and "RJ" answer "OK" in either case: `sText` = the command code with
// the record, "KEINE" without payload when none is stored.
Antwort Befehl_RM(Dienste& d, const Anfrage& a);
Antwort Befehl_RJ(Dienste& d, const Anfrage& a);
// "WM" and "WJ" take records of exactly their size.
Antwort Befehl_WM(Dienste& d, const Anfrage& a);
Antwort Befehl_WJ(Dienste& d, const Anfrage& a);

} // namespace tavona::server
