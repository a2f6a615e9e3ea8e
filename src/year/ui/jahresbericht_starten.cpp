/*
 * Jahresbericht_starten runs the annual settings dialog and stops unless a year above 1900 was
 * chosen. It then prepares the report data through Jahresbericht_vorbereiten and stops again if
 * that yields nothing. Otherwise it opens TFo_PRT4 for the month-values form, or TFo_JahrExport
 * for the other two forms, where Kurz adds the template report. The designer check box is shown
 * only for those two forms, and its enabling follows the LL_Designer setting.
 */
#include "year/ui/jahresbericht_starten.h"

#include "core/einstellungen.h"
#include "core/server.h"
#include "core/tavona_ini.h"
#include "month/monatsdatei.h"
#include "year/jahresbericht_vorbereiten.h"
#include "year/ui/jahresbericht_einstellen_fenster.h"
#include "year/ui/jahresbericht_fenster.h"
#include "year/ui/jahresexport_fenster.h"

namespace tavona::jahr {
namespace {

// Years up to this one mean: no report.
constexpr int kKeinJahr = 1900;

} // namespace

void Jahresbericht_starten(const monat::Einstellungsbearbeitung& b,
                           Jahreseinstellungen& einstellungen, Jahresform form) {
    auto& u = b.u;
    if (form == Jahresform::Monatswerte)
        einstellungen.Gleitendes_Minimum = true;
    TFo_Jahresbericht_einstellen dialog({einstellungen, u.server.daten().DataInfo, u.limits_ini,
                                         u.dialoge, form != Jahresform::Monatswerte,
                                         u.tavona_ini.lies(tavona_ini::LL_Designer)},
                                        b.eltern);
    dialog.exec();
    // Cancelling, or pressing "Erstellen" without a year, leaves Jahr at -1 and ends here.
    if (einstellungen.Jahr <= kKeinJahr)
        return;
    // The month environment is assembled from the editing context's session, server, dialogs, log,
    // settings and clock.
    monat::Monatsumgebung mu{u.sitzung, u.server, u.dialoge, u.protokoll, u.tavona_ini, u.uhr};
    const auto vorlage = Jahresbericht_vorbereiten(mu, einstellungen.Jahr);
    // When preparation yields no template, no window opens.
    if (!vorlage)
        return;
    const Jahreskontext kontext{b, einstellungen, *vorlage};
    if (form == Jahresform::Monatswerte) {
        TFo_PRT4 fenster(kontext, b.eltern);
        fenster.exec();
    } else {
        TFo_JahrExport fenster(kontext, form == Jahresform::Kurz, b.eltern);
        fenster.exec();
    }
}

} // namespace tavona::jahr
