#pragma once
// What loading the catalogue and the selection templates work with: the
// process state, the data server, the user's boxes, the log and the three
// settings files.

#include <functional>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
class Server;
class Uhr;
struct Sitzung;
} // namespace tavona

namespace tavona::katalog {

struct Anlagenkatalog;

struct Katalogumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Protokoll& protokoll;
    Einstellungsdatei& tavona_ini;
    Einstellungsdatei& server_ini;
    // The local "LIMITS.INI" of the current plant in the program folder.
    Einstellungsdatei& limits_ini;
    const Uhr& uhr;
    // Opens the dialogs "Indizes der Messungen" and "Indizes für Fracht,
    // Zulauf & Wirkgrad" in turn, after a changed configuration was reported;
    // not set where there are no windows.
    std::function<void(Anlagenkatalog&)> Indexdialoge = {};
};

} // namespace tavona::katalog
