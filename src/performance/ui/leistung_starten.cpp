/*
 * Opens the performance comparison dialog modally for the current plant, building its context from
 * the settings-editing bundle.
 */
#include "performance/ui/leistung_starten.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "month/monatsdatei.h"
#include "month/ui/einstellungen_bearbeiten.h"
#include "performance/ui/leistung_fenster.h"

namespace tavona::leistung {

void Leistungsvergleich_oeffnen(const monat::Einstellungsbearbeitung& b) {
    // The dialog's context holds this month environment by reference, so it stays local until
    // exec() returns.
    monat::Monatsumgebung mu{b.u.sitzung,   b.u.server,     b.u.dialoge,
                             b.u.protokoll, b.u.tavona_ini, b.u.uhr};
    TFo_Leistung_2018 fenster({mu, b.u.limits_ini, b.u.server_ini, b.anlage}, b.eltern);
    fenster.exec();
}

} // namespace tavona::leistung
