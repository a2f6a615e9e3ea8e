// The monthly report options of the plant and the settings of one report
// run: defaults, the year and month lists, "Erstellen" with and without a
// month and with an estimate that is no number.

#include "month/einstellungen_berichtslauf.h"
#include "month/einstellungen_monatsbericht.h"

#include "core/data_info.h"
#include "core/einstellungen.h"
#include "core/kalender.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

class Berichtseinstellungen : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    test::SkriptDialoge dialoge;

    std::string wert(const char* schluessel) {
        return limits.lese("Monatsbericht", schluessel).value_or("fehlt");
    }
};

} // namespace

TEST_F(Berichtseinstellungen, OptionenVorgabenUndRueckweg) {
    Monatsberichtoptionen o = Monatsberichtoptionen_lesen(limits);
    for (int n : kBerichtsoptionen)
        EXPECT_EQ(o.Option(n), !(n == 61 || n == 15 || n == 16)) << "CB" << n;
    EXPECT_EQ(o.RGM, (std::array<int, 4>{0, 1, 1, 1}));
    // The dialog proposes item 1 where the evaluation would take 2.
    EXPECT_EQ(o.RG14, 1);
    EXPECT_EQ(o.Textzusatz[0], "");

    o.Option(61) = true;
    o.Option(4) = false;
    o.RGM = {1, 0, 1, 0};
    o.RG14 = 2;
    o.Textzusatz[2] = "Probenahme: Müller";
    Monatsberichtoptionen_schreiben(o, limits);
    EXPECT_EQ(wert("CB61"), "1");
    EXPECT_EQ(wert("CB4"), "0");
    EXPECT_EQ(wert("RGM2"), "0");
    EXPECT_EQ(wert("RG14"), "2");
    EXPECT_EQ(wert("Textzusatz3"), "Probenahme: Müller");
    const Monatsberichtoptionen zurueck = Monatsberichtoptionen_lesen(limits);
    EXPECT_EQ(zurueck.CB, o.CB);
    EXPECT_EQ(zurueck.RGM, o.RGM);
    EXPECT_EQ(zurueck.RG14, 2);

    limits.schreibe("Monatsbericht", "RG14", "7");
    EXPECT_EQ(Monatsberichtoptionen_lesen(limits).RG14, 1);
}

TEST(Berichtsjahre, JahreUndMonateDesDatumsfensters) {
    net::MyDataInfo fenster;
    fenster.MinDatum = Datum_kodieren(2022, 3, 15);
    fenster.MaxDatum = Datum_kodieren(2024, 7, 10);
    const std::vector<int> jahre = Berichtsjahre(fenster);
    EXPECT_EQ(jahre, (std::vector<int>{2022, 2023, 2024}));
    EXPECT_EQ(Berichtsmonate(2024, fenster), 7);
    EXPECT_EQ(Berichtsmonate(2022, fenster), 12);
    EXPECT_EQ(Jahr_vorwaehlen(jahre, 2024), 2);
    // Without a report year of its own the second year is proposed.
    EXPECT_EQ(Jahr_vorwaehlen(jahre, -1), 1);
    EXPECT_EQ(Jahr_vorwaehlen({2024}, -1), 0);
}

TEST_F(Berichtseinstellungen, VorgabenAusLimits) {
    Berichtslauf lauf;
    lauf.Fremdwasser_automatisch = true;
    lauf.TW_Tage_schaetzen = true;
    limits.schreibe("Monatsbericht", "Fremdwasserberechnung_1", "0");
    limits.schreibe("Monatsbericht", "Geschätzte_Werte_1_2", "22,5");
    const Berichtsvorgaben v = Berichtsvorgaben_lesen(limits, lauf);
    EXPECT_EQ(v.Schaetzwerte, (Schaetzfelder{"16", "22,5", "3000"}));
    EXPECT_FALSE(v.Schalter.Fremdwasser_automatisch);
    EXPECT_FALSE(lauf.Fremdwasser_automatisch);
    EXPECT_TRUE(v.Schalter.Gesamtzulauf_hochrechnen);
    EXPECT_TRUE(v.Schalter.TW_Tage_schaetzen);
    EXPECT_FALSE(v.Schalter.Berichte_speichern);
}

TEST_F(Berichtseinstellungen, ErstellenOhneMonatBleibtOffen) {
    Berichtslauf lauf;
    Berichtsschalter s;
    s.Berichte_speichern = true;
    EXPECT_FALSE(Bericht_erstellen(lauf, s, std::nullopt, 2024, {"16", "25", "3000"}, limits,
                                   dialoge, true));
    EXPECT_TRUE(lauf.Berichte_speichern);
    EXPECT_FALSE(lauf.gewaehlt());
    EXPECT_FALSE(std::filesystem::exists(limits.pfad()));
}

TEST_F(Berichtseinstellungen, ErstellenUebernimmtSchaetzwerte) {
    Berichtslauf lauf;
    Berichtsschalter s;
    s.Fremdwasser_automatisch = false;
    ASSERT_TRUE(
        Bericht_erstellen(lauf, s, 7, 2024, {"12.5", "viel", "2800"}, limits, dialoge, true));
    EXPECT_TRUE(lauf.gewaehlt());
    EXPECT_EQ(lauf.Monat, 7);
    EXPECT_EQ(lauf.Jahr, 2024);
    EXPECT_DOUBLE_EQ(lauf.Nachtzufluss, 12.5);
    // An estimate that is no number is warned about and counts 111; the
    // typed text stays the preset of the next run.
    EXPECT_DOUBLE_EQ(lauf.TW_Zulauf_minimal, 111.0);
    EXPECT_DOUBLE_EQ(lauf.TW_Zulauf_Tag, 2800.0);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{
                                 "Fehlerhafte geschätzte Werte ! Dezimaltrenner ? > viel < "});
    EXPECT_EQ(wert("Geschätzte_Werte_1_1"), "12,5");
    EXPECT_EQ(wert("Geschätzte_Werte_1_2"), "viel");
    EXPECT_EQ(wert("Geschätzte_Werte_1_3"), "2800");
    EXPECT_EQ(wert("Nachtzufluss"), "12,5");
    EXPECT_EQ(wert("Fremdwasserberechnung_1"), "0");

    Bericht_abbrechen(lauf);
    EXPECT_EQ(lauf.Jahr, -1);
    EXPECT_EQ(lauf.Monat, -1);
}

// A report run with the presets as shown leaves LIMITS.INI untouched; only
// a changed preset is written.
TEST_F(Berichtseinstellungen, UnveraenderteVorgabenSchreibenNichts) {
    Berichtslauf lauf;
    const Berichtsvorgaben v = Berichtsvorgaben_lesen(limits, lauf);
    ASSERT_TRUE(
        Bericht_erstellen(lauf, v.Schalter, 3, 2024, v.Schaetzwerte, limits, dialoge, true));
    EXPECT_FALSE(std::filesystem::exists(limits.pfad()));

    Schaetzfelder geaendert = v.Schaetzwerte;
    geaendert[2] = "2900";
    ASSERT_TRUE(Bericht_erstellen(lauf, v.Schalter, 3, 2024, geaendert, limits, dialoge, true));
    EXPECT_EQ(wert("Geschätzte_Werte_1_3"), "2900");
    EXPECT_EQ(wert("Nachtzufluss"), "fehlt");
    EXPECT_EQ(wert("Fremdwasserberechnung_1"), "fehlt");
}
