#include "diary/tageszeile.h"

#include "catalogue/textalias.h"
#include "catalogue/textbreite.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"

#include <algorithm>

namespace tavona::tagebuch {
namespace {

constexpr std::size_t kNamensspalte = 43;
constexpr std::size_t kWertspalte = 14;

std::string Zahl_als_Text(double wert, const katalog::Parameterdaten& p, char trenner) {
    if (ist_Fehlwert(wert))
        return {};
    return Zahl_formatieren(wert, std::clamp(p.Dezimalen, 0, katalog::kMaxStellen), trenner);
}

std::string rechtsbuendig(const std::string& text, std::size_t breite) {
    const std::size_t n = katalog::Zeichenzahl(text);
    return n >= breite ? text : std::string(breite - n, ' ') + text;
}

} // namespace

std::string Wert_als_Text(double wert, const katalog::Parameterdaten& p,
                          const std::vector<std::string>& alias, char trenner) {
    if (p.Alias && !alias.empty())
        return katalog::Alias_text(alias, wert);
    return Zahl_als_Text(wert, p, trenner);
}

std::string Tageszeile(const katalog::Katalogeintrag& eintrag, const katalog::Parameterdaten& p,
                       double wert, double vortag, const std::vector<std::string>& alias,
                       char trenner) {
    std::string wert_text = Wert_als_Text(wert, p, alias, trenner);
    if (wert_text.empty())
        wert_text = std::string(10, ' ');
    return katalog::Zeichen_kuerzen(eintrag.Name + "   ", kNamensspalte) +
           rechtsbuendig(wert_text, kWertspalte) + "   " + eintrag.Einheit + "   (" +
           Zahl_als_Text(vortag, p, trenner) + ")";
}

} // namespace tavona::tagebuch
