/*
 * Reads and writes the length-prefixed short strings of the packed records.
 */
#include "core/bytes.h"

#include <algorithm>

namespace tavona {

std::string lese_kurzstring(const char* p, std::size_t kapazitaet) {
    const std::size_t laenge = std::min<std::size_t>(static_cast<unsigned char>(p[0]), kapazitaet);
    return std::string(p + 1, laenge);
}

void schreibe_kurzstring(char* p, std::size_t kapazitaet, std::string_view bytes) {
    // Clipped to the capacity and to 255, the most one byte holds. The whole capacity is zeroed,
    // so "ab" in capacity 4 gives 2, 'a', 'b', 0, 0.
    const std::size_t laenge = std::min({bytes.size(), kapazitaet, std::size_t(255)});
    p[0] = char(laenge);
    std::memset(p + 1, 0, kapazitaet);
    std::memcpy(p + 1, bytes.data(), laenge);
}

} // namespace tavona
