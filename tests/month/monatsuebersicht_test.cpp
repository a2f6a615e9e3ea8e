// The overview page of the drawn monthly report, drawn from a prepared month
// result onto the recording canvas: the switchable lines, the two blocks, the
// head and signature block on paper, and the layout keys of TAVONA.INI.

#include "month/monatsuebersicht.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "month/monat_auswerten.h"
#include "report/aufzeichnung.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;
using bericht::Aufzeichnung;
using katalog::Rollengruppe;

namespace {

// Statistic indices and role targets used by both the month result and the catalogue.
constexpr int kZulauf3 = 12, kBSB_Zul = 50, kBSB_Bio = 51, kBSB_Abl = 20, kCSB_Abl = 21;
constexpr int kZusatz = 40;

class Monatsuebersicht_Test : public ::testing::Test {
protected:
    Monatsauswertung m = Monat();
    katalog::Anlagenkatalog anlage = Anlage();
    // The content refers to m and anlage, so later changes to them show up in the drawing, while
    // the options are its own copy under inhalt.optionen. Both members are declared before inhalt
    // so that they exist when it is built.
    Uebersichtsinhalt inhalt{m, anlage, Optionen()};

    void SetUp() override {
        inhalt.monat = 7;
        inhalt.jahr = 2024;
    }

    // Every CB option is on except 61 and 15. With 15 off, the CSB biology inflow load line is
    // left out.
    static Monatsberichtoptionen Optionen() {
        Monatsberichtoptionen o;
        o.CB.fill(true);
        o.Option(61) = false;
        o.Option(15) = false;
        // RGM picks per measurement row which role supplies it: 0 for the inflow, 1 for the
        // biology inflow. With RG14 at 1, the measurement header reads "<mg/l> (TW/o.A.)".
        o.RGM = {0, 1, 1, 1};
        o.RG14 = 1;
        return o;
    }

    // A month with 8 dry-weather days and every value the overview formats, chosen so that the
    // rounding is visible.
    static Monatsauswertung Monat() {
        Monatsauswertung m;
        auto& e = m.Ergebnis;
        e.TW_Tage = 8;
        e.Tages_TW_Mittel = 3100.44;
        // 50 l/s is drawn as "180,0 m³/h", that is 50 * 3.6.
        e.TW_Max_Zulauf2 = 50;
        e.Tag_TW_Max_Zulauf2 = 4;
        e.TW_Max_Zulauf3 = 3456;
        e.Tag_TW_Max_Zulauf3 = 5;
        e.Gesamtzulauf = 93000;
        e.klassifizierte_Tage = 31;
        e.Monatsschmutzwasser = 96113.6;
        e.TW_Zulauf3_Anzahl = 7;
        e.Fremdwasseranteil = 12.34;
        e.Nachtzufluss = 16;
        e.Min_TW_Zulauf = 20;
        e.Tag_entscheidend = 4;
        e.GeZuBeiMin = 3100;
        e.SB_Stufen = {2, 3, 1, 2};
        e.NB_Stufen = {4, 2, 3};
        // 28 days with inflow against a 31-day month produce the note "hochgerechnet aus 28
        // Tagen".
        m.Statistik[182].Anzahl = 28;
        auto& bsb = m.Statistik[kBSB_Abl];
        bsb.Max = 25;
        bsb.Mittel = 12.345;
        bsb.Anzahl = 9;
        // A maximum of 0 is drawn as "---".
        m.Statistik[kCSB_Abl].Max = 0; // no maximum: "---"
        m.Statistik[kZusatz].Max = 7.5;
        m.Statistik[kZusatz].Mittel = 3.25;
        m.Frachten.BSB_Fracht = 1234.4;
        m.Frachten.FraAbl[0] = 45.67;
        // BSB Abbauleistung shows the first entry, 96.44, as "96,4 %".
        m.Frachten.Abbau = {96.44, 0, -3, 80};
        m.Frachten.Einwohnerwerte = 20573;
        m.Frachten.Auslastung = 68.57;
        return m;
    }

    // The catalogue entry for the additional parameter brings the unit "kWh  ", which is drawn
    // trimmed as "kWh".
    static katalog::Anlagenkatalog Anlage() {
        katalog::Anlagenkatalog a;
        katalog::Katalogeintrag e;
        e.Index = kZusatz;
        e.Einheit = "kWh  ";
        a.katalog.aufnehmen(e, {});
        a.rollen.setzen(Rollengruppe::Zulauf, 3, kZulauf3);
        a.rollen.setzen(Rollengruppe::MesZul, 1, kBSB_Zul);
        a.rollen.setzen(Rollengruppe::MesZulBio, 1, kBSB_Bio);
        a.rollen.setzen(Rollengruppe::MesAbl, 1, kBSB_Abl);
        a.rollen.setzen(Rollengruppe::MesAbl, 2, kCSB_Abl);
        // The design size appears in the Auslastung line as "(Ausbaugröße=30000)".
        a.anlage.Ausbaugroesse = 30000;
        return a;
    }

    // Screen drawings use font size 8 and paper drawings size 4. The line height the tests expect
    // is eight times that: 64 on screen, 32 on paper.
    Aufzeichnung zeichnen(bool papier) {
        Aufzeichnung a;
        a.setze_Schriftgroesse(papier ? 4 : 8);
        Monats_Uebersicht(a, inhalt, papier);
        return a;
    }

    // The value drawn on the line of `label`, left of the next column.
    static std::string wert(const Aufzeichnung& a, const std::string& label) {
        // Labels are anchored bottom right and their values start 50 units further right on the
        // same y. The two placeholder strings tell a missing label apart from a missing value.
        const auto* l = a.finde(label);
        if (!l)
            return "<kein " + label + ">";
        for (const auto& t : a.Texte())
            if (t.y == l->y && t.x == l->x + 50)
                return t.Text;
        return "<leer>";
    }
};

// y grows upward, so each further line lies h lower, starting from -100 on screen.
TEST_F(Monatsuebersicht_Test, ZeilenDesTrockenwettersAufDemBildschirm) {
    const Aufzeichnung a = zeichnen(false);
    const int h = 8 * 8;
    const auto* titel = a.finde("Monatsübersicht für Juli 2024");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->x, 1000);
    EXPECT_EQ(titel->y, -100);
    // On screen the text is smaller than its line, so that the labels fit
    // left of the label column.
    EXPECT_EQ(titel->schrift.Hoehe, h * 5 / 8 * 5 / 4);
    EXPECT_EQ(titel->schrift.Gewicht, 700);
    // A right-anchored text must not reach past the left edge, so its x minus its width stays at
    // or above 0.
    for (const auto& t : a.Texte()) {
        if (t.anker == bericht::Anker::unten_rechts) {
            EXPECT_GE(t.x - a.Textbreite(t.Text, t.schrift), 0.0) << t.Text;
        }
    }
    const auto* tw = a.finde("TW-Tage :");
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(tw->x, 650);
    // Two lines below the title: -100 - 128 = -228.
    EXPECT_EQ(tw->y, -100 - 2 * h);
    EXPECT_EQ(tw->anker, bericht::Anker::unten_rechts);
    EXPECT_EQ(wert(a, "TW-Tage :"), "8");
    EXPECT_EQ(wert(a, "Tages-TW-Mittel :"), "3100,4 m³/d");
    EXPECT_EQ(wert(a, "Max. Trockenwetterzul.[h] :"), "180,0 m³/h  am 4.7.2024");
    EXPECT_EQ(wert(a, "Max. Trockenwetterzulauf :"), "3456,0 m³/d  am 5.7.2024");
    // 93000 carries the projection note because 28 of 31 days had inflow.
    EXPECT_EQ(wert(a, "Gesamtzulauf :"), "93000 m³ (hochgerechnet aus 28 Tagen)");
    // 96113.6 is rounded to a whole number, 96114.
    EXPECT_EQ(wert(a, "Monatsschmutzwasserzul. :"), "96114 m³");
    // With CB9 the dry-weather sum stands on the same line, further right.
    const auto* summe = a.finde("|  Summe Zulauf TW-Tage :");
    ASSERT_NE(summe, nullptr);
    // On screen the sum stands 1100 units right of the label column; on paper the offset is 750.
    EXPECT_EQ(summe->x, 650 + 1100);
    EXPECT_EQ(summe->y, a.finde("Monatsschmutzwasserzul. :")->y);
    // 3100.44 m³/d times 7 dry-weather inflow days is 21703.08, drawn as 21703.
    EXPECT_EQ(wert(a, "|  Summe Zulauf TW-Tage :"), "21703 m³");
    EXPECT_EQ(wert(a, "Fremdwasserzufluß :"),
              "12,3 % bei 16,00 l/s Nachtzufluß (EW+Ind.) u. min. TW-Zulauf 20,00 l/s am 4.7.2024");
    EXPECT_EQ(wert(a, "Einwohnerwerte :"), "20573 EW");
    EXPECT_EQ(wert(a, "Auslastung :"), "68,6 %  (Ausbaugröße=30000)");
    // Screen: no head, no signatures.
    EXPECT_EQ(a.finde("Abgabe-Nr. "), nullptr);
}

// The note needs a projection, a day count between 1 and 30, and a Zulauf slot 3 role. 31 days or
// 0 days give the plain sum, and without the role the line reads "Nicht vorhanden".
TEST_F(Monatsuebersicht_Test, HochrechnungNurWennSieStattfand) {
    const struct {
        int tage_mit_zulauf;
        bool hochgerechnet;
        bool rolle;
        const char* text;
    } faelle[] = {
        {28, true, true, "93000 m³ (hochgerechnet aus 28 Tagen)"},
        {31, true, true, "93000 m³"},
        {0, true, true, "93000 m³"},
        {28, false, true, "93000 m³"},
        {28, true, false, "Nicht vorhanden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        m.Statistik[182].Anzahl = f.tage_mit_zulauf;
        inhalt.hochgerechnet = f.hochgerechnet;
        // Role 0 removes Zulauf slot 3 from the catalogue roles.
        anlage.rollen.setzen(Rollengruppe::Zulauf, 3, f.rolle ? kZulauf3 : 0);
        EXPECT_EQ(wert(zeichnen(true), "Gesamtzulauf :"), f.text);
    }
}

// Without dry-weather days the lines read "Nicht vorhanden", or they show estimates marked
// "(geschätzt)" once values are given.
TEST_F(Monatsuebersicht_Test, OhneTrockenwettertage) {
    auto& e = m.Ergebnis;
    e.TW_Tage = 0;
    e.TW_Zulauf3_Anzahl = 0;
    e.Tag_entscheidend = 0;
    e.Min_TW_Zulauf = 25;
    // Neither dry-weather days nor estimates.
    e.Monatsschmutzwasser = -1;
    Aufzeichnung a = zeichnen(false);
    EXPECT_EQ(wert(a, "Tages-TW-Mittel :"), "Nicht vorhanden");
    EXPECT_EQ(wert(a, "Monatsschmutzwasserzul. :"), "Nicht vorhanden");
    EXPECT_EQ(wert(a, "Fremdwasserzufluß :"), "Nicht vorhanden");
    // Both the maximum line and the dry-weather sum disappear when there are no dry-weather
    // inflows.
    EXPECT_EQ(a.finde("Max. Trockenwetterzulauf :"), nullptr);
    EXPECT_EQ(a.finde("|  Summe Zulauf TW-Tage :"), nullptr);
    // Estimates.
    e.Monatsschmutzwasser = 93000;
    e.Tages_TW_Mittel = 3000;
    a = zeichnen(false);
    EXPECT_EQ(wert(a, "Tages-TW-Mittel :"), "3000,0 m³/d  (geschätzt)");
    EXPECT_EQ(wert(a, "Monatsschmutzwasserzul. :"), "93000 m³  (geschätzt)");
    // The estimated minimum of 25 l/s comes from Min_TW_Zulauf and 3100 m³/d from GeZuBeiMin.
    EXPECT_EQ(wert(a, "Fremdwasserzufluß :"),
              "12,3 % bei 16,00 l/s Nachtzufluß (EW+Ind.) (geschätztes Min. : 25,00 l/s  | "
              "3100,0 m³/d)");
    // CB9 alone shows the sum with estimates too.
    inhalt.optionen.Option(5) = false;
    // With option 5 off, the Monatsschmutzwasser line is gone and the sum label stands alone
    // without the "|  " prefix. It reads 0 because 0 inflow days times 3000 is 0.
    a = zeichnen(false);
    EXPECT_EQ(wert(a, "Summe Zulauf TW-Tage :"), "0 m³");
    EXPECT_EQ(a.finde("Monatsschmutzwasserzul. :"), nullptr);
}

// Options 1 to 9 switch off each of the lines checked below.
TEST_F(Monatsuebersicht_Test, ZeilenAbschaltbar) {
    for (int cb : {1, 2, 3, 4, 5, 6, 7, 8, 9})
        inhalt.optionen.Option(cb) = false;
    const Aufzeichnung a = zeichnen(false);
    for (const char* label :
         {"TW-Tage :", "Tages-TW-Mittel :", "Max. Trockenwetterzulauf :", "Gesamtzulauf :",
          "Fremdwasserzufluß :", "Einwohnerwerte :", "Auslastung :", "Summe Zulauf TW-Tage :"})
        EXPECT_EQ(a.finde(label), nullptr) << label;
    // The blocks start two lines below the title line's successor.
    EXPECT_EQ(a.finde("Tagesfrachten")->y, -100 - 3 * 64);
}

TEST_F(Monatsuebersicht_Test, FrachtenUndMessungen) {
    const Aufzeichnung a = zeichnen(false);
    // B is the x of the measurement labels and S the step between the five cells to their right.
    const int h = 64, B = 1400, S = 240;
    const auto* frachten = a.finde("Tagesfrachten");
    ASSERT_NE(frachten, nullptr);
    EXPECT_TRUE(frachten->schrift.unterstrichen);
    const int z0 = frachten->y;
    EXPECT_EQ(a.finde("Messungen")->x, B);
    EXPECT_EQ(a.finde("Messungen")->y, z0);
    // The NB column is the fifth cell: 1400 + 5 * 240 = 2600.
    EXPECT_EQ(a.finde("NB")->x, B + 5 * S);
    // The unit header sits at 1400 + 360 - 120 = 1640.
    EXPECT_EQ(a.finde("<mg/l> (TW/o.A.)")->x, B + S * 3 / 2 - 120);
    // Loads in kg/d drop their decimals unless they are small: 1234.4 becomes "1234" but 45.67
    // becomes "45,7".
    EXPECT_EQ(wert(a, "BSB Zulauf :"), "1234 kg/d");
    EXPECT_EQ(wert(a, "BSB Abl.Vorfluter :"), "45,7 kg/d");
    EXPECT_EQ(wert(a, "BSB Abbauleistung :"), "96,4 %");
    EXPECT_EQ(wert(a, "P-ges Abbauleistung :"), " ------ ");
    EXPECT_EQ(a.finde("CSB Zul.Biol.:"), nullptr); // CB15 off
    // The lambda finds the y of a label at x = B and collects the five cells on that line, leaving
    // an empty string where a cell has no text.
    const auto zellen = [&](const std::string& label) {
        std::vector<std::string> z;
        int y = 0;
        for (const auto& t : a.Texte())
            if (t.Text == label && t.x == B)
                y = t.y;
        for (int j = 1; j <= 5; ++j) {
            std::string zelle;
            for (const auto& t : a.Texte())
                if (t.y == y && t.x == B + j * S)
                    zelle = t.Text;
            z.push_back(zelle);
        }
        return z;
    };
    using Z = std::vector<std::string>;
    // RGM1 0: inflow BSB; its role has no values.
    EXPECT_EQ(zellen("BSB Zulauf :"), (Z{"   ---   ", "   0,0   ", "    0    ", "", ""}));
    // RGM2 1: CSB of the biology inflow, not configured.
    EXPECT_EQ(zellen("CSB Zul. Biologie :"), (Z{"   ---   ", "   ---   ", "   ---   ", "", ""}));
    // The cells are maximum 25, mean 12.345 as "12,3", count 9, and SB stage 2 from SB_Stufen's
    // first entry; CSB Ablauf takes the next stage, 3.
    EXPECT_EQ(zellen("BSB Ablauf :"), (Z{"  25,0   ", "  12,3   ", "    9    ", "    2    ", ""}));
    EXPECT_EQ(zellen("CSB Ablauf :"), (Z{"   ---   ", "   0,0   ", "    0    ", "    3    ", ""}));
    EXPECT_EQ(zellen("N-Ges Ablauf :"),
              (Z{"   ---   ", "   ---   ", "   ---   ", "", "   ---   "}));
    const auto* stufen = a.finde("Gesamtbedarfsstufen :");
    ASSERT_NE(stufen, nullptr);
    // The stage summary stands 600 right of B, 15 lines below the block heading, in bold.
    EXPECT_EQ(stufen->x, B + 600);
    EXPECT_EQ(stufen->y, z0 - 15 * h);
    EXPECT_EQ(stufen->schrift.Gewicht, 700);

    // With CB15 on and RG14 at 0, a CSB Abbauleistung line appears 20 lines down and the header
    // changes to "(nur TW)".
    inhalt.optionen.Option(15) = true;
    inhalt.optionen.RG14 = 0;
    const Aufzeichnung mit_csb = zeichnen(false);
    EXPECT_EQ(mit_csb.finde("CSB Abbauleistung :")->y, mit_csb.finde("Tagesfrachten")->y - 20 * h);
    EXPECT_NE(mit_csb.finde("<mg/l> (nur TW)"), nullptr);
}

TEST_F(Monatsuebersicht_Test, ZusatzparameterUndTexte) {
    // Names are trimmed. The entry with 4 shows the mean 3.25 and the other two show the maximum
    // 7.5, each with two decimals.
    inhalt.zusatz = {{kZusatz, "Strom   ", 4}, {kZusatz, "Strom", std::nullopt}, {kZusatz, "X", 9}};
    // Texts are trimmed and the empty one takes no line, so "Dritter" lies just one line, 64,
    // below the first text.
    inhalt.optionen.Textzusatz = {"  Erster Zusatz ", "", "Dritter"};
    Aufzeichnung a = zeichnen(false);
    EXPECT_EQ(wert(a, "Strom (Mit.) :"), "3,25 kWh");
    EXPECT_EQ(wert(a, "Strom (Max.) :"), "7,50 kWh");
    EXPECT_EQ(wert(a, "X (Max.) :"), "7,50 kWh");
    const auto* text = a.finde("Erster Zusatz");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->anker, bericht::Anker::unten_rechts);
    EXPECT_EQ(a.finde("Dritter")->y, text->y - 64);

    std::vector<std::string> fehler;
    // Index 0 names no catalogue entry. The callback receives one error message, and the rest of
    // the page is still drawn.
    inhalt.Fehler = [&](const std::string& t) { fehler.push_back(t); };
    inhalt.zusatz = {{0, "Kaputt", 1}};
    a = zeichnen(false);
    EXPECT_EQ(fehler, std::vector<std::string>{"Fehler bei Berechnung mit Zusatzparametern !"});
    EXPECT_NE(a.finde("Tagesfrachten"), nullptr);
}

// On paper the head starts at -200 and lines are 32 apart; the plant line is italic at x 200.
TEST_F(Monatsuebersicht_Test, PapierMitKopfUndUnterschriften) {
    inhalt.Anlagenzeile = "Klärwerk Musterstadt -- Teilanlage : Nord";
    inhalt.Abgabenummer = "123";
    inhalt.Einwohner = 19999;
    inhalt.Ort = "Musterstadt";
    inhalt.Seiten = 3;
    inhalt.unterzeichner.namen = {"A. Eins", "B. Zwei", "C. Drei"};
    inhalt.unterzeichner.rollen = {"Betriebsleiter", "Gewässerschutzbeauftragter",
                                   "Dienstvorgesetzter"};
    Aufzeichnung a = zeichnen(true);
    const int h = 32;
    const auto* kopf = a.finde(inhalt.Anlagenzeile);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->x, 200);
    EXPECT_EQ(kopf->y, -200 - 2 * h);
    EXPECT_TRUE(kopf->schrift.kursiv);
    EXPECT_EQ(a.finde("Abgabe-Nr. 123")->y, -200 - 3 * h);
    EXPECT_EQ(a.finde("Angeschlossene Einwohner ca. 19999")->y, -200 - 4 * h);
    EXPECT_EQ(a.finde("TW-Tage :")->y, -200 - 6 * h);
    // The paper offset of the dry-weather sum is 750 instead of the screen's 1100.
    EXPECT_EQ(a.finde("|  Summe Zulauf TW-Tage :")->x, 650 + 750);
    const auto* erklaerung = a.finde("Die Unterzeichner bestätigen die Kenntnisnahme der "
                                     "maschinell erstellten Protokolle bis Seite 3.");
    ASSERT_NE(erklaerung, nullptr);
    // The declaration is drawn below the stage summary (smaller y), with the page count from
    // Seiten.
    EXPECT_LT(erklaerung->y, a.finde("Gesamtbedarfsstufen :")->y);
    EXPECT_NE(a.finde("Musterstadt, den ___________, A. Eins  - Betriebsleiter : "
                      "______________________"),
              nullptr);
    EXPECT_NE(a.finde("Musterstadt, den ___________, C. Drei  - Dienstvorgesetzter : "
                      "______________________"),
              nullptr);
    // A mayor's name takes the third signature line, replacing the Dienstvorgesetzter.
    inhalt.unterzeichner.buergermeister = "D. Vier";
    a = zeichnen(true);
    EXPECT_NE(a.finde("Musterstadt, den ___________, D. Vier  - Bürgermeister : "
                      "______________________"),
              nullptr);
    EXPECT_EQ(a.finde("Musterstadt, den ___________, C. Drei  - Dienstvorgesetzter : "
                      "______________________"),
              nullptr);
}

// The stored result carries Ergebnis and Statistik but no loads, so Einwohnerwerte falls back to 0
// with a note.
TEST_F(Monatsuebersicht_Test, GespeicherterBerichtZeigtSeineWerte) {
    // A reused result carries only the record; the overview draws from it.
    Monatsauswertung gespeichert;
    gespeichert.aus_Bericht = true;
    gespeichert.Ergebnis = m.Ergebnis;
    gespeichert.Statistik = m.Statistik;
    Uebersichtsinhalt u{gespeichert, anlage, Optionen()};
    u.monat = 7;
    u.jahr = 2024;
    Aufzeichnung a;
    a.setze_Schriftgroesse(8);
    Monats_Uebersicht(a, u, false);
    EXPECT_EQ(wert(a, "TW-Tage :"), "8");
    EXPECT_EQ(wert(a, "Gesamtzulauf :"), "93000 m³ (hochgerechnet aus 28 Tagen)");
    EXPECT_EQ(wert(a, "Einwohnerwerte :"), "0 EW   (Keine BSB-Fracht !)");
}

// Reading the layout writes every key back: a key present in the file keeps its value, and the
// others receive their defaults, such as 1400 and 1500.
TEST(Uebersichtslayout, SchluesselWerdenZurueckgeschrieben) {
    test::TempVerzeichnis tmp;
    Einstellungsdatei ini(tmp / "TAVONA.INI");
    ini.schreibe("Monatsbericht", "D_Abstand_2", "200");
    const Uebersichtslayout l = Uebersichtslayout_lesen(ini);
    EXPECT_EQ(l.D_Abstand_2, 200);
    EXPECT_EQ(l.T_LinkerRand_2, 1400);
    for (const char* k : {"T_Abstand_2", "T_LinkerRand_1", "T_LinkerRand_2", "D_LinkerRand_KA",
                          "D_Abstand_2", "D_LinkerRand_1", "D_LinkerRand_2"})
        EXPECT_TRUE(ini.hat("Monatsbericht", k)) << k;
    EXPECT_EQ(ini.lese("Monatsbericht", "D_LinkerRand_2"), "1500");
}

// An estimate needs option 5, at least one dry-weather day and 4 or more dry-weather inflows (3
// give none). The mean 3100.44 is returned as 3100.0.
TEST(Schaetzwert, NurMitGenugTrockenwetterzulaeufen) {
    const struct {
        bool cb5;
        int tw_tage, anzahl;
        std::optional<double> wert;
    } faelle[] = {{true, 5, 4, 3100.0},
                  {true, 5, 3, std::nullopt},
                  {false, 5, 4, std::nullopt},
                  {true, 0, 4, std::nullopt}};
    for (const auto& f : faelle) {
        Monatsauswertung m;
        m.Ergebnis.TW_Tage = f.tw_tage;
        m.Ergebnis.TW_Zulauf3_Anzahl = f.anzahl;
        m.Ergebnis.Tages_TW_Mittel = 3100.44;
        EXPECT_EQ(Schaetzwert_TW_Zulauf(m, f.cb5), f.wert) << f.cb5 << f.tw_tage << f.anzahl;
    }
}

} // namespace

// The head of the printed pages names the treatment plant with its sub-plant;
// a pump station is named by its own name, not by the installation's plant.
TEST(Monats_Anlagenzeile, KlaerwerkUndPumpwerk) {
    // Klaerwerk comes from SERVER.INI, and the sub-plant and pump-station flag come from
    // LIMITS.INI.
    test::TempVerzeichnis tmp;
    Einstellungsdatei server_ini{tmp / "SERVER.INI"}, limits{tmp / "LIMITS.INI"};
    server_ini.schreibe("Anlage", "Klaerwerk", "Musterstadt");
    limits.schreibe("Anlage", "Teilanlage", "Talweg");
    EXPECT_EQ(Monats_Anlagenzeile(server_ini, limits),
              "Klärwerk Musterstadt -- Teilanlage : Talweg");
    // With the pump-station flag set, the sub-plant name becomes the pump station's name.
    limits.schreibe(limits_ini::Pumpstation, true);
    EXPECT_EQ(Monats_Anlagenzeile(server_ini, limits), "Pumpwerk Talweg");
    // A Landkreis entry is appended after a slash.
    server_ini.schreibe("Anlage", "Landkreis", "Seekreis");
    EXPECT_EQ(Monats_Anlagenzeile(server_ini, limits), "Pumpwerk Talweg / Landkreis Seekreis");
    // An empty sub-plant falls back to the Klaerwerk name.
    limits.schreibe("Anlage", "Teilanlage", "");
    EXPECT_EQ(Monats_Anlagenzeile(server_ini, limits), "Pumpwerk Musterstadt / Landkreis Seekreis");
}
