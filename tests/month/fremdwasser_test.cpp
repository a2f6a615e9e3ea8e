// Extraneous water: the choice of the decisive dry-weather day, the share
// by the night-minimum method and the dialogs around it.

#include "month/fremdwasser.h"

#include "core/kalender.h"

#include "gemeinsam/skript_dialoge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavona;
using namespace tavona::monat;

namespace {

// A stand-in for the choice window: remembers what it was shown and answers
// with a prepared candidate (or the preset).
class FesteWahl : public Fremdwasserwahl {
public:
    // An empty antwort makes waehlen return the preset unchanged, so tests that prepare no answer
    // behave as if the shown candidate were accepted.
    std::optional<Minimumkandidat> antwort;
    // Each call appends its preset, so a test can check how often the window opened and which
    // candidate it was offered.
    std::vector<Minimumkandidat> vorgaben;
    Minimumkandidat waehlen(const std::vector<Fremdwasserzeile>&,
                            const Minimumkandidat& vorgabe) override {
        vorgaben.push_back(vorgabe);
        return antwort.value_or(vorgabe);
    }
};

// The fixture's members are constructed in declaration order. dialoge, wahl and lauflog come
// before u, which takes them (the log through the lambda's captured this), so they already exist
// when u is built.
class Fremdwasser : public ::testing::Test {
protected:
    test::SkriptDialoge dialoge;
    FesteWahl wahl;
    std::vector<std::string> lauflog;
    // Every run-log line passed to the callback lands in lauflog, which the unattended tests
    // compare line by line.
    Fremdwasserumgebung u{dialoge, &wahl, false,
                          [this](const std::string& z) { lauflog.push_back(z); }, ','};
    // Month 6 is June with 30 days, the factor behind the expected Monatsschmutzwasser values such
    // as 30 * 3000.
    Fremdwassereinstellungen e = [] {
        Fremdwassereinstellungen e;
        e.monat = 6;
        return e;
    }();
    Trockenwetter tw;

    // Dry-weather days with a minimum on a working day.
    void Trockenwetter_mit(double min, double gezu, int tag, int tw_tage = 10) {
        tw.TW_Tage = tw_tage;
        // Dry and rainy days together always make June's 30 days.
        tw.Regentage = 30 - tw_tage;
        tw.TW_Summe = 3000.0 * tw_tage;
        tw.TW_Anzahl = tw_tage;
        tw.Woche = tw.Gesamt = {min, gezu, tag};
        tw.Arbeitswoche_gefunden = true;
    }
    // Each call runs the whole calculation against the fixture's current tw, e and u, so tests
    // change those first.
    Fremdwasserergebnis rechnen() { return Fremdwasser_berechnen(tw, e, u); }
};

// A default candidate counts as not found. A strictly smaller minimum always replaces the
// candidate, even with far less inflow (11 with 100 against 12 with 3300). On an equal minimum,
// only a strictly larger inflow replaces it.
TEST(Minimumkandidat, KleinererWertGewinntBeiGleichstandDerGroessereZulauf) {
    Minimumkandidat k;
    EXPECT_FALSE(k.gefunden());
    k.pruefen(12.0, 3100.0, 4);
    k.pruefen(12.0, 3300.0, 9); // same minimum, more inflow: decisive
    EXPECT_EQ(k, (Minimumkandidat{12.0, 3300.0, 9}));
    k.pruefen(12.0, 3200.0, 11); // same minimum, less inflow: kept
    k.pruefen(12.5, 9999.0, 12); // larger minimum: kept
    EXPECT_EQ(k, (Minimumkandidat{12.0, 3300.0, 9}));
    k.pruefen(11.0, 100.0, 20);
    EXPECT_EQ(k, (Minimumkandidat{11.0, 100.0, 20}));
}

// A row holds weekday, date, minimum and total inflow as text. Decimal comma and decimal point are
// both read, and the day comes from the date's first field.
TEST(Fremdwasserwahl, ZeileUebernehmen) {
    const Minimumkandidat alt{20.0, 3000.0, 3};
    EXPECT_EQ(Zeile_uebernehmen({"Mo", "12.6.2024", "14,25", "3123,50"}, alt),
              (Minimumkandidat{14.25, 3123.5, 12}));
    // An unreadable day field ("x") yields day 0 while the numbers are still taken.
    EXPECT_EQ(Zeile_uebernehmen({"Sa *", "x.6.2024", "14.25", "3123.50"}, alt),
              (Minimumkandidat{14.25, 3123.5, 0}));
    // A minimum that is not a number ("-") returns the old candidate whole, its inflow and day
    // included.
    EXPECT_EQ(Zeile_uebernehmen({"Mo", "12.6.2024", "-", "3123,50"}, alt), alt);
}

// With 1.6.2024 a Saturday, the 7th to 9th are Friday to Sunday. Setting 0 counts only Friday as a
// working day, setting 1 adds Saturday, and setting 2 adds Sunday.
TEST(Fremdwasserwahl, Arbeitstage) {
    const double freitag = Datum_kodieren(2024, 6, 7), samstag = Datum_kodieren(2024, 6, 8),
                 sonntag = Datum_kodieren(2024, 6, 9);
    struct Fall {
        int einstellung;
        bool fr, sa, so;
    };
    // Each case checks the three days under one setting, and the streamed setting labels any
    // failure.
    for (const Fall f :
         {Fall{0, true, false, false}, Fall{1, true, true, false}, Fall{2, true, true, true}}) {
        EXPECT_EQ(ist_Arbeitstag(freitag, f.einstellung), f.fr) << f.einstellung;
        EXPECT_EQ(ist_Arbeitstag(samstag, f.einstellung), f.sa) << f.einstellung;
        EXPECT_EQ(ist_Arbeitstag(sonntag, f.einstellung), f.so) << f.einstellung;
    }
}

// Trace: (20 - 16) * 8640 / 3456 = 10 %. The volume is 10 % of 3456 = 345.6, the daily mean is
// 30000 / 10 = 3000, and the month's sewage is 30 * 3000 = 90000. The 16 l/s night inflow is the
// default estimate, as the dialog texts show.
TEST_F(Fremdwasser, ZehnProzentBeiZwanzigLiterUndSechzehnNachtzufluss) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    // The single answer keeps the value at the confirmation question, which is the only dialog
    // shown.
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_DOUBLE_EQ(r.Anteil, 10.0);
    EXPECT_NEAR(r.Volumen, 345.6, 1e-9);
    EXPECT_DOUBLE_EQ(r.Nachtzufluss, 16.0);
    EXPECT_DOUBLE_EQ(r.Tages_TW_Mittel, 3000.0);
    EXPECT_DOUBLE_EQ(r.Monatsschmutzwasser, 90000.0);
    ASSERT_EQ(dialoge.texte.size(), 1u);
    EXPECT_EQ(dialoge.texte[0], "Fremdwasser = 10,0 % bei TW-Zulauf 20,00 l/s\r\nund Gesamtzulauf "
                                "3456,0 m³ am 12.6.\r\nWollen Sie diesen Wert beibehalten ?");
}

// A minimum of 10 lies below the estimated night inflow of 16. A warning follows, then a prompt
// for a new night inflow that gets no scripted input. The result is a zero share and volume, with
// the night inflow set to the minimum.
TEST_F(Fremdwasser, NachtzuflussUeberMinimumAbgebrochenGibtNull) {
    Trockenwetter_mit(10.0, 3000.0, 5);
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(r.Volumen, 0.0);
    EXPECT_EQ(r.Nachtzufluss, 10.0);
    ASSERT_GE(dialoge.texte.size(), 2u);
    EXPECT_EQ(dialoge.texte[0], "Der geschätzte Nachtzufluß (EW+Ind = 16,00 l/s) ist \r\n"
                                "größer als der minimale TW-Zulauf (10,00 l/s) !");
    EXPECT_EQ(dialoge.texte[1], "Fremdwasserberechnung: Neuer Geschätzter Nachtzufluß ?");
}

// "abc" is refused with a third dialog, and then "6" is taken: (10 - 6) * 8640 / 3456 = 10 %.
TEST_F(Fremdwasser, NeuerNachtzuflussGiltFuerDiesenDurchgang) {
    Trockenwetter_mit(10.0, 3456.0, 5);
    dialoge.eingaben = {"abc", "6"};
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_DOUBLE_EQ(r.Anteil, 10.0);
    EXPECT_DOUBLE_EQ(r.Nachtzufluss, 6.0);
    EXPECT_EQ(dialoge.texte[2], "Falsche Eingabe !");
}

// With all 30 days rainy and estimates on, the estimated candidate of 25 l/s at 3000 m³ decides.
// The share is (25 - 16) * 8640 / 3000 = 25.92 %, and the month's sewage is still 30 * 3000.
TEST_F(Fremdwasser, OhneTrockenwetterMitSchaetzwerten) {
    tw.Regentage = 30;
    e.schaetzen = true;
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_TRUE(r.geschaetzt);
    EXPECT_EQ(r.TW_Tage, 0);
    EXPECT_EQ(r.entscheidend.Min, 25.0);
    EXPECT_EQ(r.entscheidend.GeZuBeiMin, 3000.0);
    EXPECT_DOUBLE_EQ(r.Anteil, (25.0 - 16.0) * 8640.0 / 3000.0);
    EXPECT_DOUBLE_EQ(r.Monatsschmutzwasser, 30 * 3000.0);
    EXPECT_EQ(dialoge.texte[0], "Keine TW-Tage oder kein minimaler Zulauf [l/s] gefunden !");
}

// Without estimates, only the notice is shown and every figure stays zero.
TEST_F(Fremdwasser, OhneTrockenwetterOhneSchaetzwerteAllesNull) {
    tw.Regentage = 30;
    const auto r = rechnen();
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(r.Monatsschmutzwasser, 0.0);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{
                                 "Keine TW-Tage oder kein minimaler Zulauf [l/s] gefunden !"});
}

// If dry days exist only on the weekend, a notice is shown and the weekend candidate becomes the
// decisive one.
TEST_F(Fremdwasser, NurWochenendeMitFremdwassertageNull) {
    Trockenwetter_mit(15.0, 3000.0, 8);
    tw.Arbeitswoche_gefunden = false;
    tw.Woche = {};
    tw.Wochenende = {15.0, 3000.0, 8};
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_EQ(dialoge.texte[0], "TW-Tage gefunden, aber nicht in der Arbeitswoche !");
    EXPECT_EQ(r.entscheidend, (Minimumkandidat{15.0, 3000.0, 8}));
}

// With evaluation off, no dialog appears, the share and volume stay zero, and the decisive
// candidate is reset (day 1). The month's sewage is still computed as 30 * 3000.
TEST_F(Fremdwasser, AbgeschaltetOhneDialoge) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    e.auswerten = false;
    const auto r = rechnen();
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(r.Volumen, 0.0);
    EXPECT_EQ(r.entscheidend.Min, 0.0);
    EXPECT_EQ(r.entscheidend.Tag, 1);
    EXPECT_DOUBLE_EQ(r.Monatsschmutzwasser, 90000.0);
}

// The prompts ask for the day first ("14") and then the minimum ("20"). The inflow 3456 is kept,
// and the new share is (20 - 16) * 8640 / 3456 = 10 %.
TEST_F(Fremdwasser, UnplausiblerAnteilFragtNeueWerte) {
    Trockenwetter_mit(80.0, 3456.0, 12); // (80 - 16) * 8640 / 3456 = 160 %
    dialoge.eingaben = {"14", "20"};
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_EQ(dialoge.texte[0], "Achtung ! Fremdwasserberechnung ergibt 160,0 %  !\r\n"
                                "Bitte ändern Sie den Wert für min. TW-Zulauf. (EW+Ind=16,00 l/s)");
    EXPECT_EQ(r.entscheidend, (Minimumkandidat{20.0, 3456.0, 14}));
    EXPECT_DOUBLE_EQ(r.Anteil, 10.0);
}

// Answering no opens the choice window with the current candidate as preset. The new values 13 and
// 24 give (24 - 16) * 8640 / 3456 = 20 %.
TEST_F(Fremdwasser, AbgelehntZeigtDieWahlUndRechnetNeu) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    wahl.antwort = Minimumkandidat{24.0, 3456.0, 13};
    // No: rejected, choice window; then the new values are asked (day, minimum
    // kept by its preset) and confirmed.
    dialoge.antworten = {false, true};
    dialoge.eingaben = {"13", "24"};
    const auto r = rechnen();
    // The window opens exactly once, with the original candidate.
    ASSERT_EQ(wahl.vorgaben.size(), 1u);
    EXPECT_EQ(wahl.vorgaben[0], (Minimumkandidat{20.0, 3456.0, 12}));
    EXPECT_DOUBLE_EQ(r.Anteil, 20.0);
    EXPECT_EQ(dialoge.texte[1], "Fremdwasserberechnung ergibt 20,0 % bei\r\n"
                                "bei min. TW-Zulauf 24,00 l/s (EW+Ind=16,00 l/s)");
}

// With automatic off, the window is shown before any calculation, and its answer of 24 l/s is
// used: (24 - 16) * 8640 / 3456 = 20 %.
TEST_F(Fremdwasser, AutomatischAusWahlVorDerRechnung) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    e.automatisch = false;
    wahl.antwort = Minimumkandidat{24.0, 3456.0, 13};
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_EQ(wahl.vorgaben.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Anteil, 20.0);
}

// Only the working-week candidate loses its inflow. The calculation must report the zero inflow
// and give 0 % instead of asking again and again.
TEST_F(Fremdwasser, OhneGesamtzulaufAmTagKeineEndlosschleife) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    tw.Woche.GeZuBeiMin = 0.0; // the overall minimum has an inflow, the decisive day none
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(dialoge.texte[0], "Fehler bei der Fremdwasserberechnung. GesZuBeiMin=0,0");
}

// A negative configured night inflow sets Fehler and leaves the share and the night inflow at
// zero.
TEST_F(Fremdwasser, NegativerNachtzuflussSetztFehler) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    e.Nachtzufluss = -1.0;
    dialoge.antworten = {true};
    const auto r = rechnen();
    EXPECT_TRUE(r.Fehler);
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(r.Nachtzufluss, 0.0);
}

// The prompts come in the order minimum, day, total inflow. A typed inflow of 0 leads to the
// question about computing without an inflow. The decisive candidate ends with the typed minimum
// and day and an inflow of 0.
TEST_F(Fremdwasser, ManuelleEingabe) {
    Trockenwetter_mit(20.0, 3456.0, 12);
    tw.Zulauf3_am_Tag[14] = 3456.0;
    e.manuell = true;
    e.Vormonat_Min = 18.5;
    // Minimum, day, total inflow: first 0 (asked again), then the preset value.
    dialoge.eingaben = {"20,0", "14", "0", std::nullopt};
    dialoge.antworten = {true, false, true};
    const auto r = rechnen();
    EXPECT_EQ(r.entscheidend, (Minimumkandidat{20.0, 0.0, 14}));
    EXPECT_EQ(dialoge.texte[0], "Fremdwasserberechnung: Min. TW-Zulauf [Liter/s] ?");
    EXPECT_EQ(dialoge.texte[1],
              "Fremdwasserberechnung: Min. Zulauf war an welchem Tag des Monats ?");
    EXPECT_EQ(dialoge.texte[2], "Fremdwasserberechnung: Gesamtzulauf [m³/Tag] ?");
    EXPECT_EQ(dialoge.texte[3], "Ohne geschätzten Zulauf kann kein Monatsschmutzwasser\r\n"
                                "berechnet werden. Wollen Sie doch einen Wert eingeben  ?");
}

// When unattended, no dialog opens. Each expected input is logged instead, and the 160 % share
// from a minimum of 80 is replaced by 20 %, as the last log line states.
TEST_F(Fremdwasser, UnbeaufsichtigtOhneFragen) {
    Trockenwetter_mit(80.0, 3456.0, 12);
    u.unbeaufsichtigt = true;
    e.manuell = true;
    const auto r = rechnen();
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_EQ(r.Anteil, 20.0);
    EXPECT_EQ(lauflog,
              (std::vector<std::string>{"*** Eingabe für Min. TW-Zulauf wurde erwartet !",
                                        "*** Eingabe für Min.Zulauf-Tag wurde erwartet !",
                                        "*** Eingabe für Fremdwasser/Gesamtzulauf wurde erwartet !",
                                        "*** Fremdwasser <0 oder >100) ! Wird auf 20% gesetzt."}));
}

// When unattended, a night inflow above the minimum is set to the minimum (10) without asking.
// That gives a share of 0 and exactly one log entry.
TEST_F(Fremdwasser, UnbeaufsichtigtNachtzuflussUeberMinimum) {
    Trockenwetter_mit(10.0, 3000.0, 5);
    u.unbeaufsichtigt = true;
    const auto r = rechnen();
    EXPECT_EQ(r.Anteil, 0.0);
    EXPECT_EQ(r.Nachtzufluss, 10.0);
    EXPECT_EQ(lauflog,
              std::vector<std::string>{"Min.TW-Zulauf 10,00 l/s bei 3000,00 m³/d am 5.6\r\n"
                                       "Geschätzter Nachtzufluß > Min. TW-Zulauf !\r\n"
                                       "Nachtzufluß wird auf min.TW-Zulauf gesetzt."});
}

} // namespace
