/*
 * Builds the parts of an export request from the catalogue: the selected indices, their columns
 * with trimmed names and decimals, and a file name stamped with the time.
 */
#include "exchange/exportauftrag.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"

#include <cstdio>

namespace tavona::austausch {
namespace {

constexpr int kLetzterParameter = 249;

std::string ohne_Fuellung(std::string text) {
    // Empty or all blanks gives npos, and npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::vector<int> Exportindizes(const katalog::Katalog& katalog) {
    std::vector<int> indizes;
    for (int i = 1; i <= kLetzterParameter; ++i)
        if (katalog.enthaelt(i) && katalog.parameter(i).Grafik.ausgewaehlt())
            indizes.push_back(i);
    return indizes;
}

std::vector<Exportspalte> Exportspalten(const katalog::Katalog& katalog,
                                        const std::vector<int>& indizes) {
    std::vector<Exportspalte> spalten;
    for (int i : indizes) {
        // Indices above 249 are never looked up; a null entry drops the index.
        const auto* eintrag = i <= kLetzterParameter ? katalog.eintrag_von(i) : nullptr;
        if (eintrag)
            spalten.push_back({i, ohne_Fuellung(eintrag->Name), katalog.parameter(i).Dezimalen});
    }
    return spalten;
}

std::filesystem::path Exportdateiname(const std::filesystem::path& verzeichnis, double jetzt,
                                      Exportformat format) {
    const Datum d = Datum_dekodieren(jetzt);
    const Uhrzeit u = Uhrzeit_dekodieren(jetzt);
    char stempel[32];
    // Six two-digit fields, the year taken mod 100, e.g. hour 9 gives "09".
    std::snprintf(stempel, sizeof stempel, "%02d%02d%02d%02d%02d%02d", d.jahr % 100, d.monat, d.tag,
                  u.stunde, u.minute, u.sekunde);
    // Xlsx, and any other value, get ".XLSX".
    const char* endung = format == Exportformat::Text    ? ".CSV"
                         : format == Exportformat::Excel ? ".XLS"
                                                         : ".XLSX";
    return verzeichnis / ("TVW_EXP_" + std::string(stempel) + endung);
}

} // namespace tavona::austausch
