/*
 * Measures, truncates and pads UTF-8 text by code points, counting every byte that is not a
 * continuation byte (10xxxxxx) as a character start.
 */
#include "catalogue/textbreite.h"

#include <algorithm>

namespace tavona::katalog {
namespace {

bool ist_Folgebyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t Zeichenzahl(std::string_view utf8) {
    return std::size_t(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return !ist_Folgebyte(c); }));
}

std::string Zeichen_kuerzen(std::string_view utf8, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!ist_Folgebyte(utf8[i]) && zeichen++ == n)
            return std::string(utf8.substr(0, i));
    return std::string(utf8);
}

std::string Zeichen_auffuellen(std::string_view utf8, std::size_t n) {
    std::string text(utf8);
    const std::size_t zeichen = Zeichenzahl(utf8);
    if (zeichen < n)
        text.append(n - zeichen, ' ');
    return text;
}

} // namespace tavona::katalog
