#pragma once
// The separate hydrograph program that draws the series of the value table.
// This client only starts it: the path is TAVONA.INI "Programm"/"Pegelview-Pfad"
// (default: "pegelview" in the program folder, written back), started
// detached in the program folder.

#include <filesystem>

namespace tavona {
class Einstellungsdatei;
class Protokoll;
} // namespace tavona

namespace tavona::app {

// True when the program was started; a missing program and a failed start
// are logged.
bool Ganglinienprogramm_starten(const std::filesystem::path& programmverzeichnis,
                                Einstellungsdatei& tavona_ini, Protokoll& protokoll);

} // namespace tavona::app
