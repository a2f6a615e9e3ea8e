// Demand stages: thresholds from their text, the stage of a mean and the
// rounded totals.

#include "month/stufen.h"

#include "core/einstellungen.h"
#include "core/limits_ini.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

using Schwellen = std::array<double, 5>;

// Each case pairs a threshold text with the five thresholds InitStufen returns and the messages it
// shows. Comma and point both work as the decimal sign. Missing fields stay 0 and a sixth field is
// ignored. An unreadable field becomes 0 with "Fehler 2", while an empty first field leaves all
// five at 0 with "Fehler 1".
TEST(InitStufen, TexteUndFehler) {
    struct Fall {
        const char* text;
        Schwellen schwellen;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {"5|10|20|30|31", {5, 10, 20, 30, 31}, {}},
        {"0,5|1,0|2,0|5,0|5,1", {0.5, 1.0, 2.0, 5.0, 5.1}, {}},
        {"0.5|1|2", {0.5, 1, 2, 0, 0}, {}},
        {"5|x|20|30|31", {5, 0, 20, 30, 31}, {"Fehler 2 in <InitStufen> !"}},
        {"|5|10", {0, 0, 0, 0, 0}, {"Fehler 1 in <InitStufen> !"}},
        {"1|2|3|4|5|6", {1, 2, 3, 4, 5}, {}},
    };
    for (const auto& f : faelle) {
        // A new recorder for each case, so each comparison sees only the messages of that case.
        test::SkriptDialoge dialoge;
        EXPECT_EQ(InitStufen(f.text, dialoge), f.schwellen) << f.text;
        EXPECT_EQ(dialoge.texte, f.meldungen) << f.text;
    }
}

TEST(Stufe, GrenzenSindStrikt) {
    const Schwellen bsb{5, 10, 20, 30, 31};
    // A mean equal to a threshold stays in the lower stage: with these thresholds 5 gives stage 1
    // and 5.01 gives stage 2. Anything above the fourth threshold is already stage 5, as 30.1
    // shows below the fifth threshold of 31.
    const std::pair<double, int> faelle[] = {{0, 1},  {5, 1},    {5.01, 2}, {10, 2},   {10.1, 3},
                                             {20, 3}, {20.5, 4}, {30, 4},   {30.1, 5}, {1000, 5}};
    for (const auto& [mittel, stufe] : faelle)
        EXPECT_EQ(Stufe(mittel, bsb), stufe) << mittel;
    // Unreadable thresholds are 0: every positive mean lands in stage 5.
    EXPECT_EQ(Stufe(0.1, Schwellen{}), 5);
}

// SB has four entries, the fourth being the rounded mean of the first three. NB has three, the
// third being the mean of the first two rounded with halves to the even number, so 2.5 gives 2 and
// 3.5 gives 4.
TEST(SBNB_Stufen, SummenRundenHalbeZurGeradenZahl) {
    test::TempVerzeichnis tmp;
    // The fresh LIMITS.INI has no stage keys, so the default thresholds apply until one is written
    // below.
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    test::SkriptDialoge dialoge;
    // BSB 2, CSB 3, NH4-N 5: round(10/3) = 3. N-ges 2, P-ges 3: round(2.5) = 2.
    auto w = SBNB_Stufen(10, 60, 25, 1.5, 10, limits, dialoge);
    EXPECT_EQ(w.SB, (std::array<double, 4>{2, 3, 5, 3}));
    EXPECT_EQ(w.NB, (std::array<double, 3>{2, 3, 2}));
    // N-ges 4, P-ges 3: round(3.5) = 4.
    w = SBNB_Stufen(0, 0, 0, 1.5, 20, limits, dialoge);
    EXPECT_EQ(w.NB, (std::array<double, 3>{4, 3, 4}));
    // Means of zero land in stage 1, and the mean of three ones stays 1.
    EXPECT_EQ(w.SB, (std::array<double, 4>{1, 1, 1, 1}));
    // Thresholds of the plant replace the defaults.
    limits.schreibe(limits_ini::BSBStufen, std::string("1|2|3|4|5"));
    // With thresholds 1|2|3|4|5, a mean of 3.5 lies above 3 but not above 4, which gives stage 4.
    w = SBNB_Stufen(3.5, 0, 0, 0, 0, limits, dialoge);
    EXPECT_EQ(w.SB[0], 4);
    // A readable threshold text from the file shows no message.
    EXPECT_TRUE(dialoge.texte.empty());
}

} // namespace
