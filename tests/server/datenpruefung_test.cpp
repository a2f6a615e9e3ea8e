// The admin command "pruefen": a list of what is wrong in a plant's diary,
// exit 0 when nothing is.

#include "server/importanlage.h"

using namespace tavona;
using namespace tavona::test;

namespace {

// The 03.03. and 04.03. gap, the 6000 inflow, weather key 8 with the 25000 inflow, and a stored
// load of 99 against the recomputed 100 * 1000 / 1000 = 100 are the planted faults.
class Pruefen : public Importanlage {
protected:
    void SetUp() override {
        Importanlage::SetUp();
        // Days as workstations stored them, one fault planted per day from the 4th.
        speichern("01.03.2024",
                  {{Wetter, 1}, {Zulauf, 1000}, {CSB, 200}, {Fracht, 200}, {Zulaufsumme, 1000}});
        speichern("02.03.2024", {{Wetter, 3}, {Zulauf, 2000}, {Zulaufsumme, 3000}});
        // 03.03. and 04.03.: nothing entered; the month sum starts again after them.
        speichern("05.03.2024", {{Wetter, 2}, {Zulauf, 6000}, {Zulaufsumme, 6000}});
        speichern("06.03.2024", {{Wetter, 8}, {Zulauf, 25000}, {Zulaufsumme, 31000}});
        speichern("07.03.2024",
                  {{Wetter, 1}, {Zulauf, 1000}, {CSB, 100}, {Fracht, 99}, {Zulaufsumme, 32000}});
    }
    // Runs "pruefen" on plant 1 for an inclusive range of dates.
    Ergebnis pruefen(const std::string& von, const std::string& bis) {
        return verwaltung({"pruefen", "--anlage", "1", "--von", von, "--bis", bis});
    }
};

// Consecutive days without values are merged into one range with a day count. Findings appear in
// date order, one per line, followed by the total, and any finding gives exit code 1.
TEST_F(Pruefen, Listet_Luecken_Grenzen_Formeln_und_Wetterschluessel) {
    const Ergebnis e = pruefen("01.03.2024", "07.03.2024");
    EXPECT_EQ(e.code, 1) << e.fehler;
    EXPECT_EQ(e.ausgabe,
              "Prüfung @_ANL1 vom 01.03.2024 bis 07.03.2024:\n"
              "03.03.2024 - 04.03.2024  keine Werte (2 Tage)\n"
              "05.03.2024  Zulauf [2]: 6000 liegt außerhalb der Warngrenzen von 100 bis 5000\n"
              "06.03.2024  ohne Wetterschlüssel\n"
              "06.03.2024  Zulauf [2]: 25000 liegt außerhalb der Eingabegrenzen von 0 bis 20000\n"
              "07.03.2024  CSB-Fracht [10]: Formelwert 99 weicht von der Neuberechnung ab (100)\n"
              "5 Befunde.\n");
}

// A range without findings prints Keine Befunde. and ends with 0.
TEST_F(Pruefen, Ein_sauberer_Zeitraum_endet_mit_0) {
    const Ergebnis e = pruefen("01.03.2024", "02.03.2024");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.ausgabe, "Prüfung @_ANL1 vom 01.03.2024 bis 02.03.2024:\nKeine Befunde.\n");
}

// Without --von and --bis, the check runs from the first diary day to yesterday; January and the
// leap-year February give 31 + 29 = 60 empty days.
TEST_F(Pruefen, Ohne_Zeitraum_vom_ersten_Tag_bis_gestern) {
    const Ergebnis e = verwaltung({"pruefen", "--anlage", "1"});
    EXPECT_EQ(e.code, 1);
    EXPECT_TRUE(e.ausgabe.starts_with("Prüfung @_ANL1 vom 01.01.2024 bis 14.03.2024:\n"
                                      "01.01.2024 - 29.02.2024  keine Werte (60 Tage)\n"))
        << e.ausgabe;
    EXPECT_TRUE(e.ausgabe.find("08.03.2024 - 14.03.2024  keine Werte (7 Tage)\n") !=
                std::string::npos)
        << e.ausgabe;
}

// A missing plant ends with 1, and a reversed range is reported on the error output.
TEST_F(Pruefen, Falsche_Angaben) {
    EXPECT_EQ(verwaltung({"pruefen", "--anlage", "7"}).code, 1);
    EXPECT_EQ(pruefen("05.03.2024", "01.03.2024").fehler,
              "Fehler: --von 05.03.2024 liegt nach --bis 01.03.2024.\n");
}

} // namespace
