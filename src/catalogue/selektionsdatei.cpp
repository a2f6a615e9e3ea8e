/*
 * Reads and writes the plant's selection list file, converting each line between Windows-1252 on
 * disk and UTF-8 in memory.
 */
#include "catalogue/selektionsdatei.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"

namespace tavona::katalog {

// The plant code is inserted unchanged, so "07" gives "SELEKTION07.TVW".
std::string Selektionsdatei::Dateiname(const std::string& anlagenkennung) {
    return "SELEKTION" + anlagenkennung + ".TVW";
}

Selektionsdatei Selektionsdatei::lesen(std::string_view bytes) {
    Selektionsdatei datei;
    for (const auto& zeile : Zeilen_trennen(bytes))
        datei.Zeilen.push_back(win1252_nach_utf8(zeile));
    return datei;
}

std::string Selektionsdatei::schreiben() const {
    std::vector<std::string> zeilen;
    for (const auto& zeile : Zeilen)
        zeilen.push_back(utf8_nach_win1252(zeile));
    return Zeilen_verbinden(zeilen);
}

} // namespace tavona::katalog
