/*
 * Builds a Jahresumgebung from a month environment. It keeps references to that environment's
 * dialogs, log and clock, and to the given catalogue and LIMITS.INI. It copies the program folder,
 * the TAVONA.INI server entry, the plant id and the server data's MaxDatum as they are at this
 * call.
 */
#include "year/jahresumgebung.h"

#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "month/monatsdatei.h"

namespace tavona::jahr {

Jahresumgebung Jahresumgebung_fuer(monat::Monatsumgebung& u, Einstellungsdatei& limits_ini,
                                   const katalog::Anlagenkatalog& anlage) {
    // The braced values must follow the member order of Jahresumgebung.
    return {u.dialoge,
            u.protokoll,
            anlage,
            limits_ini,
            u.sitzung.Programmverzeichnis,
            u.tavona_ini.lies(tavona_ini::Server),
            u.sitzung.Anlagenkennung,
            u.uhr,
            u.server.daten().DataInfo.MaxDatum};
}

} // namespace tavona::jahr
