/*
 * Converts a Grafikeinstellung to and from its 28-byte record using lese_le and schreibe_le. The
 * record holds a 32-bit Anzeige followed by three doubles.
 */
#include "catalogue/grafikeinstellung.h"

#include "core/bytes.h"

namespace tavona::katalog {
namespace {

// Byte offsets: the int32 takes bytes 0..3 and each double takes 8 bytes. So Unten sits at 4, Oben
// at 12 and Schritt at 20, ending at 28, which is kBytes. Unten comes before Oben in the record.
constexpr std::size_t kAnzeige = 0, kUnten = 4, kOben = 12, kSchritt = 20;

} // namespace

std::optional<Grafikeinstellung> Grafikeinstellung::lesen(std::string_view bytes) {
    // A record of any other length is refused as a whole, never read in part.
    if (bytes.size() != kBytes)
        return std::nullopt;
    const char* p = bytes.data();
    return Grafikeinstellung{lese_le<std::int32_t>(p + kAnzeige), lese_le<double>(p + kUnten),
                             lese_le<double>(p + kOben), lese_le<double>(p + kSchritt)};
}

std::string Grafikeinstellung::schreiben() const {
    std::string bytes(kBytes, '\0');
    char* p = bytes.data();
    schreibe_le(p + kAnzeige, Anzeige);
    schreibe_le(p + kUnten, Unten);
    schreibe_le(p + kOben, Oben);
    schreibe_le(p + kSchritt, Schritt);
    return bytes;
}

} // namespace tavona::katalog
