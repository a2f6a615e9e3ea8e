// The scale, grid and colour rules of both graphs.

#include "stats/grafikregeln.h"

#include "catalogue/grafikeinstellung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tavona;
using namespace tavona::statistik;

namespace {

katalog::Grafikeinstellung Anzeige(int anzeige, double unten = 0, double oben = 0) {
    katalog::Grafikeinstellung e;
    e.Anzeige = anzeige;
    e.Unten = unten;
    e.Oben = oben;
    return e;
}

} // namespace

TEST(Jahresgrafik_Skala, SpanneSchrittUndLinien) {
    struct Fall {
        double min, max;
        bool wetter;
        double unten, spanne, schritt;
        int linien;
    };
    const Fall faelle[] = {
        {0, 1234, false, 0, 1480.8, 100, 14},  // step 148 rounded down to 100
        {5, 80, false, 0, 96, 9, 10},          // the axis starts at 0
        {0, 12000, false, 0, 14400, 1000, 14}, // 1440 → 1000
        {-20, 30, false, -20, 60, 6, 10},      // negative minimum: max - min
        {-20, -5, false, -20, 24, 2, 12},      // all negative: -min
        {-4, -4, false, -4, 4.8, 0.5, 9},      // equal: -min
        {0, 0.4, false, 0, 0.48, 0.05, 9},     // below 1: a fine grid instead of none
        {3, 3, true, 0, 8.4, 1, 8},            // the weather key: 1..7, seven divisions
    };
    for (const Fall& f : faelle) {
        const auto s = Jahresgrafik_Skala(f.min, f.max, f.wetter);
        ASSERT_TRUE(s) << f.min << ".." << f.max;
        EXPECT_DOUBLE_EQ(s->Unten, f.unten) << f.min << ".." << f.max;
        EXPECT_NEAR(s->Spanne, f.spanne, 1e-9) << f.min << ".." << f.max;
        EXPECT_DOUBLE_EQ(s->Schritt, f.schritt) << f.min << ".." << f.max;
        EXPECT_EQ(s->Linien, f.linien) << f.min << ".." << f.max;
    }
}

TEST(Jahresgrafik_Skala, EineKurveNurAusNullenHatKeineSpanne) {
    EXPECT_FALSE(Jahresgrafik_Skala(0, 0, false));
    EXPECT_FALSE(Jahresgrafik_Skala(0, 0.0005, false));
}

TEST(Multigrafik_Bereich, NachArtDerSkala) {
    struct Fall {
        std::optional<double> min, max;
        katalog::Grafikeinstellung e;
        bool kumuliert;
        double unten, oben;
    };
    const Fall faelle[] = {
        {10, 110, Anzeige(0), false, -5.5, 115.5},             // from 0, 10 % room
        {-10, 90, Anzeige(0), false, -15, 95},                 // from the minimum when not above 0
        {10, 110, Anzeige(1), false, 5, 115},                  // minimum to maximum
        {10, 110, Anzeige(2, 0, 500), false, 0, 500},          // own bounds, no room
        {10, 110, Anzeige(2, 5, 5), false, -5.5, 115.5},       // unusable bounds: from 0
        {10, 110, Anzeige(1), true, 0, 100},                   // cumulative: percent
        {7, 7, Anzeige(1), false, -0.35, 7.35},                // equal positive: 0..7
        {-3, -3, Anzeige(1), false, -3.15, 0.15},              // equal negative: -3..0
        {0, 0, Anzeige(1), false, -0.05, 1.05},                // all zero: 0..1
        {std::nullopt, std::nullopt, Anzeige(0), false, 0, 1}, // only missing values
    };
    for (const Fall& f : faelle) {
        const Wertebereich b = Multigrafik_Bereich(f.min, f.max, f.e, f.kumuliert);
        EXPECT_NEAR(b.Unten, f.unten, 1e-9) << f.e.Anzeige << " " << f.min.value_or(-1);
        EXPECT_NEAR(b.Oben, f.oben, 1e-9) << f.e.Anzeige << " " << f.min.value_or(-1);
    }
}

TEST(Multigrafik_Gitter, SchrittUndLinienImBand) {
    // 200 units with lines 50 apart: 4 divisions of 121 / 4 = 30.25 → 30.
    const Gitter g = Multigrafik_Gitter({-5.5, 115.5}, 200, 50, false, 1, std::nullopt);
    EXPECT_EQ(g.Teilungen, 4);
    EXPECT_EQ(g.Schritt, 30);
    EXPECT_EQ(g.Linien, (std::vector<double>{30, 60, 90}));
    // A small span keeps its fraction; lines go both ways from 0, 0 itself is the zero line.
    const Gitter klein = Multigrafik_Gitter({-1, 1}, 200, 50, false, 1, std::nullopt);
    EXPECT_EQ(klein.Schritt, 0.5);
    EXPECT_EQ(klein.Linien, (std::vector<double>{-0.5, 0.5}));
}

TEST(Multigrafik_Gitter, DieSummenhaeufigkeitHatZehnTeileUndFuenfAbSechsGrafiken) {
    EXPECT_EQ(Multigrafik_Gitter({0, 100}, 300, 50, true, 5, std::nullopt).Linien.size(), 9u);
    const Gitter sechs = Multigrafik_Gitter({0, 100}, 300, 50, true, 6, std::nullopt);
    EXPECT_EQ(sechs.Teilungen, 5);
    EXPECT_EQ(sechs.Linien, (std::vector<double>{20, 40, 60, 80}));
}

TEST(Multigrafik_Gitter, DieHandskalaZaehltAbNullUndEinUnbrauchbarerSchrittEndet) {
    const Gitter hand = Multigrafik_Gitter({-5.5, 115.5}, 200, 50, false, 1, Handskala{-20, 40});
    EXPECT_EQ(hand.Bereich.Unten, -20);
    EXPECT_EQ(hand.Linien, (std::vector<double>{0, 40, 80}));
    // Step 0, negative, not a number or far too fine: the computed step, never an endless loop.
    for (double schritt : {0.0, -5.0, std::nan(""), 1e-9}) {
        const Gitter g = Multigrafik_Gitter({0, 100}, 200, 50, false, 1, Handskala{0, schritt});
        EXPECT_EQ(g.Schritt, 25) << schritt;
        EXPECT_EQ(g.Linien.size(), 3u) << schritt;
    }
    // A grid spacing of 0 counts as the default 50.
    EXPECT_EQ(Multigrafik_Gitter({0, 100}, 200, 0, false, 1, std::nullopt).Teilungen, 4);
}

TEST(Grafikfarben, NachWetterschluessel) {
    for (int w = 0; w <= 9; ++w) {
        const bool regen = w >= 3 && w <= 7;
        EXPECT_EQ(Multigrafik_Segmentfarbe(w, false), regen ? kBlau : kGruen) << w;
        EXPECT_EQ(Multigrafik_Segmentfarbe(w, true), kSchwarz) << w;
        // A single curve: dry green, rain blue, no key red; a missing value red.
        const Farbe einzeln = w == 1 || w == 2 ? kGruen : regen ? kBlau : kRot;
        EXPECT_EQ(Jahresgrafik_Punktfarbe(0, w, true, false), einzeln) << w;
        EXPECT_EQ(Jahresgrafik_Punktfarbe(0, w, true, true), kRot) << w;
        // Several curves keep their colour, but rain days are blue in every curve.
        EXPECT_EQ(Jahresgrafik_Punktfarbe(3, w, false, false), regen ? kBlau : kRot) << w;
        EXPECT_EQ(Jahresgrafik_Punktfarbe(6, w, false, false), regen ? kBlau : kLila) << w;
    }
}
