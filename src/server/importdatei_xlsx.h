#pragma once
// Workbooks (.xlsx) of day values: the first worksheet ("sheet1.xml") with
// its texts from the shared string table. The first row that has a cell is
// the header; numbers keep the text the workbook stores them with, dates
// their day count.

#include "server/importtabelle.h"

#include <string_view>

namespace tavona::server {

// Throws `Importfehler` when the bytes are no workbook or have no worksheet.
Importtabelle Xlsx_lesen(std::string_view bytes);

} // namespace tavona::server
