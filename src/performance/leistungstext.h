#pragma once
// What the performance comparison reads from a month's "MOTXT_" file: its
// TAB-separated cells (the dialog's grid shows them) and the inflow and
// pre-clarification means and counts of BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges
// and N-ges with the month's energy figures.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavona::leistung {

// Line n of the file (from 0) holds its fields; the grid shows line n in row n + 1.
using Textzellen = std::vector<std::vector<std::string>>;

struct Monatstextwerte {
    std::array<double, 7> Zulauf_Mittel{};      // line 1
    std::array<double, 7> Vorklaerung_Mittel{}; // line 2
    std::array<int, 7> Zulauf_Anzahl{};         // line 4
    std::array<int, 7> Vorklaerung_Anzahl{};    // line 5
    double Strom_Gesamt = 0.0, Strom_Bio = 0.0; // line 7; not a number counts 0
};

// The cells of a text (Windows-1252 bytes, lines ended by CR LF or LF), as UTF-8.
Textzellen Monatstext_zerlegen(const std::string& bytes);
// The file's cells; nothing when it cannot be read.
std::optional<Textzellen> Monatstext_lesen(const std::filesystem::path& pfad);

// The figures of the cells. A count or mean that is not a number, or missing,
// gives the message "Fehlerhafte Zahl in " + `dateiname` + ", Zeile " + n.
std::variant<Monatstextwerte, std::string> Monatstext_werte(const Textzellen& zellen,
                                                            const std::string& dateiname);

} // namespace tavona::leistung
