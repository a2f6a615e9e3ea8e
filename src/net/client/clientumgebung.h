#pragma once
// What the connection to the data server works with: the process state, the
// log, the user's boxes and the workstation settings (TAVONA.INI).

namespace tavona {

class Dialoge;
class Einstellungsdatei;
class Protokoll;
struct Sitzung;

struct Clientumgebung {
    Sitzung& sitzung;
    Protokoll& protokoll;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
};

} // namespace tavona
