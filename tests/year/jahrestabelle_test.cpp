// The grid of the annual report and its spreadsheet files.

#include "year/jahrestabelle.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "year/jahresfixture.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::jahr;
using tavona::test::Jahresfixture;

namespace {

class Jahrestabelle_Test : public ::testing::Test {
protected:
    Jahresfixture f;
};

TEST_F(Jahrestabelle_Test, AufbauDesGitters) {
    const Jahresblatt b = f.blatt();
    const austausch::Tabelle t = Jahrestabelle(b);
    // zelle takes row then column. Column 0 holds the row labels, so sheet column i sits in grid
    // column i + 1.
    EXPECT_EQ(t.Spalten(), 10 + 7);
    EXPECT_EQ(t.zelle(0, 0), "Jahresbericht für 2023");
    EXPECT_EQ(t.zelle(1, 0), b.Anlagenzeile);
    EXPECT_EQ(t.zelle(2, 0), "Bezeichnung :");
    EXPECT_EQ(t.zelle(2, 3), "Jahres- schmutz- wasser");
    // Non-empty head lines are joined with one blank. Column 0's empty third line adds nothing.
    EXPECT_EQ(t.zelle(2, 1), "Zulauf Mittel");
    EXPECT_EQ(t.zelle(3, 3), "    m³");
    EXPECT_EQ(t.zelle(4, 0), "Januar :");
    EXPECT_EQ(t.zelle(5, 3), "     27000 *");
    // A derived maximum without value reads "n.v." here as on the page.
    EXPECT_EQ(t.zelle(4, 6), "      n.v.");
    // Month rows start at 4 and "Statistik :" is at 16, so all twelve month rows are kept though
    // the fixture has three.
    EXPECT_EQ(t.zelle(16, 0), "Statistik :");
    EXPECT_EQ(t.zelle(17, 3), "    350000 ²");
    EXPECT_EQ(t.zelle(18, 0), "Werte 2022 :");
    EXPECT_EQ(t.zelle(19, 0), "Differenz :");
    EXPECT_EQ(t.zelle(20, 0), "Abgabe-Nr. 123 456");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.zelle(kFussnotenzeile + k, 0), b.Fussnoten[std::size_t(k)]);
    // The effluent block under the first seven value columns.
    EXPECT_EQ(t.zelle(26, 0), "Wichtige Ablaufwerte :");
    // The block's seven heads fill grid columns 1 to 7.
    EXPECT_EQ(t.zelle(26, 7), "  P-ges");
    EXPECT_EQ(t.zelle(27, 0), "Mittelwerte <mg/l>");
    EXPECT_EQ(t.zelle(27, 1), "  5,50");
    EXPECT_EQ(t.zelle(32, 0), "NB/SB-Stufe");
    EXPECT_EQ(t.zelle(34, 1), "  97,3");
    // Heading at 26 plus eight block rows at 27 to 34 give 35 rows.
    EXPECT_EQ(t.Zeilen(), 35);
}

// The warning row goes before "NB/SB-Stufe", pushing it to 33 and the grid to 36 rows.
TEST_F(Jahrestabelle_Test, FehlendeAblaufrolleWirdVorDenStufenGenannt) {
    f.anlage.rollen.setzen(katalog::Rollengruppe::MesAbl, 2, 0);
    const austausch::Tabelle t = Jahrestabelle(f.blatt());
    EXPECT_EQ(t.zelle(32, 0), "Indizes für Ablaufwerte möglicherweise unvollständig !");
    EXPECT_EQ(t.zelle(33, 0), "NB/SB-Stufe");
    EXPECT_EQ(t.Zeilen(), 36);
}

TEST_F(Jahrestabelle_Test, PumpstationOhneAblaufblock) {
    f.texte.Pumpstation = true;
    const austausch::Tabelle t = Jahrestabelle(f.blatt());
    // Without the block the grid ends right after the four footnote rows.
    EXPECT_EQ(t.Zeilen(), kFussnotenzeile + 4);
}

// Saving writes the .XLS and an .xlsx workbook with the same stem beside it. Only the leading
// bytes of each file are checked; the .xlsx is a ZIP container.
TEST_F(Jahrestabelle_Test, ExcelDateiUndArbeitsmappeDaneben) {
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    EXPECT_EQ(Jahrestabelle_Dateiname(2023), "JAHRESBERICHT_2023.XLS");
    const auto xls = tmp / Jahrestabelle_Dateiname(2023);
    ASSERT_TRUE(Jahrestabelle_speichern(Jahrestabelle(f.blatt()), xls, ',', dialoge));
    const auto xlsx = tmp / "JAHRESBERICHT_2023.xlsx";
    EXPECT_EQ(test::datei_lesen(xlsx).substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(test::datei_lesen(xls).substr(0, 2), std::string("\x09\x08", 2));
    // One message per file, the XLS first.
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Datei  > " + xls.string() + " < wurde geschrieben.",
                                        "Datei  > " + xlsx.string() + " < wurde geschrieben."}));
}

// The workbook is still tried after the XLS fails, so both errors are reported and the call
// returns false.
TEST_F(Jahrestabelle_Test, UnbeschreibbarerOrdnerMeldetBeideFehler) {
    test::SkriptDialoge dialoge;
    const std::filesystem::path xls = "/nonexistent/ordner/JAHRESBERICHT_2023.XLS";
    EXPECT_FALSE(Jahrestabelle_speichern(Jahrestabelle(f.blatt()), xls, ',', dialoge));
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Fehler beim Schreiben der MS-Excel Datei !",
                                        "Fehler beim Schreiben der Excel-Arbeitsmappe !"}));
}

} // namespace
