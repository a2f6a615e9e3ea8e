#pragma once
// The plant's configuration of the self-monitoring report ("EKVO_Hessen.TVW"):
// 100 entries of five texts each -- line name, main index, analysis method or
// disposal route, second and third index. Only the entries the dialog shows
// carry texts; the file keeps "$n" in the places without a control.

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavona {
class Dialoge;
class Protokoll;
} // namespace tavona
namespace tavona::katalog {
class Katalog;
}

namespace tavona::ekvo {

inline constexpr int kEintraege = 100;
inline constexpr const char* kKonfigurationsdatei = "EKVO_Hessen.TVW";
inline constexpr const char* kOhneFeld = "$n";
inline constexpr const char* kLadefehler = "Fehler beim Laden der EKVO-Konfigurationsdatei !";

// The five text families in file order.
enum class Feld { Name, Index, Wahl, Index2, Index3 };
inline constexpr int kFelder = 5;

// Whether the dialog has a control for that field of entry 1..100.
bool Hat_Feld(Feld feld, int eintrag);

// Analysis methods of entries 1..24 and disposal routes of entries 71..82.
const std::vector<std::string>& Analysearten();
const std::vector<std::string>& Entsorgungswege();

struct EKVO_Konfiguration {
    // texte[feld][eintrag], entries 1..100; element 0 unused.
    std::array<std::array<std::string, kEintraege + 1>, kFelder> texte;

    std::string& text(Feld f, int eintrag) { return texte[std::size_t(f)][std::size_t(eintrag)]; }
    const std::string& text(Feld f, int eintrag) const {
        return texte[std::size_t(f)][std::size_t(eintrag)];
    }
    // The index text as a number; 0 for "0", "$n" or text that is no number.
    int index(Feld f, int eintrag) const;
};

// The dialog's start values: default names, every index "0", no choice.
EKVO_Konfiguration EKVO_Vorgaben();

// A file that is not a list of exactly 500 texts.
struct EKVO_Dateifehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file's bytes as a configuration; fields without a control keep their
// start values and an index 2 or 3 of "$n" reads "0". Throws `EKVO_Dateifehler`.
EKVO_Konfiguration EKVO_lesen(std::string_view bytes);
// The complete file, "$n" for every field without a control.
std::string EKVO_schreiben(const EKVO_Konfiguration& k);

struct EKVO_Ladung {
    EKVO_Konfiguration konfiguration = EKVO_Vorgaben();
    bool vorhanden = false; // the file exists and was read
};
// Reads the file when it exists. A damaged file is told with `kLadefehler`
// (the reason in the log) and gives the start values; the file stays as it is.
EKVO_Ladung EKVO_laden(const std::filesystem::path& datei, Dialoge& dialoge, Protokoll& protokoll);

// "Zulauf / Ablauf , Index : 250" for each entry whose main index is a number
// > 0 the catalogue lacks.
std::vector<std::string> Fehlende_Indizes(const EKVO_Konfiguration& k,
                                          const katalog::Katalog& katalog);

// Saving the dialog: with `auf_null` (the missing list not empty and "Einträge
// auf >0< setzen" checked) a main index the catalogue lacks becomes "0". A main
// index 181..189 is told as reserved and nothing is written. True when written.
bool EKVO_speichern(EKVO_Konfiguration& k, const katalog::Katalog& katalog, bool auf_null,
                    const std::filesystem::path& datei, Dialoge& dialoge);

// One line per entry for the report window's list.
std::vector<std::string> EKVO_Liste(const EKVO_Konfiguration& k);

} // namespace tavona::ekvo
