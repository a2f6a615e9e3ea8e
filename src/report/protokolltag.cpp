/*
 * Fetches the day record for a daily protocol from the data server, and composes the plant line of
 * the sheet head from texts in two INI files, each falling back to its key's default.
 */
#include "report/protokolltag.h"

#include "core/limits_ini.h"
#include "core/server.h"
#include "core/server_ini.h"
#include "report/tagesprotokoll.h"

#include <cmath>

namespace tavona::bericht {

std::optional<Tagessatz> Tag_lesen(Server& server, const std::string& anlage, double datum) {
    // Only the whole day counts: a day count of 45000.75 asks for day 45000, and the window bounds
    // are cut down the same way.
    const double tag = std::floor(datum);
    const auto& fenster = server.daten().DataInfo;
    // The server is not asked for such a day, so the last reply would be read instead.
    if (tag < std::floor(fenster.MinDatum) || tag > std::floor(fenster.MaxDatum)) {
        return Tagessatz::leer(Datum_dekodieren(tag));
    }
    if (!server.ServerBefehl("DR", anlage, tag)) {
        return std::nullopt;
    }
    // Read only after a successful command, because the reply lands in the server's shared data.
    return server.daten().Empfangssatz;
}

std::string Anlagenzeile_lesen(const IniDatei& server_ini, const IniDatei& limits_ini) {
    const auto text = [](const IniDatei& ini, const TextSchluessel& k) {
        return ini.lese_text(k.sektion, k.name, k.vorgabe);
    };
    return Anlagenzeile(text(server_ini, server_ini::Klaerwerk),
                        server_ini::Landkreis_lesen(server_ini),
                        text(limits_ini, limits_ini::Teilanlage));
}

} // namespace tavona::bericht
