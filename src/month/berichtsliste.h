#pragma once
// The report parameter list of the monthly report windows: the groups in
// their display order without the groups LIMITS.INI hides from the monthly
// report ("unsichtbare_Gruppe1" .. 3), in each group the members selected for
// reports. A parameter in two groups is listed twice.

#include <vector>

namespace tavona {
class IniDatei;
class Protokoll;
} // namespace tavona
namespace tavona::katalog {
class Katalog;
}

namespace tavona::monat {

struct Berichtseintrag {
    int Gruppe = 0;
    int Index = 0; // `Parameterindex`
    friend bool operator==(const Berichtseintrag&, const Berichtseintrag&) = default;
};

// Every hidden group met is logged "Unsichtbare Gruppe " + number.
std::vector<Berichtseintrag> Berichtsliste_bauen(const katalog::Katalog& katalog,
                                                 const IniDatei& limits, Protokoll& protokoll);

} // namespace tavona::monat
