/*
 * Tests the day record, a fixed 2024-byte block of 253 little-endian doubles with slot n at byte
 * 8*(n-1). It covers reading back, the size check, slots out of range, the date and lock slots,
 * and the two missing-value rules.
 */
#include "core/tagessatz.h"

#include "core/bytes.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tavona;

TEST(Tagessatz, GroesseUndLageDerSlots) {
    // An empty record holds -999 in value slots; slot 250 holds the lock mark, and slots 251..253
    // hold day 7, month 3 and year 2024.
    Tagessatz satz = Tagessatz::leer({2024, 3, 7});
    satz.setze(1, 2.0);
    satz.setze(34, 123.25);
    satz.setze(kSlotSperre, kGesperrt);
    const std::string bytes = satz.schreiben();
    ASSERT_EQ(bytes.size(), 2024u);
    // Slot n lies at byte 8 * (n - 1), little-endian.
    EXPECT_EQ(lese_le<double>(bytes.data() + 0), 2.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 33), 123.25);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 1), -999.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 249), 999999.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 250), 7.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 251), 3.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 8 * 252), 2024.0);
    // 123.25 = 0x405ED00000000000: the low byte comes first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8 * 33 + 7]), 0x40);
    EXPECT_EQ(static_cast<unsigned char>(bytes[8 * 33 + 6]), 0x5E);

    const auto zurueck = Tagessatz::lesen(bytes);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(*zurueck, satz);
    EXPECT_TRUE(zurueck->gesperrt());
    EXPECT_EQ(zurueck->datum(), (Datum{2024, 3, 7}));
}

TEST(Tagessatz, FalscheGroesseUndSlotsAusserhalb) {
    // Any size other than 2024 bytes is rejected.
    EXPECT_FALSE(Tagessatz::lesen(std::string(2023, '\0')));
    EXPECT_FALSE(Tagessatz::lesen(std::string(2025, '\0')));
    Tagessatz satz;
    // Slots 0 and 254 lie outside 1..253: writes are ignored and reads give kFehlwert.
    satz.setze(0, 5.0);
    satz.setze(254, 5.0);
    EXPECT_EQ(satz.wert(0), kFehlwert);
    EXPECT_EQ(satz.wert(254), kFehlwert);
    EXPECT_EQ(satz, Tagessatz());
    // A NaN year reads as year 0.
    satz.setze(kSlotJahr, std::nan(""));
    EXPECT_EQ(satz.datum().jahr, 0);
    // The lock mark is accepted at 999999 and 999999.4 and rejected at 999998.9, 1000000 and -999.
    for (double sperre : {999999.0, 999999.4}) {
        satz.setze(kSlotSperre, sperre);
        EXPECT_TRUE(satz.gesperrt()) << sperre;
    }
    for (double sperre : {999998.9, 1000000.0, -999.0}) {
        satz.setze(kSlotSperre, sperre);
        EXPECT_FALSE(satz.gesperrt()) << sperre;
    }
}

TEST(Tagessatz, FehlwertRegeln) {
    // Evaluations compare exactly; formulas take a small band around the mark.
    EXPECT_TRUE(ist_Fehlwert(-999.0));
    EXPECT_FALSE(ist_Fehlwert(-999.005));
    // The formula band takes -999.005 and -998.995 but not -999.01 or -998.99.
    EXPECT_TRUE(fehlt_fuer_Formel(-999.005));
    EXPECT_TRUE(fehlt_fuer_Formel(-998.995));
    EXPECT_FALSE(fehlt_fuer_Formel(-999.01));
    EXPECT_FALSE(fehlt_fuer_Formel(-998.99));
    EXPECT_FALSE(fehlt_fuer_Formel(0.0));
}
