/*
 * Builds the period container from the month files and runs the period statistics over it,
 * reporting a failed join in a message. The percentiles are computed only when the statistics run
 * came back valid.
 */
#include "stats/statistikdatei.h"

#include "core/dialoge.h"
#include "core/sitzung.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"

namespace tavona::statistik {

bool Statistikdatei_erstellen(monat::Monatsumgebung& u, const Zeitraum& periode) {
    // The end day is passed before the start day, in the order `Lese_Monate` takes them; a
    // negative result is its error code.
    const int ergebnis = monat::Lese_Monate(u, monat::kStatdat, Datum_kodieren(periode.Bis),
                                            Datum_kodieren(periode.Von));
    if (ergebnis < 0) {
        u.dialoge.meldung("Monate_Lesen : Fehler = " + std::to_string(ergebnis));
        return false;
    }
    return true;
}

Periodenstatistik Periodenstatistik_rechnen(monat::Monatsumgebung& u, const Zeitraum& periode,
                                            const Parameterwahl& gewaehlt, int grenze) {
    Periodenstatistik s = Statistik_berechnen(u.sitzung.datei(monat::kStatdat), periode, gewaehlt,
                                              u.dialoge, u.protokoll);
    // An invalid result is returned without percentiles, leaving both limit arrays at zero.
    if (s.gueltig)
        SumHauf(s, gewaehlt, grenze, u.dialoge);
    return s;
}

} // namespace tavona::statistik
