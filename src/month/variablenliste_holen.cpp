/*
 * Fetches the variable list fresh. It deletes the local file named in SERVER.INI, has the server
 * send it with "CX", then reads what arrived; a failed transfer gives the unnamed default list
 * instead of old names.
 */
#include "month/variablenliste_holen.h"

#include "core/dateien.h"
#include "core/server.h"
#include "core/server_ini.h"
#include "core/sitzung.h"

#include <system_error>

namespace tavona::monat {

Variablenliste Variablenliste_holen(Server& server, const Sitzung& sitzung,
                                    const IniDatei& server_ini) {
    const TextSchluessel& k = server_ini::InterneVariable;
    const std::string name = server_ini.lese_text(k.sektion, k.name, k.vorgabe);
    const auto pfad = Datei_im_Verzeichnis(sitzung.Programmverzeichnis, name);
    std::error_code ec;
    std::filesystem::remove(pfad, ec);
    // "CX" sends this name in sText, and its reply is saved under it, so the name must be set
    // before the command.
    server.daten().Transferdatei = name;
    server.ServerBefehl("CX", Sitzung::Kennung_fuer_Anlage(0), sitzung.aktuelles_Datum);
    return Variablenliste_lesen(pfad);
}

} // namespace tavona::monat
