/*
 * Runs the export from the menu in three steps: it checks the selection, asks for a period within
 * the data's dates, then shows the export window for the selected columns. A failed check opens
 * the selection page instead.
 */
#include "exchange/ui/export_start.h"

#include "core/server.h"
#include "core/sitzung.h"
#include "exchange/ui/export_fenster.h"
#include "core/ui/datum_fenster.h"

namespace tavona::austausch {

void Export_starten(const Exportstart& start, QWidget* eltern) {
    Exportumgebung u = start.umgebung;
    if (!Exportstart_pruefen(start.auf_Auswahlseite, start.katalog, u.dialoge)) {
        start.Auswahl_oeffnen();
        return;
    }
    const auto& fenster = u.server.daten().DataInfo;
    statistik::TFo_Datum datum(fenster.MinDatum, fenster.MaxDatum, u.sitzung.aktuelles_Datum,
                               u.dialoge, eltern);
    datum.exec();
    // Cancelling the date dialog ends the export without showing the export window.
    if (datum.Abbruch())
        return;
    const auto& z = datum.Zeitraum();
    TFo_Export exportfenster(u, start.uhr, start.Verzeichnis,
                             Exportspalten(start.katalog, Exportindizes(start.katalog)),
                             Datum_kodieren(z.Von), Datum_kodieren(z.Bis), eltern);
    exportfenster.exec();
}

} // namespace tavona::austausch
