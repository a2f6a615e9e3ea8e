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

} // namespace tavona
