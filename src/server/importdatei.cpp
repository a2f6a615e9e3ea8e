/*
 * Reads an import file whole and hands its bytes to the xlsx or CSV parser. The choice comes from
 * the format argument or, without one, from the uppercased extension.
 */
#include "server/importdatei.h"

#include "server/importdatei_csv.h"
#include "server/importdatei_xlsx.h"
#include "server/namen.h"

#include <fstream>
#include <sstream>

namespace tavona::server {

std::string Datei_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    // Both a failed stream and a directory are refused with Importfehler.
    if (!ein || std::filesystem::is_directory(datei))
        throw Importfehler("Die Datei " + datei.string() + " lässt sich nicht lesen.");
    return inhalt.str();
}

Importtabelle Importdatei_lesen(const std::filesystem::path& datei, std::string_view format) {
    const std::string art =
        format.empty() ? Grossschreibung(datei.extension().string()) : Grossschreibung(format);
    // ".XLSX" matches an extension or a format given as ".xlsx". Without a format, any other
    // extension falls through to CSV; an explicit format other than xlsx or csv is refused.
    if (art == "XLSX" || art == ".XLSX")
        return Xlsx_lesen(Datei_lesen(datei));
    if (!format.empty() && art != "CSV")
        throw Importfehler("Unbekanntes Format " + std::string(format) + " (csv oder xlsx).");
    return Csv_lesen(Datei_lesen(datei));
}

} // namespace tavona::server
