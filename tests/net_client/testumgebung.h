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

// The plant's diary in these tests: 01.01.2024 to 07.03.2024.
inline constexpr double kErsterTag = 45292.0;
inline constexpr double kLetzterTag = 45358.0;

struct Testumgebung {
    explicit Testumgebung(int timeout = 1);

    // A line of the log that ends with the text (time stamps left aside).
    bool protokolliert(const std::string& text) const;
    Clientumgebung client() { return {sitzung, protokoll, dialoge, ini}; }
    // Replies with one message for the next request.
    void antwortet(std::string nachricht) { server.skript.push_back({{std::move(nachricht)}}); }
    // The date window of the test plant, as "DI" would have set it.
    void Fenster_setzen() { verbindung.daten().DataInfo = {kErsterTag, kLetzterTag, false, 67}; }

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
