// The year table of the internal variables: what a month enters, its text
// summary, and the TAB-separated file it is kept in.

#include "month/monatstabelle.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

class Monatstabelle_Test : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    Variablenliste liste;
    InterneVariablen werte{};

    void SetUp() override {
        // Row 1 shows variable 9, row 2 variable 1, row 3 an unnamed
        // variable 5, row 4 none.
        liste.Folge[0] = 9;
        liste.Folge[1] = 1;
        liste.Folge[2] = 5;
        liste.Variablen[8] = {"Fremdwasseranteil", "[%]", 0.0, 1};
        liste.Variablen[0] = {"TW-Tage", "[d]", 0.0, 0};
        werte[8].Wert = 23.46;
        werte[0].Wert = 12;
        werte[4].Wert = 77;
    }
};

TEST_F(Monatstabelle_Test, MonatTraegtBenannteVariablenInSeineSpalteEin) {
    auto t = Monatstabelle_anlegen();
    ASSERT_EQ(t.Zeilen(), 101);
    ASSERT_EQ(t.Spalten(), 14);
    EXPECT_EQ(t.zelle(0, 2), "Januar");
    EXPECT_EQ(t.zelle(0, 13), "Dezember");
    EXPECT_EQ(t.zelle(0, 0), "");

    Monatstabelle_eintragen(t, liste, werte, 7, ',');
    EXPECT_EQ(t.zelle(1, 0), "Fremdwasseranteil");
    EXPECT_EQ(t.zelle(1, 1), " % ");
    EXPECT_EQ(t.zelle(1, 8), "23,5");
    EXPECT_EQ(t.zelle(2, 0), "TW-Tage");
    EXPECT_EQ(t.zelle(2, 8), "12");
    // Only the month's column is touched; an unnamed variable shows nothing.
    EXPECT_EQ(t.zelle(1, 7), "");
    EXPECT_EQ(t.zelle(3, 0), "");
    EXPECT_EQ(t.zelle(3, 8), "");
    EXPECT_EQ(t.zelle(4, 8), "");

    // A second month fills its own column beside the first.
    werte[8].Wert = 5;
    Monatstabelle_eintragen(t, liste, werte, 12, '.');
    EXPECT_EQ(t.zelle(1, 13), "5.0");
    EXPECT_EQ(t.zelle(1, 8), "23,5");
}

TEST_F(Monatstabelle_Test, TextzeilenInAnzeigefolge) {
    EXPECT_EQ(Monatstext_Zeilen(liste, werte, ','),
              (std::vector<std::string>{"Fremdwasseranteil : 23,5[%]", "TW-Tage : 12[d]"}));
}

TEST_F(Monatstabelle_Test, DateiHinUndZurueck) {
    auto t = Monatstabelle_anlegen();
    Monatstabelle_eintragen(t, liste, werte, 3, ',');
    const auto datei = tmp / Monatstabelle_Dateiname(2024);
    EXPECT_EQ(datei.filename(), "Monatstabelle_2024.TXT");
    ASSERT_TRUE(Monatstabelle_speichern(t, datei, dialoge));

    // The heading row comes first, TAB-separated from column 0.
    const std::string text = test::datei_lesen(datei);
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "\t\tJanuar\tFebruar\tM\xe4rz\tApril\tMai\tJuni\tJuli\tAugust\tSeptember\t"
              "Oktober\tNovember\tDezember");

    auto gelesen = Monatstabelle_anlegen();
    ASSERT_TRUE(Monatstabelle_lesen(gelesen, datei, dialoge));
    for (int z = 0; z < t.Zeilen(); ++z)
        for (int s = 0; s < t.Spalten(); ++s)
            ASSERT_EQ(gelesen.zelle(z, s), t.zelle(z, s)) << z << "/" << s;
    EXPECT_TRUE(dialoge.texte.empty());
}

TEST(Monatstext, AlsRTFMitMaskiertenZeichen) {
    EXPECT_EQ(Zeilen_als_RTF({"Monatsbericht für März 2024", "a {b} \\ c"}),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n"
              "Monatsbericht f\\'fcr M\\'e4rz 2024\\par\r\n"
              "a \\{b\\} \\\\ c\\par\r\n}");
}

TEST(Variablenliste, ZeileNenntVariableNameEinheitUndDezimalen) {
    test::TempVerzeichnis tmp;
    // Row 2 names no number, row 3 one outside 1..100; row 4 lacks the decimals.
    test::datei_schreiben(tmp / "TAVONA_VARIABLE.TVW",
                          "Trockenwettertage mit sehr langem Namen\td\t1\t0\r\n"
                          "Kein Index\t-\tx\t1\r\n"
                          "Zu gro\xdf\t-\t101\t1\r\n"
                          "Fremdwasser\tProzent\t9\r\n");
    const auto l = Variablenliste_lesen(tmp / "TAVONA_VARIABLE.TVW");
    EXPECT_EQ(l.Folge[0], 1);
    EXPECT_EQ(l.Folge[1], 0);
    EXPECT_EQ(l.Folge[2], 0);
    EXPECT_EQ(l.Folge[3], 9);
    EXPECT_EQ(l.Folge[4], 0);
    EXPECT_EQ(l.Variablen[0].Name, "Trockenwettertage mit sehr lan");
    EXPECT_EQ(l.Variablen[0].NK, 0);
    EXPECT_EQ(l.Variablen[8].Einheit, "Proze");
    EXPECT_EQ(l.Variablen[8].NK, 1);

    // Without the file each row shows the variable of its number, unnamed.
    const auto ohne = Variablenliste_lesen(tmp / "fehlt.TVW");
    EXPECT_EQ(ohne.Folge[0], 1);
    EXPECT_EQ(ohne.Folge[99], 100);
    EXPECT_EQ(ohne.Variablen[0].Name, "");
}

} // namespace
