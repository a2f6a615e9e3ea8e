#pragma once
// The editable list of internal variables as a table: rows 1..100 with the
// columns "Interner Name", "Einheit", "Index", "NK", saved as the
// server-wide internal-variable file (TAB-separated, from row 1).

#include "exchange/tabelle.h"

namespace tavona::ekvo {

inline constexpr int kSpalteIndex = 2;
inline constexpr int kSpalteNK = 3;

// An empty table with its heading.
austausch::Tabelle Variablentabelle_leer();

// Checks and normalises the rows as loading does: an index that is no whole
// number from 1 to 100 shows 0, a good row shows its decimals (default 1).
// With `initialisieren` a row with an empty or 0 index first gets its row
// number and NK 1. True when every index lies in 1..100.
bool Variablentabelle_pruefen(austausch::Tabelle& t, bool initialisieren);

} // namespace tavona::ekvo
