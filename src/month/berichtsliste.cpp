/*
 * Builds the report list in two steps. It first reads the three hidden group numbers from
 * LIMITS.INI, then walks the catalogue's group order and keeps each member whose parameter is
 * selected for reports.
 */
#include "month/berichtsliste.h"

#include "catalogue/katalog.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"

#include <algorithm>
#include <array>

namespace tavona::monat {

std::vector<Berichtseintrag> Berichtsliste_bauen(const katalog::Katalog& katalog,
                                                 const IniDatei& limits, Protokoll& protokoll) {
    std::array<long long, 3> unsichtbar{};
    for (int n = 1; n <= 3; ++n) {
        const GanzSchluessel k = limits_ini::unsichtbare_Gruppe(n);
        unsichtbar[std::size_t(n - 1)] = limits.lese_ganzzahl(k.sektion, k.name, k.vorgabe);
    }
    std::vector<Berichtseintrag> liste;
    for (int gruppe : katalog.Gruppenfolge()) {
        // A hidden group is skipped before its members are looked at, and it is logged once each
        // time it appears in the group order.
        if (std::find(unsichtbar.begin(), unsichtbar.end(), gruppe) != unsichtbar.end()) {
            protokoll.Meldung("Unsichtbare Gruppe " + std::to_string(gruppe));
            continue;
        }
        // Members keep their order within the group, and nothing removes duplicates across groups.
        for (int index : katalog.gruppe(gruppe).Mitglieder)
            if (katalog.parameter(index).Berichtsauswahl)
                liste.push_back({gruppe, index});
    }
    return liste;
}

} // namespace tavona::monat
