#pragma once
// Recomputation of the formula values of a plant's stored diary with the
// plant's current catalogue, e.g. after a formula or an option changed: the
// days then read as if each had been stored with its formulas run.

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

// "Neuberechnung Anlage 1: 731 Tage geprüft, 3 Tage mit 5 Werten geändert."
std::string Neuberechnung_Bericht(int anlage, const Neuberechnung& n);

} // namespace tavona::server
