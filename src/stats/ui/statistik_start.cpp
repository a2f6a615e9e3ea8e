/*
 * Runs the period statistics: a date dialog bounded by the server's data window and preset to the
 * session date, then joining the period's month files under a wait cursor. Cancelling the dialog
 * or a failed join ends without a window. Otherwise the statistics window opens modally for the
 * same period.
 */
#include "stats/ui/statistik_start.h"

#include "catalogue/katalogumgebung.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monatsdatei.h"
#include "stats/statistikdatei.h"
#include "stats/ui/datum_fenster.h"
#include "stats/ui/statistik_fenster.h"

#include <QApplication>

namespace tavona::statistik {

void Statistik_starten(const katalog::Katalogumgebung& u, const katalog::Katalog& katalog,
                       bool weiss, QWidget* eltern) {
    const auto& fenster = u.server.daten().DataInfo;
    TFo_Datum datum(fenster.MinDatum, fenster.MaxDatum, u.sitzung.aktuelles_Datum, u.dialoge,
                    eltern);
    datum.exec();
    if (datum.Abbruch())
        return;
    monat::Monatsumgebung mu{u.sitzung, u.server, u.dialoge, u.protokoll, u.tavona_ini, u.uhr};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gelesen = Statistikdatei_erstellen(mu, datum.Zeitraum());
    QApplication::restoreOverrideCursor();
    if (!gelesen)
        return;
    // The window recomputes from the joined data on its first show.
    TFo_Stat statistik(u, katalog, datum.Zeitraum(), weiss, eltern);
    statistik.exec();
}

} // namespace tavona::statistik
