/*
 * Asks the server with "DI" for the date window around the shown day and checks that the record
 * count fits the days. A network failure or a mismatch each shows a message; any std::exception is
 * logged instead of passed on.
 */
#include "diary/datumsfenster.h"

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"

#include <exception>

namespace tavona::tagebuch {

bool Aktualisiere_DATA(Server& server, const Sitzung& sitzung, Dialoge& dialoge,
                       Protokoll& protokoll) {
    try {
        // Cleared before the request, so the notice of a changed window is reset even when the
        // request then fails.
        server.daten().Nachrichten.Datumsfenster_geaendert = false;
        if (!server.ServerBefehl("DI", sitzung.Anlagenkennung, sitzung.aktuelles_Datum)) {
            dialoge.meldung("Netzwerkfehler !");
            return false;
        }
        if (!server.daten().DataInfo.stimmig()) {
            dialoge.meldung("Satzzahl passt nicht zum Datum !");
            return false;
        }
        return true;
    } catch (const std::exception&) {
        protokoll.InfoMeldung("Fehler ! Aktualisiere_DATA");
        return false;
    }
}

} // namespace tavona::tagebuch
