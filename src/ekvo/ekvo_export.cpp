/*
 * Builds the export file stem from the sub-plant name and year and writes the report table beside
 * it in three formats.
 */
#include "ekvo/ekvo_export.h"

namespace tavona::ekvo {

std::string Dateiname_Teil(const std::string& text) {
    std::string teil = text;
    for (char& c : teil) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 letters survive; "Nord/Süd" becomes
        // "Nord_Süd".
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':')
            c = '_';
    }
    // No ".." is left, so no part reads as a parent folder.
    for (std::size_t p = teil.find(".."); p != std::string::npos; p = teil.find("..", p))
        teil.replace(p, 2, "__");
    // "a...b" becomes "a__.b", because the search resumes at the replaced pair, which no longer
    // matches.
    return teil;
}

std::filesystem::path EKVO_Dateistamm(const std::filesystem::path& exportverzeichnis,
                                      const std::string& teilanlage, int jahr) {
    return exportverzeichnis / ("EKVO_" + Dateiname_Teil(teilanlage) + "_" + std::to_string(jahr));
}

bool Tabelle_speichern(const austausch::Tabelle& t, const std::filesystem::path& stamm,
                       char trenner, Dialoge& dialoge) {
    const auto mit = [&](const char* endung) {
        auto p = stamm;
        p += endung;
        return p;
    };
    // Each write is its own statement, so a failed file does not skip the others; the TXT file
    // always uses TAB, whatever trenner is.
    const bool xls = austausch::Tabelle_Excel_schreiben(t, mit(".XLS"), trenner, dialoge);
    const bool txt = austausch::Tabelle_Text_schreiben(t, mit(".TXT"), '\t', dialoge, {0, 0});
    const bool xlsx = austausch::Tabelle_Xlsx_schreiben(t, mit(".xlsx"), trenner, dialoge);
    return xls && txt && xlsx;
}

} // namespace tavona::ekvo
