#pragma once
// The check of a plant's diary ("pruefen"): days without any value, values
// outside the entry or warning limits of the catalogue, formula values that
// a recomputation would change, and days without a weather key.

#include "server/datenbank.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavona::server {

struct Pruefbefund {
    std::int64_t tag = 0;
    std::string text; // "keine Werte", "NH4 Ablauf: 99 liegt ...", ...
};

// The findings of von..bis in date order; locked days are checked too, but
// their formula values stand as they were locked. Throws `Katalogfehler`.
std::vector<Pruefbefund> Tagebuch_pruefen(Datenbank& db, int anlage, std::int64_t von,
                                          std::int64_t bis);

// One line per finding, runs of days without values in one line, and the
// number of lines ("Keine Befunde." when there is none).
std::string Pruefbericht(const std::vector<Pruefbefund>& befunde);

} // namespace tavona::server
