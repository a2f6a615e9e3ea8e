#include "stats/summenhaeufigkeit.h"

#include "core/tagessatz.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace tavona;
using namespace tavona::statistik;

namespace {

std::vector<double> eins_bis_zehn() {
    std::vector<double> v(10);
    std::iota(v.begin(), v.end(), 1.0);
    return v;
}

} // namespace

TEST(Summenhaeufigkeit, ZehnWerteInFuenfIntervallen) {
    // Missing days between the values change nothing.
    auto werte = eins_bis_zehn();
    werte.insert(werte.begin() + 3, kFehlwert);
    werte.push_back(kFehlwert);
    const auto t = Tabelle_berechnen(werte, 5, 90);
    ASSERT_EQ(t.oberGr.size(), 5u);
    const double grenzen[] = {2.8, 4.6, 6.4, 8.2, 10.0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(t.oberGr[i], grenzen[i], 1e-9);
        EXPECT_EQ(t.AnzW[i], 2);
        EXPECT_EQ(t.hSum[i], 2 * int(i + 1));
        EXPECT_NEAR(t.normSum[i], 20.0 * double(i + 1), 1e-9);
    }
    EXPECT_NEAR(t.WertLimit, 5.5, 1e-9);
    EXPECT_NEAR(t.WertLimit2, 9.1, 1e-9);
    EXPECT_FALSE(t.unter_erster_Grenze);
    EXPECT_EQ(t.Statistik.Anz, 10);
    EXPECT_DOUBLE_EQ(t.Statistik.Mit, 5.5);
    EXPECT_DOUBLE_EQ(t.Statistik.StAbW, 2.5);
    EXPECT_DOUBLE_EQ(t.Statistik.Summe, 55.0);
}

TEST(Summenhaeufigkeit, HundertProzentIstDieLetzteGrenze) {
    const auto t = Tabelle_berechnen(eins_bis_zehn(), 5, 100);
    EXPECT_NEAR(t.WertLimit2, 10.0, 1e-9);
}

TEST(Summenhaeufigkeit, GleicheWerteLiegenAlleImErstenIntervall) {
    // Width 0: both percentiles are the one value, the second one included
    // (it has no stretch of the curve to lie on, only the first bound).
    for (double grenze : {90.0, 100.0}) {
        const auto t = Tabelle_berechnen(std::vector<double>(7, 4.25), 5, grenze);
        EXPECT_EQ(t.AnzW[0], 7);
        for (double p : t.normSum)
            EXPECT_DOUBLE_EQ(p, 100.0);
        EXPECT_DOUBLE_EQ(t.WertLimit, 4.25);
        EXPECT_DOUBLE_EQ(t.WertLimit2, 4.25) << grenze;
    }
}

TEST(Summenhaeufigkeit, NurFehlwerte) {
    const auto t = Tabelle_berechnen(std::vector<double>(31, kFehlwert), 30, 90);
    EXPECT_EQ(t.Statistik.Anz, 0);
    for (double p : t.normSum)
        EXPECT_EQ(p, 0.0);
    EXPECT_EQ(t.WertLimit, 0.0);
    EXPECT_EQ(t.WertLimit2, 0.0);
}

TEST(Summenhaeufigkeit, UnterDerErstenGrenzeAbMinimumInterpoliert) {
    // 8 of 10 values in the first interval [0, 2]: 80 % at the bound 2.
    // 50 % lies at 0 + 2 * 50 / 80, 70 % at 2 * 70 / 80 -- both between
    // the minimum (0 %) and the first bound.
    const std::vector<double> werte = {0, 0.5, 1, 1, 1, 1.5, 2, 2, 8, 10};
    const auto t = Tabelle_berechnen(werte, 5, 70);
    EXPECT_NEAR(t.normSum[0], 80.0, 1e-9);
    EXPECT_TRUE(t.unter_erster_Grenze);
    EXPECT_TRUE(Stufenhinweis(t));
    EXPECT_FALSE(Stufenhinweis(Tabelle_berechnen(werte, 30, 70)))
        << "30 intervals are as fine as it gets";
    EXPECT_NEAR(t.WertLimit, 1.25, 1e-9);
    EXPECT_NEAR(t.WertLimit2, 1.75, 1e-9);
}

TEST(Summenhaeufigkeit, ExtremeKommenAusDenWertenSelbst) {
    // Values above 30000 and below -9999 are real extremes; the relative
    // sum counts from a negative minimum.
    struct Fall {
        std::vector<double> werte;
        double min, max, relsum;
    };
    const Fall faelle[] = {
        {{40000, 35000, kFehlwert, 32000}, 32000, 40000, 107000},
        {{-12000, -10000}, -12000, -10000, 2000},
        {{-2, 3, 5}, -2, 5, 0 + 5 + 7},
    };
    for (const auto& f : faelle) {
        const auto s = Statistik(f.werte);
        EXPECT_EQ(s.Min, f.min);
        EXPECT_EQ(s.Max, f.max);
        EXPECT_EQ(s.RelSum, f.relsum);
    }
}
