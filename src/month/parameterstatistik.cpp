/*
 * Adds up one parameter's month statistics and packs them into a fixed 44-byte little-endian
 * record. `aufnehmen` updates the count, the sum and the extremes; `Mittel` and
 * `Ueberschreitungen` are not touched here. Writing and reading use the same offsets: 8-byte
 * doubles at 0, 10, 20 and 28, a day byte and a month byte after each extreme, and 4-byte integers
 * at 36 and 40, with no padding.
 */
#include "month/parameterstatistik.h"

#include "core/bytes.h"

#include <stdexcept>

namespace tavona::monat {

void Parameterstatistik::aufnehmen(double wert, const Tagessatz& satz) {
    // This must be taken before the increment, or the first value could not set both extremes.
    const bool erster = Anzahl == 0;
    ++Anzahl;
    // Day and month are read from the day record's slots and stored as single bytes.
    const auto tag = std::uint8_t(satz.wert(kSlotTag));
    const auto monat = std::uint8_t(satz.wert(kSlotMonat));
    if (erster || wert < Min) {
        Min = wert;
        MinTag = tag;
        MinMonat = monat;
    }
    if (erster || wert > Max) {
        Max = wert;
        MaxTag = tag;
        MaxMonat = monat;
    }
    Summe += wert;
}

void Parameterstatistik_schreiben(char* p, const Parameterstatistik& s) {
    schreibe_le(p + 0, s.Min);
    schreibe_le(p + 8, s.MinTag);
    schreibe_le(p + 9, s.MinMonat);
    schreibe_le(p + 10, s.Max);
    schreibe_le(p + 18, s.MaxTag);
    schreibe_le(p + 19, s.MaxMonat);
    schreibe_le(p + 20, s.Summe);
    schreibe_le(p + 28, s.Mittel);
    schreibe_le(p + 36, s.Anzahl);
    schreibe_le(p + 40, s.Ueberschreitungen);
}

Parameterstatistik Parameterstatistik_lesen(const char* p) {
    Parameterstatistik s;
    s.Min = lese_le<double>(p + 0);
    s.MinTag = lese_le<std::uint8_t>(p + 8);
    s.MinMonat = lese_le<std::uint8_t>(p + 9);
    s.Max = lese_le<double>(p + 10);
    s.MaxTag = lese_le<std::uint8_t>(p + 18);
    s.MaxMonat = lese_le<std::uint8_t>(p + 19);
    s.Summe = lese_le<double>(p + 20);
    s.Mittel = lese_le<double>(p + 28);
    s.Anzahl = lese_le<std::int32_t>(p + 36);
    s.Ueberschreitungen = lese_le<std::int32_t>(p + 40);
    return s;
}

std::size_t PtStatRec::Stelle(int index) {
    // Turns the 1-based index into the array position. The `at()` calls in the operators check the
    // range once more.
    if (index < 1 || index > kSlotzahl)
        throw std::out_of_range("Parameterindex " + std::to_string(index));
    return std::size_t(index - 1);
}

} // namespace tavona::monat
