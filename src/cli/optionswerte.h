#pragma once
// Option values several commands read alike: dates, whole numbers and lists
// of parameter indices.

#include "cli/befehlszeile.h"

#include <string>
#include <vector>

namespace tavona::katalog {
class Katalog;
}

namespace tavona::cli {

// The date of option `name` ("TT.MM.JJJJ"); an `Aufruffehler` otherwise.
double Tag_lesen(const Optionen& o, const std::string& name);
// A whole number 0..100000; an `Aufruffehler` naming `name` otherwise.
int Ganzzahl_lesen(const std::string& text, const std::string& name);
// "2,5,7": indices 1..249 that the plant's catalogue holds, in the order
// given; an index it does not hold is a `Befehlsfehler`.
std::vector<int> Parameterliste(const std::string& text, const katalog::Katalog& katalog);

} // namespace tavona::cli
