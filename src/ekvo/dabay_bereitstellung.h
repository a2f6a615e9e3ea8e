#pragma once
// The DaBay provision: one plant's year gathered into the fixed set of files
// the outside evaluation program reads from the program folder -- catalogue
// copies, the year's day records, two annual statistics, the twelve month
// results and month texts, optionally the stored annual file, and the AQS
// year file -- and then, on request, that program started.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona
namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::dabay {

struct Bereitstellung {
    // Every file written, in the order written; files written before a stop remain.
    std::vector<std::filesystem::path> Dateien;
    // False after a step that stops the provision: no start question follows.
    bool vollstaendig = false;
};

// Writes the files for `jahr` of the current plant into the program folder.
// `teilanlage` is the sub-plant text; characters that do not belong in a
// file name are replaced. `allstat`: LIMITS.INI "Jahresbericht"/"DaBay_AllStat".
Bereitstellung DaBay_bereitstellen(monat::Monatsumgebung& u, int jahr,
                                   const std::string& teilanlage, bool allstat);

// The outside program: TAVONA.INI "DaBay"/"Programm", by default "DaBay.exe"
// in the program folder.
std::filesystem::path DaBay_Programm(Einstellungsdatei& tavona_ini,
                                     const std::filesystem::path& programmverzeichnis);

// Starts the program without waiting for it; false when it could not be started.
using Programmstart = std::function<bool(const std::filesystem::path& programm)>;

// "DaBay-Bereitstellung jetzt starten ?"; on Yes the program is started with
// `starten` and `warten` lets a second pass with the event loop running.
// A missing program or a failed start is told.
void DaBay_starten(Dialoge& dialoge, const std::filesystem::path& programm,
                   const Programmstart& starten, const std::function<void()>& warten);

} // namespace tavona::dabay
