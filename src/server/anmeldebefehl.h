#pragma once
// The log-on command "PP": user name in `sText`, password block as payload.
// "OK" carries the user's rights level in its first payload byte. A change
// request in the block sets the new password once the old one has been
// checked, and every workstation hears "USER".
//
// The reserved new password "@fern" changes nothing: the log-on stands with
// the user's own level and the request is noted in the log. So do new
// passwords shorter than two characters, which no workstation sends.
//
// The password work (tens of milliseconds) runs in three steps so that it can
// leave the event loop: `Anmeldung_vorbereiten` reads the user on the loop,
// `Anmeldung_pruefen` derives the keys on any thread, `Anmeldung_abschliessen`
// stores a change and answers on the loop again. An unknown user is checked
// against a stand-in value with the same work.

#include "core/passwort.h"
#include "server/anfrage.h"
#include "server/anmeldebremse.h"

#include <optional>
#include <string>

namespace tavona::server {

struct Anmeldeversuch {
    std::string name;
    std::string adresse;
    net::Passwortblock block;
    std::optional<Anmeldedaten> benutzer; // nothing: no such user
    // Before the check: the wait the failures so far impose.
    Anmeldebremse::Dauer wartezeit{0};
    // Results of the check.
    bool passt = false;
    std::optional<Kennwortpruefwert> neu;
};

Anmeldeversuch Anmeldung_vorbereiten(Dienste& d, const Anfrage& a, const std::string& adresse,
                                     const Anmeldebremse& bremse);
// Pure computation; touches nothing shared.
void Anmeldung_pruefen(Anmeldeversuch& v);
Antwort Anmeldung_abschliessen(Dienste& d, const Anmeldeversuch& v, Anmeldebremse& bremse);

} // namespace tavona::server
