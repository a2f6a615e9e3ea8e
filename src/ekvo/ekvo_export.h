#pragma once
// "Tabelle speichern": the report table as spreadsheet (.XLS), as TAB-separated
// text (.TXT) and as workbook (.xlsx), all under "EKVO_" + sub-plant + "_" +
// year in the export folder.

#include "exchange/tabelle.h"

#include <filesystem>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::ekvo {

// A name part that stays a plain file name: "/", "\", ":" and control
// characters become "_", and every ".." becomes "__".
std::string Dateiname_Teil(const std::string& text);

// export folder / "EKVO_" + sub-plant + "_" + year, without extension.
std::filesystem::path EKVO_Dateistamm(const std::filesystem::path& exportverzeichnis,
                                      const std::string& teilanlage, int jahr);

// All three files; every file is told with its own message. True when all
// three were written.
bool Tabelle_speichern(const austausch::Tabelle& t, const std::filesystem::path& stamm,
                       char trenner, Dialoge& dialoge);

} // namespace tavona::ekvo
