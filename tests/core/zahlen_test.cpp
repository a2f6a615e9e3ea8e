/*
 * Tests locale-independent number parsing and formatting. Parsing accepts comma or point as the
 * decimal mark, a sign, an exponent and surrounding spaces, and rejects thousands separators,
 * trailing text, inf, nan and overflow. Zahl_lesen returns a default on bad input and shows a
 * dialog only when warnings are on. Zahl_formatieren rounds with a chosen mark, and
 * Ganzzahl_umwandeln takes only plain decimal integers.
 */
#include "core/zahlen.h"

#include "gemeinsam/skript_dialoge.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace tavona;

TEST(Zahlen, PunktUndKommaAlsDezimaltrenner) {
    struct Fall {
        const char* text;
        std::optional<double> wert;
    };
    const Fall faelle[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {" -3,25 ", -3.25},
        {"+7", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1e3", 1000.0},
        {"2,5E-1", 0.25},
        {"-999", -999.0},
        {"1.234,5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1e999", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zahl_umwandeln(f.text), f.wert) << f.text;
}

TEST(Zahlen, UnabhaengigVomGebietsschemaDesProzesses) {
    // Saves the numeric locale and restores it at the end so later tests are unaffected; a locale
    // missing on the machine leaves the setting unchanged.
    const char* alt = std::setlocale(LC_NUMERIC, nullptr);
    const std::string vorher = alt ? alt : "C";
    for (const char* schema : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        std::setlocale(LC_NUMERIC, schema);
        EXPECT_EQ(Zahl_umwandeln("12,5"), 12.5) << schema;
        EXPECT_EQ(Zahl_umwandeln("12.5"), 12.5) << schema;
        EXPECT_EQ(Zahl_formatieren(12.5, 2, ','), "12,50") << schema;
    }
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(Zahlen, ZahlLesenMeldetNurMitSystemwarnungen) {
    test::SkriptDialoge dialoge;
    EXPECT_EQ(Zahl_lesen("12,5", "Fehler", 1.0, dialoge, true), 12.5);
    // An empty message text still reports, with "Unerlaubter Eintrag"; with false as last argument
    // no dialog appears but the default is still returned.
    EXPECT_EQ(Zahl_lesen("1.234,5", "", 7.0, dialoge, true), 7.0);
    EXPECT_EQ(Zahl_lesen("x", "Falscher Wert", 8.0, dialoge, true), 8.0);
    EXPECT_EQ(Zahl_lesen("y", "Falscher Wert", 9.0, dialoge, false), 9.0);
    ASSERT_EQ(dialoge.texte.size(), 2u);
    EXPECT_EQ(dialoge.texte[0], "Unerlaubter Eintrag > 1.234,5 < ");
    EXPECT_EQ(dialoge.texte[1], "Falscher Wert > x < ");
}

TEST(Zahlen, FormatierenMitDezimalenUndTrenner) {
    struct Fall {
        double wert;
        int dezimalen;
        char trenner;
        const char* text;
    };
    // Halves round away from zero, also for 2.675 and 1.005, whose binary form lies just below the
    // half; -0.001 gives "0,00" without a sign.
    const Fall faelle[] = {
        {12.5, 2, ',', "12,50"},
        {12.5, 0, ',', "13"},
        {-12.5, 0, ',', "-13"},
        {2.675, 2, ',', "2,68"},
        {1.005, 2, '.', "1.01"},
        {0.0, 3, ',', "0,000"},
        {-0.001, 2, ',', "0,00"},
        {9.999, 2, ',', "10,00"},
        {-999.0, 1, ',', "-999,0"},
        {1234567.891, 1, ',', "1234567,9"},
        {1e20, 0, ',', "100000000000000000000"},
        {0.1 + 0.2, 5, ',', "0,30000"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zahl_formatieren(f.wert, f.dezimalen, f.trenner), f.text) << f.wert;
}

TEST(Zahlen, Ganzzahlen) {
    EXPECT_EQ(Ganzzahl_umwandeln(" 28160 "), 28160);
    EXPECT_EQ(Ganzzahl_umwandeln("-16777201"), -16777201);
    EXPECT_EQ(Ganzzahl_umwandeln("+3"), 3);
    // A decimal mark, a hex prefix or a value beyond the integer range gives no value.
    for (const char* falsch : {"", "1,5", "12a", "0x10", "99999999999999999999"})
        EXPECT_FALSE(Ganzzahl_umwandeln(falsch).has_value()) << falsch;
}
