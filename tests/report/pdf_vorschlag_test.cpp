// The proposed file of a report's PDF: its name and period, in the export folder.

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "report/pdf_vorschlag.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::bericht {
namespace {

TEST(PdfVorschlag, NamenTragenBerichtUndZeitraumMitZweistelligenFeldern) {
    EXPECT_EQ(Pdf_Name_Monat("Monatsbericht", 2025, 11), "Monatsbericht_2025_11.pdf");
    EXPECT_EQ(Pdf_Name_Monat("Monatsbericht", 2025, 3), "Monatsbericht_2025_03.pdf");
    EXPECT_EQ(Pdf_Name_Tag("Tagesprotokoll", Datum_kodieren(2026, 12, 12)),
              "Tagesprotokoll_2026_12_12.pdf");
    EXPECT_EQ(Pdf_Name_Tag("Tagesformulare", Datum_kodieren(2026, 2, 1)),
              "Tagesformulare_2026_02_01.pdf");
    // A day count with a time of day still names its day.
    EXPECT_EQ(Pdf_Name_Tag("Tagesprotokoll", Datum_kodieren(2025, 1, 9) + 0.75),
              "Tagesprotokoll_2025_01_09.pdf");
}

TEST(PdfVorschlag, LiegtImExportordnerDerArbeitsstation) {
    test::TempVerzeichnis dir;
    Einstellungsdatei ini(dir / "TAVONA.INI");
    ini.schreibe(tavona_ini::Exportverzeichnis(), "/daten/export/");
    EXPECT_EQ(Pdf_Vorschlag(ini, "Monatsbericht_2025_11.pdf"),
              std::filesystem::path("/daten/export/Monatsbericht_2025_11.pdf"));
    // Without the trailing slash the folder is still a folder.
    ini.schreibe(tavona_ini::Exportverzeichnis(), "/daten/export");
    EXPECT_EQ(Pdf_Vorschlag(ini, "a.pdf"), std::filesystem::path("/daten/export/a.pdf"));
}

} // namespace
} // namespace tavona::bericht
