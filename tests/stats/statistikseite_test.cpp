/*
 * Tests the statistics page. Statistikzeilen turns a Periodenstatistik and a catalogue into table
 * rows with formatted columns, and Statistik_anzeigen lays those rows out into a
 * bericht::Aufzeichnung for screen or paper. Seitenbereich and Seitenzahl do the page arithmetic.
 * The helpers build one fixed statistic for 5 March..30 April over a two-group catalogue, and
 * Zeilen forces the sum flag. The layout tests then find texts by content or by y coordinate and
 * check their positions and fonts.
 */
#include "stats/statistikseite.h"

#include "report/aufzeichnung.h"
#include "report/protokolltest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// Parameter 2 with values, 3 without any, 4 with values but no meaningful sum.
Periodenstatistik Statistik() {
    Periodenstatistik s;
    s.Periode = {{2024, 3, 5}, {2024, 4, 30}};
    s.TW_Tage = 30;
    s.MW_Tage = 20;
    s.Grenze = 90;
    // Parameter 3 gets no entry, so its count stays 0. Parameter 4 has a sum, but Zeilen turns its
    // sum flag off, and it has no percentile limits.
    s.Statistik[2] = {.Min = 1.25, .Max = 9.5, .Summe = 100, .Mittel = 5.123, .Anzahl = 20};
    s.Statistik[4] = {.Min = -3, .Max = 7, .Summe = 40, .Mittel = 2, .Anzahl = 20};
    s.WertLimit1[2] = 5.5;
    s.WertLimit2[2] = 9.1;
    return s;
}

katalog::Katalog Katalog() {
    // Groups 1..2 with 3 parameters each: 2, 3, 4 and 5, 6, 7.
    auto k = bericht::Katalog_mit(2, 3);
    return k;
}

std::vector<Statistikzeile> Zeilen(const Periodenstatistik& s, const katalog::Katalog& k) {
    auto zeilen = Statistikzeilen(s, k, bericht::Eintragsliste_bauen(k).Eintraege);
    // The catalogue helper knows no option bits: only parameter 2 shows its sum.
    for (auto& z : zeilen)
        z.mit_Summe = z.Index == 2;
    return zeilen;
}

// Only texts at exactly this y are kept, in the order the recording holds them.
std::vector<std::string> Zeilentexte(const bericht::Aufzeichnung& a, int y) {
    std::vector<std::string> t;
    for (const auto& g : a.Texte())
        if (g.y == y)
            t.push_back(g.Text);
    return t;
}

} // namespace

TEST(Statistikseite, SpaltenZeigenFehlendeUndLeereWerte) {
    const auto s = Statistik();
    const auto zeilen = Zeilen(s, Katalog());
    ASSERT_EQ(zeilen.size(), 6u);
    using S = std::array<std::string, 7>;
    // The helper's parameters have 0 decimals.
    EXPECT_EQ(zeilen[0].Spalten(','), (S{"20", "5", "1", "10", "100", "5,50", "9,10"}));
    // With count 0, every value column shows "----".
    EXPECT_EQ(zeilen[1].Spalten(','), (S{"0", "----", "----", "----", "----", "----", "----"}));
    // The sum is blank because mit_Summe is false. The percentiles print as 0,00 because parameter
    // 4 has no limits.
    EXPECT_EQ(zeilen[2].Spalten(','), (S{"20", "2", "-3", "7", "", "0,00", "0,00"}));
    EXPECT_FALSE(zeilen[1].Werte()[0].has_value());
    // Werte() starts at the mean, so index 0 is the mean and index 3 the sum.
    EXPECT_FALSE(zeilen[2].Werte()[3].has_value());
}

TEST(Statistikseite, BildschirmseiteMitWetterUndGruppen) {
    const auto s = Statistik();
    const auto k = Katalog();
    const auto zeilen = Zeilen(s, k);
    bericht::Aufzeichnung a;
    a.setze_Schriftgroesse(8); // H = 64
    std::vector<std::string> meldungen;
    Statistik_anzeigen(
        a, {.Zeilen = zeilen, .Statistik = s, .Erster = 1, .Letzter = 20, .Wetter = true},
        [&](const std::string& m) { meldungen.push_back(m); });
    EXPECT_TRUE(meldungen.empty());
    const auto* titel = a.finde("Statistik für den Zeitraum vom 5.3.2024 bis 30.4.2024");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->y, -100);
    EXPECT_EQ(titel->schrift.Hoehe, 80);
    ASSERT_NE(a.finde("Zahl der Tage mit Wetter 1..2 : 30"), nullptr);
    EXPECT_EQ(a.finde("Zahl der Tage mit Wetter 3..7 : 20")->y, -100 - 4 * 64);
    // Header on line 5, the right edge of column 7 at 7 * 200 + 800.
    const auto* p90 = a.finde("P90");
    ASSERT_NE(p90, nullptr);
    EXPECT_EQ(p90->x, 2200);
    EXPECT_EQ(p90->y, -100 - 5 * 64);
    EXPECT_EQ(p90->anker, bericht::Anker::unten_rechts);
    EXPECT_EQ(a.finde("Gruppe 1")->y, -100 - 6 * 64);
    EXPECT_EQ(Zeilentexte(a, -100 - 7 * 64),
              (std::vector<std::string>{"Parameter 2", "mg/l", "20", "5", "1", "10", "100", "5,50",
                                        "9,10"}));
    EXPECT_EQ(a.finde("Gruppe 2")->y, -100 - 10 * 64);
    EXPECT_EQ(a.finde("Klärwerk X"), nullptr) << "the plant line is printed only";
}

TEST(Statistikseite, DruckseiteMitAnlagenzeileUndSeitenzahl) {
    const auto s = Statistik();
    const auto zeilen = Zeilen(s, Katalog());
    bericht::Aufzeichnung a(210, 297);
    a.setze_Schriftgroesse(4); // H = 32
    Statistikblatt blatt{.Zeilen = zeilen,
                         .Statistik = s,
                         .Erster = 4,
                         .Letzter = 6,
                         .Papier = true,
                         .Wetter = true};
    blatt.Anlagenzeile = "Klärwerk X / Y -- Teilanlage : Z";
    blatt.Seite = 2;
    blatt.Seiten = 3;
    Statistik_anzeigen(a, blatt, [](const std::string&) {});
    const auto* anlage = a.finde("Klärwerk X / Y -- Teilanlage : Z");
    ASSERT_NE(anlage, nullptr);
    EXPECT_EQ(anlage->y, -200 - 2 * 32);
    EXPECT_TRUE(anlage->schrift.kursiv);
    ASSERT_NE(a.finde("Seite 2 von 3"), nullptr);
    EXPECT_EQ(a.finde("Seite 2 von 3")->x, 1900);
    // Not the first page: no weather lines; the header follows the plant line.
    EXPECT_EQ(a.finde("Wetter"), nullptr);
    EXPECT_EQ(a.finde("P90")->x, 7 * 150 + 800);
    EXPECT_EQ(a.finde("Gruppe 2")->y, -200 - 5 * 32);
    EXPECT_EQ(a.finde("Parameter 7")->y, -200 - 8 * 32);
}

// An empty row list and a first row of 7 beyond the six rows each give one message and draw
// nothing.
TEST(Statistikseite, LeereListeUndBereichAusserhalb) {
    const auto s = Statistik();
    const std::vector<Statistikzeile> keine;
    const auto zeilen = Zeilen(s, Katalog());
    struct Fall {
        const std::vector<Statistikzeile>& zeilen;
        int erster;
        std::string meldung;
    };
    const Fall faelle[] = {{keine, 1, "Sie haben keine Parameter ausgewählt !"},
                           {zeilen, 7, "Statistik : Fehler 1 !"}};
    for (const auto& f : faelle) {
        bericht::Aufzeichnung a;
        std::vector<std::string> meldungen;
        Statistik_anzeigen(
            a, {.Zeilen = f.zeilen, .Statistik = s, .Erster = f.erster, .Letzter = f.erster + 19},
            [&](const std::string& m) { meldungen.push_back(m); });
        EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung});
        EXPECT_TRUE(a.Texte().empty());
    }
}

TEST(Statistikseite, SeitenbereicheUndSeitenzahl) {
    struct Fall {
        int seite, zeilen, eintraege;
        Bereich bereich;
    };
    // On the last page the range shifts back to stay full: page 2 of 25 entries gives 6..25, not
    // 21..25.
    const Fall faelle[] = {
        {1, 20, 25, {1, 20}},      {2, 20, 25, {6, 25}},
        {1, 20, 5, {1, 5}},        {9, 20, 200, {161, 180}}, // pages beyond 8 are offered as well
        {10, 20, 200, {181, 200}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Seitenbereich(f.seite, f.zeilen, f.eintraege), f.bereich) << f.seite;
    EXPECT_FALSE(Seitenbereich(1, 20, 0));
    // Seitenzahl rounds up, 25 / 20 giving 2, and never returns less than 1, even for no entries.
    EXPECT_EQ(Seitenzahl(25, 20), 2);
    EXPECT_EQ(Seitenzahl(200, 20), 10);
    EXPECT_EQ(Seitenzahl(0, 50), 1);
}
