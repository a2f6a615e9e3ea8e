#pragma once
// One workstation in the test process: its own program folder, log, scripted
// boxes and TAVONA.INI, and the real client connection to a server on
// 127.0.0.1.

#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "net/client/server_verbindung.h"

#include <cstdint>
#include <string>

namespace tavona::test {

// "dd.mm.yyyy" as day count.
double Tag(const std::string& datum);

struct Arbeitsplatz {
    explicit Arbeitsplatz(std::uint16_t port, int timeout = 5);

    // `ServerBefehl` for a day given as "dd.mm.yyyy".
    bool befehl(const std::string& code, const std::string& anlage, const std::string& datum);
    // "PP" as the user: true when the server accepted it.
    bool anmelden(const std::string& name, const std::string& kennwort);
    // Loads the plant's date window ("DI"), as a plant load does first.
    bool laden(const std::string& anlage);
    // A line of the log that ends with the text (time stamps left aside).
    bool protokolliert(const std::string& text) const;
    Serverdaten& daten() { return verbindung.daten(); }

    TempVerzeichnis ordner;
    FesteUhr uhr;
    Sitzung sitzung;
    Protokoll protokoll{ordner.pfad(), uhr};
    SkriptDialoge dialoge;
    Einstellungsdatei ini{ordner / "TAVONA.INI"};
    net::ServerVerbindung verbindung{{sitzung, protokoll, dialoge, ini}};
};

} // namespace tavona::test
