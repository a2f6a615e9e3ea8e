/*
 * Tests the helpers that write a Tabelle as a BIFF Excel file or as delimited text, and that read
 * delimited text back into one. The helper tabelle fills a table from string literals, and Saetze
 * splits a written file into every record, header and end included. Row 0 acts as a heading: the
 * writers skip it, and reading starts at row 1 by default. Cell texts are typed with the decimal
 * separator passed in, and text moves to and from files in Windows-1252.
 */
#include "exchange/tabelle.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::austausch;
using tavona::test::datei_lesen;
using tavona::test::datei_schreiben;

namespace {

// Sizes the table from the number of rows and the width of the first row, then copies each literal
// into its cell.
Tabelle tabelle(std::initializer_list<std::initializer_list<const char*>> zeilen) {
    Tabelle t(int(zeilen.size()), int(zeilen.begin()->size()));
    int z = 0;
    for (const auto& zeile : zeilen) {
        int s = 0;
        for (const char* text : zeile)
            t.zelle(z, s++) = text;
        ++z;
    }
    return t;
}

struct Satz {
    std::uint16_t typ;
    std::string daten;
};

// Splits the bytes into records by their length words, keeping every record with its full payload
// from the row word on.
std::vector<Satz> Saetze(const std::string& bytes) {
    std::vector<Satz> saetze;
    for (std::size_t p = 0; p + 4 <= bytes.size();) {
        const auto wort = [&](std::size_t i) {
            return std::uint16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
        };
        const std::uint16_t laenge = wort(p + 2);
        saetze.push_back({wort(p), bytes.substr(p + 4, laenge)});
        p += 4 + laenge;
    }
    return saetze;
}

class TabelleTest : public ::testing::Test {
protected:
    test::TempVerzeichnis ordner;
    test::SkriptDialoge dialoge;
};

} // namespace

TEST_F(TabelleTest, ExcelTypisiertZellenNachDeutscherSchreibweise) {
    const auto t =
        tabelle({{"Wert", "", "x"}, {"12,5", "12", "12.5"}, {"abc", "3000000000", "-4"}});
    const auto datei = ordner / "tabelle.xls";
    ASSERT_TRUE(Tabelle_Excel_schreiben(t, datei, ',', dialoge));
    EXPECT_EQ(dialoge.texte.back(), "Datei  > " + datei.string() + " < wurde geschrieben.");

    const auto saetze = Saetze(datei_lesen(datei));
    // Nine cells sit between the opening 0x0809 record and the closing 0x000A record.
    ASSERT_EQ(saetze.size(), 11u);
    EXPECT_EQ(saetze.front().typ, 0x0809);
    EXPECT_EQ(saetze.back().typ, 0x000A);
    // With ',' as separator: 12,5 becomes a number record, and 12 and -4 become RK. 3000000000
    // lies beyond RK and becomes a number record. 12.5, the empty text and letters stay text.
    const std::uint16_t typen[] = {0x0204, 0x0204, 0x0204, 0x0203, 0x027E,
                                   0x0204, 0x0204, 0x0203, 0x027E};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(saetze[i + 1].typ, typen[i]) << "Zelle " << i;
        // Row and column in cell order.
        EXPECT_EQ(saetze[i + 1].daten[0], char(i / 3)) << i;
        EXPECT_EQ(saetze[i + 1].daten[2], char(i % 3)) << i;
    }
    double wert;
    // saetze[4] is cell 3, holding 12,5. Its double starts after six bytes of row, column and
    // format.
    std::memcpy(&wert, saetze[4].daten.data() + 6, 8);
    EXPECT_EQ(wert, 12.5);
    EXPECT_EQ(saetze[5].daten.substr(6), std::string("\x32\0\0\0", 4)); // 12 * 4 + 2
    // Text payload skips row, column, format and the two-byte length, which leaves the characters
    // as written.
    EXPECT_EQ(saetze[6].daten.substr(8), "12.5");
    EXPECT_EQ(saetze[2].daten.substr(6), std::string(2, '\0')); // empty text cell
    std::memcpy(&wert, saetze[8].daten.data() + 6, 8);
    EXPECT_EQ(wert, 3000000000.0);
    EXPECT_EQ(saetze[9].daten.substr(6), std::string("\xF2\xFF\xFF\xFF", 4)); // -4 * 4 + 2
}

TEST_F(TabelleTest, PunktAlsTrennerMachtKommaZumText) {
    EXPECT_EQ(Zelltext_als_Zahl("12.5", '.'), 12.5);
    EXPECT_EQ(Zelltext_als_Zahl("12,5", '.'), std::nullopt);
    EXPECT_EQ(Zelltext_als_Zahl("12,5", ','), 12.5);
    // Group separators are not accepted, so 1.234,5 stays text.
    EXPECT_EQ(Zelltext_als_Zahl("1.234,5", ','), std::nullopt);
}

TEST_F(TabelleTest, TabelleMitNurKopfzeileErzeugtKeineDatei) {
    const auto t = tabelle({{"a", "b"}});
    // A table with only the heading row has no data, so neither writer creates a file or shows a
    // message.
    EXPECT_FALSE(Tabelle_Excel_schreiben(t, ordner / "a.xls", ',', dialoge));
    EXPECT_FALSE(Tabelle_Text_schreiben(t, ordner / "a.txt", ';', dialoge));
    EXPECT_FALSE(std::filesystem::exists(ordner / "a.xls"));
    EXPECT_FALSE(std::filesystem::exists(ordner / "a.txt"));
    EXPECT_TRUE(dialoge.texte.empty());
}

TEST_F(TabelleTest, SchreibfehlerWerdenGemeldetUndHinterlassenNichts) {
    const auto t = tabelle({{"a", "b"}, {"1", "2"}});
    const auto fehlt = ordner / "fehlt";
    EXPECT_FALSE(Tabelle_Excel_schreiben(t, fehlt / "a.xls", ',', dialoge));
    EXPECT_FALSE(Tabelle_Text_schreiben(t, fehlt / "a.txt", ';', dialoge));
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Fehler beim Schreiben der MS-Excel Datei !",
                                        "Kann Daten nicht in >" + (fehlt / "a.txt").string() +
                                            "< speichern !"}));
    // Neither writer creates the missing folder.
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST_F(TabelleTest, TextSchreibenAbZeileUndSpalteUndNurVollstaendige) {
    const auto t =
        tabelle({{"Kopf", "A", "B"}, {"1", "Öl", "x"}, {"2", " ", "y"}, {"3", "c", "z"}});
    const auto datei = ordner / "t.txt";
    ASSERT_TRUE(Tabelle_Text_schreiben(t, datei, ';', dialoge));
    // The default start is row 1, column 0, so the heading row is left out. Ö is written as the
    // single byte 0xD6.
    EXPECT_EQ(datei_lesen(datei), "1;\xD6l;x\r\n2; ;y\r\n3;c;z\r\n");
    // Starting at row 2, column 1 with a tab separator writes only the lower-right block.
    ASSERT_TRUE(Tabelle_Text_schreiben(t, datei, '\t', dialoge, {2, 1}));
    EXPECT_EQ(datei_lesen(datei), " \ty\r\nc\tz\r\n");
    // With only complete rows requested, row 2 is dropped because its cell is just a space.
    ASSERT_TRUE(Tabelle_Text_schreiben(t, datei, ';', dialoge, {1, 1}, true));
    EXPECT_EQ(datei_lesen(datei), "\xD6l;x\r\nc;z\r\n");
}

TEST_F(TabelleTest, TextLesenLegtDenRestInDieLetzteSpalte) {
    const auto datei = ordner / "t.txt";
    // The first line has four fields, the second has one, and the third starts with the
    // Windows-1252 byte 0xD6.
    datei_schreiben(datei, "a;b;c;d\r\nkurz\r\n\xD6l;2\r\n");
    Tabelle t(2, 3);
    t.zelle(1, 2) = "alt";
    ASSERT_TRUE(Tabelle_Text_lesen(t, datei, ';', dialoge));
    // The table grows to one heading row plus the three lines read.
    ASSERT_EQ(t.Zeilen(), 4);
    EXPECT_EQ(t.zelle(1, 0), "a");
    EXPECT_EQ(t.zelle(1, 1), "b");
    // Fields beyond the last column stay joined by the separator in that column, replacing the old
    // text there.
    EXPECT_EQ(t.zelle(1, 2), "c;d");
    EXPECT_EQ(t.zelle(2, 0), "kurz");
    // A short line clears the cells it does not reach.
    EXPECT_EQ(t.zelle(2, 1), "");
    EXPECT_EQ(t.zelle(3, 0), "Öl");
    EXPECT_EQ(t.zelle(3, 1), "2");

    Tabelle ab(3, 3);
    ab.zelle(1, 0) = "bleibt nicht";
    ASSERT_TRUE(Tabelle_Text_lesen(ab, datei, ';', dialoge, {1, 1}));
    // Starting at column 1 still empties column 0 of the rows read.
    EXPECT_EQ(ab.zelle(1, 0), "");
    EXPECT_EQ(ab.zelle(1, 1), "a");
    EXPECT_EQ(ab.zelle(1, 2), "b;c;d");
}

TEST_F(TabelleTest, TextLesenSpaltenweiseWaechstMitDerLaengstenZeile) {
    const auto datei = ordner / "t.txt";
    datei_schreiben(datei, "1;2;3;4\r\n5\r\n");
    Tabelle t(2, 2);
    // Column-wise reading puts each line into its own column, from row 1 down. Four fields need
    // rows 1 to 4, and two lines need columns 1 and 2.
    ASSERT_TRUE(Tabelle_Text_lesen(t, datei, ';', dialoge, {1, 1}, true));
    EXPECT_EQ(t.Zeilen(), 5);
    EXPECT_EQ(t.Spalten(), 3);
    EXPECT_EQ(t.zelle(4, 1), "4");
    EXPECT_EQ(t.zelle(1, 2), "5");
    EXPECT_EQ(t.zelle(2, 2), "");
}

TEST_F(TabelleTest, KleineTabelleOderFehlendeDateiLiestNichts) {
    const auto datei = ordner / "t.txt";
    datei_schreiben(datei, "a;b\r\n");
    Tabelle schmal(3, 1);
    // The one-column table cannot take the read and returns false. A missing file also returns
    // false, and unlike the write errors neither case shows a message.
    EXPECT_FALSE(Tabelle_Text_lesen(schmal, datei, ';', dialoge));
    Tabelle t(2, 2);
    EXPECT_FALSE(Tabelle_Text_lesen(t, ordner / "fehlt.txt", ';', dialoge));
    EXPECT_TRUE(dialoge.texte.empty());
}
