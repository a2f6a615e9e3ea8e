#pragma once
// One request as the command handlers see it, the services they work on, and
// the refusals they share.

#include "core/kalender.h"
#include "net/protokoll/nachrichtenleser.h"
#include "server/antwort.h"
#include "server/benutzerverwaltung.h"
#include "server/berichtsablage.h"
#include "server/dateiablage.h"
#include "server/tagebuch.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavona::server {

class Onlinedaten;

struct Dienste {
    Tagebuch& tagebuch;
    Dateiablage& dateien;
    Berichtsablage& berichte;
    Benutzerverwaltung& benutzer;
    // Without it no plant has online data.
    Onlinedaten* online = nullptr;
};

struct Anfrage {
    const net::MyTCPheader& kopf;
    std::string_view nutzlast;
    std::optional<int> anlage;       // the number in `sAnlage`
    std::optional<Datum> datum;      // `sDatum`
    std::optional<std::int64_t> tag; // `sDatum` as day count

    explicit Anfrage(const net::Nachricht& n);
    // `sText` in UTF-8.
    std::string text() const;
};

// A received field (Windows-1252) as UTF-8 text, control characters as "?":
// for reply texts and the log.
std::string Lesbar(std::string_view feld);

// The plant 1.. of the request when it exists.
std::optional<Anlage> Anlage_der_Anfrage(Dienste& d, const Anfrage& a);

// "NO": the plant does not exist.
Antwort Anlage_fehlt(const Anfrage& a);
Antwort Datum_ungueltig(const Anfrage& a);
Antwort Groesse_falsch(std::size_t ist, std::size_t soll);

} // namespace tavona::server
