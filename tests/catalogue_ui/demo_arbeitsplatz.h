#pragma once
// One workstation against the real data server with its demo installation:
// program folder, settings files, scripted boxes and the real connection.
// `laden` loads the current plant as the main window does.

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/ladestatus.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "net/client/server_verbindung.h"

#include <functional>
#include <memory>
#include <string>

namespace tavona::test {

// The server with the demo plants, for all tests of one program.
class Demoserver {
public:
    Demoserver();
    std::uint16_t port() const { return prozess_->port(); }
    // A file of plant `anlage` as the server holds it now.
    std::string datei(int anlage, const std::string& name);
    // Stores a file for plant `anlage`, as an administrator does.
    void ablegen(int anlage, const std::string& name, const std::string& inhalt);

private:
    TempVerzeichnis daten_;
    std::unique_ptr<Serverprozess> prozess_;
};

struct Demoarbeitsplatz {
    explicit Demoarbeitsplatz(std::uint16_t port);

    katalog::Katalogumgebung umgebung();
    // `Init_Names_und_Groups` of the current plant after its date window
    // ("DI"); `indexdialoge` as the main window hooks the index dialogs in.
    katalog::Ladestatus laden(std::function<void(katalog::Anlagenkatalog&)> indexdialoge = {});
    // What `Limits_sichern` sends: LIMITS.INI with "WX".
    bool Limits_senden();
    // "PP" through the connection, as the log-on dialog sends it; true when
    // the server accepted the user. Writes need it.
    bool anmelden(const std::string& name, const std::string& kennwort);

    TempVerzeichnis ordner;
    SkriptDialoge dialoge;
    Sitzung sitzung;
    Systemuhr uhr;
    Protokoll protokoll{ordner.pfad(), uhr};
    Einstellungsdatei tavona_ini{ordner / "TAVONA.INI"};
    Einstellungsdatei server_ini{ordner / "SERVER.INI"};
    Einstellungsdatei limits_ini{ordner / "LIMITS.INI"};
    net::ServerVerbindung verbindung{{sitzung, protokoll, dialoge, tavona_ini}};
    katalog::Anlagenkatalog anlage;
};

} // namespace tavona::test
