/*
 * Splits LIMITS.INI alias lists on "|" and picks the text a value shows.
 */
#include "catalogue/textalias.h"

#include "core/ini_datei.h"
#include "core/limits_ini.h"

#include <algorithm>
#include <cmath>

namespace tavona::katalog {

std::vector<std::string> Alias_texte(std::string_view liste) {
    std::vector<std::string> texte;
    if (liste.empty())
        return texte;
    // Empty pieces are kept: "a||b" gives three texts, and a trailing "|" adds an empty last one.
    for (;;) {
        const auto trenner = liste.find('|');
        texte.emplace_back(liste.substr(0, trenner));
        if (trenner == std::string_view::npos)
            return texte;
        liste.remove_prefix(trenner + 1);
    }
}

std::vector<std::string> Alias_lesen(const IniDatei& limits, int index) {
    const TextSchluessel k = limits_ini::Alias(index);
    return Alias_texte(limits.lese_text(k.sektion, k.name, k.vorgabe));
}

std::string Alias_text(const std::vector<std::string>& texte, double wert) {
    const double ganz = std::trunc(wert);
    // The negated comparison also rejects NaN, which fails every comparison.
    if (texte.empty() || !(ganz >= 0.0))
        return std::string();
    // With three texts and value 7.9: trunc gives 7, min(7, 2) gives 2, so the third text is
    // shown.
    const double letzter = double(texte.size() - 1);
    return texte[std::size_t(std::min(ganz, letzter))];
}

} // namespace tavona::katalog
