// The row of the day view: fixed columns, the value with the parameter's
// decimals and significant digits, aliases and the previous day.

#include "diary/tageszeile.h"

#include <gtest/gtest.h>

namespace tavona::test {
namespace {

katalog::Parameterdaten Daten(int dezimalen, int stellen) {
    katalog::Parameterdaten p;
    p.Dezimalen = dezimalen;
    p.Stellen = stellen;
    return p;
}

TEST(Tageszeile, ValueTextFollowsDecimalsAndSignificantDigits) {
    struct Fall {
        double wert;
        int dezimalen, stellen;
        const char* text;
    };
    const Fall faelle[] = {
        {3.14159, 2, 12, "3,14"},
        {2.675, 2, 12, "2,68"},
        {-0.004, 2, 12, "0,00"},
        {12.345, 2, 3, "12,30"},        // cut to three significant digits first
        {123456.0, 0, 5, "1,2346E+05"}, // more whole digits than significant ones
        {1000.0, 1, 0, "1000,0"},       // no precision given: up to 14 digits
        {-999.0, 2, 12, ""},            // missing
    };
    for (const auto& f : faelle)
        EXPECT_EQ(tagebuch::Wert_als_Text(f.wert, Daten(f.dezimalen, f.stellen), {}, ','), f.text)
            << f.wert;
    EXPECT_EQ(tagebuch::Wert_als_Text(1.5, Daten(1, 12), {}, '.'), "1.5");
}

TEST(Tageszeile, AliasTextsForTheDayButNumbersForThePreviousDay) {
    katalog::Katalogeintrag e;
    e.Name = "Wetter";
    e.Einheit.assign(1, '-');
    auto p = Daten(0, 12);
    p.Alias = true;
    const std::vector<std::string> alias{"trocken", "Regen"};
    EXPECT_EQ(tagebuch::Wert_als_Text(0, p, alias, ','), "trocken");
    EXPECT_EQ(tagebuch::Wert_als_Text(5, p, alias, ','), "Regen");
    EXPECT_EQ(tagebuch::Wert_als_Text(-999, p, alias, ','), "");
    EXPECT_EQ(tagebuch::Tageszeile(e, p, 1, 0, alias, ','),
              "Wetter   " + std::string(9, ' ') + "Regen   -   (0)");
    // A missing value is ten blanks, padded to the value column; no previous day: "()".
    EXPECT_EQ(tagebuch::Tageszeile(e, p, -999, -999, alias, ','),
              "Wetter   " + std::string(14, ' ') + "   -   ()");
}

} // namespace
} // namespace tavona::test
