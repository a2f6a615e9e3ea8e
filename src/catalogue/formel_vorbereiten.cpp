/*
 * Turns a catalogue formula text into its stored form. The text is upper-cased, and a text
 * containing "#" is refused. A formula starting with D, S or V gets the plant option read from the
 * limits file appended, unless that option is "0". The result is wrapped in "$F" and "$" and cut
 * to the length limits.
 */
#include "catalogue/formel_vorbereiten.h"

#include "core/ini_datei.h"
#include "core/limits_ini.h"

namespace tavona::katalog {
namespace {

// Only ASCII a..z change, so every other byte, including non-ASCII bytes, passes unchanged.
std::string gross(std::string_view text) {
    std::string g(text);
    for (char& c : g)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return g;
}

// "Par_" + index of the section that belongs to the formula's first letter.
std::optional<TextSchluessel> Optionsschluessel(char art, int index) {
    // Called with the first character after upper-casing, so "d" and "D" pick the same key; any
    // other first letter appends nothing.
    switch (art) {
    case 'D':
        return limits_ini::Differenzberechnung(index);
    case 'S':
        return limits_ini::Summenberechnung(index);
    case 'V':
        return limits_ini::Vergleichsberechnung(index);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> Formel_vorbereiten(std::string_view text, int index,
                                              const IniDatei& limits) {
    // A text of 0 or 1 character gives an empty string rather than nothing, so callers can tell
    // "no formula" from a refused one.
    if (text.size() <= 1)
        return std::string();
    std::string formel = gross(text);
    if (formel.find('#') != std::string::npos)
        return std::nullopt;
    if (const auto k = Optionsschluessel(formel.front(), index)) {
        const std::string option = limits.lese_text(k->sektion, k->name, k->vorgabe);
        // Example: "dx" with option "2" becomes "DX*2" and is stored as "$FDX*2$". With an option,
        // the text is cut to 50 characters before wrapping.
        if (option != "0")
            formel = (formel + "*" + option).substr(0, kMaxFormeltext);
    }
    return ("$F" + formel + "$").substr(0, kMaxFormelform);
}

} // namespace tavona::katalog
