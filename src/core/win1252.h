#pragma once
// Files and the wire carry Windows-1252; text inside the program is UTF-8.
// These two functions are the only place where the two meet.

#include <string>
#include <string_view>

namespace tavona {

// Every byte 0x00..0xFF has a code point; the five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// number, as Windows itself does, so every byte string survives a round trip.
std::string win1252_nach_utf8(std::string_view bytes);

// Code points without a Windows-1252 byte become "?"; invalid UTF-8 sequences
// are taken byte by byte as Windows-1252 (a file that was never converted).
std::string utf8_nach_win1252(std::string_view utf8);

// The single steps of the two conversions, for readers of mixed formats.
char32_t zeichen_von_byte(unsigned char b);
// -1 when Windows-1252 has no byte for the code point.
int byte_von_zeichen(char32_t c);
void utf8_anhaengen(std::string& out, char32_t c);
// Decodes one UTF-8 sequence at `pos`; its length, or 0 when invalid.
std::size_t utf8_dekodieren(std::string_view s, std::size_t pos, char32_t& c);

} // namespace tavona
