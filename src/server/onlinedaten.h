#pragma once
// Online data of a plant: the files a control system drops into a folder
// (one per plant and source) are taken into the diary by the import when a
// workstation asks for them ("DE" AQASYS data, "DK" sewer data). Taken files
// move into the subfolder "verarbeitet", so none is taken twice.
//
// The folders are the server's own setting, never a workstation's: the file
// "onlinedaten.ini" in the data directory, a section per plant, e.g.
//   [@_ANL1]
//   AQASYS=/srv/leitsystem/export
//   AQASYS_Zuordnung=/srv/leitsystem/spalten.txt
//   Kanal=kanal/@_ANL1
// Relative paths are taken from the data directory.

#include "server/datenbank.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavona::server {

inline constexpr const char* kOnlinedatenDatei = "onlinedaten.ini";
inline constexpr const char* kVerarbeitet = "verarbeitet";

enum class Onlinequelle { AQASYS, Kanal };

struct Onlineabruf {
    bool eingerichtet = false; // the plant has a folder for the source
    int dateien = 0;           // files taken and moved
    int werte = 0;             // values stored
    std::vector<std::string> bericht;
};

class Onlinedaten {
public:
    Onlinedaten(Datenbank& db, std::filesystem::path daten);

    // Takes the waiting files, oldest first (so that the newest value of a
    // day wins), with their rows from the day `ab` on. A file that cannot be
    // read stays where it is and is named in the report; the next request
    // tries it again. Throws `Katalogfehler` when the plant has no catalogue.
    Onlineabruf abrufen(int anlage, Onlinequelle quelle, std::int64_t ab);

private:
    Datenbank& db_;
    std::filesystem::path daten_;
};

} // namespace tavona::server
