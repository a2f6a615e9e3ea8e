#pragma once
// What the daily protocol and the blank daily forms list: the groups in
// their display order, in each the parameters selected for reports. A group
// without a selected parameter is left out.

#include <vector>

namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

struct Protokolleintrag {
    int Gruppe = 0;
    int Index = 0;
    friend bool operator==(const Protokolleintrag&, const Protokolleintrag&) = default;
};

struct Eintragsliste {
    std::vector<Protokolleintrag> Eintraege;
    int Gruppen = 0;
    bool leer() const { return Eintraege.empty(); }
};

Eintragsliste Eintragsliste_bauen(const katalog::Katalog& katalog);

} // namespace tavona::bericht
