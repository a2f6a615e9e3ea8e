/*
 * Turns the name-list file into `Namen` and back. `Zeilen_trennen` splits the bytes into lines,
 * and each non-empty line is converted from Windows-1252 to UTF-8. Writing converts each name back
 * to Windows-1252 and joins them with `Zeilen_verbinden`.
 */
#include "catalogue/vorlagenliste.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"

namespace tavona::katalog {

Vorlagenliste Vorlagenliste::lesen(std::string_view bytes) {
    Vorlagenliste liste;
    for (const auto& zeile : Zeilen_trennen(bytes))
        if (!zeile.empty())
            liste.Namen.push_back(win1252_nach_utf8(zeile));
    return liste;
}

std::string Vorlagenliste::schreiben() const {
    std::vector<std::string> zeilen;
    for (const auto& name : Namen)
        zeilen.push_back(utf8_nach_win1252(name));
    return Zeilen_verbinden(zeilen);
}

} // namespace tavona::katalog
