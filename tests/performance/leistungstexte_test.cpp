// The row texts of "LEISTXT.TVW" and the month text figures the performance
// comparison reads.

#include "performance/leistungstext.h"
#include "performance/leistungstexte.h"

#include "core/dateien.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tavona;
using namespace tavona::leistung;

namespace {

// Lines have the form code@text@unit. An empty line is skipped silently, while a line with an
// empty code or no '@' is logged with its line number. A missing unit and a unit of "-" both come
// back as " ". A second line with code "a" leaves the first text in place, and an unknown code
// yields "Falscher Code !".
TEST(Leistungstexte, ZeilenNachCode) {
    std::vector<std::string> protokoll;
    const auto texte =
        Leistungstexte::aus_Text("a@Größter TW-Zufluss@l/s\r\n"
                                 "c@Fremdwasseranteil@-\r\n"
                                 "@ohne Code@x\r\n"
                                 "kaputt ohne Trenner\r\n"
                                 "\r\n"
                                 "d3@aus xxx Messungen (xxx)@-\r\n"
                                 "sb@Nur ein Text\r\n"
                                 "a@Zweite Zeile@m\r\n",
                                 [&](const std::string& t) { protokoll.push_back(t); });
    const struct {
        const char* code;
        const char* txt;
        const char* einh;
    } faelle[] = {
        {"a", "Größter TW-Zufluss", "l/s"}, {"c", "Fremdwasseranteil", " "},
        {"sb", "Nur ein Text", " "},        {"d3", "aus xxx Messungen (xxx)", " "},
        {"zz", "Falscher Code !", " "},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(texte.suchen(f.code).txt, f.txt) << f.code;
        EXPECT_EQ(texte.suchen(f.code).einh, f.einh) << f.code;
    }
    // Only the first "xxx" is replaced by the count; the second one stays.
    EXPECT_EQ(texte.gezaehlt("d3", 12), "aus 12 Messungen (xxx)");
    // The faulty lines are skipped with their line numbers; the rows after them keep their texts.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"LEISTXT.TVW, Zeile 3: Ausdruck fehlerhaft !",
                                                   "LEISTXT.TVW, Zeile 4: Ausdruck fehlerhaft !"}));
}

TEST(Leistungstexte, OhneDateiLeer) {
    test::TempVerzeichnis tmp;
    // A missing file and a file holding only a line break read the same way, so any code gives
    // "Datei leer !". No log callback is passed here.
    EXPECT_EQ(Leistungstexte::lesen(tmp / "LEISTXT.TVW", {}).suchen("a").txt, "Datei leer !");
    Datei_ersetzen(tmp / "LEER.TVW", "\r\n");
    EXPECT_EQ(Leistungstexte::lesen(tmp / "LEER.TVW", {}).suchen("a").txt, "Datei leer !");
}

// The shipped file has a text for every code the report asks for, read as
// Windows-1252.
TEST(Leistungstexte, MitgelieferteDateiKenntJedenCode) {
    std::vector<std::string> protokoll;
    const auto texte = Leistungstexte::lesen(std::filesystem::path(TAVONA_LEISTXT),
                                             [&](const std::string& t) { protokoll.push_back(t); });
    // An empty log means no line of the shipped file is faulty.
    EXPECT_TRUE(protokoll.empty());
    for (const char* code : {"a",  "b1", "b2", "j1", "j2", "j1a", "j2a", "c", "d1", "d2", "d1a",
                             "d3", "e",  "f",  "i",  "i1", "i2",  "g2",  "h", "ht", "sb", "zf",
                             "zg", "zh", "zi", "k",  "l",  "m",   "n",   "o", "p",  "q"}) {
        const auto t = texte.suchen(code);
        EXPECT_NE(t.txt, "Falscher Code !") << code;
        EXPECT_FALSE(t.txt.empty()) << code;
    }
    // The umlaut and the superscript three compare equal to the literals here only because the
    // file's bytes are converted when read.
    EXPECT_EQ(texte.suchen("a").txt, "Größter Trockenwetterzufluss");
    EXPECT_EQ(texte.suchen("b1").einh, "m³/d");
    EXPECT_NE(texte.suchen("d3").txt.find("xxx"), std::string::npos);
}

TEST(Leistungsmonatstext, ZahlenDerZeilen) {
    const std::string text =
        "Zulauf-Mittel_[mg/l]\t20\t310,50\t21\t640\t0\t0\t23\t1.5\t24\t0,1\t25\t"
        "9\t26\t60\r\n"
        "Abl.Vorkl\xE4r.Mit_[mg/l]\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
        "Ablauf-Mittel_[mg/l]\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
        "Zulauf-Anzahl\t20\t8\t21\t8\t0\t0\t23\t4\t24\t4\t25\t8\t26\t8\r\n"
        "Abl.Vorklär.-Anz.\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
        "Zulauf-Messungen\t31\r\n"
        "Strom_Gesamt/Bio\t60\t1234,56\t0\t0\r\n";
    // The file is Windows-1252; its cells are UTF-8.
    const auto zellen = Monatstext_zerlegen(text);
    // Seven lines give seven rows; the closing line break adds no empty row.
    ASSERT_EQ(zellen.size(), 7u);
    EXPECT_EQ(zellen[0][0], "Zulauf-Mittel_[mg/l]");
    EXPECT_EQ(zellen[1][0], "Abl.Vorklär.Mit_[mg/l]");
    // Each value follows its tag, so "310,50" gives 310.5, "1.5" with a dot is read as well, and
    // the third pair's 0 gives 0. The energy line's values after tag 60 and after the next tag
    // give 1234.56 and 0. The file name only appears in an error message.
    const auto werte = Monatstext_werte(zellen, "MOTXT_3_2025.txt");
    // The result holds either the values or an error text.
    ASSERT_TRUE(std::holds_alternative<Monatstextwerte>(werte));
    const auto& w = std::get<Monatstextwerte>(werte);
    EXPECT_EQ(w.Zulauf_Mittel, (std::array<double, 7>{310.5, 640, 0, 1.5, 0.1, 9, 60}));
    EXPECT_EQ(w.Zulauf_Anzahl, (std::array<int, 7>{8, 8, 0, 4, 4, 8, 8}));
    EXPECT_EQ(w.Strom_Gesamt, 1234.56);
    EXPECT_EQ(w.Strom_Bio, 0.0);
}

// A count or mean that is no number, or a line cut short, names the file and
// the line.
TEST(Leistungsmonatstext, FehlerhafteZahlNenntDateiUndZeile) {
    // A valid row of seven tag/value pairs. Seven such rows make a complete file, and each case
    // swaps out one row.
    const std::string gut = "x\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\r\n";
    // Row 1 holds "2,5.0" and row 2 holds "abc". Row 4, the influent counts, holds "2,5": that is
    // a number in a mean row but not a valid count. Row 5 holds only its label.
    const struct {
        int zeile;
        std::string ersatz;
    } faelle[] = {{1, "x\t1\t2,5.0\t1\t2\r\n"},
                  {2, "x\t1\tabc\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\r\n"},
                  {4, "x\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2\t1\t2,5\r\n"},
                  {5, "x\r\n"}};
    for (const auto& f : faelle) {
        std::string text;
        for (int z = 1; z <= 7; ++z)
            text += z == f.zeile ? f.ersatz : gut;
        const auto werte = Monatstext_werte(Monatstext_zerlegen(text), "MOTXT_3_2025.txt");
        ASSERT_TRUE(std::holds_alternative<std::string>(werte)) << f.zeile;
        // A bad number and a short row both give this message with the 1-based row number.
        EXPECT_EQ(std::get<std::string>(werte),
                  "Fehlerhafte Zahl in MOTXT_3_2025.txt, Zeile " + std::to_string(f.zeile));
    }
}

} // namespace
