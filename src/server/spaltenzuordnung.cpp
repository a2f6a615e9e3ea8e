/*
 * Reads a column-mapping text into a map from name keys to parameter indices and answers lookups
 * through the same key function. `lesen` decodes the bytes to UTF-8, walks them line by line and
 * stores each name under `Namensschluessel`; `index` applies `Namensschluessel` to the asked
 * header, so a header matches however it is padded.
 */
#include "server/spaltenzuordnung.h"

#include "core/zahlen.h"
#include "server/importdatei_csv.h"
#include "server/importtabelle.h"
#include "server/namen.h"

#include <sstream>

namespace tavona::server {

// Only spaces and tabs are trimmed; a line of nothing but blanks gives the empty key, which
// `lesen` skips like a blank line.
std::string Namensschluessel(std::string_view name) {
    const auto anfang = name.find_first_not_of(" \t");
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = name.find_last_not_of(" \t");
    return Grossschreibung(name.substr(anfang, ende - anfang + 1));
}

Spaltenzuordnung Spaltenzuordnung::lesen(std::string_view bytes) {
    Spaltenzuordnung z;
    std::istringstream text(Text_als_utf8(bytes));
    std::string zeile;
    for (int nr = 1; std::getline(text, zeile); ++nr) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        const std::string schluessel = Namensschluessel(zeile);
        // The '#' test runs on the trimmed line, so indented comment lines are skipped too.
        if (schluessel.empty() || schluessel.starts_with('#'))
            continue;
        // The name may hold "=" itself; the index follows the last one.
        const auto gleich = zeile.rfind('=');
        // A line without '=' gives an empty view, so the conversion fails and the line is
        // reported; "Kessel=12" gives the index 12 under the key of "Kessel".
        const auto index = Ganzzahl_umwandeln(gleich == std::string::npos
                                                  ? std::string_view()
                                                  : std::string_view(zeile).substr(gleich + 1));
        const std::string name = Namensschluessel(std::string_view(zeile).substr(0, gleich));
        if (!index || *index < 1 || *index > 253 || name.empty())
            throw Importfehler("Zuordnung, Zeile " + std::to_string(nr) +
                               ": erwartet \"Spaltenname=Index\", gelesen \"" + zeile + "\".");
        // A name given twice keeps the index from its later line.
        z.indizes_[name] = int(*index);
    }
    return z;
}

std::optional<int> Spaltenzuordnung::index(std::string_view spaltenname) const {
    const auto it = indizes_.find(Namensschluessel(spaltenname));
    if (it == indizes_.end())
        return std::nullopt;
    return it->second;
}

} // namespace tavona::server
