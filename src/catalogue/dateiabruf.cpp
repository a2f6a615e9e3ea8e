#include "catalogue/dateiabruf.h"

#include "catalogue/katalogumgebung.h"
#include "core/dateien.h"
#include "core/server.h"
#include "core/sitzung.h"

#include <system_error>

namespace tavona::katalog {
namespace {

// The reply is saved under the file-name part of the name; nothing outside
// the program folder is touched.
std::string Dateiteil(const std::string& name) {
    const auto trenner = name.find_last_of("/\\");
    return trenner == std::string::npos ? name : name.substr(trenner + 1);
}

} // namespace

Abruf Datei_holen(Katalogumgebung& u, const std::string& befehl, const std::string& name) {
    const std::string lokal = Dateiteil(name);
    const bool benannt = !lokal.empty() && lokal != "." && lokal != "..";
    std::error_code ec;
    if (benannt)
        std::filesystem::remove(Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, lokal), ec);
    if (befehl == "CX")
        u.server.daten().Transferdatei = name;
    // An answer left by an earlier command must not be taken for this one's.
    u.server.daten().letzte_Antwort.clear();
    Abruf abruf;
    abruf.Netzfehler =
        !u.server.ServerBefehl(befehl, u.sitzung.Anlagenkennung, u.sitzung.aktuelles_Datum);
    if (!benannt)
        return abruf;
    abruf.pfad = Datei_im_Verzeichnis(u.sitzung.Programmverzeichnis, lokal);
    abruf.vorhanden = std::filesystem::is_regular_file(abruf.pfad, ec);
    return abruf;
}

} // namespace tavona::katalog
