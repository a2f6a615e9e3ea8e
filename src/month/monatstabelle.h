#pragma once
// The table report of a year: the internal variables of every month side by
// side, 14 columns by 101 rows. Row 0 holds the month names over columns
// 2..13 (column = month + 1); rows 1..100 the variables in display order with
// name (column 0) and unit (column 1). The user keeps it as
// "Monatstabelle_" + year + ".TXT", TAB-separated.

#include "exchange/tabelle.h"
#include "month/variablenliste.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::monat {

inline constexpr int kTabellenspalten = 14;
inline constexpr int kTabellenzeilen = kInterneVariablen + 1;

// Empty but for the month names.
austausch::Tabelle Monatstabelle_anlegen();

// Every variable with a name goes into its display row: name, unit with "["
// and "]" as blanks, and its value with its decimals in the month's column.
void Monatstabelle_eintragen(austausch::Tabelle& tabelle, const Variablenliste& liste,
                             const InterneVariablen& werte, int monat, char trenner);

// The month's text summary: name + " : " + value + unit per named variable.
std::vector<std::string> Monatstext_Zeilen(const Variablenliste& liste,
                                           const InterneVariablen& werte, char trenner);

std::string Monatstabelle_Dateiname(int jahr);
// The whole table from row 0 and column 0; failures are told by the helpers.
bool Monatstabelle_speichern(const austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                             Dialoge& dialoge);
bool Monatstabelle_lesen(austausch::Tabelle& tabelle, const std::filesystem::path& datei,
                         Dialoge& dialoge);

// The text summary as a rich-text document, one paragraph per line
// in Windows-1252.
std::string Zeilen_als_RTF(const std::vector<std::string>& zeilen);

} // namespace tavona::monat
