/*
 * Converts the two selection-template formats between raw bytes and their structs; reading rejects
 * input of the wrong size.
 */
#include "catalogue/auswahldateien.h"

#include "catalogue/satzfolge.h"

#include <algorithm>
#include <vector>

namespace tavona::katalog {

std::optional<Berichtsauswahl> Berichtsauswahl::lesen(std::string_view bytes) {
    if (bytes.size() != kBytes)
        return std::nullopt;
    Berichtsauswahl a;
    for (std::size_t i = 0; i < kBytes; ++i)
        a.gewaehlt[i] = bytes[i] == 1;
    return a;
}

std::string Berichtsauswahl::schreiben() const {
    std::string bytes(kBytes, '\0');
    for (std::size_t i = 0; i < kBytes; ++i)
        bytes[i] = gewaehlt[i] ? 1 : 0;
    return bytes;
}

std::optional<Grafikauswahl> Grafikauswahl::lesen(std::string_view bytes) {
    // The bytes are split into Grafikeinstellung records, and any count other than 253 rejects the
    // file.
    const auto saetze = Saetze_lesen<Grafikeinstellung>(bytes);
    if (!saetze || saetze->size() != kIndexzahl)
        return std::nullopt;
    Grafikauswahl a;
    std::copy(saetze->begin(), saetze->end(), a.einstellungen.begin());
    return a;
}

std::string Grafikauswahl::schreiben() const {
    return Saetze_schreiben(std::vector(einstellungen.begin(), einstellungen.end()));
}

} // namespace tavona::katalog
