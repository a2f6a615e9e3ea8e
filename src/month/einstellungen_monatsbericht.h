#pragma once
// The monthly report options of the plant (LIMITS.INI "Monatsbericht"): what
// the overview shows, which loads are computed, which inflow measurements
// the performance comparison takes, and the additional text lines.

#include <array>
#include <string>

namespace tavona {
class Einstellungsdatei;
class IniDatei;
} // namespace tavona

namespace tavona::monat {

// The check boxes in the order of the dialog: CB1 .. CB9 with CB61 after CB6,
// then CB11, CB12, CB13, CB15, CB16.
inline constexpr std::array<int, 15> kBerichtsoptionen = {1, 2, 3,  4,  5,  6,  61, 7,
                                                          8, 9, 11, 12, 13, 15, 16};

struct Monatsberichtoptionen {
    std::array<bool, kBerichtsoptionen.size()> CB{};
    // RGM1..RGM4 (BSB, CSB, Nges, Pges): 0 inflow, 1 inflow of the biology.
    std::array<int, 4> RGM{};
    // 0 dry-weather measurements only, 1 those if present else all, 2 all.
    int RG14 = 2;
    std::array<std::string, 3> Textzusatz;

    // The check box of key "CB" + n.
    bool& Option(int n);
};

// "RG14", which inflow measurements the performance comparison takes, as the
// evaluation and the dialog both read it: 2 (all) when missing or out of range.
int RG14_lesen(const IniDatei& limits);

// Missing keys take their defaults.
Monatsberichtoptionen Monatsberichtoptionen_lesen(const Einstellungsdatei& limits);
// Check boxes as Booleans, choices as item numbers, texts as typed.
void Monatsberichtoptionen_schreiben(const Monatsberichtoptionen& o, Einstellungsdatei& limits);

} // namespace tavona::monat
