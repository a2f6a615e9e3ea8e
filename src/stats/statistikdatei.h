#pragma once
// The period of the statistics as the window and tavona-cli read it: the
// month files of the period joined into "STATDAT.ZZZ", then the statistics
// and both percentiles of the selected parameters.

#include "stats/periodenstatistik.h"

namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::statistik {

// `Lese_Monate` from the month of `periode.Von` through the month of
// `periode.Bis`; a failure is shown as "Monate_Lesen : Fehler = " + result.
bool Statistikdatei_erstellen(monat::Monatsumgebung& u, const Zeitraum& periode);

// `Statistik_berechnen` over "STATDAT.ZZZ" and, when that succeeded,
// `SumHauf` with the second percentage `grenze`.
Periodenstatistik Periodenstatistik_rechnen(monat::Monatsumgebung& u, const Zeitraum& periode,
                                            const Parameterwahl& gewaehlt, int grenze);

} // namespace tavona::statistik
