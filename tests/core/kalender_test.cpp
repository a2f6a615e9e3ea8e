/*
 * Checks the calendar helpers. They count days as a double from 30.12.1899, with the fraction as
 * time of day. They cover month lengths with Gregorian leap years, German month and weekday names,
 * date encoding and decoding, and DD.MM.YYYY parsing and formatting.
 */
#include "core/kalender.h"

#include <gtest/gtest.h>

using namespace tavona;

TEST(Kalender, TageImMonat) {
    struct Fall {
        int monat, jahr, tage;
    };
    // 1900 is divisible by 100 and is no leap year, while 2000 is divisible by 400 and is one.
    // Months outside 1..12 give 30.
    const Fall faelle[] = {
        {1, 2024, 31},  {2, 2040, 29}, {2, 2023, 28},  {2, 1900, 28},  {2, 2000, 29},
        {4, 2024, 30},  {6, 2024, 30}, {9, 2024, 30},  {11, 2024, 30}, {12, 2024, 31},
        {13, 2024, 30}, {0, 2024, 30}, {-1, 2024, 30},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Tage_im_Monat(f.monat, f.jahr), f.tage) << f.monat << "/" << f.jahr;
}

TEST(Kalender, MonatsnamenUndWochentage) {
    EXPECT_EQ(Monatsname(1), "Januar");
    EXPECT_EQ(Monatsname(3), "März");
    EXPECT_EQ(Monatsname(12), "Dezember");
    EXPECT_EQ(Monatsname(0), "??????");
    EXPECT_EQ(Monatsname(13), "??????");
    // 07.03.2024 was a Thursday, 30.12.1899 a Saturday, 03.03.2024 a Sunday.
    EXPECT_EQ(Wochentag_kurz(Datum_kodieren(2024, 3, 7)), "Do");
    // Day 0 is 30.12.1899.
    EXPECT_EQ(Wochentag_kurz(0.0), "Sa");
    // Wochentag counts Sunday as 1.
    EXPECT_EQ(Wochentag(Datum_kodieren(2024, 3, 3)), 1);
    // The time of day is ignored, so late Sunday still reads "So".
    EXPECT_EQ(Wochentag_kurz(Datum_kodieren(2024, 3, 3) + 0.99), "So");
}

TEST(Kalender, TageszaehlungSeit1899) {
    EXPECT_EQ(Datum_kodieren(1899, 12, 30), 0.0);
    // 31.12.1899 is day 1, so 01.01.1900 is day 2.
    EXPECT_EQ(Datum_kodieren(1900, 1, 1), 2.0);
    EXPECT_EQ(Datum_kodieren(2024, 3, 7), 45358.0);
    EXPECT_EQ(Datum_kodieren(1899, 12, 29), -1.0);
    // Negative days, days early in 1900 and very large counts all survive decoding and encoding
    // again.
    for (double tag : {-1.0, 0.0, 59.0, 61.0, 45350.0, 51544.0, 2958465.0})
        EXPECT_EQ(Datum_kodieren(Datum_dekodieren(tag)), tag);
    const double zeitpunkt = 45358.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0;
    // Fields are zero-padded, and the time of day comes from the fraction: 14:05:09 is 50709 of
    // 86400 seconds.
    EXPECT_EQ(Zeitstempel_formatieren(zeitpunkt), "07.03.2024, 14:05:09");
    // 23:59:59.9996 rounds to the next day, never to 24:00:00.
    EXPECT_EQ(Zeitstempel_formatieren(45358.0 + 0.9999999999), "08.03.2024, 00:00:00");
}

TEST(Kalender, DatumLesenUndFormatieren) {
    EXPECT_EQ(Datum_formatieren(Datum_kodieren(2024, 3, 7)), "07.03.2024");
    EXPECT_EQ(Datum_lesen("07.03.2024"), Datum_kodieren(2024, 3, 7));
    // Surrounding spaces and one-digit day and month are accepted, but the year needs four digits.
    EXPECT_EQ(Datum_lesen(" 7.3.2024 "), Datum_kodieren(2024, 3, 7));
    EXPECT_EQ(Datum_lesen("29.02.2040"), Datum_kodieren(2040, 2, 29));
    // Rejected are impossible dates, a two-digit year, other separators, trailing text, day 0 and
    // a five-digit year.
    for (const char* falsch : {"", "31.04.2024", "29.02.2023", "07.13.2024", "7.3.24", "07-03-2024",
                               "07.03.2024x", "00.01.2024", "1.1.10000"})
        EXPECT_FALSE(Datum_lesen(falsch).has_value()) << falsch;
}
