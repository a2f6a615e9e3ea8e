#pragma once
// Turns one request into its reply and the changes to the stored data; knows
// nothing of sockets. Every request gets exactly one answer, a refusal
// included: a checksum that does not match, an unknown command, a storage
// failure.

#include "net/protokoll/nachrichtenleser.h"
#include "server/anfrage.h"

namespace tavona::server {

class Befehlsverarbeitung {
public:
    // `db` is the database behind the services.
    Befehlsverarbeitung(Datenbank& db, Dienste dienste) : db_(db), dienste_(dienste) {}

    Antwort bearbeiten(const net::Nachricht& anfrage);

private:
    Datenbank& db_;
    Dienste dienste_;
};

} // namespace tavona::server
