#pragma once
// The grid of the annual report ("Jahresbericht tabellarisch"): the texts of
// the drawn pages with every annual column side by side, column 0 the row
// labels, and its spreadsheet files "JAHRESBERICHT_" + year + ".XLS" and the
// workbook (.xlsx) beside it.

#include "exchange/tabelle.h"
#include "year/jahresblatt.h"

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::jahr {

// Rows of the grid before the footnotes and the effluent block move down.
inline constexpr int kFussnotenzeile = 21;

// (entries + 7) columns; a report without months holds only its head.
austausch::Tabelle Jahrestabelle(const Jahresblatt& blatt);

// "JAHRESBERICHT_2024.XLS".
std::string Jahrestabelle_Dateiname(int jahr);
// The same name with ".xlsx".
std::filesystem::path Xlsx_neben(const std::filesystem::path& xls);

// "Tabelle als Excel-Datei speichern": the .xls file `datei` and the .xlsx
// workbook beside it. Success and failure are told by `dialoge`.
bool Jahrestabelle_speichern(const austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                             char trenner, Dialoge& dialoge);

} // namespace tavona::jahr
