#pragma once
// Text files of day values: one line per row, cells separated by ";" or a
// tab (whichever the header line uses), cells may be quoted with '"' as
// spreadsheet programs write them. UTF-8 (with or without byte order mark)
// or, when the bytes are no UTF-8, Windows-1252.

#include "server/importtabelle.h"

#include <string_view>

namespace tavona::server {

// Throws `Importfehler` for a file without header line or separator.
Importtabelle Csv_lesen(std::string_view bytes);

// The bytes as UTF-8: a byte order mark dropped, Windows-1252 converted.
std::string Text_als_utf8(std::string_view bytes);

} // namespace tavona::server
