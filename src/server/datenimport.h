#pragma once
// The import of day values into a plant's diary: from the admin command
// "import" and from the online data a control system drops into a folder.
// Every value is checked as a workstation checks a typed one (entry limits
// refuse, warning limits warn); formula values are not taken, they are
// computed. All of a file goes in one transaction, followed by the
// recomputation of the formulas of the days it touched.

#include "server/datenbank.h"
#include "server/importtabelle.h"
#include "server/neuberechnung.h"
#include "server/spaltenzuordnung.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavona::server {

struct Importergebnis {
    int werte = 0;               // values taken
    std::set<std::int64_t> tage; // days that took values
    int uebersprungen = 0;       // rows before the first day asked for
    std::vector<std::string> abgelehnt;
    std::vector<std::string> warnungen; // taken all the same
    std::optional<Neuberechnung> neuberechnung;
    std::vector<std::string> formelmeldungen;

    bool alles_uebernommen() const { return werte > 0 && abgelehnt.empty(); }
};

// The values of the table from the day `ab` on (without it: all rows). A
// column is the parameter its header names: by the assignment file, by its
// `Parameterindex` or by its catalogue name; a column named "Datum" holds
// the day. Throws `Importfehler` when the table has no "Datum" column and
// `Katalogfehler` when the plant has no catalogue; nothing is stored then.
Importergebnis Tageswerte_importieren(Datenbank& db, int anlage, const Importtabelle& tabelle,
                                      const Spaltenzuordnung& zuordnung,
                                      std::optional<std::int64_t> ab = std::nullopt);

// What was taken, refused and warned about, one line each.
std::string Importbericht(int anlage, const Importergebnis& e);

} // namespace tavona::server
