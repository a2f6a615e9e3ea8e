/*
 * Keeps a chosen Von/Bis pair of days clamped into MinDatum..MaxDatum; each setter replaces one
 * end, and the year setters move the other end to the same 1 January when the years would cross.
 */
#include "core/zeitraum.h"

#include <algorithm>

namespace tavona::statistik {

Zeitraumwahl::Zeitraumwahl(double MinDatum, double MaxDatum, int arbeitsjahr)
    : min_(MinDatum), max_(MaxDatum) {
    Startjahr_setzen(arbeitsjahr);
    Endejahr_setzen(arbeitsjahr);
}

Datum Zeitraumwahl::begrenzt(const Datum& tag) const {
    // An inverted range sets no limit.
    if (min_ > max_)
        return tag;
    return Datum_dekodieren(std::clamp(Datum_kodieren(tag), min_, max_));
}

void Zeitraumwahl::Startjahr_setzen(int jahr) {
    auswahl_.Von = begrenzt({jahr, 1, 1});
    // Example: Von in 2020, Bis in 2021; start year 2023 moves both ends to 1 January 2023, then
    // clamped.
    if (jahr > auswahl_.Bis.jahr)
        auswahl_.Bis = begrenzt({jahr, 1, 1});
}

void Zeitraumwahl::Endejahr_setzen(int jahr) {
    auswahl_.Bis = begrenzt({jahr, 1, 1});
    if (jahr < auswahl_.Von.jahr)
        auswahl_.Von = begrenzt({jahr, 1, 1});
}

void Zeitraumwahl::Startmonat_setzen(int monat) {
    auswahl_.Von = begrenzt({auswahl_.Von.jahr, monat, 1});
}

void Zeitraumwahl::Endemonat_setzen(int monat) {
    auswahl_.Bis = begrenzt({auswahl_.Bis.jahr, monat, 1});
}

void Zeitraumwahl::Starttag_setzen(const Datum& tag) {
    auswahl_.Von = begrenzt(tag);
}

void Zeitraumwahl::Endetag_setzen(const Datum& tag) {
    auswahl_.Bis = begrenzt(tag);
}

bool Zeitraum_gueltig(const Zeitraum& z) {
    // Strictly earlier: a period whose Von equals its Bis is not valid.
    return Datum_kodieren(z.Von) < Datum_kodieren(z.Bis);
}

} // namespace tavona::statistik
