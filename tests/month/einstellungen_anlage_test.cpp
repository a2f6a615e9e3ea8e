// The plant settings of the window "Einstellungen": the annual wastewater
// volume, what the fields show, and that a refused field stores nothing.

#include "month/einstellungen_anlage.h"

#include "catalogue/anlagenwerte.h"
#include "catalogue/katalog.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/uhr.h"

#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

// The expected values read as two volume-and-share pairs plus two volumes added whole. In the
// first case 100000 less 10 % is 90000, 5000 at 0 % stays 5000, and 2000 + 3000 bring the total to
// 100000. A negative share leaves the volume whole, " 7 " with spaces counts as 7, and
// 9000000000000000000 stays exact in long long.
TEST(Qs, TrinkwasserAnteileUndSonstiges) {
    struct Fall {
        std::array<std::string, 6> mengen;
        long long qs;
    };
    const Fall faelle[] = {
        {{"100000", "10", "5000", "0", "2000", "3000"}, 100000},
        // A share above 100 % counts as 0 %.
        {{"100000", "150", "5000", "0", "2000", "3000"}, 110000},
        {{"100000", "-5", "0", "0", "0", "0"}, 100000},
        // Each reduced volume is truncated to whole m³.
        {{"999", "33", "999", "33", "0", "0"}, 669 + 669},
        // A field that is no whole number counts 0.
        {{"abc", "10", "12,5", "0", "", " 7 "}, 7},
        {{"9000000000000000000", "0", "0", "0", "0", "0"}, 9000000000000000000},
    };
    // The stream output names a failing case by its first two fields.
    for (const auto& f : faelle)
        EXPECT_EQ(Qs(f.mengen), f.qs) << f.mengen[0] << " / " << f.mengen[1];
}

namespace {

// Each test gets fresh LIMITS.INI and TAVONA.INI paths in a temporary directory, a fixed clock for
// the protocol, dialogs that record their texts and a small catalogue.
class Anlageneinstellungen : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    FesteUhr uhr{45000.0};
    Protokoll protokoll{tmp.pfad(), uhr};
    test::SkriptDialoge dialoge;
    katalog::Katalog katalog;

    Anlageneinstellungen() {
        // Only indices 1, 5 and 12 are in the catalogue, so TempIndex 5 and 12 are accepted and 6
        // is not, which the temperature cases rely on.
        for (int index : {1, 5, 12}) {
            katalog::Katalogeintrag e;
            e.Index = index;
            e.Name = "Wert " + std::to_string(index);
            katalog.aufnehmen(e, {});
        }
    }

    // Fields a user may store.
    Anlagenfelder gueltig() {
        // Plant 2's fields as read from the settings files, with Einwohner and Ausbaugroesse set
        // to numbers, since a save refuses "nicht angegeben" there.
        Anlagenfelder f = Anlagenfelder_lesen(limits, tavona_ini, 2, protokoll);
        f.Einwohner = "12000";
        f.Ausbaugroesse = "15000";
        return f;
    }

    std::string limits_text() { return test::datei_lesen(limits.pfad()); }
    std::string wert(const char* sektion, const char* schluessel) {
        // value_or("fehlt") makes a missing key visible in the comparisons.
        return limits.lese(sektion, schluessel).value_or("fehlt");
    }
};

} // namespace

// Defaults of a plant whose settings files are empty: every limit field "999", every volume "0",
// and a stored Fremdwassertage of 3 read as 0.
TEST_F(Anlageneinstellungen, FelderEinerNeuenAnlage) {
    limits.schreibe("Monatsbericht", "Fremdwassertage", "3");
    const Anlagenfelder f = Anlagenfelder_lesen(limits, tavona_ini, 2, protokoll);
    EXPECT_EQ(f.Nachtzufluss, "16");
    EXPECT_EQ(f.Fremdwassertage, 0);
    EXPECT_TRUE(f.TW_Tag_automatisch);
    EXPECT_TRUE(f.Gesamtzulauf_hochrechnen);
    EXPECT_TRUE(f.UeberZeit);
    EXPECT_EQ(f.UebStart, 5);
    EXPECT_EQ(f.UebEnde, 10);
    EXPECT_EQ(f.TempIndex, 5);
    EXPECT_EQ(f.UeberTemp, "12");
    EXPECT_EQ(f.Teilanlage, "");
    EXPECT_EQ(f.Einwohner, "nicht angegeben");
    EXPECT_EQ(f.Nachbarschaft, "nicht angegeben");
    EXPECT_EQ(f.Bescheidswerte[4], "999");
    EXPECT_EQ(f.Erklaerte_Werte[0], "999");
    EXPECT_EQ(f.Zulaufgrenzen[2], "999");
    EXPECT_EQ(f.Schmutzwassermengen[5], "0");
    // Reading writes nothing but the one key that was there.
    EXPECT_EQ(limits.schluessel("Jahresbericht").size(), 0u);
}

// The older keys are still read: BSB-Limit fills the first limit, and a P-Limit of 9999 is
// replaced by P-Limit*10 divided by ten, so 15 becomes "1,5", which is also written back to
// P-Limit.
TEST_F(Anlageneinstellungen, GrenzwerteAusDenAlterenSchluesseln) {
    limits.schreibe("Jahresbericht", "BSB-Limit", "25");
    limits.schreibe("Jahresbericht", "P-Limit", "9999");
    limits.schreibe("Jahresbericht", "P-Limit*10", "15");
    const Anlagenfelder f = Anlagenfelder_lesen(limits, tavona_ini, 1, protokoll);
    EXPECT_EQ(f.Bescheidswerte, (std::array<std::string, 5>{"25", "999", "999", "999", "1,5"}));
    EXPECT_EQ(wert("Jahresbericht", "P-Limit"), "1,5");

    // When P-Limit*10 is no number, the 9999 stays and the read error is logged.
    limits.schreibe("Jahresbericht", "P-Limit", "9999");
    limits.schreibe("Jahresbericht", "P-Limit*10", "viel");
    EXPECT_EQ(Anlagenfelder_lesen(limits, tavona_ini, 1, protokoll).Bescheidswerte[4], "9999");
    EXPECT_TRUE(test::protokolliert(protokoll,
                                    "Fehler beim Lesen der P/N/BSB/CSB Grenzwerte (.ini-Datei) !"));

    // Once the newer keys exist they are shown.
    limits.schreibe("Jahresbericht", "Bescheidsgrenzwerte_1", "20");
    limits.schreibe("Jahresbericht", "Bescheidsgrenzwerte_5", "2");
    // The newer keys take precedence over BSB-Limit and P-Limit, and the three limits in between
    // keep "999".
    EXPECT_EQ(Anlagenfelder_lesen(limits, tavona_ini, 1, protokoll).Bescheidswerte,
              (std::array<std::string, 5>{"20", "999", "999", "999", "2"}));
}

// Plant 2 is saved with nearly every field changed, then each key is checked, then the texts are
// converted into numbers for the running program.
TEST_F(Anlageneinstellungen, SpeichernSchreibtAlleSchluessel) {
    limits.schreibe("Monatsbericht", "Fremdwassertage", "3");
    Anlagenfelder f = gueltig();
    f.Erklaerte_Werte[0] = "7.5";
    f.Bescheidswerte = {"25", "90", "18", "10", "1.5"};
    f.Zulaufgrenzen = {"120", "2400,5", "300"};
    f.Schmutzwassermengen = {"100000", "10", "5000", "0", "2000", "3000"};
    f.Nachtzufluss = "12.5";
    f.UeberZeit = false;
    f.TempIndex = 12;
    f.UeberTemp = "11.5";
    f.Teilanlage = "Nord";
    f.Gesamtzulauf_hochrechnen = false;
    f.TW_Tag_automatisch = false;
    // No dialog text means no field was refused.
    ASSERT_TRUE(Anlagenfelder_speichern(f, katalog, limits, tavona_ini, 2, dialoge));
    EXPECT_TRUE(dialoge.texte.empty());

    // Decimals go in with the decimal comma, whatever was typed.
    EXPECT_EQ(wert("Jahresbericht", "Erklärte_Grenzwerte_1"), "7,5");
    // Declared limits that were not changed are written with their "999".
    EXPECT_EQ(wert("Jahresbericht", "Erklärte_Grenzwerte_2"), "999");
    EXPECT_EQ(wert("Jahresbericht", "Bescheidsgrenzwerte_5"), "1,5");
    // The fifth limit is also written to the older P-Limit key, the first to BSB-Limit and the
    // third to NGes-Limit.
    EXPECT_EQ(wert("Jahresbericht", "P-Limit"), "1,5");
    EXPECT_EQ(wert("Jahresbericht", "BSB-Limit"), "25");
    EXPECT_EQ(wert("Jahresbericht", "NGes-Limit"), "18");
    // The second inflow limit lands in Zulaufgrenzen_13, kept with its comma.
    EXPECT_EQ(wert("Jahresbericht", "Zulaufgrenzen_13"), "2400,5");
    EXPECT_EQ(wert("Jahresbericht", "Schmutzwassermenge"), "100000");
    // The first volume goes to the key without a number, the second to Schmutzwassermengen_7.
    EXPECT_EQ(wert("Jahresbericht", "Schmutzwassermengen_7"), "10");
    EXPECT_EQ(wert("Jahresbericht", "UeberZeit"), "0");
    EXPECT_EQ(wert("Jahresbericht", "TempIndex"), "12");
    EXPECT_EQ(wert("Jahresbericht", "UeberTemp"), "11,5");
    // UebStart keeps the 5 that gueltig read as its default.
    EXPECT_EQ(wert("Jahresbericht", "UebStart"), "5");
    EXPECT_EQ(wert("Anlage", "Einwohner"), "12000");
    EXPECT_EQ(wert("Anlage", "Teilanlage"), "Nord");
    // Qmax, never set, is written as "nicht angegeben".
    EXPECT_EQ(wert("Anlage", "Qmax"), "nicht angegeben");
    EXPECT_EQ(wert("Monatsbericht", "Nachtzufluss"), "12,5");
    EXPECT_EQ(wert("Monatsbericht", "Gesamtzulauf_hochrechnen"), "0");
    // A stored 3 was shown as weekdays only and goes back as 0.
    EXPECT_EQ(wert("Monatsbericht", "Fremdwassertage"), "0");
    // Plant number 2 selects the key Fremdwasserberechnung_2 in TAVONA.INI.
    EXPECT_EQ(tavona_ini.lese("Monatsbericht", "Fremdwasserberechnung_2"), "0");

    // The running program takes the stored values at once.
    katalog::Anlagenwerte werte;
    // Decimals typed with a point come through as numbers: "12.5" as 12.5 and "1.5" as the P limit
    // 1.5.
    Anlagenwerte_uebernehmen(f, limits, werte, dialoge);
    EXPECT_FALSE(werte.Gesamtzulauf_hochrechnen);
    EXPECT_EQ(werte.Einwohner, 12000);
    EXPECT_EQ(werte.Ausbaugroesse, 15000);
    EXPECT_DOUBLE_EQ(werte.Nachtzufluss, 12.5);
    EXPECT_DOUBLE_EQ(werte.Grenzwerte.BSB, 25.0);
    EXPECT_DOUBLE_EQ(werte.Grenzwerte.P, 1.5);
}

// Each case spoils one field of otherwise valid input and must be refused with exactly its one
// message, while LIMITS.INI keeps its text and TAVONA.INI is not created.
TEST_F(Anlageneinstellungen, AbgelehnteFelderSpeichernNichts) {
    struct Fall {
        const char* meldung;
        std::function<void(Anlagenfelder&)> aendern;
    };
    const Fall faelle[] = {
        {"Fehlerhafter Wert für Nachtzufluß o. Zulauf-Temperatur  !",
         [](Anlagenfelder& f) { f.Nachtzufluss = "viel"; }},
        {"Fehlerhafter Wert für Nachtzufluß o. Zulauf-Temperatur  !",
         [](Anlagenfelder& f) { f.UeberTemp = ""; }},
        // A negative night inflow would end every month evaluation with an empty sheet.
        {"Der geschätzte Nachtzufluß darf nicht negativ sein !",
         [](Anlagenfelder& f) { f.Nachtzufluss = "-0,5"; }},
        {"Falscher Zeitraum für Ablaufwerte !", [](Anlagenfelder& f) { f.UebEnde = 4; }},
        {"Fehlerhafter Index für <Temperatur Zulauf Biologie> !",
         [](Anlagenfelder& f) {
             // With the month window off, index 6, which the catalogue lacks, is refused.
             f.UeberZeit = false;
             f.TempIndex = 6;
         }},
        {"Einwohnerzahl fehlerhaft !", [](Anlagenfelder& f) { f.Einwohner = "0"; }},
        {"Einwohnerzahl fehlerhaft !", [](Anlagenfelder& f) { f.Einwohner = "12000,5"; }},
        {"Ausbaugrösse fehlerhaft !",
         [](Anlagenfelder& f) { f.Ausbaugroesse = "nicht angegeben"; }},
        {"Fehlerhafte Grenzwerte (BSB/CSB/N/P) !",
         [](Anlagenfelder& f) { f.Bescheidswerte[2] = "1.234,5"; }},
        {"Fehlerhafte erklärte Grenzwerte ! Dezimaltrenner ?",
         [](Anlagenfelder& f) { f.Erklaerte_Werte[4] = "x"; }},
        // A limit below 0 would count every value of the month as an exceedance.
        {"Ein Bescheidsgrenzwert darf nicht negativ sein !",
         [](Anlagenfelder& f) { f.Bescheidswerte[0] = "-5"; }},
        {"Ein erklärter Grenzwert darf nicht negativ sein !",
         [](Anlagenfelder& f) { f.Erklaerte_Werte[3] = "-0.1"; }},
        {"Fehlerhafte Zulaufgrenzwerte ! Dezimaltrenner ?",
         [](Anlagenfelder& f) { f.Zulaufgrenzen[0] = ""; }},
        // The volumes are whole m³ and per cent; Qs would count a fraction as 0.
        {"Fehlerhafte Schmutzwassermengen !",
         [](Anlagenfelder& f) { f.Schmutzwassermengen[2] = "5000,5"; }},
    };
    // Writing one key first makes LIMITS.INI exist, so "unchanged" is checked against real content
    // and not against a missing file.
    limits.schreibe("Anlage", "Einwohner", "8000");
    const std::string vorher = limits_text();
    for (const auto& fall : faelle) {
        // Clearing the recorded texts keeps each case's message check separate.
        dialoge.texte.clear();
        // A fresh copy each time, because a refused save can change the fields, as the next test
        // shows for UeberZeit.
        Anlagenfelder f = gueltig();
        fall.aendern(f);
        EXPECT_FALSE(Anlagenfelder_speichern(f, katalog, limits, tavona_ini, 1, dialoge));
        EXPECT_EQ(dialoge.texte, std::vector<std::string>{fall.meldung});
        EXPECT_EQ(limits_text(), vorher) << fall.meldung;
        EXPECT_FALSE(std::filesystem::exists(tavona_ini.pfad())) << fall.meldung;
    }
}

// A TempIndex the catalogue lacks is refused but switches UeberZeit on, so the same fields save on
// the next call; with index 12, which the catalogue holds, UeberZeit off is stored as "0".
TEST_F(Anlageneinstellungen, TemperaturparameterNichtImKatalog) {
    Anlagenfelder f = gueltig();
    f.UeberZeit = false;
    f.TempIndex = 6;
    EXPECT_FALSE(Anlagenfelder_speichern(f, katalog, limits, tavona_ini, 1, dialoge));
    // The month window is chosen instead, so the next attempt stores it.
    EXPECT_TRUE(f.UeberZeit);
    EXPECT_TRUE(Anlagenfelder_speichern(f, katalog, limits, tavona_ini, 1, dialoge));

    f.UeberZeit = false;
    f.TempIndex = 12;
    EXPECT_TRUE(Anlagenfelder_speichern(f, katalog, limits, tavona_ini, 1, dialoge));
    EXPECT_EQ(wert("Jahresbericht", "UeberZeit"), "0");
}
