// The stored records of the month: result record, statistics and internal
// variables, byte for byte.

#include "month/interne_variablen.h"
#include "month/monatsergebnis.h"

#include "core/bytes.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

// Several array fields are set at non-zero indices, so each offset check reads a value that no
// other field has.
Monatsergebnis Beispiel() {
    Monatsergebnis e;
    e.TW_Tage = 11;
    e.Tages_TW_Mittel = 3012.5;
    e.TW_Max_Zulauf2 = 61.5;
    e.Min_TW_Zulauf = 20.25;
    e.Monatsschmutzwasser = -1.0;
    e.FraZul1_Anzahl = 9;
    e.Tag_TW_Max_Zulauf2 = 17;
    e.Tag_TW_Minimum = 4;
    e.BSB_Fracht = 600.0;
    e.Messung_Mittel[5] = 42.0;
    e.Messung_Anzahl[5] = 6;
    e.Ablauf_Anzahl[0] = 8;
    e.Ablauf_Mittel[6] = 7.5;
    e.Ablauf_Ueberschreitungen[6] = 2;
    e.FraAbl_Mittel = {1, 2, 3, 4};
    e.FraAbl_Anzahl = {5, 6, 7, 8};
    e.Abbau_Anzahl[3] = 12;
    e.Zulauf3_bei_Ablauf_Max[6] = 4100.0;
    e.klassifizierte_Tage = 30;
    e.Tag_entscheidend = 14;
    e.Statistik[1].Min = 1.0;
    e.Statistik[253].Ueberschreitungen = 77;
    e.Statistik[5] = {2.5, 3, 6, 9.5, 28, 6, 120.0, 6.0, 20, 1};
    e.SB_Stufen = {2, 3, 5, 3};
    e.NB_Stufen = {2, 3, 2};
    return e;
}

// The record is 11881 bytes, packed little-endian with no alignment: a double sits at odd offset
// 95, right after the day bytes at 92 and 94.
TEST(Monatsergebnis, GroesseUndOffsets) {
    const std::string b = Monatsergebnis_schreiben(Beispiel());
    ASSERT_EQ(b.size(), 11881u);
    const char* p = b.data();
    EXPECT_EQ(lese_le<std::int32_t>(p + 0), 11);
    EXPECT_EQ(lese_le<double>(p + 4), 3012.5);
    EXPECT_EQ(lese_le<double>(p + 12), 61.5);
    EXPECT_EQ(lese_le<double>(p + 28), 20.25);
    EXPECT_EQ(lese_le<double>(p + 44), -1.0);
    EXPECT_EQ(lese_le<std::int32_t>(p + 88), 9);
    EXPECT_EQ(lese_le<std::int32_t>(p + 111), 9);
    EXPECT_EQ(std::uint8_t(p[92]), 17);
    EXPECT_EQ(std::uint8_t(p[94]), 4);
    EXPECT_EQ(lese_le<double>(p + 95), 600.0);
    // Array elements sit at base + index * size, e.g. element 5 of Messung_Mittel at 119 + 40 =
    // 159.
    EXPECT_EQ(lese_le<double>(p + 119 + 5 * 8), 42.0);
    EXPECT_EQ(lese_le<std::int32_t>(p + 167 + 5 * 4), 6);
    EXPECT_EQ(lese_le<std::int32_t>(p + 198), 8);
    EXPECT_EQ(lese_le<double>(p + 282 + 6 * 8), 7.5);
    EXPECT_EQ(lese_le<std::int32_t>(p + 394 + 6 * 4), 2);
    // FraAbl_Mittel's first three values lie at 429, 437 and 445; the fourth is stored apart, at
    // 625. FraAbl_Anzahl does the same at 453..461 and 689.
    EXPECT_EQ(lese_le<double>(p + 429), 1.0);
    EXPECT_EQ(lese_le<double>(p + 437), 3.0);
    EXPECT_EQ(lese_le<double>(p + 445), 4.0);
    EXPECT_EQ(lese_le<double>(p + 625), 2.0);
    EXPECT_EQ(lese_le<std::int32_t>(p + 453), 5);
    EXPECT_EQ(lese_le<std::int32_t>(p + 457), 7);
    EXPECT_EQ(lese_le<std::int32_t>(p + 461), 8);
    EXPECT_EQ(lese_le<std::int32_t>(p + 689), 6);
    EXPECT_EQ(lese_le<std::int32_t>(p + 497 + 3 * 4), 12);
    EXPECT_EQ(lese_le<double>(p + 537 + 6 * 8), 4100.0);
    EXPECT_EQ(lese_le<std::int32_t>(p + 633), 30);
    EXPECT_EQ(lese_le<std::int32_t>(p + 637), 14);
    EXPECT_EQ(lese_le<double>(p + 693), 1.0);
    // Statistics records are 44 bytes each, with index 1 at offset 693, so index i starts at 693 +
    // (i - 1) * 44: index 5 at 869 and index 253 at 693 + 252 * 44.
    const char* s5 = p + 693 + 4 * 44;
    EXPECT_EQ(lese_le<double>(s5), 2.5);
    EXPECT_EQ(std::uint8_t(s5[8]), 3);
    EXPECT_EQ(std::uint8_t(s5[9]), 6);
    EXPECT_EQ(lese_le<double>(s5 + 10), 9.5);
    EXPECT_EQ(std::uint8_t(s5[18]), 28);
    EXPECT_EQ(lese_le<double>(s5 + 20), 120.0);
    EXPECT_EQ(lese_le<double>(s5 + 28), 6.0);
    EXPECT_EQ(lese_le<std::int32_t>(s5 + 36), 20);
    EXPECT_EQ(lese_le<std::int32_t>(s5 + 40), 1);
    EXPECT_EQ(lese_le<std::int32_t>(p + 693 + 252 * 44 + 40), 77);
    // SB_Stufen starts at 11825 and NB_Stufen at 11857; NB_Stufen's three doubles end at 11857 +
    // 24 = 11881, the end of the record.
    EXPECT_EQ(lese_le<double>(p + 11825 + 2 * 8), 5.0);
    EXPECT_EQ(lese_le<double>(p + 11857 + 2 * 8), 2.0);
}

TEST(Monatsergebnis, LesenUndSchreibenUndFremdeBytesSindNull) {
    const Monatsergebnis e = Beispiel();
    std::string b = Monatsergebnis_schreiben(e);
    // Writing and reading back gives an equal result.
    EXPECT_EQ(Monatsergebnis_lesen(b), e);
    // The gaps of the layout stay empty: nothing of another month is carried.
    for (auto [von, bis] : {std::pair{191, 198}, {338, 394}, {422, 429}, {593, 625}, {641, 689}})
        for (int i = von; i < bis; ++i)
            EXPECT_EQ(b[std::size_t(i)], '\0') << i;
    // Any length other than exactly 11881 bytes is rejected, whether one byte short or one byte
    // long.
    EXPECT_FALSE(Monatsergebnis_lesen(b.substr(1)));
    EXPECT_FALSE(Monatsergebnis_lesen(b + "x"));
    EXPECT_EQ(Monatsergebnis_Dateiname(3, 2024), "LEIST_3_2024.zzz");
}

// The name is stored as a length byte plus a 30-byte field (bytes 1..30), then the unit as a
// length byte plus text from offset 31, a double at 37 and a byte at 45. Text is single-byte:
// "Straße" counts 6, so the name is 24 long, and ³ is the byte 0xB3.
TEST(IntVarSatz, SechsundvierzigBytes) {
    const IntVarSatz v{"Fremdwasseranteil Straße", "m³/d", 12.75, 2};
    const std::string b = IntVarSatz_schreiben(v);
    ASSERT_EQ(b.size(), 46u);
    EXPECT_EQ(std::uint8_t(b[0]), 24);
    EXPECT_EQ(b.substr(1, 5), "Fremd");
    EXPECT_EQ(std::uint8_t(b[31]), 4);
    EXPECT_EQ(b.substr(32, 4), "m\xB3/d");
    EXPECT_EQ(lese_le<double>(b.data() + 37), 12.75);
    EXPECT_EQ(std::uint8_t(b[45]), 2);
    EXPECT_EQ(IntVarSatz_lesen(b), v);
}

} // namespace
