#pragma once
// "DE" and "DK": a workstation asks for the online data of its plant from
// the shown day on; what the import took is announced to every workstation
// ("XX" "AKTU").

#include "server/anfrage.h"

namespace tavona::server {

Antwort Befehl_DE(Dienste& d, const Anfrage& a);
Antwort Befehl_DK(Dienste& d, const Anfrage& a);

} // namespace tavona::server
