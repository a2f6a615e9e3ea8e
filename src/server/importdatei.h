#pragma once
// An import file read into a table by its format: "xlsx" or "csv"; without
// a format the name's extension chooses (".xlsx" a workbook, anything else
// text).

#include "server/importtabelle.h"

#include <filesystem>
#include <string_view>

namespace tavona::server {

// Throws `Importfehler` when the file cannot be read or taken apart.
Importtabelle Importdatei_lesen(const std::filesystem::path& datei, std::string_view format = {});

// Reads a whole file; throws `Importfehler` when it cannot.
std::string Datei_lesen(const std::filesystem::path& datei);

} // namespace tavona::server
