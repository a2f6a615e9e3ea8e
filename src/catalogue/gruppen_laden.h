#pragma once
// The lines of "XGRUP.TVW" taken into the catalogue's groups.

#include "catalogue/gruppendatei.h"
#include "catalogue/ladestatus.h"

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {

class Katalog;
struct Anlagenkatalog;
struct Katalogumgebung;

// Names the groups and builds the visible group order and the display list.
// A line named exactly "Jahresbericht" is not offered, nor one for group 0
// (the parameters no group shows). A line without a group number 0..50 stops
// after a message. `gruppen` := the number of groups taken.
Ladestatus Gruppen_uebernehmen(const Gruppendatei& datei, Dialoge& dialoge, Katalog& katalog,
                               int& gruppen);

// Fetches "XGRUP.TVW" ("CG") and takes its lines.
Ladestatus XGRUP_laden(Katalogumgebung& u, Anlagenkatalog& ziel);

} // namespace tavona::katalog
