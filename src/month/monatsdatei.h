#pragma once
// The local copy of one month of the plant's diary: the month's day records
// in date order, as the data server assembles them. The client only fetches
// and reads these files; it never writes one itself.

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
class Server;
class Uhr;
struct Sitzung;
} // namespace tavona

namespace tavona::monat {

// What fetching and reading month files works with.
struct Monatsumgebung {
    Sitzung& sitzung;
    Server& server;
    Dialoge& dialoge;
    Protokoll& protokoll;
    // TAVONA.INI: the server address and the refresh interval.
    Einstellungsdatei& tavona_ini;
    const Uhr& uhr;
};

// "localhost_@_ANL1_DATA_7_2024.zzz": the server address with its dots as
// underscores keeps the copies of different servers apart.
std::string Monatsdatei_Name(const std::string& server, const std::string& anlagenkennung,
                             int monat, int jahr);

// The month file of the current plant in the program folder, found whatever
// the case of its name on disk; spelled as above when there is none.
std::filesystem::path Monatsdatei(const Monatsumgebung& u, int monat, int jahr);

// Makes the local month file current: fetched again ("RX") when it is missing
// or older than "TCP/IP"/"Aktualisierung" minutes (0: every time). The file
// name becomes the current transfer file name. 0, or -1 after a network error
// (logged; an older copy stays on disk).
int Monatsdatei_holen(Monatsumgebung& u, int monat, int jahr);

} // namespace tavona::monat
