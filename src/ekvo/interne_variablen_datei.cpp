/*
 * Builds and checks the editable table of internal variables. Variablentabelle_leer makes a table
 * with one heading row plus one row per internal variable. Variablentabelle_pruefen rewrites the
 * Index and NK cells of the data rows in place and reports whether every index was valid.
 */
#include "ekvo/interne_variablen_datei.h"

#include "core/zahlen.h"
#include "month/interne_variablen.h"

#include <algorithm>

namespace tavona::ekvo {

austausch::Tabelle Variablentabelle_leer() {
    austausch::Tabelle t(monat::kInterneVariablen + 1, 4);
    t.zelle(0, 0) = "Interner Name";
    t.zelle(0, 1) = "Einheit";
    t.zelle(0, kSpalteIndex) = "Index";
    t.zelle(0, kSpalteNK) = "NK";
    return t;
}

bool Variablentabelle_pruefen(austausch::Tabelle& t, bool initialisieren) {
    bool gut = true;
    for (int k = 1; k < t.Zeilen() && k <= monat::kInterneVariablen; ++k) {
        std::string& index = t.zelle(k, kSpalteIndex);
        std::string& nk = t.zelle(k, kSpalteNK);
        // Row 7 with an index that converts to nothing or to 0 gets index "7" and NK "1" before
        // the range check below.
        if (initialisieren && Ganzzahl_umwandeln(index).value_or(0) == 0) {
            index = std::to_string(k);
            nk = "1";
        }
        const long long i = Ganzzahl_umwandeln(index).value_or(0);
        if (i < 1 || i > monat::kInterneVariablen) {
            index = "0";
            gut = false;
            continue;
        }
        index = std::to_string(i);
        // An unreadable NK falls back to 1 and is clamped to 0..255, so "300" becomes "255" and
        // "-2" becomes "0".
        nk = std::to_string(std::clamp<long long>(Ganzzahl_umwandeln(nk).value_or(1), 0, 255));
    }
    return gut;
}

} // namespace tavona::ekvo
