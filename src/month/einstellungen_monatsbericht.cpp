/*
 * Reads and writes the monthly report options in LIMITS.INI. Reading and writing use the same key
 * builders (`li::CB`, `li::RGM`, `li::RG14`, `li::Textzusatz`), so a written set reads back field
 * for field. Check box i always pairs with key number `kBerichtsoptionen[i]`, and choices are item
 * numbers limited to their item count.
 */
#include "month/einstellungen_monatsbericht.h"

#include "core/limits_ini.h"

#include <algorithm>
#include <stdexcept>

namespace tavona::monat {
namespace {

namespace li = limits_ini;

// A choice outside its items shows `vorgabe`.
int Auswahl(const IniDatei& ini, const GanzSchluessel& k, int vorgabe, int items) {
    // Read as long long and narrowed only after the range check, so a huge stored number cannot
    // wrap into a valid item.
    const long long wert = ini.lese_ganzzahl(k.sektion, k.name, vorgabe);
    // A value outside 0..items-1 shows the default: with 3 items, a stored 5 or -1 gives
    // `vorgabe`.
    return wert >= 0 && wert < items ? int(wert) : vorgabe;
}

} // namespace

int RG14_lesen(const IniDatei& limits) {
    return Auswahl(limits, li::RG14, int(li::RG14.vorgabe), 3);
}

bool& Monatsberichtoptionen::Option(int n) {
    // The key number is mapped to its array position by search: n = 61 gives position 6 and n = 7
    // gives 7. An unlisted number such as 10 or 14 throws.
    const auto* stelle = std::find(kBerichtsoptionen.begin(), kBerichtsoptionen.end(), n);
    if (stelle == kBerichtsoptionen.end())
        throw std::out_of_range("CB" + std::to_string(n));
    return CB[std::size_t(stelle - kBerichtsoptionen.begin())];
}

Monatsberichtoptionen Monatsberichtoptionen_lesen(const Einstellungsdatei& limits) {
    Monatsberichtoptionen o;
    for (std::size_t i = 0; i < kBerichtsoptionen.size(); ++i) {
        const BoolSchluessel k = li::CB(kBerichtsoptionen[i]);
        o.CB[i] = limits.lese_bool(k.sektion, k.name, k.vorgabe);
    }
    // RGM1..RGM4 each have 2 items, so only 0 or 1 survive the read.
    for (int n = 1; n <= 4; ++n) {
        const GanzSchluessel k = li::RGM(n);
        o.RGM[std::size_t(n - 1)] = Auswahl(limits, k, int(k.vorgabe), 2);
    }
    o.RG14 = RG14_lesen(limits);
    for (int n = 1; n <= 3; ++n) {
        const TextSchluessel k = li::Textzusatz(n);
        o.Textzusatz[std::size_t(n - 1)] = limits.lese_text(k.sektion, k.name, k.vorgabe);
    }
    return o;
}

// Nothing is range-checked here; the values are written exactly as the struct holds them.
void Monatsberichtoptionen_schreiben(const Monatsberichtoptionen& o, Einstellungsdatei& limits) {
    for (std::size_t i = 0; i < kBerichtsoptionen.size(); ++i)
        limits.schreibe(li::CB(kBerichtsoptionen[i]), o.CB[i]);
    for (int n = 1; n <= 4; ++n)
        limits.schreibe(li::RGM(n), o.RGM[std::size_t(n - 1)]);
    limits.schreibe(li::RG14, o.RG14);
    for (int n = 1; n <= 3; ++n)
        limits.schreibe(li::Textzusatz(n), o.Textzusatz[std::size_t(n - 1)]);
}

} // namespace tavona::monat
