#pragma once
// An on-screen table as cell texts, and its files: the spreadsheet of every
// cell (`Tabelle_Excel_schreiben`) and the separated text that several
// windows save their tables in and load them back from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::austausch {

// Row 0 is the heading; cells are UTF-8.
class Tabelle {
public:
    Tabelle(int zeilen = 0, int spalten = 0) { Groesse_setzen(zeilen, spalten); }

    int Zeilen() const { return int(zellen_.size()); }
    int Spalten() const { return spalten_; }
    // Keeps what fits; new cells are empty.
    void Groesse_setzen(int zeilen, int spalten);
    const std::string& zelle(int zeile, int spalte) const { return zellen_[zeile][spalte]; }
    std::string& zelle(int zeile, int spalte) { return zellen_[zeile][spalte]; }

private:
    std::vector<std::vector<std::string>> zellen_;
    int spalten_ = 0;
};

// Every cell from row 0 on: empty → empty text cell; a number in the
// locale's notation (decimal separator `trenner`) with that separator →
// number, without it → whole number; anything else → text. A table of one
// row (its heading alone) writes no file. Reports success and failure.
bool Tabelle_Excel_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                             char trenner, Dialoge& dialoge);

// The same cells as a workbook (.xlsx) of one sheet; a number keeps the
// decimals its text shows. Reports success and failure.
bool Tabelle_Xlsx_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                            char trenner, Dialoge& dialoge);

// The cell text as a number in the locale's notation: only `trenner` counts
// as decimal separator, so "12.5" is no number where the separator is ",".
std::optional<double> Zelltext_als_Zahl(const std::string& text, char trenner);

struct Textbereich {
    int ab_Zeile = 1;
    int ab_Spalte = 0;
};

// One line per row from `bereich.ab_Zeile`, the cells from `bereich.ab_Spalte`
// joined by `trenner`, CR LF. With `nur_vollstaendige` a row with an empty
// (after trimming) cell is left out. No rows in the range: no file.
bool Tabelle_Text_schreiben(const Tabelle& tabelle, const std::filesystem::path& datei,
                            char trenner, Dialoge& dialoge, Textbereich bereich = {},
                            bool nur_vollstaendige = false);

// Line k fills row `ab_Zeile` + k - 1 from `ab_Spalte` on: each cell up to the
// second-to-last takes the text up to the next separator, the last cell the
// rest of the line. With `spaltenweise` line k fills column `ab_Spalte` + k - 1
// from row `ab_Zeile` down, one field per cell. The table grows to what the
// file holds. Only a table of at least 2 x 2 cells and an existing file are read.
bool Tabelle_Text_lesen(Tabelle& tabelle, const std::filesystem::path& datei, char trenner,
                        Dialoge& dialoge, Textbereich bereich = {}, bool spaltenweise = false);

} // namespace tavona::austausch
