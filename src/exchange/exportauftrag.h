#pragma once
// What one export of diary values is asked to do: the parameters as
// columns, the period, the format and the treatment of missing values, and
// the file it goes to.

#include <filesystem>
#include <string>
#include <vector>

namespace tavona::katalog {
class Katalog;
}

namespace tavona::austausch {

enum class Exportformat { Text, Excel, Xlsx };

struct Exportoptionen {
    Exportformat Format = Exportformat::Text;
    // First line with the catalogue names instead of the indices.
    bool Namen = false;
    bool mit_Datum = false;
    // Missing values written as 0.
    bool Fehlwert_null = false;
    // Spreadsheets: missing values left empty (before the 0 above), else
    // -999. The text file leaves them empty unless they are 0.
    bool Fehlwert_leer = true;
};

struct Exportspalte {
    int Index = 0;
    std::string Name; // catalogue name without its padding
    int Dezimalen = 0;
};

struct Exportauftrag {
    std::vector<Exportspalte> Spalten;
    double Von = 0.0; // first and last day, day counts
    double Bis = 0.0;
    Exportoptionen Optionen;
    std::filesystem::path Ziel;
};

// The parameters 1..249 of the catalogue that are marked for graphs and
// exports, in ascending index order.
std::vector<int> Exportindizes(const katalog::Katalog& katalog);
// The columns of these indices; an index outside 1..249 or without a
// catalogue entry is left out.
std::vector<Exportspalte> Exportspalten(const katalog::Katalog& katalog,
                                        const std::vector<int>& indizes);

// Export folder + "TVW_EXP_" + "yymmddhhnnss" of `jetzt` + ".CSV", ".XLS" or ".XLSX".
std::filesystem::path Exportdateiname(const std::filesystem::path& verzeichnis, double jetzt,
                                      Exportformat format);

} // namespace tavona::austausch
