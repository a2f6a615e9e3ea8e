/*
 * Checks a chosen period and lists its months as (month, year) pairs.
 */
#include "performance/leistungszeitraum.h"

namespace tavona::leistung {

std::optional<std::string> Zeitraum_pruefen(const Zeitraum& z) {
    // A period spans at most two calendar years, and across two years the end month must lie
    // before the start month, so month 3 to month 3 of the next year is refused.
    if (z.Startjahr > z.Endjahr || z.Endjahr - z.Startjahr >= 2)
        return "Der Zeitraum (Jahr) ist falsch gewählt !";
    if (z.Startjahr < z.Endjahr && z.Endmonat >= z.Startmonat)
        return "Der Zeitraum (Monat o. Jahr) sind falsch gewählt !";
    if (z.Startjahr == z.Endjahr && z.Startmonat > z.Endmonat)
        return "Der Zeitraum (Monat) ist falsch gewählt !";
    return std::nullopt;
}

std::vector<std::pair<int, int>> Monate_im_Zeitraum(const Zeitraum& z) {
    std::vector<std::pair<int, int>> monate;
    int monat = z.Startmonat, jahr = z.Startjahr;
    // The limit of 12 ends the walk even for an end that is never reached.
    while (monate.size() < 12) {
        monate.emplace_back(monat, jahr);
        if (monat == z.Endmonat && jahr == z.Endjahr)
            break;
        if (++monat > 12) {
            monat = 1;
            ++jahr;
        }
    }
    return monate;
}

} // namespace tavona::leistung
