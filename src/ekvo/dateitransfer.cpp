/*
 * Fetches a named file from the server into the program folder with "CX" and sends one with "WX",
 * in both cases by naming the file in the server's transfer field before the command.
 */
#include "ekvo/dateitransfer.h"

#include "core/dateien.h"
#include "core/server.h"
#include "core/sitzung.h"

#include <system_error>

namespace tavona::ekvo {

Abruf Datei_holen(Server& server, const Sitzung& s, const std::string& name,
                  const std::string& anlage, double datum) {
    Abruf a;
    a.pfad = Datei_im_Verzeichnis(s.Programmverzeichnis, name);
    std::error_code ec;
    // Removing the local copy first means a file found afterwards came with this reply; a missing
    // file raises no error.
    std::filesystem::remove(a.pfad, ec);
    server.daten().Transferdatei = name;
    a.Netzfehler = !server.ServerBefehl("CX", anlage, datum);
    a.pfad = Datei_im_Verzeichnis(s.Programmverzeichnis, name);
    // A network failure always reports the file as absent, even if a file of that name exists
    // locally.
    a.vorhanden = !a.Netzfehler && std::filesystem::exists(a.pfad);
    return a;
}

bool Datei_senden(Server& server, const std::string& name, const std::string& anlage,
                  double datum) {
    server.daten().Transferdatei = name;
    return server.ServerBefehl("WX", anlage, datum);
}

} // namespace tavona::ekvo
