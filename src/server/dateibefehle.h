#pragma once
// Commands that fetch and store named files: "CA", "CN", "CG", "CJ", "C1",
// "C2", "CX", "RB" (fetch) and "WX", "WB" (store).

#include "server/anfrage.h"

namespace tavona::server {

Antwort Befehl_CA(Dienste& d, const Anfrage& a);
Antwort Befehl_CN(Dienste& d, const Anfrage& a);
Antwort Befehl_CG(Dienste& d, const Anfrage& a);
Antwort Befehl_CJ(Dienste& d, const Anfrage& a);
Antwort Befehl_C1(Dienste& d, const Anfrage& a);
Antwort Befehl_C2(Dienste& d, const Anfrage& a);
Antwort Befehl_CX(Dienste& d, const Anfrage& a);
Antwort Befehl_RB(Dienste& d, const Anfrage& a);
// "WX": the file named in `sText`.
Antwort Datei_ablegen(Dienste& d, const Anfrage& a);
// "WB": a month's remarks ("B_" + MM + YYYY + plant + ".TVW"), stored like
// any file unless the admin has locked that month's last diary day.
Antwort Befehl_WB(Dienste& d, const Anfrage& a);

} // namespace tavona::server
