// The fixed-point text every intermediate result of a formula is written as,
// and the reading of numbers in formula text.

#include "formula/formelzahlen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using tavona::formel::Festtext;
using tavona::formel::Formelzahl;

TEST(Festtext, Fuenf_Dezimalen_hoechstens_zwoelf_Stellen) {
    const struct {
        long double wert;
        const char* text;
    } kFaelle[] = {
        {0.0L, "0,00000"},
        {1.5L, "1,50000"},
        {-2.675L, "-2,67500"},
        {0.000015L, "0,00002"}, // halves away from zero
        {-0.000015L, "-0,00002"},
        {0.0000149L, "0,00001"},
        {-0.000004L, "0,00000"}, // no sign on what reads as zero
        {0.000005L, "0,00001"},
        {99999.999995L, "100000,00000"},
        {12345678.123456L, "12345678,12350"}, // twelve significant digits
        {123456789012.4L, "123456789012,00000"},
        {999999999999.4L, "999999999999,00000"},
        // A double that lies a hair below its decimal text is read on its
        // first eighteen digits, as the value was typed.
        {static_cast<long double>(1.000005), "1,00001"},
        {static_cast<long double>(2.675), "2,67500"},
    };
    for (const auto& f : kFaelle)
        EXPECT_EQ(Festtext(f.wert), std::optional<std::string>(f.text)) << double(f.wert);
}

TEST(Festtext, Mehr_als_zwoelf_Vorkommastellen_haben_keinen_Festtext) {
    for (long double wert : {999999999999.5L, 1e12L, -1e15L, 1e300L})
        EXPECT_EQ(Festtext(wert), std::nullopt) << double(wert);
    EXPECT_EQ(Festtext(std::numeric_limits<long double>::infinity()), std::nullopt);
    EXPECT_EQ(Festtext(std::numeric_limits<long double>::quiet_NaN()), std::nullopt);
}

TEST(Formelzahl, Liest_Komma_Vorzeichen_und_Exponent) {
    const struct {
        const char* text;
        std::optional<long double> wert;
    } kFaelle[] = {
        {"12,5", 12.5L},
        {"-0,5", -0.5L},
        {" 7 ", 7.0L},
        {"+3", 3.0L},
        {"1,5E3", 1500.0L},
        {",5", 0.5L},
        {"0.25", 0.25L},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,2,3", std::nullopt},
        {"W00001", std::nullopt},
        {"3-", std::nullopt},
        {"1,23456789012E+12", 1.23456789012e12L},
    };
    for (const auto& f : kFaelle)
        EXPECT_EQ(Formelzahl(f.text), f.wert) << f.text;
}
