/*
 * Builds proposed PDF file names from a report name and its year, month and, for daily reports,
 * day, with month and day padded to two digits. It places them in the export folder read from the
 * workstation settings.
 */
#include "report/pdf_vorschlag.h"

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"

#include <cstdio>

namespace tavona::bericht {

namespace {

// Pads to at least two digits: 3 gives "03", and 11 stays "11". The buffer holds any int with its
// sign.
std::string zweistellig(int zahl) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", zahl);
    return text;
}

} // namespace

std::string Pdf_Name_Monat(std::string_view bericht, int jahr, int monat) {
    return std::string(bericht) + "_" + std::to_string(jahr) + "_" + zweistellig(monat) + ".pdf";
}

std::string Pdf_Name_Tag(std::string_view bericht, double datum) {
    const Datum d = Datum_dekodieren(datum);
    return std::string(bericht) + "_" + std::to_string(d.jahr) + "_" + zweistellig(d.monat) + "_" +
           zweistellig(d.tag) + ".pdf";
}

std::filesystem::path Pdf_Vorschlag(Einstellungsdatei& tavona_ini, const std::string& name) {
    return std::filesystem::path(tavona_ini.lies(tavona_ini::Exportverzeichnis())) / name;
}

} // namespace tavona::bericht
