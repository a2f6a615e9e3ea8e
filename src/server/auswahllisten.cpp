/*
 * Maintains the template selection lists as raw Windows-1252 text. A file's extension picks its
 * list. Adding and removing compare each line's name case-insensitively after conversion to UTF-8.
 * Lines that are kept are copied byte for byte, with their original line breaks.
 */
#include "server/auswahllisten.h"

#include "core/win1252.h"
#include "server/namen.h"

namespace tavona::server {
namespace {

struct Endung {
    const char* endung;
    const char* liste;
};
// The extensions are written in upper case because the file name's tail is upper-cased before it
// is compared.
constexpr Endung kEndungen[] = {{".CXP", "CxP.TXT"}, {".CXG", "CxG.TXT"}};

// Calls `je_zeile(name, zeile)` for every line: its template name in upper
// case and the line with its line break.
template <typename F> void zeilen(std::string_view liste, F je_zeile) {
    std::size_t anfang = 0;
    while (anfang < liste.size()) {
        std::size_t ende = liste.find('\n', anfang);
        // The end includes the '\n', so `ganz` keeps its line break. A last line without one runs
        // to the end of the list.
        ende = ende == std::string_view::npos ? liste.size() : ende + 1;
        const std::string_view ganz = liste.substr(anfang, ende - anfang);
        std::string_view name = ganz;
        // CR and LF are stripped from the name only, so "Bericht\r\n" is compared as the
        // upper-cased "Bericht".
        while (name.ends_with('\n') || name.ends_with('\r'))
            name.remove_suffix(1);
        je_zeile(Grossschreibung(win1252_nach_utf8(name)), ganz);
        anfang = ende;
    }
}

bool enthaelt_zeile(std::string_view liste, const std::string& gesucht) {
    bool gefunden = false;
    zeilen(liste, [&](const std::string& name, std::string_view) { gefunden |= name == gesucht; });
    return gefunden;
}

} // namespace

std::optional<Listeneintrag> Auswahlliste_fuer(std::string_view dateiname) {
    for (const auto& e : kEndungen) {
        const std::string_view endung = e.endung;
        // A name that is only the extension, such as ".CXP", has no template name and matches
        // nothing.
        if (dateiname.size() <= endung.size())
            continue;
        const std::size_t basis = dateiname.size() - endung.size();
        if (Grossschreibung(dateiname.substr(basis)) == endung)
            return Listeneintrag{e.liste, std::string(dateiname.substr(0, basis))};
    }
    return std::nullopt;
}

std::string Auswahlliste_ergaenzen(std::string_view liste, std::string_view vorlage) {
    std::string neu(liste);
    if (enthaelt_zeile(liste, Grossschreibung(vorlage)))
        return neu;
    // If the last line has no break, CR LF is added first so that the new name does not join that
    // line.
    if (!neu.empty() && !neu.ends_with('\n'))
        neu += "\r\n";
    return neu + utf8_nach_win1252(vorlage) + "\r\n";
}

std::string Auswahlliste_kuerzen(std::string_view liste, std::string_view vorlage) {
    const std::string gesucht = Grossschreibung(vorlage);
    std::string neu;
    zeilen(liste, [&](const std::string& name, std::string_view zeile) {
        // A matching line is dropped together with its break. An empty list gives an empty string.
        if (name != gesucht)
            neu += zeile;
    });
    return neu;
}

} // namespace tavona::server
