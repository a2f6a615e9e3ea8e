/*
 * Bridges catalogue short-string fields between Windows-1252 file bytes and UTF-8 strings around
 * the raw field helpers.
 */
#include "catalogue/kurztext.h"

#include "core/bytes.h"
#include "core/win1252.h"

namespace tavona::katalog {

std::string lese_kurztext(const char* feld, std::size_t kapazitaet) {
    return win1252_nach_utf8(lese_kurzstring(feld, kapazitaet));
}

void schreibe_kurztext(char* feld, std::size_t kapazitaet, std::string_view utf8) {
    // Converted first, so the capacity limits Windows-1252 bytes.
    schreibe_kurzstring(feld, kapazitaet, utf8_nach_win1252(utf8));
}

} // namespace tavona::katalog
