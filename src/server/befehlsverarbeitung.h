#pragma once
// Turns one request into its reply and the changes to the stored data; knows
// nothing of sockets. Every request gets exactly one answer, a refusal
// included: a checksum that does not match, an unknown command, a missing
// right, a storage failure.
//
// The log-on of a connection travels with each request: "PP" sets or clears
// it, every write is checked against it.

#include "net/protokoll/nachrichtenleser.h"
#include "server/anfrage.h"
#include "server/anmeldebefehl.h"
#include "server/anmeldebremse.h"
#include "server/rechtepruefung.h"

#include <string>
#include <variant>

namespace tavona::server {

class Befehlsverarbeitung {
public:
    // `db` is the database behind the services.
    Befehlsverarbeitung(Datenbank& db, Dienste dienste) : db_(db), dienste_(dienste) {}

    // Any request in one go; `adresse` is the workstation's, for the slowing
    // down of failed log-ons. A "PP" here neither waits for earlier failures
    // nor leaves the thread: a connection takes the steps below instead.
    Antwort bearbeiten(const net::Nachricht& anfrage, Anmeldung& anmeldung,
                       const std::string& adresse);

    // "PP" in steps, so that a connection can derive the keys off the event
    // loop: the answer at once (a faulty request), or the attempt to check
    // with `Anmeldung_pruefen` after its wait, then to finish here.
    static bool ist_Anmeldung(const net::Nachricht& anfrage);
    std::variant<Antwort, Anmeldeversuch> anmeldung_beginnen(const net::Nachricht& anfrage,
                                                             Anmeldung& anmeldung,
                                                             const std::string& adresse);
    Antwort anmeldung_beenden(const Anmeldeversuch& versuch, Anmeldung& anmeldung);

private:
    // The answer to a request that cannot run, if any.
    std::optional<Antwort> vorpruefen(const net::Nachricht& anfrage);

    Datenbank& db_;
    Dienste dienste_;
    Anmeldebremse bremse_;
};

} // namespace tavona::server
