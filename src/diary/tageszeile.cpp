/*
 * Builds the text of one day-view row. The value becomes either the alias text or a number cut to
 * the parameter's significant digits and formatted with its decimals. Name, value, unit and the
 * previous day's number are then padded into fixed columns.
 */
#include "diary/tageszeile.h"

#include "catalogue/textalias.h"
#include "catalogue/textbreite.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cmath>

namespace tavona::tagebuch {
namespace {

constexpr std::size_t kNamensspalte = 43;
constexpr std::size_t kWertspalte = 14;

// Fixed-point with the parameter's decimals, first cut to its significant
// digits; a number with more whole digits than those turns to exponent form
// rather than showing digits it does not have.
std::string Zahl_als_Text(double wert, const katalog::Parameterdaten& p, char trenner) {
    // The missing value gives an empty text, which Tageszeile turns into blanks in the value
    // column and into "()" for the previous day.
    if (ist_Fehlwert(wert))
        return {};
    const int dezimalen = std::clamp(p.Dezimalen, 0, katalog::kMaxStellen);
    const int stellen =
        p.Stellen >= 1 ? std::min(p.Stellen, katalog::kMaxStellen) : katalog::kMaxStellen;
    // Zero and non-finite values skip the digit count, because log10 would give minus infinity or
    // NaN there.
    if (wert == 0 || !std::isfinite(wert))
        return Zahl_formatieren(wert, dezimalen, trenner);
    const int ganze = int(std::floor(std::log10(std::fabs(wert)))) + 1;
    // Example: 12345.678 with 3 significant digits and 2 decimals gives ganze 5, so 1.2345678 is
    // formatted with 2 decimals and followed by "E+04".
    if (ganze > stellen) {
        std::string text = Zahl_formatieren(wert / std::pow(10.0, ganze - 1), stellen - 1, trenner);
        return text + "E+" + (ganze - 1 < 10 ? "0" : "") + std::to_string(ganze - 1);
    }
    if (stellen - ganze > 15) // far below the decimals shown: nothing to cut
        return Zahl_formatieren(wert, dezimalen, trenner);
    // Example: 0.012345 with 3 significant digits gives ganze -1 and stufe 10^4. So 123.45 rounds
    // to 123, and 0.0123 is formatted with the parameter's decimals.
    const double stufe = std::pow(10.0, stellen - ganze);
    return Zahl_formatieren(std::round(wert * stufe) / stufe, dezimalen, trenner);
}

// A text as wide as the column or wider comes back whole, so a long value pushes the rest of the
// row to the right.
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
