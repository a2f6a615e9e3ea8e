#pragma once
// Recomputation of the formula values of a plant's stored diary with the
// plant's current catalogue, e.g. after a formula or an option changed: the
// days then read as if each had been stored with its formulas run.

#include "catalogue/katalog.h"
#include "core/tagessatz.h"
#include "server/datenbank.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tavona::server {

struct Neuberechnung {
    int geprueft = 0; // days of the range that are not locked
    int gesperrt = 0; // locked days, left as they are
    int geaenderte_Tage = 0;
    int geaenderte_Werte = 0;
};

// Recomputes every formula parameter of the days von..bis (without a bound:
// the whole diary) in date order, so that "D" and "S" formulas see the
// recomputed day before; the day before the range is read as stored, before
// the diary's first day every value is missing. Locked days stay as they are,
// and so do days without any value (days the server made that nobody
// entered). Changed days are written in the one transaction the work runs in,
// so a server on the same data waits for it and loses nothing. The formulas'
// messages go to `meldung` with their day ("dd.mm.yyyy: " + text), each once
// per day. Throws `Katalogfehler` when the plant's files make no catalogue.
Neuberechnung Formeln_neu_berechnen(Datenbank& db, int anlage, std::optional<std::int64_t> von,
                                    std::optional<std::int64_t> bis,
                                    const std::function<void(const std::string&)>& meldung);

// A day the server made and nobody entered: its formulas are not run, as
// they are not before a day is stored.
bool ohne_Werte(const Tagessatz& satz);

// One day of a recomputation: the stored record and the record with its
// formulas run (the same for locked days and days without any value).
using Tagesnachrechnung =
    std::function<void(std::int64_t tag, const Tagessatz& gespeichert, const Tagessatz& berechnet,
                       const katalog::Katalog& katalog)>;

// The walk behind the recomputation, for whoever only compares: every
// stored day of von..bis in date order, each computed on the day before as
// recomputed, in one read of the database. Throws `Katalogfehler`.
void Formeln_nachrechnen(Datenbank& db, int anlage, std::optional<std::int64_t> von,
                         std::optional<std::int64_t> bis,
                         const std::function<void(const std::string&)>& meldung,
                         const Tagesnachrechnung& je_Tag);

// "Neuberechnung Anlage 1: 731 Tage geprüft, 3 Tage mit 5 Werten geändert."
std::string Neuberechnung_Bericht(int anlage, const Neuberechnung& n);

} // namespace tavona::server
