/*
 * Converts between Windows-1252 bytes and UTF-8. Each byte maps to a code point through the table
 * and is written out as UTF-8; the way back decodes each UTF-8 sequence, searches the table in
 * reverse and keeps the bytes of invalid sequences unchanged.
 */
#include "core/win1252.h"

#include <array>
#include <cstdint>

namespace tavona {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the byte range is Latin-1.
constexpr std::array<char32_t, 32> kBlock80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t zeichen_von_byte(unsigned char b) {
    // Bytes outside 0x80..0x9F are their own code point, e.g. 0xE9 gives U+00E9.
    return (b >= 0x80 && b <= 0x9F) ? kBlock80[b - 0x80] : char32_t(b);
}

void utf8_anhaengen(std::string& out, char32_t c) {
    // The length follows the code point's range: U+00E9 takes the two-byte branch, giving 0xC3
    // (0xC0 | 0xE9 >> 6) and 0xA9 (0x80 | 0x29).
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

int byte_von_zeichen(char32_t c) {
    // Only 0x80..0x9F and code points above 0xFF need the search over the 32 entries.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (std::size_t i = 0; i < kBlock80.size(); ++i)
        if (kBlock80[i] == c)
            return int(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at pos; returns its length, or 0 when invalid.
std::size_t utf8_dekodieren(std::string_view s, std::size_t pos, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    // A continuation byte 0x80..0xBF as lead gives length 0, as does 0xF8 and above.
    std::size_t laenge = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (laenge == 0 || b0 >= 0xF8 || pos + laenge > s.size())
        return 0;
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    c = b0 & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms are refused: C0 80 decodes to 0, below the two-byte minimum 0x80.
    return c >= kMinimum[laenge] ? laenge : 0;
}

std::string win1252_nach_utf8(std::string_view bytes) {
    std::string out;
    // An eighth more for bytes from 0x80 upward, which grow to two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes)
        utf8_anhaengen(out, zeichen_von_byte(static_cast<unsigned char>(ch)));
    return out;
}

std::string utf8_nach_win1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[pos]);
        if (b0 < 0x80) {
            out += char(b0);
            ++pos;
            continue;
        }
        char32_t c = 0;
        const std::size_t laenge = utf8_dekodieren(utf8, pos, c);
        if (laenge == 0) {
            // The raw byte passes on, so Windows-1252 text inside a UTF-8 stream stays as it was.
            out += char(b0);
            ++pos;
            continue;
        }
        const int b = byte_von_zeichen(c);
        // A code point with no Windows-1252 byte still consumes its whole sequence.
        out += b < 0 ? '?' : char(b);
        pos += laenge;
    }
    return out;
}

} // namespace tavona
