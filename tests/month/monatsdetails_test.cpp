// The value pages of the drawn monthly report and the details export, on a
// small catalogue in June 2024 (1.6. is a Saturday, 3.6. a Monday).

#include "month/monatsdetails.h"
#include "month/monatsdetails_export.h"

#include "catalogue/katalog.h"
#include "month/monat_einlesen.h"
#include "month/parameterstatistik.h"
#include "report/aufzeichnung.h"
#include "report/schriftstil.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tavona;
using namespace tavona::monat;
using bericht::Aufzeichnung;
using bericht::Gezeichneter_Text;

namespace {

// Catalogue indices, which are also the record slots the values are stored in.
constexpr int kBSB = 20, kPH = 21, kTrocken = 22;

// inhalt is built from katalog, liste, tage and statistik and is declared after them, so they are
// constructed before it.
class Monatsdetails_Test : public ::testing::Test {
protected:
    katalog::Katalog katalog = Testkatalog();
    std::vector<Berichtseintrag> liste = {{1, kBSB}, {1, kPH}, {1, kTrocken}};
    MonBuf tage;
    PtStatRec statistik;
    Monatsdetails_Inhalt inhalt{katalog, liste, tage, statistik, 6, 2024, "Klärwerk Test", ','};

    // Day 3: BSB 25 and dry; day 4: BSB 25 and rain; day 5: BSB 15 with slot 1 = 2. This gives
    // each combination of weather and warning band that the cell styles test.
    void SetUp() override {
        for (int d = 1; d <= 30; ++d) {
            tage.tag(d) = Tagessatz::leer({2024, 6, d});
            tage.tag(d).setze(1, 3); // rain
        }
        tage.tag(3).setze(1, 1); // dry
        tage.tag(3).setze(kBSB, 25);
        tage.tag(4).setze(kBSB, 25);
        tage.tag(5).setze(1, 2);
        tage.tag(5).setze(kBSB, 15);
        tage.tag(3).setze(kPH, 7.25);
        tage.tag(3).setze(kTrocken, 1);
        // Value 1 of the weather parameter is shown as "trocken", as the cell check for day 3
        // confirms.
        inhalt.Alias[kTrocken] = {"nass", "trocken"};
    }

    // Every parameter is in group 1 with the warning band 0..20. BSB's option byte 0x3F includes
    // 0x20, which underlines values outside the band; pH's 0x1F does not.
    static katalog::Katalog Testkatalog() {
        katalog::Katalog k;
        const auto aufnehmen = [&](int index, int dezimalen, std::uint8_t optionen, bool alias,
                                   std::array<std::string, 3> koepfe, std::string einheit) {
            katalog::Katalogeintrag e;
            e.Index = index;
            e.Kopftexte = std::move(koepfe);
            e.Einheit = std::move(einheit);
            e.Berichtsoptionen = optionen;
            katalog::Parameterdaten d;
            d.Gruppe = 1;
            d.Dezimalen = dezimalen;
            d.Warnung_unten = 0;
            d.Warnung_oben = 20;
            d.Alias = alias;
            k.aufnehmen(e, d);
        };
        // The unit's trailing blank is part of what gets centred into "  mg/l  ".
        aufnehmen(kBSB, 1, 0x3F, false, {"BSB", "Ablauf", "Labor"}, "mg/l ");
        aufnehmen(kPH, 2, 0x1F, false, {"pH", "Zulauf", ""}, "-");
        aufnehmen(kTrocken, 0, 0x00, true, {"Wetter", "", ""}, "");
        k.Gruppen_setzen({{1, "Labor"}});
        return k;
    }

    // The text drawn at (x, y).
    static const Gezeichneter_Text* bei(const Aufzeichnung& a, int x, int y) {
        for (const auto& t : a.Texte())
            if (t.x == x && t.y == y)
                return &t;
        return nullptr;
    }
};

TEST_F(Monatsdetails_Test, TageszellenFettDuennUndUnterstrichen) {
    Aufzeichnung a;
    a.setze_Schriftgroesse(4);
    // Line height from font size: 4 * 80 / 11 = 320 / 11 = 29 in integer division.
    const int h = 4 * 80 / 11;
    ASSERT_TRUE(Details_2(a, inhalt, {true, 1.0, false, true, false, 1, 0}, {1, 3}, nullptr));
    // Paper: headings on lines 4..7, day d on line 8 + d.
    const auto zeile = [&](int d) { return -200 - (8 + d) * h; };
    const struct {
        int tag;
        int spalte;
        const char* text;
        int stil;
    } faelle[] = {
        {3, 0, "  25,0  ", bericht::kFett | bericht::kUnterstrichen},  // dry, above 20
        {4, 0, "  25,0  ", bericht::kDuenn | bericht::kUnterstrichen}, // rain, above 20
        {5, 0, "  15,0  ", bericht::kFett},                            // dry, inside
        {6, 0, "  ----  ", bericht::kDuenn},                           // missing
        {3, 1, "  7,25  ", bericht::kFett}, // no underline without bit 0x20
        {3, 2, "trocken ", bericht::kFett}, // alias text
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.tag) + "/" + std::to_string(f.spalte));
        // Value columns start at x 600 and are 180 apart on paper.
        const auto* t = bei(a, 600 + 180 * f.spalte, zeile(f.tag));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, f.text);
        EXPECT_EQ(t->schrift, bericht::Schrift_aus_Stil("Arial", h, f.stil));
        EXPECT_EQ(t->anker, bericht::Anker::unten_rechts);
    }
    // Weekday and date; Mondays other than the 1st in bold.
    const auto* montag = bei(a, 100, zeile(3));
    ASSERT_NE(montag, nullptr);
    EXPECT_EQ(montag->Text, "Mo,");
    EXPECT_EQ(montag->schrift.Gewicht, 700);
    const auto* datum = bei(a, 240, zeile(3));
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->Text, "3.6");
    EXPECT_EQ(bei(a, 100, zeile(4))->schrift.Gewicht, 400);
    EXPECT_EQ(bei(a, 100, zeile(30))->Text, "So,");
    // Headings: text 3 regular, text 1 and 2 and the unit bold, centred to 8.
    EXPECT_EQ(bei(a, 600, -200 - 4 * h)->Text, " Labor  ");
    EXPECT_EQ(bei(a, 600, -200 - 5 * h)->Text, "  BSB   ");
    EXPECT_EQ(bei(a, 600, -200 - 7 * h)->Text, "  mg/l  ");
    EXPECT_EQ(bei(a, 600, -200 - 7 * h)->schrift.Gewicht, 700);
    // No statistics rows.
    EXPECT_EQ(a.finde("Minimum"), nullptr);
}

// The sum of -65 appears as " ------ " and the mean 21.666 is rounded to one decimal as 21,7. pH's
// count of 0 shows dashes in every row.
TEST_F(Monatsdetails_Test, StatistikzeilenMitBedingungen) {
    auto& s = statistik[kBSB];
    s.Min = 15;
    s.Max = 25;
    s.Anzahl = 3;
    s.Summe = -65;
    s.Mittel = 21.666;
    s.Ueberschreitungen = 2;
    statistik[kPH].Anzahl = 0;
    Aufzeichnung a;
    a.setze_Schriftgroesse(4);
    const int h = 4 * 80 / 11;
    // Statistics only: after the headings (lines 0..3 on screen) and a blank line.
    ASSERT_TRUE(Details_2(a, inhalt, {false, 1.0, false, false, true, 1, 0}, {1, 2}, nullptr));
    const char* bsb[] = {"  15,0  ", "  25,0  ", "    3   ", " ------ ", "  21,7  ", "    2   "};
    const char* namen[] = {"Minimum", "Maximum", "Anzahl", "Summe", "Mittelwert", "Überschreit."};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const int y = -100 - (5 + r) * h;
        EXPECT_EQ(bei(a, 280, y)->Text, namen[r]);
        EXPECT_EQ(bei(a, 280, y)->schrift.Gewicht, 700);
        EXPECT_EQ(bei(a, 600, y)->Text, bsb[r]);
        EXPECT_EQ(bei(a, 600, y)->schrift.Gewicht, 100);
        // pH: no values at all.
        EXPECT_EQ(bei(a, 830, y)->Text, " ------ ");
    }
    EXPECT_EQ(a.finde("Mo,"), nullptr);
}

// The title is drawn at x 1000 with height 29 * 5 / 4 = 36; the page counter uses the last two
// option values, "Seite 2 von 3".
TEST_F(Monatsdetails_Test, KopfAufPapierUndBildschirmpositionen) {
    Aufzeichnung papier;
    papier.setze_Schriftgroesse(4);
    const int h = 4 * 80 / 11;
    Details_2(papier, inhalt, {true, 1.0, false, true, true, 2, 3}, {1, 3}, nullptr);
    const auto* titel = papier.finde("Monatsbericht für Juni 2024");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->x, 1000);
    EXPECT_EQ(titel->schrift.Hoehe, h * 5 / 4);
    const auto* anlage = papier.finde("Klärwerk Test");
    ASSERT_NE(anlage, nullptr);
    EXPECT_TRUE(anlage->schrift.kursiv);
    EXPECT_EQ(anlage->schrift.Gewicht, 700);
    const auto* seite = papier.finde("Seite 2 von 3");
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->x, 2800);
    EXPECT_EQ(seite->y, -200 - 2 * h);

    Details_2(papier, inhalt, {true, 1.0, false, true, true, 1, 1}, {1, 3}, nullptr);
    EXPECT_NE(papier.finde("Seite 1"), nullptr);

    // Screen at scale 2: positions halved, the date 140 right of the day,
    // no head, the sheet filled white.
    Aufzeichnung bild;
    bild.setze_Schriftgroesse(8);
    Details_2(bild, inhalt, {false, 2.0, true, true, false, 1, 0}, {2, 3}, nullptr);
    EXPECT_EQ(bild.Flaechen(), 1);
    EXPECT_EQ(bild.finde("Monatsbericht für Juni 2024"), nullptr);
    // 8 * 80 / 11 = 640 / 11 = 58.
    const int hb = 8 * 80 / 11;
    EXPECT_EQ(bild.finde("Mo,")->x, 50);
    EXPECT_EQ(bild.finde("3.6")->x, 190);
    EXPECT_EQ(bild.finde("   pH   ")->x, 300);
    EXPECT_EQ(bild.finde("   pH   ")->y, -100 - 1 * hb);
    EXPECT_EQ(bild.finde(" Wetter ")->x, 300 + 115);
}

// Range {4, 6} starts after the three-entry list, so Details_2 fails, reports once and draws
// nothing; {3, 13} is cut to entry 3 and succeeds without another report.
TEST_F(Monatsdetails_Test, ErsterEintragHinterDerListe) {
    Aufzeichnung a;
    std::vector<std::string> fehler;
    const auto melden = [&](const std::string& t) { fehler.push_back(t); };
    EXPECT_FALSE(Details_2(a, inhalt, {}, {4, 6}, melden));
    EXPECT_EQ(fehler, std::vector<std::string>{"Monatsbericht : Fehler 1 !"});
    EXPECT_TRUE(a.Texte().empty());
    // The last entry is cut to the list.
    EXPECT_TRUE(Details_2(a, inhalt, {}, {3, 13}, melden));
    EXPECT_EQ(fehler.size(), 1u);
}

// The text is centred to width 8: "5" leaves 7 blanks (3 left, 4 right), "5,5" leaves 5 (3 left, 2
// right), "-12,5" leaves 3 (1 left, 2 right) and "12,25" leaves 3 (1 left, 2 right).
TEST(Monatszellen, ZentrierenNachDezimalen) {
    const struct {
        double wert;
        int dezimalen;
        const char* zelle;
    } faelle[] = {
        {5, 0, "   5    "},          // 7 blanks, decimals even: extra on the right
        {5.5, 1, "   5,5  "},        // 5 blanks, odd decimals: extra on the left
        {-12.5, 1, " -12,5  "},      // below -9,9: extra on the right
        {-5.5, 1, "  -5,5  "},       // even count of blanks
        {12.25, 2, " 12,25  "},      // even decimals: extra on the right
        {123456789, 0, "123456789"}, // longer than 8 stays
    };
    for (const auto& f : faelle) {
        katalog::Parameterdaten p;
        p.Dezimalen = f.dezimalen;
        EXPECT_EQ(Tageszelle(f.wert, p, nullptr, ',', false), f.zelle) << f.wert;
    }
    katalog::Parameterdaten p;
    p.Dezimalen = 3;
    // With the last flag set, the same value is written with two decimals instead of three, and
    // -999.0 becomes the missing marker.
    EXPECT_EQ(Tageswert_text(123456.789, p, nullptr, ',', false), "123456,789");
    EXPECT_EQ(Tageswert_text(123456.789, p, nullptr, ',', true), "123456,79");
    EXPECT_EQ(Tageszelle(-999.0, p, nullptr, ',', true), "  ----  ");
}

// The file is Monatsdetails-year_month.txt with CRLF lines and tab-separated fields. Rows 0..3 are
// the headings, day d is on row d + 3 (3.6 on row 6, 30.6 on row 33), row 34 is blank, and the
// statistics start on row 35.
TEST_F(Monatsdetails_Test, DetailexportDatei) {
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    statistik[kBSB].Min = 15;
    statistik[kBSB].Anzahl = 3;
    ASSERT_TRUE(Monatsdetails_exportieren(inhalt, kExportspalten_Monatsbericht, tmp.pfad(),
                                          &dialoge, true));
    const auto datei = tmp / "Monatsdetails-2024_6.txt";
    ASSERT_EQ(dialoge.texte, std::vector<std::string>{"Detaildaten wurden in " + datei.string() +
                                                      " gespeichert."});
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream puffer;
    puffer << ein.rdbuf();
    std::vector<std::string> zeilen;
    std::string inhalt_text = puffer.str();
    // Text after the last CRLF is dropped, so the line count only matches if every line, the last
    // one included, ends with CRLF.
    for (std::size_t start = 0, ende; (ende = inhalt_text.find("\r\n", start)) != std::string::npos;
         start = ende + 2)
        zeilen.push_back(inhalt_text.substr(start, ende - start));
    ASSERT_EQ(zeilen.size(), std::size_t(kExportzeilen));
    // Splits on tabs and keeps empty fields, so the blank row 34 still yields its columns.
    const auto felder = [](const std::string& z) {
        std::vector<std::string> f;
        std::size_t start = 0;
        for (std::size_t pos; (pos = z.find('\t', start)) != std::string::npos; start = pos + 1)
            f.push_back(z.substr(start, pos - start));
        f.push_back(z.substr(start));
        return f;
    };
    ASSERT_EQ(felder(zeilen[0]).size(), std::size_t(kExportspalten_Monatsbericht));
    const auto kopf = [&](int r) {
        const auto f = felder(zeilen[std::size_t(r)]);
        // The row label followed by the three parameter columns.
        return std::vector<std::string>(f.begin(), f.begin() + 4);
    };
    EXPECT_EQ(kopf(0), (std::vector<std::string>{"Gruppe", " Labor  ", "        ", "        "}));
    EXPECT_EQ(kopf(1), (std::vector<std::string>{"Name-1", "  BSB   ", "   pH   ", " Wetter "}));
    EXPECT_EQ(kopf(3), (std::vector<std::string>{"Einheit", "  mg/l  ", "   -    ", "        "}));
    EXPECT_EQ(kopf(6), (std::vector<std::string>{"Mo,3.6", "  25,0  ", "  7,25  ", "trocken "}));
    EXPECT_EQ(kopf(7), (std::vector<std::string>{"Di,4.6", "  25,0  ", "  ----  ", "  ----  "}));
    EXPECT_EQ(kopf(33), (std::vector<std::string>{"So,30.6", "  ----  ", "  ----  ", "  ----  "}));
    EXPECT_EQ(kopf(34), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(kopf(35), (std::vector<std::string>{"Minimum", "  15,0  ", " ------ ", " ------ "}));
    EXPECT_EQ(kopf(37), (std::vector<std::string>{"Anzahl", "    3   ", " ------ ", " ------ "}));
    EXPECT_EQ(felder(zeilen[40])[0], "\xDC"
                                     "berschreit"); // Windows-1252
}

// An empty parameter list fails before any file is written; with the last argument false, a
// successful export shows no message box.
TEST_F(Monatsdetails_Test, ExportOhneParameterUndBreiteTabelle) {
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    std::vector<Berichtseintrag> leer;
    Monatsdetails_Inhalt ohne{katalog, leer, tage, statistik, 6, 2024, "", ','};
    EXPECT_FALSE(
        Monatsdetails_exportieren(ohne, kExportspalten_Monatsbericht, tmp.pfad(), &dialoge, true));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Monatsexport : Fehler 1 !"});
    EXPECT_FALSE(std::filesystem::exists(tmp / "Monatsdetails-2024_6.txt"));
    // Silent run of the table report: no box, 250 columns.
    dialoge.texte.clear();
    EXPECT_TRUE(
        Monatsdetails_exportieren(inhalt, kExportspalten_Tabelle, tmp.pfad(), &dialoge, false));
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_EQ(Monatsdetails_Tabelle(inhalt, kExportspalten_Tabelle)->Spalten(), 250);
}

} // namespace
