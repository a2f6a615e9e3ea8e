/*
 * Tests conversion between Windows-1252 and UTF-8. Every byte round-trips, and the 0x80 block and
 * umlauts map to their characters. Undefined bytes such as 0x81 become the matching C1 code point,
 * characters outside the code page become '?', and stray non-UTF-8 bytes are kept.
 */
#include "core/win1252.h"

#include <gtest/gtest.h>

using namespace tavona;

TEST(Win1252, JedesByteUeberstehtHinUndZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    EXPECT_EQ(utf8_nach_win1252(win1252_nach_utf8(alle)), alle);
}

TEST(Win1252, ZeichenDesBlocks80UndUmlaute) {
    struct Fall {
        unsigned char byte;
        const char* utf8;
    };
    const Fall faelle[] = {
        {0x80, "€"}, {0x8A, "Š"}, {0x96, "–"}, {0x9F, "Ÿ"},        {0xC4, "Ä"},
        {0xE4, "ä"}, {0xDF, "ß"}, {0xB3, "³"}, {0x81, "\xC2\x81"}, {0xA0, "\xC2\xA0"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(win1252_nach_utf8(std::string(1, char(f.byte))), f.utf8) << int(f.byte);
        EXPECT_EQ(utf8_nach_win1252(f.utf8), std::string(1, char(f.byte))) << int(f.byte);
    }
}

TEST(Win1252, UnbekannteZeichenUndKaputtesUtf8) {
    // A three-byte and a four-byte UTF-8 character each become one '?'.
    EXPECT_EQ(utf8_nach_win1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(utf8_nach_win1252("a\U0001F600b"), "a?b");
    // A lone Windows-1252 byte inside UTF-8 text stays that byte.
    EXPECT_EQ(utf8_nach_win1252("Kl\xE4rwerk"), "Kl\xE4rwerk");
    EXPECT_EQ(utf8_nach_win1252("\xC3"), "\xC3");
}
