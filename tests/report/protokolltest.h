#pragma once
// A small catalogue for the daily protocol and form tests.

#include "catalogue/katalog.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavona::bericht {

// `gruppen` groups of `je_gruppe` parameters, indices from 2, all selected
// for reports except those in `abgewaehlt`.
inline katalog::Katalog Katalog_mit(int gruppen, int je_gruppe, std::set<int> abgewaehlt = {}) {
    katalog::Katalog k;
    std::vector<std::pair<int, std::string>> namen;
    int index = 2;
    for (int g = 1; g <= gruppen; ++g) {
        namen.emplace_back(g, "Gruppe " + std::to_string(g));
        for (int p = 0; p < je_gruppe; ++p, ++index) {
            katalog::Katalogeintrag e;
            e.Index = index;
            e.Name = "Parameter " + std::to_string(index);
            e.Einheit = "mg/l";
            katalog::Parameterdaten d;
            d.Gruppe = g;
            k.aufnehmen(e, d);
            k.Berichtsauswahl_setzen(index, !abgewaehlt.count(index));
        }
    }
    k.Texte_ausrichten(30);
    k.Gruppen_setzen(namen);
    return k;
}

} // namespace tavona::bericht
