#pragma once
// What the annual evaluation works with: boxes, log, the plant's catalogue
// and LIMITS.INI, the local files of the program folder, the clock and the
// plant's newest stored day. It needs no server: the caller has fetched the
// year's files before.

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
class Uhr;
} // namespace tavona

namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::jahr {

struct Jahresumgebung {
    Dialoge& dialoge;
    Protokoll& protokoll;
    const katalog::Anlagenkatalog& anlage;
    // The current plant's LIMITS.INI in the program folder.
    Einstellungsdatei& limits_ini;
    std::filesystem::path Programmverzeichnis;
    // TAVONA.INI's server address and "@_ANL" + plant: the month file names.
    std::string Server;
    std::string Anlagenkennung;
    const Uhr& uhr;
    // Day count of the plant's newest stored day (the data info's MaxDatum).
    double Neuester_Tag = 0.0;
};

// The environment of the plant a month environment works on.
Jahresumgebung Jahresumgebung_fuer(monat::Monatsumgebung& u, Einstellungsdatei& limits_ini,
                                   const katalog::Anlagenkatalog& anlage);

} // namespace tavona::jahr
