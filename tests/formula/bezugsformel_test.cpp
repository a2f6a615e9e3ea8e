// Difference, sum, comparison and logic formulas with their options, and the
// messages of every formula kind: boxes that interrupt the user, lines in the
// log.

#include "formula/formeltest.h"

using namespace tavona;
using namespace tavona::test;

namespace {

// M is shorthand for kFehlwert, the value the cases below expect wherever a formula yields no
// number.
constexpr double M = kFehlwert;

// One case holds the formula text, the day as "dd.mm.yyyy", that day's values and the previous
// day's values by parameter index, and the value expected in slot kZiel.
struct Bezugsfall {
    const char* formel;
    const char* datum;
    std::map<int, double> heute;
    std::map<int, double> gestern;
    double erwartet;
};

class Bezugsformel : public FormelTest {
protected:
    // Each case is computed on a record for its date and on one for the day before. That earlier
    // date comes from subtracting one from the encoded date and formatting it back, so the running
    // sums and the year and month rules see a real previous day.
    void pruefen(const std::vector<Bezugsfall>& faelle, const std::string& limits = "") {
        for (const auto& f : faelle) {
            const Datum d = Datum_dekodieren(*Datum_lesen(f.datum));
            const std::string vortag = Datum_formatieren(Datum_kodieren(d) - 1);
            EXPECT_EQ(berechnen(Formelkatalog({{kZiel, f.formel}}, limits), Tag(f.datum, f.heute),
                                Tag(vortag, f.gestern)),
                      f.erwartet)
                << f.formel << " am " << f.datum;
        }
        // The lists are not cleared between cases, so a box or log line from any case in the batch
        // fails these two checks.
        EXPECT_EQ(boxen, std::vector<std::string>{});
        EXPECT_EQ(protokoll, std::vector<std::string>{});
    }
};

TEST_F(Bezugsformel, Differenz_nach_Optionsziffer) {
    pruefen({
        {"D00010", "15.03.2024", {{10, 120}}, {{10, 100}}, 20},
        {"D00010", "15.03.2024", {{10, 120}}, {}, 0}, // no reading yesterday
        {"D00010", "15.03.2024", {}, {{10, 100}}, M},
        {"D00010*0", "15.03.2024", {{10, 20}}, {{10, 950}}, -930},
        {"D00010*1", "15.03.2024", {{10, 20}}, {{10, 950}}, 20}, // meter exchanged
        {"D00010*1", "15.03.2024", {{10, 120}}, {{10, 100}}, 20},
        {"D00010*2", "15.03.2024", {{10, 90}}, {{10, 100}}, 0},
        {"D00010*2", "15.03.2024", {{10, 120}}, {{10, 100}}, 20},
        {"D00010*3", "01.01.2024", {{10, 120}}, {{10, 100}}, 0},
        {"D00010*3", "15.03.2024", {{10, 120}}, {{10, 100}}, 120},
        {"D00010*4", "15.03.2024", {{10, 120}}, {{10, 100}}, M},
        {"D00010*X", "15.03.2024", {{10, 120}}, {{10, 100}}, 20}, // not a digit: 0
        {"D00010*12", "15.03.2024", {{10, 120}}, {{10, 100}}, M}, // text left over
        {"D00010+1", "15.03.2024", {{10, 120}}, {{10, 100}}, M},
        {"D00010", "15.03.2024", {{10, 1000.123456}}, {{10, 1000.1}}, 0.02346},
        {"D00010", "15.03.2024", {{10, 2e12}}, {{10, 1}}, M}, // beyond twelve digits
    });
}

// The sum adds today's value of parameter 12 to yesterday's own total in slot kZiel: 10 + 5 = 15.
// Without yesterday's total the result is today's 5, and without today's value it is M. *1 starts
// again on the first of a month, so 01.03 gives 5 and 02.03 gives 15. *2 starts again on the first
// of a year. 0.000004 reads as 0 and leaves 0,1.
TEST_F(Bezugsformel, Laufende_Summe_nach_Optionsziffer) {
    pruefen({
        {"S00012", "15.03.2024", {{12, 5}}, {{kZiel, 10}}, 15},
        {"S00012", "15.03.2024", {{12, 5}}, {{12, 99}}, 5}, // yesterday's total is missing
        {"S00012", "15.03.2024", {}, {{kZiel, 10}}, M},
        {"S00012", "01.03.2024", {{12, 5}}, {{kZiel, 10}}, 15},
        {"S00012*1", "01.03.2024", {{12, 5}}, {{kZiel, 10}}, 5},
        {"S00012*1", "02.03.2024", {{12, 5}}, {{kZiel, 10}}, 15},
        {"S00012*1", "01.03.2024", {}, {{kZiel, 10}}, M},
        {"S00012*2", "01.01.2024", {{12, 5}}, {{kZiel, 10}}, 5},
        {"S00012*2", "01.02.2024", {{12, 5}}, {{kZiel, 10}}, 15},
        {"S00012*7", "15.03.2024", {{12, 5}}, {{kZiel, 10}}, M},
        {"S00012", "15.03.2024", {{12, 0.000004}}, {{kZiel, 0.1}}, 0.1},
    });
}

// By default a value of at least 0,5 gives 1, a lower one gives 0, and a missing one gives M. The
// option "-1|10:2/3,5" sets these to 2 when the value reaches 10, 3,5 when it stays below, and -1
// when it is missing.
TEST_F(Bezugsformel, Vergleich_mit_der_Vorgabe_und_mit_eigener_Option) {
    pruefen({
        {"V00007", "15.03.2024", {{7, 0.5}}, {}, 1},
        {"V00007", "15.03.2024", {{7, 0.49}}, {}, 0},
        {"V00007", "15.03.2024", {}, {}, M},
    });
    const std::string limits = "[Vergleichsberechnung]\r\nPar_100=-1|10:2/3,5\r\n";
    pruefen(
        {
            {"V00007", "15.03.2024", {{7, 10}}, {}, 2},
            {"V00007", "15.03.2024", {{7, 9.99}}, {}, 3.5},
            {"V00007", "15.03.2024", {}, {}, -1},
        },
        limits);
    // A value typed as the bound reaches it.
    pruefen({{"V00007", "15.03.2024", {{7, 0.3}}, {}, 1}},
            "[Vergleichsberechnung]\r\nPar_100=0|0,3:1/0\r\n");
}

// Without a digit in the formula, Par_100 in the section of the formula kind supplies the option.
// Here 20 after 950 gives 20, as *1 does, and the sum starts again on 01.03.
TEST_F(Bezugsformel, Optionen_kommen_aus_LIMITS_INI) {
    pruefen({{"D00010", "15.03.2024", {{10, 20}}, {{10, 950}}, 20}},
            "[Differenzberechnung]\r\nPar_100=1\r\n");
    pruefen({{"S00012", "01.03.2024", {{12, 5}}, {{kZiel, 10}}, 5}},
            "[Summenberechnung]\r\nPar_100=1\r\n");
}

// J gives 1 for any present value, 0 included, and 0 for a missing one; N gives the reverse.
// -998.995 counts as missing. Text after the reference gives -1.
TEST_F(Bezugsformel, Ja_und_Nein) {
    pruefen({
        {"J00005", "15.03.2024", {{5, 0}}, {}, 1},
        {"J00005", "15.03.2024", {}, {}, 0},
        {"N00005", "15.03.2024", {{5, 0}}, {}, 0},
        {"N00005", "15.03.2024", {}, {}, 1},
        {"J00005", "15.03.2024", {{5, -998.995}}, {}, 0},
        {"J00005+1", "15.03.2024", {{5, 0}}, {}, -1}, // text left over
    });
}

// Every message of the engine: "W", "D", logic references and an overflow
// interrupt the user with a box; "S", "V" and unexpected errors only go to
// the log.
TEST_F(Bezugsformel, Meldungen_als_Box_oder_im_Protokoll) {
    // An empty box or log text means no message of that kind is expected.
    const struct {
        const char* formel;
        const char* limits;
        const char* box;
        const char* zeile;
        double erwartet;
    } kFaelle[] = {
        {"D0000X", "", "Falscher Index für Differenz !", "", M},
        {"D00000", "", "Index für Differenz überschreitet Feldgröße !", "", M},
        {"D0001", "", "Falscher Index für Differenz !", "", M}, // cut short
        {"J0000X", "", "Falscher Index für Logik !", "", -1},
        {"J00300", "", "Index für Logik überschreitet Feldgröße !", "", -1},
        {"N0005", "", "Falscher Index für Logik !", "", -1},
        {"W0000X", "", "Falscher Index für Berechnung !", "", 3},
        {"W00300", "", "Index für Berechnung überschreitet Feldgröße !", "", 3},
        {"W00001*1000000000000", "", "Überlauf !", "", M},
        {"S0000X", "", "", "*** Falscher Index für Summe !", M},
        {"S00300", "", "", "*** Index für Differenz überschreitet Feldgröße !", M},
        {"S0001", "", "", "*** Falscher Index für Summe !", M},
        {"V0000X", "", "", "Falscher Index für Vergleich !", M},
        {"V00300", "", "", "Index für Vergleich überschreitet Feldgröße !", M},
        {"V0001", "", "", "Falscher Index für Vergleich !", M},
        {"1S00001", "", "", "Fehlerhafter Vergleichsstring in Vergleichsberechnung !", M},
        {"V00007", "[Vergleichsberechnung]\r\nPar_100=1|2:3\r\n", "",
         "Fehlerhafter Vergleichsstring in Vergleichsberechnung !", M},
        {"V00007", "[Vergleichsberechnung]\r\nPar_100=a|2:3/4\r\n", "",
         "StrToFloat-Fehler in Vergleichsberechnung !", M},
        // The option makes the text longer than 50 characters: its end is cut.
        {"V00007",
         "[Vergleichsberechnung]\r\nPar_100=-999,00000000000000000000000000000000|0,5:1/0\r\n", "",
         "Fehlerhafter Vergleichsstring in Vergleichsberechnung !", M},
        {"W00001+", "", "", "Fehler in Formel:  Wert(100) = W00001+", 55},
    };
    // The lists are cleared for each case, because each case expects its own message.
    for (const auto& f : kFaelle) {
        boxen.clear();
        protokoll.clear();
        // Slot 1 holds 3, so a W formula with a bad index gives 3. Slot 7 holds 1 for the V cases.
        // The target starts at 55, so a formula that is only logged shows that it kept the value.
        Tagessatz heute = Tag("15.03.2024", {{1, 3}, {7, 1}});
        heute.setze(kZiel, 55);
        EXPECT_EQ(berechnen(Formelkatalog({{kZiel, f.formel}}, f.limits), heute), f.erwartet)
            << f.formel;
        // Turns "" into an empty list and any other text into a list of that one line.
        const auto liste = [](const char* text) {
            return *text ? std::vector<std::string>{text} : std::vector<std::string>{};
        };
        EXPECT_EQ(boxen, liste(f.box)) << f.formel;
        EXPECT_EQ(protokoll, liste(f.zeile)) << f.formel;
    }
}

TEST_F(Bezugsformel, Lange_Vergleichsteile_gelten_mit_ihren_ersten_30_Zeichen) {
    // 30 characters that read as 0,5 and one more that would not.
    const std::string teil = "0,5" + std::string(27, '0') + "X";
    // The bound is 0, and a value of 1 reaches it. The result is therefore the part after ':',
    // which reads as 0,5 once it is cut to 30 characters.
    pruefen({{"V00007", "15.03.2024", {{7, 1}}, {}, 0.5}},
            "[Vergleichsberechnung]\r\nPar_100=0|0:" + teil + "/0\r\n");
}

} // namespace
