#pragma once
// Short-string fields of the catalogue records: Windows-1252 in the file,
// UTF-8 in memory. The capacity counts bytes of the file, one per character.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavona::katalog {

std::string lese_kurztext(const char* feld, std::size_t kapazitaet);
// Text beyond the capacity is cut.
void schreibe_kurztext(char* feld, std::size_t kapazitaet, std::string_view utf8);

} // namespace tavona::katalog
