/*
 * Checks how a date-range selection, built from a plant's first and last data day and a work year,
 * fills and limits its start and end dates as they are set by year, month or day. It also checks
 * the validity check on a range. The expected dates show the rules: a month or year setter moves
 * the field to the first day, any date outside the data is pulled back to the nearest data edge,
 * and start and end drag each other along when they would cross.
 */
#include "core/zeitraum.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// The plant holds data from 15 March 2019 to 20 October 2024; these bounds are what every clamp in
// the tests below hits.
const double kErster = Datum_kodieren(2019, 3, 15);
const double kLetzter = Datum_kodieren(2024, 10, 20);

// Every test's selection shares the same data bounds and differs only in the work year.
Zeitraumwahl wahl(int jahr) {
    return Zeitraumwahl(kErster, kLetzter, jahr);
}

} // namespace

// Equal start and end count as invalid, so a fresh selection cannot be used until one of the
// fields moves.
TEST(Zeitraum, BeideFelderBeginnenAmErstenJanuarDesArbeitsjahres) {
    const auto w = wahl(2022);
    EXPECT_EQ(w.Auswahl().Von, (Datum{2022, 1, 1}));
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2022, 1, 1}));
    EXPECT_FALSE(Zeitraum_gueltig(w.Auswahl()));
}

TEST(Zeitraum, JedeAenderungBleibtInDenDatenDerAnlage) {
    auto w = wahl(2022);
    w.Startjahr_setzen(2019);
    // Year 2019 puts Von on 1 January 2019, which lies before the data, so it is raised to 15
    // March.
    EXPECT_EQ(w.Auswahl().Von, (Datum{2019, 3, 15})) << "data begin on 15 March 2019";
    w.Startmonat_setzen(2);
    // Month 2 gives 1 February 2019, still before the data, so Von stays on 15 March.
    EXPECT_EQ(w.Auswahl().Von, (Datum{2019, 3, 15}));
    w.Startmonat_setzen(7);
    EXPECT_EQ(w.Auswahl().Von, (Datum{2019, 7, 1}));
    w.Starttag_setzen({2019, 7, 24});
    EXPECT_EQ(w.Auswahl().Von, (Datum{2019, 7, 24}));
    w.Starttag_setzen({2018, 12, 31});
    // A day before the data is clamped to the first data day, not refused.
    EXPECT_EQ(w.Auswahl().Von, (Datum{2019, 3, 15}));
    w.Endetag_setzen({2024, 12, 24});
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2024, 10, 20}));
    w.Endemonat_setzen(11);
    // Month 11 gives 1 November 2024, past the last data day, so Bis stays on 20 October.
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2024, 10, 20}));
    w.Endemonat_setzen(5);
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2024, 5, 1}));
    // After the steps the range runs from 24 July 2019 to 1 May 2024, so start lies before end.
    EXPECT_TRUE(Zeitraum_gueltig(w.Auswahl()));
}

TEST(Zeitraum, DieJahreZiehenEinanderMit) {
    auto w = wahl(2023);
    w.Endetag_setzen({2023, 6, 30});
    // Von becomes 1 January 2024, which is after Bis on 30 June 2023. Bis is then moved onto the
    // same 1 January 2024, not onto its old day in 2024.
    w.Startjahr_setzen(2024);
    EXPECT_EQ(w.Auswahl().Von, (Datum{2024, 1, 1}));
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2024, 1, 1})) << "raising Von raises Bis";
    w.Endejahr_setzen(2021);
    EXPECT_EQ(w.Auswahl().Bis, (Datum{2021, 1, 1}));
    EXPECT_EQ(w.Auswahl().Von, (Datum{2021, 1, 1})) << "lowering Bis lowers Von";
    w.Endejahr_setzen(2023);
    EXPECT_EQ(w.Auswahl().Von, (Datum{2021, 1, 1})) << "raising Bis leaves Von";
}

// Only a start strictly before the end counts: one equal pair and one reversed pair fail.
TEST(Zeitraum, GueltigNurWennDerStartVorDemEndeLiegt) {
    EXPECT_FALSE(Zeitraum_gueltig({{2024, 5, 3}, {2024, 5, 3}}));
    EXPECT_FALSE(Zeitraum_gueltig({{2024, 5, 4}, {2024, 5, 3}}));
    EXPECT_TRUE(Zeitraum_gueltig({{2024, 5, 3}, {2024, 5, 4}}));
}

TEST(Zeitraum, AnlageOhneDatenBegrenztNichts) {
    // A first day after the last one (1.0 after 0.0) means there is no data, and dates far outside
    // any range are kept as typed.
    Zeitraumwahl w(1.0, 0.0, 2020);
    w.Starttag_setzen({1995, 2, 3});
    EXPECT_EQ(w.Auswahl().Von, (Datum{1995, 2, 3}));
}
