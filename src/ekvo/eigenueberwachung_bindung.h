#pragma once
// Which row of the authority's self-monitoring table takes which internal
// variable: the binding file, one line per table row 1..100,
// Name TAB Zeile TAB Spalte TAB ixIntern TAB InternName, CR LF.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace tavona::austausch {
class Tabelle;
}

namespace tavona::ekvo {

inline constexpr int kEigenZeilen = 100;
// The column of the yearly table that names each row's parameter.
inline constexpr int kSpalteName = 15;
// The column whose text tells that a row is bound (shown by the window).
inline constexpr int kSpalteBindung = 14;

struct EigenueberExport {
    std::string Name;
    int Zeile = 0;
    int Spalte = 0;
    int ixIntern = 0; // 1..100, 0 = none
    std::string InternName;
    friend bool operator==(const EigenueberExport&, const EigenueberExport&) = default;
};

using Bindungen = std::array<EigenueberExport, kEigenZeilen>;

// Line k (1-based, UTF-8 without line end) as row k: missing fields are
// empty; Zeile and Spalte default to k and ixIntern to 0 when no whole
// number; an ixIntern outside 0..100 is no binding.
EigenueberExport Bindung_aus_Zeile(const std::string& zeile, int k);

// Nothing when the file cannot be read; lines past the 100th are ignored,
// missing lines are rows without binding.
std::optional<Bindungen> Bindung_lesen(const std::filesystem::path& datei);

// Each row's Name from column 15 of the table; false when it could not be
// written (the old file then stays).
bool Bindung_schreiben(const std::filesystem::path& datei, Bindungen& b,
                       const austausch::Tabelle& tabelle);

} // namespace tavona::ekvo
