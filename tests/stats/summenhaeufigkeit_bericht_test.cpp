/*
 * Checks the cumulative frequency report: the text of its overview and interval rows, a print run
 * through the shipped template into a Berichtsjob, and the spreadsheet table laid out in one block
 * per series. All three tests share the input from Bericht(), which holds two series. One holds
 * the values 1 to 10 and the other holds only missing values. gedruckt looks through every text on
 * every page of a job.
 */
#include "stats/summenhaeufigkeit_bericht.h"

#include "core/tagessatz.h"
#include "report/aufzeichnung.h"
#include "report/berichtsvorlage.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// "Zehn" holds 1..10 in 5 intervals with limit 90. "Leer" holds three kFehlwert entries, so its
// table counts no values at all.
Summenbericht Bericht() {
    std::vector<double> zehn(10);
    std::iota(zehn.begin(), zehn.end(), 1.0);
    Summenbericht b;
    b.Intervalle = 5;
    b.Grenze = 90;
    b.Jahr = 2024;
    b.Betreiber = "Klärwerk Muster / Kreis";
    b.Reihen = {{"Zehn", Tabelle_berechnen(zehn, 5, 90)},
                {"Leer", Tabelle_berechnen(std::vector<double>(3, kFehlwert), 5, 90)}};
    return b;
}

// Only an exact match with a whole text counts; a part of a longer text does not.
bool gedruckt(const bericht::Berichtsjob& job, const std::string& text) {
    for (const auto& s : job.Seiten())
        for (const auto& t : s.Texte)
            if (t.Text == text)
                return true;
    return false;
}

} // namespace

TEST(Summenhaeufigkeitsbericht, UebersichtUndStufenAlsText) {
    const auto b = Bericht();
    EXPECT_EQ(Uebersichtskopf(90).back(), "90 % - Wert");
    EXPECT_EQ(Uebersichtszeile(b.Reihen[0], ','),
              (std::vector<std::string>{"Zehn", "1,00", "10,00", "5,50", "10,00", "5,50", "9,10"}));
    // For the second interval (index 1) over 1..10, each interval is 9 / 5 = 1.8 wide. That gives
    // number 2, upper bound 1 + 2 * 1.8 = 4.6, 2 values, 4 values summed so far, and 40,0 %.
    EXPECT_EQ(Stufenzeile(b.Reihen[0].Tabelle, 1, ','),
              (std::vector<std::string>{"2", "4,6", "2", "4,0", "40,0"}));
}

TEST(Summenhaeufigkeitsbericht, VorlageErhaeltBeideTabellen) {
    auto v = bericht::Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / kSummenVorlage);
    ASSERT_TRUE(std::holds_alternative<bericht::Berichtsvorlage>(v));
    // An empty recording only serves the job as its measuring surface.
    const bericht::Aufzeichnung mass;
    bericht::Berichtsjob job(mass);
    job.Vorlage_setzen(std::get<bericht::Berichtsvorlage>(v));
    std::vector<std::string> fehler;
    Summenhaeufigkeit_drucken(job, Bericht(), [&](const std::string& f) { fehler.push_back(f); });
    EXPECT_TRUE(fehler.empty());
    // After printing, AktParam names the series whose intervals were printed, here the first one.
    EXPECT_EQ(job.Variablen().at("AktParam"), "Zehn");
    EXPECT_TRUE(gedruckt(job, "Summenhäufigkeit 2024"));
    EXPECT_TRUE(gedruckt(job, "5 Stufen, Percentile: 50 % und 90 %, Stufen für Zehn"));
    // Overview rows of both series, then the five intervals of the first.
    EXPECT_TRUE(gedruckt(job, "Leer"));
    // 9,1 is the 90 % value of "Zehn", 8,2 is its fourth interval bound, and 100 is its last
    // cumulative percentage.
    EXPECT_TRUE(gedruckt(job, "9,1"));
    EXPECT_TRUE(gedruckt(job, "8,2"));
    EXPECT_TRUE(gedruckt(job, "100"));
}

TEST(Summenhaeufigkeitsbericht, ExcelTabelleInBloeckenJeReihe) {
    // Each series takes 8 rows: a header row, its value row, the interval header row and 5
    // interval rows. Two series give 16 rows.
    const auto t = Summenhaeufigkeit_Tabelle(Bericht());
    ASSERT_EQ(t.Zeilen(), 2 * 8);
    ASSERT_EQ(t.Spalten(), 7);
    EXPECT_EQ(t.zelle(0, 5), "50 % - Wert");
    EXPECT_EQ(t.zelle(0, 6), "") << "the G % value is not exported";
    EXPECT_EQ(t.zelle(1, 0), "Zehn");
    EXPECT_EQ(t.zelle(1, 5), "5,50");
    EXPECT_EQ(t.zelle(2, 1), "Stufe #");
    EXPECT_EQ(t.zelle(2, 0), "");
    // Row 7 is the fifth and last interval of the first block, at 100,0 %.
    EXPECT_EQ(t.zelle(7, 1), "5");
    EXPECT_EQ(t.zelle(7, 5), "100,0");
    // The second block starts at row 8 with a header row that leaves column 0 blank. Its value row
    // 9 names "Leer".
    EXPECT_EQ(t.zelle(8, 0), "");
    EXPECT_EQ(t.zelle(9, 0), "Leer");
}
