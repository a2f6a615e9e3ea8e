#pragma once
// Where a report's PDF is proposed: the workstation's export folder, under
// the report's name and period ("Monatsbericht_2025_11.pdf",
// "Tagesprotokoll_2026_12_12.pdf").

#include <filesystem>
#include <string>
#include <string_view>

namespace tavona {
class Einstellungsdatei;
}

namespace tavona::bericht {

std::string Pdf_Name_Monat(std::string_view bericht, int jahr, int monat);
// `datum`: day count of the report's day.
std::string Pdf_Name_Tag(std::string_view bericht, double datum);

std::filesystem::path Pdf_Vorschlag(Einstellungsdatei& tavona_ini, const std::string& name);

} // namespace tavona::bericht
