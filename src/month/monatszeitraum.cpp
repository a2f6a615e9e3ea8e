/*
 * Works out how much of a month belongs to the diary window when the diary begins inside that
 * month. `Erster_Monatstag` decides the first day, and the other two functions derive the start
 * date and the day count from it.
 */
#include "month/monatszeitraum.h"

#include "core/kalender.h"
#include "core/data_info.h"

#include <cmath>

namespace tavona::monat {

int Erster_Monatstag(const net::MyDataInfo& fenster, int monat, int jahr) {
    const double erster = Datum_kodieren(jahr, monat, 1);
    const double letzter = erster + Tage_im_Monat(monat, jahr) - 1;
    const double beginn = std::floor(fenster.MinDatum);
    // `floor` drops the time of day. For July 2024 with a diary start of 10 July 14:00, beginn -
    // erster is 9, so the first day is 10 and `Tage_im_Zeitraum` is 31 - 10 + 1 = 22. A start on
    // or before the 1st, or after the last day, gives 1.
    return beginn > erster && beginn <= letzter ? int(beginn - erster) + 1 : 1;
}

double Monatsbeginn(const net::MyDataInfo& fenster, int monat, int jahr) {
    return Datum_kodieren(jahr, monat, Erster_Monatstag(fenster, monat, jahr));
}

int Tage_im_Zeitraum(const net::MyDataInfo& fenster, int monat, int jahr) {
    return Tage_im_Monat(monat, jahr) - Erster_Monatstag(fenster, monat, jahr) + 1;
}

} // namespace tavona::monat
