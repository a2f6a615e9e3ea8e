#pragma once
// One client with its own program folder, log, scripted boxes and TAVONA.INI
// pointing at a scripted server (time-out 1 s unless told).

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "net/client/server_verbindung.h"
#include "skript_server.h"

#include <string>

namespace tavona::test {

struct Testumgebung {
    explicit Testumgebung(int timeout = 1);

    // A line of the log that ends with the text (time stamps left aside).
    bool protokolliert(const std::string& text) const;
    Clientumgebung client() { return {sitzung, protokoll, dialoge, ini}; }
    // Replies with one message for the next request.
    void antwortet(std::string nachricht) { server.skript.push_back({{std::move(nachricht)}}); }

    TempVerzeichnis tmp;
    FesteUhr uhr{Datum_kodieren(2024, 3, 7) + 0.5};
    Sitzung sitzung;
    Protokoll protokoll{tmp.pfad(), uhr};
    SkriptDialoge dialoge;
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    SkriptServer server;
    net::ServerVerbindung verbindung{client()};
};

} // namespace tavona::test
