#pragma once
// Commands on the diary: the date window "DI", day records "DR", "HR" (read)
// and "DW", "DZ" (write), and the month file "RX".

#include "server/anfrage.h"

namespace tavona::server {

Antwort Befehl_DI(Dienste& d, const Anfrage& a);
// "DR" and "HR": the day of `sDatum`; `sText` of the reply = its record number.
Antwort Tag_lesen(Dienste& d, const Anfrage& a);
// "DW" and "DZ".
Antwort Tag_schreiben(Dienste& d, const Anfrage& a);
Antwort Befehl_RX(Dienste& d, const Anfrage& a);

} // namespace tavona::server
