/*
 * Reads the row-text file into a map from code to text and unit, then answers lookups by code.
 * lesen loads the bytes and converts them to UTF-8, and aus_Text parses the lines. suchen and
 * gezaehlt use gelesen_ to tell a file without any non-blank line from a code that is simply
 * absent.
 */
#include "performance/leistungstexte.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"

namespace tavona::leistung {

Leistungstexte Leistungstexte::lesen(const std::filesystem::path& datei,
                                     const std::function<void(const std::string&)>& melden) {
    const auto bytes = katalog::Datei_einlesen(datei);
    // An unreadable file gives an empty object whose gelesen_ is false, so every lookup answers
    // "Datei leer !".
    if (!bytes)
        return {};
    return aus_Text(win1252_nach_utf8(*bytes), melden);
}

Leistungstexte Leistungstexte::aus_Text(const std::string& utf8,
                                        const std::function<void(const std::string&)>& melden) {
    Leistungstexte t;
    const std::vector<std::string> zeilen = katalog::Zeilen_trennen(utf8);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // The number is counted over all lines, blank ones included, so the message matches the
        // line in the file.
        const int nummer = int(i) + 1;
        const std::string& zeile = zeilen[i];
        // Lines of only spaces and TABs neither count as content nor produce a message.
        if (zeile.find_first_not_of(" \t") == std::string::npos)
            continue;
        // Set even for a faulty line, so a file holding only faulty lines answers "Falscher Code
        // !" rather than "Datei leer !".
        t.gelesen_ = true;
        const auto at = zeile.find('@');
        // One faulty line must not cost the rows after it their texts.
        if (at == std::string::npos || at == 0) {
            if (melden)
                melden(std::string(kLeistungstextdatei) + ", Zeile " + std::to_string(nummer) +
                       ": Ausdruck fehlerhaft !");
            continue;
        }
        const std::string code = zeile.substr(0, at);
        // The code is taken untrimmed, and a repeated code keeps the text of its first line.
        if (t.zeilen_.contains(code))
            continue;
        const std::string rest = zeile.substr(at + 1);
        const auto at2 = rest.find('@');
        Zeilentext z{rest.substr(0, at2)};
        // Example "d3@xxx Tage@-" gives code "d3", text "xxx Tage" and unit " ". Without a second
        // "@" the unit keeps its default " ", and any further "@" stays inside the unit.
        if (at2 != std::string::npos) {
            const std::string einheit = rest.substr(at2 + 1);
            z.einh = einheit == "-" || einheit.empty() ? " " : einheit;
        }
        t.zeilen_.emplace(code, std::move(z));
    }
    return t;
}

Zeilentext Leistungstexte::suchen(const std::string& code) const {
    if (!gelesen_)
        return {"Datei leer !"};
    const auto z = zeilen_.find(code);
    return z == zeilen_.end() ? Zeilentext{"Falscher Code !"} : z->second;
}

std::string Leistungstexte::gezaehlt(const std::string& code, long long anzahl) const {
    std::string text = suchen(code).txt;
    // Only the first "xxx" is replaced; a text without one, including both fallback texts, comes
    // back unchanged.
    if (const auto xxx = text.find("xxx"); xxx != std::string::npos)
        text.replace(xxx, 3, std::to_string(anzahl));
    return text;
}

} // namespace tavona::leistung
