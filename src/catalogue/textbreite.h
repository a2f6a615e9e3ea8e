#pragma once
// Names, units and group names stand in columns of a fixed number of
// characters. Text in memory is UTF-8, so widths count code points, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavona::katalog {

std::size_t Zeichenzahl(std::string_view utf8);
// The first `n` characters.
std::string Zeichen_kuerzen(std::string_view utf8, std::size_t n);
// Blanks appended up to `n` characters; longer text stays as it is.
std::string Zeichen_auffuellen(std::string_view utf8, std::size_t n);

} // namespace tavona::katalog
