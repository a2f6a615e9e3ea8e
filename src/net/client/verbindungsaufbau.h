#pragma once
// The connection at start-up: the server settings "SERVER.INI" in up to three
// attempts, then the users' rights. The steps that belong to the main window
// come in as `Startschritte`.

#include <functional>

namespace tavona {
class Uhr;
struct Clientumgebung;
} // namespace tavona

namespace tavona::net {

class ServerVerbindung;

struct Startschritte {
    // Loads users and rights: -1 not transferred, 0 loaded, 1 missing or faulty.
    std::function<int()> Rechte_senden = [] { return 0; };
    // Starts a local data server; the retry after a failed attempt passes 2.
    std::function<void(int versuch)> Startserver = [](int) {};
    // The dialogs "Server-Adresse" and "Server-Port" of the network settings.
    std::function<void()> Netzwerkeinstellungen = [] {};
    // The start is given up: the instance marker goes, the start windows are released.
    std::function<void()> Start_aufgeben = [] {};
};

// 0 = connected and rights loaded; -1 = the start ends (`Stoppstatus` 5).
int ConnectToServer(ServerVerbindung& verbindung, const Clientumgebung& umgebung, const Uhr& uhr,
                    const Startschritte& schritte = {});

} // namespace tavona::net
