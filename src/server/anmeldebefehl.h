#pragma once
// The log-on command "PP": user name in `sText`, password block as payload.
// "OK" carries the user's rights level in its first payload byte. A change
// request in the block sets the new password once the old one has been
// checked, and every workstation hears "USER".
//
// The reserved new password "@fern" changes nothing: the log-on stands with
// the user's own level and the request is noted in the log. So do new
// passwords shorter than two characters, which no workstation sends.

#include "server/anfrage.h"

namespace tavona::server {

Antwort Befehl_PP(Dienste& d, const Anfrage& a);

} // namespace tavona::server
