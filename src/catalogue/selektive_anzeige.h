#pragma once
// "Selektive Anzeige": the day view shows only the parameters of the plant's
// selection list, in its order.

#include <vector>

namespace tavona {
class Protokoll;
}

namespace tavona::katalog {

class Katalog;
struct Selektionsdatei;

// The display list of the selection: index 1 first, then one index per line.
// A line of 0 or above 249 ends the list; an index the catalogue lacks is
// logged and skipped, a repeated one skipped; empty lines do not count. Empty
// when no line named a parameter: the normal display list stays.
std::vector<int> Selektive_Anzeigeliste(const Selektionsdatei& datei, const Katalog& katalog,
                                        Protokoll& protokoll);

} // namespace tavona::katalog
