#pragma once
// The figures a month puts into the self-monitoring table: the internal
// variables computed from the stored month result, written through the
// bindings into the month's column.

#include "ekvo/eigenueberwachung_bindung.h"
#include "month/interne_variablen.h"

#include <filesystem>
#include <optional>

namespace tavona {
class Dialoge;
}
namespace tavona::austausch {
class Tabelle;
}
namespace tavona::katalog {
class Indexrollen;
}
namespace tavona::monat {
struct Monatsergebnis;
}

namespace tavona::ekvo {

// Variables 1..38, 39..79 and 92 from the record (the loads from its
// statistics, the substance groups from the configured roles); every other
// variable keeps its value in `vorher`.
monat::InterneVariablen Berichtsvariablen(const monat::Monatsergebnis& satz,
                                          const katalog::Indexrollen& rollen, double ausbaugroesse,
                                          const monat::InterneVariablen& vorher);

// Column of month m (1..12) in the yearly table.
inline int Monatsspalte(int monat) {
    return monat - 1;
}

// Writes each bound variable's value (its decimals, the locale separator)
// into the month's column, row by row. A row whose cell is filled stops the
// filling with a message unless `ueberschreiben`; rows above it stay filled.
// False when it stopped.
bool Berichtswerte_eintragen(austausch::Tabelle& tabelle, int monat, const Bindungen& b,
                             const monat::InterneVariablen& werte, bool ueberschreiben,
                             char trenner, Dialoge& dialoge);

// The separator of a table file by its extension: ".TXT" TAB, ".CSV" ";",
// any other asks for the character's code (nothing when cancelled or no
// code of one byte).
std::optional<char> Trennzeichen_fuer(const std::filesystem::path& datei, Dialoge& dialoge);

} // namespace tavona::ekvo
