// Arithmetic formulas: the rewriting of the formula text step by step, with
// every intermediate result rounded to five decimals.

#include "formula/formeltest.h"

#include <cmath>
#include <random>

using namespace tavona;
using namespace tavona::test;

namespace {

// M is shorthand for kFehlwert, the value expected wherever a formula yields no number.
constexpr double M = kFehlwert;
// Stands in the target slot before the formula runs, to see it kept.
constexpr double kVorher = 4242.0;

// mit_Fehlwerten marks the catalogue entry so that missing operands are replaced instead of
// spoiling the result.
struct Rechenfall {
    const char* formel;
    std::map<int, double> werte;
    double erwartet;
    bool mit_Fehlwerten = false;
};

class Rechenformel : public FormelTest {
protected:
    // The day is always 15.03.2024, and the target holds kVorher before the single formula runs. A
    // result equal to kVorher therefore means the engine left the slot alone.
    double rechnen(const Rechenfall& f) {
        auto heute = Tag("15.03.2024", f.werte);
        heute.setze(kZiel, kVorher);
        return berechnen(Formelkatalog({{kZiel, f.formel, f.mit_Fehlwerten}}), heute);
    }
    // The lists are cleared before each case, so a message is charged to the formula that caused
    // it. No case may raise a box or a log line.
    void pruefen(const std::vector<Rechenfall>& faelle) {
        for (const auto& f : faelle) {
            boxen.clear();
            protokoll.clear();
            EXPECT_EQ(rechnen(f), f.erwartet) << f.formel << (f.mit_Fehlwerten ? " (mit)" : "");
            EXPECT_EQ(boxen, std::vector<std::string>{}) << f.formel;
            EXPECT_EQ(protokoll, std::vector<std::string>{}) << f.formel;
        }
    }
};

// Without mit_Fehlwerten a missing operand gives M. With it, a missing factor counts as 0 (2 *
// missing = 0) and a missing divisor as 1 (6 / missing = 6). A zero divisor is treated as missing,
// so 7 / 0 gives 7. 0.000004 reads 0,00000 and counts as missing, while 0.000006 reads 0,00001, so
// 6 / 0,00001 = 600000. A formula of constants alone gives M either way.
TEST_F(Rechenformel, Fehlende_Operanden_Teiler_und_Konstanten) {
    pruefen({
        {"W00003*W00004", {{3, 2}}, M},
        {"W00003*W00004", {{3, 2}}, 0, true},
        {"W00001/W00002", {{1, 7}, {2, 0}}, M}, // the replaced divisor counts as missing
        {"W00001/W00002", {{1, 7}, {2, 0}}, 7, true},
        {"W00001/W00002", {{1, 6}}, 6, true}, // a missing divisor counts as 1
        {"W00001/-W00002", {{1, 6}}, 6, true},
        {"W00001/W00002", {{1, 6}, {2, 0.000004}}, 6, true}, // the divisor reads 0,00000
        {"W00001/W00002", {{1, 6}, {2, 0.000006}}, 600000},  // ... and here 0,00001
        {"W00001/0", {{1, 6}}, M},
        {"W00001*W00002", {}, M, true}, // no referenced value there at all
        {"2+3", {}, M},
        {"2+3", {}, M, true},
        {"W00005", {{5, 3.25}}, 3.25},
        {"W00005", {}, M},
        {"W00005", {}, M, true},
        {"W00005+W00006", {{5, -998.995}, {6, 1}}, 1, true}, // close to -999: missing
    });
}

// For the last case, 7,5 * 100 = 750, then 750 / 250 = 3, then 100 - 3 = 97.
TEST_F(Rechenformel, Punkt_vor_Strich_und_Klammern) {
    pruefen({
        {"(W00001+W00002)*2", {{1, 1.5}, {2, 2}}, 7},
        {"2*W00001+3", {{1, 4}}, 11},
        {"W00001-2-3", {{1, 10}}, 5},
        {"W00001*(2+3)/(4-2)", {{1, 2}}, 5},
        {"((W00001))", {{1, 2.5}}, 2.5},
        {"-(W00001+1)*2", {{1, 2}}, -6},
        {"100-W00036*100/W00034", {{34, 250}, {36, 7.5}}, 97},
    });
}

// Each step is written back with five decimals. 1 / 3 becomes 0,33333, so multiplying by 3 gives
// 0,99999, and the sum of two thirds gives 0,66666 rather than 0,66667.
TEST_F(Rechenformel, Jeder_Schritt_wird_auf_fuenf_Dezimalen_gerundet) {
    pruefen({
        {"W00001/3", {{1, 1}}, 0.33333},
        {"W00001*2/3", {{1, 1}}, 0.66667},
        {"W00001/3*3", {{1, 1}}, 0.99999},
        {"W00001/3+W00002/3", {{1, 1}, {2, 1}}, 0.66666},
        {"W00001*0,000015", {{1, 1}}, 0.00002},
        {"W00001*-0,000015", {{1, 1}}, -0.00002},
        {"W00001*0,000004", {{1, 1}}, 0},
        // 0,3 * 0,00005 is exactly 0,000015: computed to the eighteenth digit
        // it is the half that rounds up.
        {"W00001*0,00005", {{1, 0.3}}, 0.00002},
        {"W00001*3", {{1, 0.1}}, 0.3},
        // Values of the day enter the text rounded as well.
        {"W00001", {{1, 2.123456}}, 2.12346},
        {"W00001*1", {{1, 2.675}}, 2.675},
        {"W00001*1000", {{1, 0.0000049}}, 0},
        // Twelve significant digits at most.
        {"W00001*1", {{1, 12345678.123456}}, 12345678.1235},
        {"W00001*10", {{1, 12345678901.2345}}, 123456789012},
    });
}

// Signs stack: 3---1 reads as 3 - 1 = 2, and 1 - 2 * -3 = 7.
TEST_F(Rechenformel, Vorzeichen_und_negative_erste_Glieder) {
    pruefen({
        {"-W00001+W00002", {{1, 3}, {2, 1}}, -2},
        {"-W00001-W00002", {{1, 3}, {2, 1}}, -4},
        {"-W00001+W00002+W00003", {{1, 3}, {2, 1}, {3, 5}}, 3},
        {"-W00001+-W00002", {{1, 3}, {2, 1}}, -4},
        {"W00001--W00002", {{1, 3}, {2, 1}}, 4},
        {"W00001+-W00002", {{1, 3}, {2, 1}}, 2},
        {"W00001---W00002", {{1, 3}, {2, 1}}, 2},
        {"W00001*-W00002", {{1, 2}, {2, 3}}, -6},
        {"-W00001*-W00002", {{1, 2}, {2, 3}}, 6},
        {"W00001-W00002*-W00003", {{1, 1}, {2, 2}, {3, 3}}, 7},
        {"-W00001", {{1, 4}}, -4},
        {"-W00001", {{1, -4}}, 4},
        {"+W00001", {{1, 4}}, 4},
        {"W00001-W00002", {{1, -4}, {2, 1}}, -5},
    });
}

// A minus sign before a parenthesis whose content is negative flips the sign: 1 - (2 - 5) = 1 + 3
// = 4.
TEST_F(Rechenformel, Minus_vor_Klammern_mit_negativem_Inhalt) {
    pruefen({
        {"W00001-(W00002-W00003)", {{1, 1}, {2, 2}, {3, 5}}, 4},
        {"-(W00002-W00003)", {{2, 2}, {3, 5}}, 3},
        {"-(W00002-W00003)+1", {{2, 2}, {3, 5}}, 4},
        {"W00001-(W00002-(W00003-W00004))", {{1, 10}, {2, 1}, {3, 2}, {4, 7}}, 4},
        {"W00001*-(W00002-W00003)", {{1, 2}, {2, 2}, {3, 5}}, 6},
        {"W00001/-(W00002-W00003)", {{1, 6}, {2, 2}, {3, 5}}, 2},
        {"W00001-(W00002-W00003)*2", {{1, 1}, {2, 2}, {3, 5}}, 7},
    });
}

// More than twelve digits before the comma gives M and a single "Überlauf !" box. 9e11 * 2 =
// 1,8e12 overflows before + 5 is reached, so only one box appears.
TEST_F(Rechenformel, Ueberlauf_ueber_zwoelf_Vorkommastellen) {
    const Rechenfall kFaelle[] = {
        {"W00001*100", {{1, 12345678901.2}}, M}, {"W00001+1", {{1, 999999999999.4}}, M},
        {"W00001/0,00001", {{1, 10000000}}, M},  {"W00001", {{1, 1e12}}, M},
        {"W00001*2+5", {{1, 9e11}}, M}, // the formula stops at the overflow
    };
    for (const auto& f : kFaelle) {
        boxen.clear();
        EXPECT_EQ(rechnen(f), M) << f.formel;
        EXPECT_EQ(boxen, std::vector<std::string>{"Überlauf !"}) << f.formel;
    }
}

// A malformed or out-of-range index shows its box and reads slot 1, which holds 3, so "W0,001*2"
// gives 6. With two bad references the result is 6 + 6 = 12, but there is still only one box.
TEST_F(Rechenformel, Falsche_Indizes_zeigen_eine_Box_und_lesen_den_Wetterschluessel) {
    const struct {
        const char* formel;
        const char* box;
    } kFaelle[] = {
        {"W0,001*2", "Falscher Index für Berechnung !"},
        {"W00250*2", "Index für Berechnung überschreitet Feldgröße !"},
        {"W00000*2", "Index für Berechnung überschreitet Feldgröße !"},
        {"W0,001*2+W0,002*2", "Falscher Index für Berechnung !"}, // one box per evaluation
    };
    for (const auto& f : kFaelle) {
        boxen.clear();
        const double wert = rechnen({f.formel, {{1, 3}}, 0});
        EXPECT_EQ(wert, std::string(f.formel).find('+') == std::string::npos ? 6 : 12) << f.formel;
        EXPECT_EQ(boxen, std::vector<std::string>{f.box}) << f.formel;
    }
}

// The five complete references give 5 * 1 * 2 = 10. The cut-off "W0000" reads slot 1 as a bad
// index, adding 3 for 13. Likewise "W00001+W" gives 4 + 4 = 8.
TEST_F(Rechenformel, Abgeschnittene_Formel_liest_nicht_ueber_ihr_Ende) {
    // 50 characters: the last reference lost a digit.
    const std::string formel = "W00011*2+W00012*2+W00013*2+W00014*2+W00015*2+W0000";
    ASSERT_EQ(formel.size(), 50u);
    std::map<int, double> werte = {{1, 3}};
    for (int i = 11; i <= 15; ++i)
        werte[i] = 1;
    EXPECT_EQ(rechnen({formel.c_str(), werte, 0}), 13);
    EXPECT_EQ(boxen, std::vector<std::string>{"Falscher Index für Berechnung !"});
    boxen.clear();
    EXPECT_EQ(rechnen({"W00001+W", {{1, 4}}, 0}), 8);
    EXPECT_EQ(boxen, std::vector<std::string>{"Falscher Index für Berechnung !"});
}

// Text that cannot be rewritten is logged with its parameter and its text, and the value prepared
// beforehand stays.
TEST_F(Rechenformel, Unberechenbarer_Text_wird_protokolliert_und_laesst_den_Wert_stehen) {
    for (const char* formel :
         {"W00001+", "*W00001", "(W00001", "2W00001*3", "W00001*/2", "W00001+*2", "W00001-+2"}) {
        protokoll.clear();
        EXPECT_EQ(rechnen({formel, {{1, 4}}, 0}), kVorher) << formel;
        EXPECT_EQ(protokoll,
                  std::vector<std::string>{"Fehler in Formel:  Wert(100) = " + std::string(formel)})
            << formel;
    }
}

// This text rewrites to no number and gives M without any message.
TEST_F(Rechenformel, Text_der_keine_Zahl_ergibt) {
    pruefen({
        {"(-)", {}, M},
        {"--", {}, M},
        {"(+)", {}, M},
        {"()", {}, M},
        {"W00001)", {{1, 4}}, M},
        {"W00001W00002", {{1, 4}, {2, 5}}, M},
        {"W00001.5*2", {{1, 4}}, M},
    });
    // A reference was read, the rest is no number.
    pruefen({{"W00001*2)", {{1, 4}}, -9.999}});
}

// Whatever the catalogue holds, the rewriting comes to an end.
TEST_F(Rechenformel, Jeder_Text_endet) {
    // A fixed seed makes the 20000 random formulas, 1 to 50 characters drawn from the formula
    // alphabet, the same on every run.
    std::mt19937 zufall(20240315);
    const std::string zeichen = "W0123456789,+-*/()";
    std::uniform_int_distribution<std::size_t> laenge(1, 50), wahl(0, zeichen.size() - 1);
    const Tagessatz heute = Tag("15.03.2024", {{1, 3}, {2, -1.5}, {12, 0}});
    for (int n = 0; n < 20000; ++n) {
        std::string formel(laenge(zufall), ' ');
        for (char& c : formel)
            c = zeichen[wahl(zufall)];
        // The entry goes into the catalogue directly, without Formel_vorbereiten, so unchecked
        // text reaches the engine. Messages are not checked, because random text may raise any of
        // them.
        katalog::Katalog k;
        katalog::Katalogeintrag e;
        e.Index = kZiel;
        e.Formel = "$F" + formel + "$";
        k.aufnehmen(e, {});
        Tagessatz satz = heute;
        formel::Formel_Berechnen(satz, kZiel, Tagessatz(), k, meldungen);
        // A finite value in the target shows that the call returned and wrote a number.
        ASSERT_TRUE(std::isfinite(satz.wert(kZiel))) << formel;
    }
}

} // namespace
