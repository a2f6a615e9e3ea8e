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

// Each test has a fresh LIMITS.INI path, not created until something writes to it, and dialogs
// that record their texts.
class Berichtseinstellungen : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    test::SkriptDialoge dialoge;

    // Reads a key of section Monatsbericht, "fehlt" when it is absent.
    std::string wert(const char* schluessel) {
        return limits.lese("Monatsbericht", schluessel).value_or("fehlt");
    }
};

} // namespace

// Every report option defaults to on except 61, 15 and 16. Written back they land in CB<n>, RGM<n>
// and Textzusatz<n>, the last two counted from 1, so RGM[1] goes to RGM2 and Textzusatz[2] to
// Textzusatz3.
TEST_F(Berichtseinstellungen, OptionenVorgabenUndRueckweg) {
    Monatsberichtoptionen o = Monatsberichtoptionen_lesen(limits);
    for (int n : kBerichtsoptionen)
        EXPECT_EQ(o.Option(n), !(n == 61 || n == 15 || n == 16)) << "CB" << n;
    EXPECT_EQ(o.RGM, (std::array<int, 4>{0, 1, 1, 1}));
    // The dialog shows what the evaluation takes: all measurements.
    EXPECT_EQ(o.RG14, 2);
    EXPECT_EQ(RG14_lesen(limits), 2);
    EXPECT_EQ(o.Textzusatz[0], "");

    o.Option(61) = true;
    o.Option(4) = false;
    o.RGM = {1, 0, 1, 0};
    o.RG14 = 1;
    o.Textzusatz[2] = "Probenahme: Müller";
    Monatsberichtoptionen_schreiben(o, limits);
    EXPECT_EQ(wert("CB61"), "1");
    EXPECT_EQ(wert("CB4"), "0");
    EXPECT_EQ(wert("RGM2"), "0");
    EXPECT_EQ(wert("RG14"), "1");
    EXPECT_EQ(wert("Textzusatz3"), "Probenahme: Müller");
    const Monatsberichtoptionen zurueck = Monatsberichtoptionen_lesen(limits);
    EXPECT_EQ(zurueck.CB, o.CB);
    EXPECT_EQ(zurueck.RGM, o.RGM);
    EXPECT_EQ(zurueck.RG14, 1);
    EXPECT_EQ(RG14_lesen(limits), 1);

    // An RG14 of 7, outside the known choices, falls back to 2 in both readers.
    limits.schreibe("Monatsbericht", "RG14", "7");
    EXPECT_EQ(Monatsberichtoptionen_lesen(limits).RG14, 2);
    EXPECT_EQ(RG14_lesen(limits), 2);
}

// The window runs from 15.03.2022 to 10.07.2024, so the years are 2022 to 2024; the last year
// offers months up to 7, an earlier year all 12.
TEST(Berichtsjahre, JahreUndMonateDesDatumsfensters) {
    net::MyDataInfo fenster;
    fenster.MinDatum = Datum_kodieren(2022, 3, 15);
    fenster.MaxDatum = Datum_kodieren(2024, 7, 10);
    const std::vector<int> jahre = Berichtsjahre(fenster);
    EXPECT_EQ(jahre, (std::vector<int>{2022, 2023, 2024}));
    EXPECT_EQ(Berichtsmonate(2024, fenster), 7);
    EXPECT_EQ(Berichtsmonate(2022, fenster), 12);
    // Jahr_vorwaehlen returns an index into the list, so 2024 gives 2.
    EXPECT_EQ(Jahr_vorwaehlen(jahre, 2024), 2);
    // Without a report year of its own the second year is proposed.
    EXPECT_EQ(Jahr_vorwaehlen(jahre, -1), 1);
    // With a single year the proposal is index 0.
    EXPECT_EQ(Jahr_vorwaehlen({2024}, -1), 0);
}

// A stored Fremdwasserberechnung_1 of 0 turns the automatic foreign-water switch off both in the
// presets and in the run, and Geschätzte_Werte_1_2 replaces the second estimate while the others
// keep "16" and "3000".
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

// Without a month the run stays unchosen and nothing is written, yet Berichte_speichern is already
// copied into the run.
TEST_F(Berichtseinstellungen, ErstellenOhneMonatBleibtOffen) {
    Berichtslauf lauf;
    Berichtsschalter s;
    s.Berichte_speichern = true;
    EXPECT_FALSE(
        Bericht_erstellen(lauf, s, std::nullopt, 2024, {"16", "25", "3000"}, limits, dialoge));
    EXPECT_TRUE(lauf.Berichte_speichern);
    EXPECT_FALSE(lauf.gewaehlt());
    EXPECT_FALSE(std::filesystem::exists(limits.pfad()));
}

TEST_F(Berichtseinstellungen, ErstellenUebernimmtSchaetzwerte) {
    Berichtslauf lauf;
    Berichtsschalter s;
    s.Fremdwasser_automatisch = false;
    // "12.5" is taken as 12.5 and stored as "12,5", and " 0 " with spaces as 0; the night inflow
    // also goes to Nachtzufluss and the switched-off automatic to Fremdwasserberechnung_1.
    ASSERT_TRUE(Bericht_erstellen(lauf, s, 7, 2024, {"12.5", " 0 ", "2800"}, limits, dialoge));
    EXPECT_TRUE(lauf.gewaehlt());
    EXPECT_EQ(lauf.Monat, 7);
    EXPECT_EQ(lauf.Jahr, 2024);
    EXPECT_DOUBLE_EQ(lauf.Nachtzufluss, 12.5);
    EXPECT_DOUBLE_EQ(lauf.TW_Zulauf_minimal, 0.0);
    EXPECT_DOUBLE_EQ(lauf.TW_Zulauf_Tag, 2800.0);
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_EQ(wert("Geschätzte_Werte_1_1"), "12,5");
    EXPECT_EQ(wert("Geschätzte_Werte_1_2"), "0");
    EXPECT_EQ(wert("Geschätzte_Werte_1_3"), "2800");
    EXPECT_EQ(wert("Nachtzufluss"), "12,5");
    EXPECT_EQ(wert("Fremdwasserberechnung_1"), "0");

    // Cancelling resets year and month to -1.
    Bericht_abbrechen(lauf);
    EXPECT_EQ(lauf.Jahr, -1);
    EXPECT_EQ(lauf.Monat, -1);
}

// The night inflow is checked as the plant settings check it, the estimates
// alike: a text that is no number or a negative value is refused with its
// message, the run does not start and LIMITS.INI stays as it was.
TEST_F(Berichtseinstellungen, FehlerhafteSchaetzwerteWerdenAbgelehnt) {
    const struct {
        Schaetzfelder felder;
        const char* meldung;
    } faelle[] = {
        {{"abc", "25", "3000"}, "Fehlerhafter Wert für den geschätzten Nachtzufluß !"},
        {{"-2", "25", "3000"}, "Der geschätzte Nachtzufluß darf nicht negativ sein !"},
        {{"16", "viel", "3000"}, "Fehlerhafte geschätzte Werte ! Dezimaltrenner ?"},
        {{"16", "25", "-3000"}, "Der Tages-TW-Zulauf darf nicht negativ sein !"},
    };
    // Each case starts with a fresh run and cleared dialog texts, and {} passes default switches.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        dialoge.texte.clear();
        Berichtslauf lauf;
        EXPECT_FALSE(Bericht_erstellen(lauf, {}, 7, 2024, f.felder, limits, dialoge));
        EXPECT_FALSE(lauf.gewaehlt());
        EXPECT_EQ(dialoge.texte, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(std::filesystem::exists(limits.pfad()));
    }
}

// A report run with the presets as shown leaves LIMITS.INI untouched; only
// a changed preset is written.
TEST_F(Berichtseinstellungen, UnveraenderteVorgabenSchreibenNichts) {
    // Presets read from an empty LIMITS.INI and passed back unchanged create no file.
    Berichtslauf lauf;
    const Berichtsvorgaben v = Berichtsvorgaben_lesen(limits, lauf);
    ASSERT_TRUE(Bericht_erstellen(lauf, v.Schalter, 3, 2024, v.Schaetzwerte, limits, dialoge));
    EXPECT_FALSE(std::filesystem::exists(limits.pfad()));

    Schaetzfelder geaendert = v.Schaetzwerte;
    geaendert[2] = "2900";
    // Changing only the third estimate writes just that key, not Nachtzufluss or
    // Fremdwasserberechnung_1.
    ASSERT_TRUE(Bericht_erstellen(lauf, v.Schalter, 3, 2024, geaendert, limits, dialoge));
    EXPECT_EQ(wert("Geschätzte_Werte_1_3"), "2900");
    EXPECT_EQ(wert("Nachtzufluss"), "fehlt");
    EXPECT_EQ(wert("Fremdwasserberechnung_1"), "fehlt");
}
