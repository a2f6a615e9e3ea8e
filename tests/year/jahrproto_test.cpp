// The records of the annual evaluation byte for byte: one month of the
// temporary annual file and the annual statistics the server keeps.

#include "year/jahresbericht.h"

#include "core/bytes.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::jahr;

namespace {

// Fills the first, the fifth and the last index, 253, and leaves the rest in their start state for
// the check of index 2.
PtStatRec Beispielstatistik() {
    PtStatRec s;
    s[1] = {1.0, 2, 3, 2.0, 4, 5, 30.0, 1.5, 20, 0};
    s[5] = {2.5, 3, 6, 9.5, 28, 6, 120.0, 6.0, 20, 1};
    s[253] = {-7.0, 31, 12, 123456.75, 1, 1, -1.0, 0.25, 365, 77};
    return s;
}

// Offset of field `feld` of the statistics of `index` in a packed table.
std::size_t Stelle(int index, std::size_t feld) {
    // Each index takes 44 bytes and indices start at 1, so 253 entries fill 11132 bytes; for
    // example index 5, field 10 lies at 4*44+10 = 186.
    return std::size_t(index - 1) * 44 + feld;
}

// Within an entry the fields are packed without gaps: a double at 0, bytes at 8 and 9, a double at
// 10, bytes at 18 and 19, doubles at 20 and 28, and little-endian 32-bit integers at 36 and 40.
void Statistik_pruefen(const char* p) {
    EXPECT_EQ(lese_le<double>(p + Stelle(1, 0)), 1.0);
    EXPECT_EQ(std::uint8_t(p[Stelle(1, 8)]), 2);
    EXPECT_EQ(std::uint8_t(p[Stelle(1, 9)]), 3);
    EXPECT_EQ(lese_le<double>(p + Stelle(5, 10)), 9.5);
    EXPECT_EQ(std::uint8_t(p[Stelle(5, 18)]), 28);
    EXPECT_EQ(std::uint8_t(p[Stelle(5, 19)]), 6);
    EXPECT_EQ(lese_le<double>(p + Stelle(5, 20)), 120.0);
    EXPECT_EQ(lese_le<double>(p + Stelle(5, 28)), 6.0);
    EXPECT_EQ(lese_le<std::int32_t>(p + Stelle(5, 36)), 20);
    EXPECT_EQ(lese_le<std::int32_t>(p + Stelle(5, 40)), 1);
    EXPECT_EQ(lese_le<double>(p + Stelle(253, 10)), 123456.75);
    EXPECT_EQ(lese_le<std::int32_t>(p + Stelle(253, 40)), 77);
    // An untouched parameter is stored in its start state.
    EXPECT_EQ(lese_le<double>(p + Stelle(2, 0)), 99999.0);
    EXPECT_EQ(lese_le<double>(p + Stelle(2, 10)), -99999.0);
}

TEST(JahrProto, GroesseOffsetsUndRueckweg) {
    JahrProto j;
    j.Statistik = Beispielstatistik();
    j.AnzTW = 200;
    j.SummeZulauf = 93000.5;
    j.Schmutzwasser = 61234.25;
    j.MaxTWZulauf = 4100.0;
    const std::string b = JahrProto_schreiben(j);
    // The 11132-byte table is followed by AnzTW as one byte at 11132 and three doubles at 11133,
    // 11141 and 11149, ending at 11157.
    ASSERT_EQ(b.size(), 11157u);
    Statistik_pruefen(b.data());
    EXPECT_EQ(std::uint8_t(b[11132]), 200);
    EXPECT_EQ(lese_le<double>(b.data() + 11133), 93000.5);
    EXPECT_EQ(lese_le<double>(b.data() + 11141), 61234.25);
    EXPECT_EQ(lese_le<double>(b.data() + 11149), 4100.0);
    EXPECT_EQ(JahrProto_lesen(b), j);
}

TEST(Jahresstatistik, GroesseOffsetsUndRueckweg) {
    const PtStatRec s = Beispielstatistik();
    const std::string b = Jahresstatistik_schreiben(s);
    ASSERT_EQ(b.size(), 11132u);
    Statistik_pruefen(b.data());
    EXPECT_EQ(Jahresstatistik_lesen(b), s);
}

TEST(Jahresstatistik, FalscheLaengeWirdAbgelehnt) {
    const std::string b = Jahresstatistik_schreiben(PtStatRec{});
    // Reading rejects a buffer one byte short or long; for JahrProto, the bare statistics length
    // is rejected as well.
    EXPECT_FALSE(Jahresstatistik_lesen(b.substr(1)));
    EXPECT_FALSE(Jahresstatistik_lesen(b + '\0'));
    const std::string j = JahrProto_schreiben(JahrProto{});
    EXPECT_FALSE(JahrProto_lesen(j.substr(0, 11132)));
    EXPECT_FALSE(JahrProto_lesen(j + '\0'));
}

} // namespace
