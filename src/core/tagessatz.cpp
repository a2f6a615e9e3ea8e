/*
 * Holds one day record as 253 doubles, converts it to and from its 2024-byte little-endian wire
 * form, and reads its date and lock mark. Slot numbers are 1-based and are range-checked on every
 * access.
 */
#include "core/tagessatz.h"

#include "core/bytes.h"

#include <cmath>

namespace tavona {

Tagessatz::Tagessatz() {
    werte_.fill(kFehlwert);
    // The date slots start at 0 rather than at the missing mark, so a default record has the date
    // 0.0.0.
    werte_[kSlotTag - 1] = werte_[kSlotMonat - 1] = werte_[kSlotJahr - 1] = 0.0;
}

Tagessatz Tagessatz::leer(const Datum& datum) {
    Tagessatz satz;
    satz.setze(kSlotTag, datum.tag);
    satz.setze(kSlotMonat, datum.monat);
    satz.setze(kSlotJahr, datum.jahr);
    return satz;
}

std::optional<Tagessatz> Tagessatz::lesen(std::string_view bytes) {
    if (bytes.size() != kTagessatzBytes)
        return std::nullopt;
    Tagessatz satz;
    for (int i = 0; i < kSlotzahl; ++i)
        satz.werte_[i] = lese_le<double>(bytes.data() + 8 * i);
    return satz;
}

std::string Tagessatz::schreiben() const {
    std::string bytes(kTagessatzBytes, '\0');
    for (int i = 0; i < kSlotzahl; ++i)
        schreibe_le<double>(bytes.data() + 8 * i, werte_[i]);
    return bytes;
}

double Tagessatz::wert(int slot) const {
    return slot >= 1 && slot <= kSlotzahl ? werte_[slot - 1] : kFehlwert;
}

void Tagessatz::setze(int slot, double wert) {
    if (slot >= 1 && slot <= kSlotzahl)
        werte_[slot - 1] = wert;
}

bool Tagessatz::gesperrt() const {
    // Truncation also counts 999999.4 as locked; the missing mark -999 never does.
    return std::trunc(wert(kSlotSperre)) == kGesperrt;
}

Datum Tagessatz::datum() const {
    auto ganz = [](double v) {
        // Non-finite or very large values become 0, so the conversion to int cannot overflow.
        return std::isfinite(v) && std::fabs(v) < 1e9 ? int(std::trunc(v)) : 0;
    };
    return {ganz(wert(kSlotJahr)), ganz(wert(kSlotMonat)), ganz(wert(kSlotTag))};
}

} // namespace tavona
