#pragma once
// What the AQS windows work with: the server, the process state, the boxes,
// the workstation settings, the plant line of the printout and the years
// they start on.

#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Server;
struct Sitzung;
} // namespace tavona

namespace tavona::ekvo {

struct AQS_Umgebung {
    Server& server;
    Sitzung& sitzung;
    Dialoge& dialoge;
    Einstellungsdatei& tavona_ini;
    // Plant + " -- Teilanlage " + sub-plant + " / Landkreis " + district.
    std::string Anlagenzeile;
    int Arbeitsjahr = 0; // the year of the day shown
    int heute_Jahr = 0;
};

} // namespace tavona::ekvo
