#include "net/client/verbindungsaufbau.h"

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "net/client/clientumgebung.h"
#include "net/client/server_verbindung.h"
#include "net/protokoll/befehle.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace tavona::net {
namespace {

constexpr const char* kServerIni = "SERVER.INI";
constexpr int kVersuche = 3;

bool Server_ini_da(const Sitzung& sitzung) {
    std::error_code ec;
    return std::filesystem::exists(sitzung.datei(kServerIni), ec);
}

// Every spelling of the name, so that only a fresh copy can count as arrived.
void Server_ini_loeschen(const Sitzung& sitzung) {
    std::error_code ec;
    while (Server_ini_da(sitzung) && std::filesystem::remove(sitzung.datei(kServerIni), ec)) {
    }
}

// The first failed attempt always offers the network settings, also on a
// workstation that was connected before: an address typed wrongly must not
// lock it out. The next attempts use what was typed.
void keine_Antwort(bool erster_versuch, const Clientumgebung& u, const Startschritte& schritte) {
    if (erster_versuch) {
        if (u.dialoge.frage("Der Server antwortet nicht ! Netzwerkeinstellungen überprüfen ?")) {
            schritte.Netzwerkeinstellungen();
            u.dialoge.meldung("Sie müssen TAVONA jetzt evtl. neu starten.");
        }
    } else {
        u.dialoge.meldung(
            "Server antwortet nicht ! Evtl. Netzwerkeinstellungen prüfen.  2. Versuch...");
    }
    schritte.Startserver(2);
}

// The number of attempts that brought no "SERVER.INI"; 3 when none did.
int Server_ini_holen(ServerVerbindung& verbindung, const Clientumgebung& u, double start,
                     const Startschritte& schritte) {
    int fehlversuche = 0;
    bool erster_versuch = true;
    while (true) {
        if (!verbindung.ServerBefehl("CA", kServerKennung, start))
            keine_Antwort(erster_versuch, u, schritte);
        erster_versuch = false;
        if (Server_ini_da(u.sitzung) || ++fehlversuche == kVersuche)
            return fehlversuche;
    }
}

void aufgeben(int rechte, const Clientumgebung& u, const Startschritte& schritte) {
    u.tavona_ini.schreibe(tavona_ini::PASS1, tavona_ini::kNochNieVerbunden);
    if (rechte < 0)
        u.protokoll.Meldung("RECHTE<0 !");
    else
        u.dialoge.meldung("Das Programm wird jetzt beendet.");
    schritte.Start_aufgeben();
    u.sitzung.Stoppstatus = 5;
}

} // namespace

int ConnectToServer(ServerVerbindung& verbindung, const Clientumgebung& u, const Uhr& uhr,
                    const Startschritte& schritte) {
    try {
        const double start = uhr.jetzt();
        u.sitzung.Anlagenkennung = kServerKennung;
        Server_ini_loeschen(u.sitzung);
        const int fehlversuche = Server_ini_holen(verbindung, u, start, schritte);
        if (verbindung.ConnectError() != 0) {
            u.sitzung.Stoppstatus = 5;
            u.protokoll.Meldung("CONNECT-FEHLER");
        }
        const int rechte = schritte.Rechte_senden();
        if (rechte >= 0 && fehlversuche < kVersuche)
            return 0;
        aufgeben(rechte, u, schritte);
    } catch (const std::exception&) {
        u.protokoll.InfoMeldung("Fehler ! ConnectToServer");
        u.sitzung.Stoppstatus = 5;
    }
    return -1;
}

} // namespace tavona::net
