// Monthly loads and the inflow measurements of the performance comparison.

#include "month/monatsfrachten.h"

#include "catalogue/indexrollen.h"
#include "core/protokoll.h"
#include "core/uhr.h"

#include "gemeinsam/protokolliert.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;
using katalog::Rollengruppe;

namespace {

// BSB_Fracht takes the mean of the statistic named in the FraZul role when that role is set,
// otherwise the mean of the FraZulBio role. With 600 and a third argument of 20000, Einwohnerwerte
// is 10000 and Auslastung is 10000 / 20000 * 100 = 50.
TEST(Frachten, BSBFrachtAusZulaufOderBiologie) {
    PtStatRec st;
    st[30].Mittel = 600.0;
    st[31].Mittel = 450.0;
    katalog::Indexrollen rollen;
    // Slot 1 of the FraZulBio group points at statistic 31, so its mean of 450 is the only
    // configured load.
    rollen.setzen(Rollengruppe::FraZulBio, 1, 31);
    auto f = Frachten_mitteln(st, rollen, 20000.0);
    EXPECT_DOUBLE_EQ(f.BSB_Fracht, 450.0); // only the load into the biology is configured
    // Once FraZul slot 1 names statistic 30, its 600 wins over the biology inflow's 450.
    rollen.setzen(Rollengruppe::FraZul, 1, 30);
    f = Frachten_mitteln(st, rollen, 20000.0);
    EXPECT_DOUBLE_EQ(f.BSB_Fracht, 600.0);
    EXPECT_DOUBLE_EQ(f.Einwohnerwerte, 10000.0);
    EXPECT_DOUBLE_EQ(f.Auslastung, 50.0);
    // The biology inflow load is still reported on its own, even when FraZul decides BSB_Fracht.
    EXPECT_DOUBLE_EQ(f.FraZulBio[0], 450.0);
    // A third argument of 0 gives an Auslastung of 0.
    EXPECT_EQ(Frachten_mitteln(st, rollen, 0.0).Auslastung, 0.0);
}

// The fixture gives base 1 (statistic 50) all-day values and an "andere" row, and leaves the
// dry-weather row empty. Each test sets the TW row it needs.
class Zulaufmessungen : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    // FesteUhr pins the log's clock to 1 July 2024.
    FesteUhr uhr{Datum_kodieren(2024, 7, 1)};
    Protokoll protokoll{tmp.pfad(), uhr};
    PtStatRec st;
    Messungstabelle tabelle;
    // Only base 1 (BSB) is configured, as parameter 50.
    std::array<int, 6> basis{50, 0, 0, 0, 0, 0};

    void SetUp() override {
        // Statistic 50 holds the all-day figures: 28 values, mean 210, maximum 400.
        st[50].Mittel = 210.0;
        st[50].Anzahl = 28;
        st[50].Max = 400.0;
        // Row fields are maximum, sum and count: 5880 / 28 = 210, the same mean as the statistic.
        tabelle.andere[0] = {400.0, 5880.0, 28};
    }
};

// Mode 1 uses the dry-weather row when it has values and falls back to all values otherwise.
TEST_F(Zulaufmessungen, TWMessungenFallsVorhandenSonstAlle) {
    // No dry-weather value: the log names the measurement, the all-day mean counts.
    auto m = Zulaufmessungen_auswerten(tabelle, basis, 1, false, st, protokoll);
    // With an empty TW row, the all-day mean of 210 from 28 values is used.
    EXPECT_DOUBLE_EQ(m.Mittel[0], 210.0);
    EXPECT_EQ(m.Anzahl[0], 28);
    EXPECT_TRUE(test::protokolliert(protokoll, "Kein TW-Meßwert für BSB-Zulauf !"));
    // A second entry lists the bases without dry-weather values and points to the settings page.
    EXPECT_TRUE(test::protokolliert(protokoll,
                                    "Keine TW-Werte vorhanden für: CSB-Bio\r\n"
                                    "(siehe <Einstellungen><Monatsbericht><Zulaufmessungen>)"));

    // A TW row with sum 500 over 2 values gives a mean of 500 / 2 = 250, which replaces the
    // all-day 210.
    tabelle.TW[0] = {250.0, 500.0, 2};
    m = Zulaufmessungen_auswerten(tabelle, basis, 1, false, st, protokoll);
    EXPECT_DOUBLE_EQ(m.Mittel[0], 250.0);
    EXPECT_EQ(m.Anzahl[0], 2);
}

// Mode 0 takes only dry-weather values. True as the fourth argument writes the result back into
// the statistic.
TEST_F(Zulaufmessungen, NurTrockenwetterUndUebernahmeInDieStatistik) {
    tabelle.TW[0] = {260.0, 500.0, 2};
    const auto m = Zulaufmessungen_auswerten(tabelle, basis, 0, true, st, protokoll);
    EXPECT_DOUBLE_EQ(m.Mittel[0], 250.0);
    // Statistic 50 is overwritten: mean 250, count 2, and maximum 260 from the TW row instead of
    // 400.
    EXPECT_EQ(st[50].Mittel, 250.0);
    EXPECT_EQ(st[50].Anzahl, 2);
    EXPECT_EQ(st[50].Max, 260.0);
    // A base with no values at all is logged by its name.
    EXPECT_TRUE(test::protokolliert(protokoll, "Keine Werte vorhanden : NH4-N"));
}

// Mode 2 ignores the TW row and leaves the statistic as it was, so the maximum stays 400.
TEST_F(Zulaufmessungen, ImmerAlle) {
    tabelle.TW[0] = {260.0, 500.0, 2};
    const auto m = Zulaufmessungen_auswerten(tabelle, basis, 2, false, st, protokoll);
    EXPECT_DOUBLE_EQ(m.Mittel[0], 210.0);
    EXPECT_EQ(m.Anzahl[0], 28);
    EXPECT_EQ(st[50].Max, 400.0);
    // A base that is not configured at all gets its own log wording.
    EXPECT_TRUE(test::protokolliert(protokoll, "Gar nicht vorhanden : Pges-Bio.-Zulauf !"));
}

} // namespace
