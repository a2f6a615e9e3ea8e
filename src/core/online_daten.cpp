/*
 * Builds the confirmation question for an online data request and runs the request. It checks the
 * right, logging on first if needed, then asks yes/no. Only then does it send the server command
 * for the current plant and date.
 */
#include "core/online_daten.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/sitzung.h"

#include <cmath>
#include <cstdio>

namespace tavona {

std::string Onlineabruf_Frage(Onlinequelle quelle, double tag) {
    // floor drops any fractional part of the day value before decoding it.
    const Datum d = Datum_dekodieren(std::floor(tag));
    char zahl[4];
    // Two digits plus the terminator fit the four-byte buffer; day 7 becomes "07".
    std::snprintf(zahl, sizeof zahl, "%02d", d.tag);
    return std::string(quelle == Onlinequelle::AQASYS ? "AQASYS-Daten" : "Kanal-Daten") +
           " ab dem " + zahl + ". " + Monatsname(d.monat) + " " + std::to_string(d.jahr) +
           " neu abrufen ?";
}

bool Online_Daten_anfordern(Onlinequelle quelle, Server& server, const Sitzung& sitzung,
                            const Rechtetabelle& rechte, Dialoge& dialoge,
                            const std::function<void()>& Anmeldedialog) {
    if (!Recht_anfordern(Recht::Online_Daten_abrufen, rechte, sitzung, dialoge, Anmeldedialog))
        return false;
    if (!dialoge.frage(Onlineabruf_Frage(quelle, sitzung.aktuelles_Datum)))
        return false;
    const char* befehl = quelle == Onlinequelle::AQASYS ? "DE" : "DK";
    if (server.ServerBefehl(befehl, sitzung.Anlagenkennung, sitzung.aktuelles_Datum))
        return true;
    dialoge.meldung("Online-Datenerfassung nicht möglich !");
    return false;
}

} // namespace tavona
