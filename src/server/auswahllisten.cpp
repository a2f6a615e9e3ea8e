#include "server/auswahllisten.h"

#include "core/win1252.h"
#include "server/namen.h"

namespace tavona::server {
namespace {

struct Endung {
    const char* endung;
    const char* liste;
};
constexpr Endung kEndungen[] = {{".CXP", "CxP.TXT"}, {".CXG", "CxG.TXT"}};

bool enthaelt_zeile(std::string_view liste, const std::string& gesucht) {
    std::size_t anfang = 0;
    while (anfang < liste.size()) {
        std::size_t ende = liste.find('\n', anfang);
        if (ende == std::string_view::npos)
            ende = liste.size();
        std::string_view zeile = liste.substr(anfang, ende - anfang);
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);
        if (Grossschreibung(win1252_nach_utf8(zeile)) == gesucht)
            return true;
        anfang = ende + 1;
    }
    return false;
}

} // namespace

std::optional<Listeneintrag> Auswahlliste_fuer(std::string_view dateiname) {
    for (const auto& e : kEndungen) {
        const std::string_view endung = e.endung;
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
    if (!neu.empty() && !neu.ends_with('\n'))
        neu += "\r\n";
    return neu + utf8_nach_win1252(vorlage) + "\r\n";
}

} // namespace tavona::server
