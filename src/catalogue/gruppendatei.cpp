/*
 * Parses and writes XGRUP.TVW. On reading, each non-empty line is cut to 40 bytes, converted from
 * Windows-1252 to UTF-8 and split at its first comma. On writing, the text is converted back and
 * the lines are joined with CR LF.
 */
#include "catalogue/gruppendatei.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"
#include "core/zahlen.h"

namespace tavona::katalog {
namespace {

Gruppenzeile zerlegen(std::string_view zeile) {
    Gruppenzeile g;
    g.Text = win1252_nach_utf8(zeile);
    // The comma is searched in the raw bytes. A line without a comma keeps only its Text, with no
    // number and no name.
    const auto komma = zeile.find(',');
    if (komma == std::string_view::npos)
        return g;
    g.Nummer = Ganzzahl_umwandeln(zeile.substr(0, komma));
    g.Name = win1252_nach_utf8(zeile.substr(komma + 1));
    return g;
}

} // namespace

Gruppendatei Gruppendatei::lesen(std::string_view bytes) {
    Gruppendatei datei;
    for (const auto& zeile : Zeilen_trennen(bytes))
        if (!zeile.empty())
            datei.Zeilen.push_back(zerlegen(std::string_view(zeile).substr(0, kZeilenlaenge)));
    return datei;
}

std::string Gruppendatei::schreiben() const {
    std::vector<std::string> zeilen;
    for (const auto& g : Zeilen)
        zeilen.push_back(
            utf8_nach_win1252(g.Nummer ? std::to_string(*g.Nummer) + "," + g.Name : g.Text));
    return Zeilen_verbinden(zeilen);
}

} // namespace tavona::katalog
