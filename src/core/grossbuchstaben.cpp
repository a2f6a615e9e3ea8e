/*
 * Upper-cases Windows-1252 text one byte at a time through a fixed per-byte mapping, so the output
 * always has the input's length and bytes without a mapping pass through unchanged.
 */
#include "core/grossbuchstaben.h"

namespace tavona {
namespace {

unsigned char gross(unsigned char b) {
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return b - 0x20;
    switch (b) {
    case 0x9A: // š
        return 0x8A;
    case 0x9C: // œ
        return 0x8C;
    case 0x9E: // ž
        return 0x8E;
    case 0xFF: // ÿ
        return 0x9F;
    default:
        return b;
    }
}

} // namespace

std::string Grossbuchstaben_1252(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        c = char(gross(static_cast<unsigned char>(c)));
    return out;
}

} // namespace tavona
