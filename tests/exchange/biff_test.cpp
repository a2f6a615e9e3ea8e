/*
 * Checks the byte records that Biff_Strom hands out through abholen. Each call returns what was
 * written since the previous call, starting with kBOF, so every test drains that header before it
 * writes cells. Cells carry 16-bit little-endian row and column words. Integers inside the RK
 * limits become RK records, other numbers become number records, and text is stored in
 * Windows-1252 behind a two-byte length.
 */
#include "exchange/biff.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace tavona::austausch;

namespace {

// Builds a byte string from int values, each cut to one char, so record bytes can be written as
// plain numbers.
std::string bytes(std::initializer_list<int> werte) {
    std::string s;
    for (int w : werte)
        s += char(w);
    return s;
}

const std::string kBOF = bytes({0x09, 0x08, 0x08, 0x00, 0x00, 0x00, 0x10, 0x00, 0, 0, 0, 0});

} // namespace

TEST(Biff, DatumInZeileNullSpalteNullIstSiebzehnBytes) {
    Biff_Strom strom;
    ASSERT_EQ(strom.abholen(), kBOF);
    strom.Text(0, 0, "Datum");
    // The record is 17 bytes: the type and length words, then the row, column and format words,
    // the text length 5 and the five characters. The length word 0x0D counts the 13 bytes after
    // the four-byte header.
    EXPECT_EQ(strom.abholen(), bytes({0x04, 0x02, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x05, 0x00, 0x44, 0x61, 0x74, 0x75, 0x6D}));
    strom.Ende();
    EXPECT_EQ(strom.abholen(), bytes({0x0A, 0x00, 0x00, 0x00}));
}

TEST(Biff, ZellenTragenZeileUndSpalteLittleEndian) {
    Biff_Strom strom;
    strom.abholen();
    strom.Ganzzahl(0x0102, 0x0304, 12);
    // RK: 12 << 2 | 2 = 50.
    EXPECT_EQ(strom.abholen(),
              bytes({0x7E, 0x02, 0x0A, 0x00, 0x02, 0x01, 0x04, 0x03, 0x00, 0x00, 50, 0, 0, 0}));
    strom.Ganzzahl(1, 1, -1);
    // -1 shifted left by two gives -4, and or-ed with 2 gives -2, which is stored as FE FF FF FF.
    EXPECT_EQ(strom.abholen().substr(10), bytes({0xFE, 0xFF, 0xFF, 0xFF}));
    strom.Zahl(1, 2, 12.5);
    const std::string zahl = strom.abholen();
    ASSERT_EQ(zahl.size(), 18u);
    EXPECT_EQ(zahl.substr(0, 10), bytes({0x03, 0x02, 0x0E, 0x00, 1, 0, 2, 0, 0, 0}));
    double wert;
    std::memcpy(&wert, zahl.data() + 10, 8);
    EXPECT_EQ(wert, 12.5);
}

TEST(Biff, GanzzahlenAusserhalbDesRkBereichsWerdenNumber) {
    struct Fall {
        long long wert;
        std::uint16_t typ;
    };
    // The RK limits themselves still fit. One past either limit, or ten billion, falls back to a
    // number record that holds the value as a double.
    const Fall faelle[] = {
        {kRkMaximum, 0x027E},     {kRkMinimum, 0x027E},       {kRkMaximum + 1, 0x0203},
        {kRkMinimum - 1, 0x0203}, {10'000'000'000LL, 0x0203},
    };
    for (const auto& f : faelle) {
        Biff_Strom strom;
        strom.abholen();
        strom.Ganzzahl(0, 0, f.wert);
        const std::string s = strom.abholen();
        EXPECT_EQ(std::uint8_t(s[0]) | std::uint8_t(s[1]) << 8, f.typ) << f.wert;
        if (f.typ == 0x0203) {
            double wert;
            std::memcpy(&wert, s.data() + 10, 8);
            EXPECT_EQ(wert, double(f.wert));
        }
    }
}

TEST(Biff, TexteInWindows1252UndHoechstens65527Zeichen) {
    Biff_Strom strom;
    strom.abholen();
    strom.Text(0, 0, "Meßwert");
    EXPECT_EQ(strom.abholen().substr(10), bytes({7, 0}) + "Me\xDFwert");
    // The 70000 characters are cut to kMaxZelltext. The length word counts eight bytes of row,
    // column, format and text length plus the text, and it must stay within 16 bits.
    strom.Text(0, 0, std::string(70000, 'x'));
    const std::string lang = strom.abholen();
    EXPECT_EQ(lang.size(), 12u + kMaxZelltext);
    EXPECT_EQ(std::uint8_t(lang[2]) | std::uint8_t(lang[3]) << 8, 8 + kMaxZelltext);
}

TEST(Biff, ZeilenUeber65535SindEinFehler) {
    Biff_Strom strom;
    EXPECT_NO_THROW(strom.Text(65535, 0, ""));
    // Row 65535 is the largest value a 16-bit row word holds, so 65536 throws std::out_of_range
    // instead of wrapping.
    EXPECT_THROW(strom.Text(65536, 0, ""), std::out_of_range);
}
