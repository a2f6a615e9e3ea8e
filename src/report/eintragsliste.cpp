/*
 * Walks the catalogue's groups in display order and collects, group by group, each parameter whose
 * report selection is set, in the group's member order.
 */
#include "report/eintragsliste.h"

#include "catalogue/katalog.h"

namespace tavona::bericht {

Eintragsliste Eintragsliste_bauen(const katalog::Katalog& katalog) {
    Eintragsliste liste;
    for (int gruppe : katalog.Gruppenfolge()) {
        bool gezaehlt = false;
        for (int index : katalog.gruppe(gruppe).Mitglieder) {
            if (!katalog.parameter(index).Berichtsauswahl) {
                continue;
            }
            // A group is counted once, on its first selected member, so a group whose members are
            // all unselected adds neither entries nor count.
            if (!gezaehlt) {
                ++liste.Gruppen;
                gezaehlt = true;
            }
            liste.Eintraege.push_back({gruppe, index});
        }
    }
    return liste;
}

} // namespace tavona::bericht
