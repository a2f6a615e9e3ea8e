#pragma once
// The details export of the monthly reports: the day values and statistics
// rows of every report parameter as a TAB-separated text file
// "Monatsdetails-" + year + "_" + month + ".txt" in the export folder.

#include "exchange/tabelle.h"
#include "month/monatsdetails.h"

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::monat {

// Columns of the hidden table: the drawn report's holds 100 parameters, the
// table report's 249.
inline constexpr int kExportspalten_Monatsbericht = 101;
inline constexpr int kExportspalten_Tabelle = 250;
inline constexpr int kExportzeilen = 42;

// "Monatsdetails-2024_7.txt".
std::string Monatsdetails_Dateiname(int monat, int jahr);

// `GrExport1`: column 0 the row labels, column j the list entry j (entries
// beyond the table's columns are left out). Nothing for an empty list.
std::optional<austausch::Tabelle> Monatsdetails_Tabelle(const Monatsdetails_Inhalt& inhalt,
                                                        int spalten);

// Fills the table and writes it; "Monatsexport : Fehler 1 !" for an empty
// list. With `melden` the box "Detaildaten wurden in " + file + " gespeichert."
// follows (an unattended run of all months passes false). Without `dialoge`
// nothing is shown at all.
bool Monatsdetails_exportieren(const Monatsdetails_Inhalt& inhalt, int spalten,
                               const std::filesystem::path& exportverzeichnis, Dialoge* dialoge,
                               bool melden);

} // namespace tavona::monat
