#pragma once
// The records of "XNAM32.TVW" taken into the catalogue.

#include "catalogue/katalogsatz.h"
#include "catalogue/ladestatus.h"

#include <vector>

namespace tavona {
class Dialoge;
class IniDatei;
} // namespace tavona

namespace tavona::katalog {

class Katalog;
struct Anlagenkatalog;
struct Katalogumgebung;
struct Katalogzaehler;

// Clears the catalogue and takes the first 249 records in file order: empty
// (index 0) and reserved (181..189) ones are counted and skipped, every other
// one gets the next position with its formula prepared and its alias flag.
// Stops at an outdated formula, a repeated index or a record the catalogue
// has no room for, after the message.
Ladestatus Katalogsaetze_uebernehmen(const std::vector<Katalogsatz>& saetze, const IniDatei& limits,
                                     Dialoge& dialoge, Katalog& katalog, Katalogzaehler& zaehler);

// Fetches "XNAM32.TVW" ("CN"), checks it and takes its records.
Ladestatus XNAM32_laden(Katalogumgebung& u, Anlagenkatalog& ziel);

} // namespace tavona::katalog
