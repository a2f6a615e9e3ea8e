// The monthly evaluation on small month files of June 2024 (1.6. is a
// Saturday): statistics and exceedances, day classification, inflow figures,
// extraneous water, loads, the result record and the files it writes.

#include "month/monat_auswerten.h"

#include "catalogue/anlagenkatalog.h"
#include "core/bytes.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "month/interne_variablen.h"
#include "month/monatstext.h"
#include "month/variablenliste.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tavona;
using namespace tavona::monat;
using katalog::Rollengruppe;

namespace {

// Indices of the test plant.
constexpr int kZulauf1 = 10, kZulauf2 = 11, kZulauf3 = 12;
// The effluent indices are roles MesAbl 1 and 2, so their results appear in slots 0 and 1 of the
// Ablauf arrays.
constexpr int kBSB_Ablauf = 20, kCSB_Ablauf = 21, kBSB_Fracht = 30;
constexpr int kBSB_Zulauf = 50, kStrom = 60;
// kWert has a role-free range of 0..100, and kLeer never gets a value.
constexpr int kWert = 40, kLeer = 41;

// Every fixture member is built from the temporary directory or from members declared above it, so
// the declaration order matters.
class Monatsauswertung_Test : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp);
    test::FakeServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    // The fixed clock stands on 2.7.2024, after the evaluated June.
    FesteUhr uhr{Datum_kodieren(2024, 7, 2)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    Monatsumgebung mu{sitzung, server, dialoge, protokoll, tavona_ini, uhr};
    katalog::Anlagenkatalog anlage = Testanlage();
    Auswertungsumgebung u{mu, limits, anlage};
    // The run evaluates June 2024 with every other option at its default.
    Berichtslauf lauf = [] {
        Berichtslauf l;
        l.Jahr = 2024;
        l.Monat = 6;
        return l;
    }();
    // June 2024, every day rainy (weather key 3) without values.
    std::vector<Tagessatz> tage = [] {
        // Parameter 1 is the weather key, and 3 marks a rainy day. Every day starts rainy so that
        // only the days a test changes count as dry.
        std::vector<Tagessatz> t;
        for (int d = 1; d <= 30; ++d) {
            t.push_back(Tagessatz::leer({2024, 6, d}));
            t.back().setze(1, 3);
        }
        return t;
    }();

    // Warning limits come from the catalogue, and permit limits from anlage.Grenzwerte. Roles map
    // result groups to parameter indices, and Messbasis is built from those roles once all of them
    // are set.
    static katalog::Anlagenkatalog Testanlage() {
        katalog::Anlagenkatalog a;
        const auto aufnehmen = [&](int index, double unten, double oben) {
            katalog::Katalogeintrag e;
            e.Index = index;
            katalog::Parameterdaten d;
            d.Warnung_unten = unten;
            d.Warnung_oben = oben;
            a.katalog.aufnehmen(e, d);
        };
        aufnehmen(1, 1, 7);
        for (int i : {kZulauf1, kZulauf2, kZulauf3, kBSB_Fracht, kBSB_Zulauf, kStrom, kLeer})
            aufnehmen(i, 0, 1e9);
        aufnehmen(kBSB_Ablauf, 0, 15);
        aufnehmen(kCSB_Ablauf, 0, 50);
        aufnehmen(kWert, 0, 100);
        a.rollen.setzen(Rollengruppe::Zulauf, 1, kZulauf1);
        a.rollen.setzen(Rollengruppe::Zulauf, 2, kZulauf2);
        a.rollen.setzen(Rollengruppe::Zulauf, 3, kZulauf3);
        a.rollen.setzen(Rollengruppe::MesAbl, 1, kBSB_Ablauf);
        a.rollen.setzen(Rollengruppe::MesAbl, 2, kCSB_Ablauf);
        a.rollen.setzen(Rollengruppe::MesZul, 1, kBSB_Zulauf);
        a.rollen.setzen(Rollengruppe::FraZul, 1, kBSB_Fracht);
        a.rollen.setzen(Rollengruppe::StromGB, 1, kStrom);
        a.anlage.Grenzwerte.BSB = 25.0;
        a.anlage.Ausbaugroesse = 20000;
        a.Messbasis = katalog::Messbasis(a.rollen);
        return a;
    }

    // d is one-based by record position, not by date. After records are erased, tag(1) can be a
    // later day, and at() throws past the end.
    Tagessatz& tag(int d) { return tage.at(std::size_t(d - 1)); }

    // The records are written in vector order into the month file for host "localhost" and plant
    // "@_ANL1", so erased or trimmed records are missing from the file itself.
    void Monatsdatei_schreiben() {
        std::string bytes;
        for (const auto& t : tage)
            bytes += t.schreiben();
        test::datei_schreiben(tmp / Monatsdatei_Name("localhost", "@_ANL1", 6, 2024), bytes);
    }

    // The month file is rewritten before every evaluation, so changes made between two calls take
    // effect.
    Monatsauswertung auswerten() {
        Monatsdatei_schreiben();
        return Monat_Auswerten(u, lauf);
    }

    // Dry weather on Mo 3., Tu 4., We 5. and Sa 8.6.: the weekend has the
    // smallest minimum, the working week two equal ones.
    void Trockenwetter() {
        const struct {
            int tag;
            double z1, z2, z3;
        } tw[] = {{3, 25, 50, 3000}, {4, 20, 60, 3100}, {5, 20, 55, 3456}, {8, 18, -999, 2800}};
        for (const auto& t : tw) {
            tag(t.tag).setze(1, t.tag == 8 ? 2 : 1);
            tag(t.tag).setze(kZulauf1, t.z1);
            tag(t.tag).setze(kZulauf2, t.z2);
            tag(t.tag).setze(kZulauf3, t.z3);
        }
        tag(10).setze(kZulauf1, 30);
        tag(10).setze(kZulauf2, 100);
        limits.schreibe(limits_ini::Zulaufgrenzen(12), 200.0);
        limits.schreibe(limits_ini::Zulaufgrenzen(13), 3400.0);
        limits.schreibe(limits_ini::Zulaufgrenzen(14), 300.0);
    }
};

// Both comparisons are strict: 100 stays inside 0..100, while 100.1 and -0.1 count, giving 2. For
// effluent BSB the permit's 25 replaces the catalogue's 15, so 20 and 25 do not count and only
// 25.1 does.
TEST_F(Monatsauswertung_Test, UeberschreitungenStriktUndBescheidswertFuerAblauf) {
    // Catalogue limits 0..100 for an ordinary parameter; effluent BSB has the
    // catalogue limit 15 but the permit limit 25, which decides.
    const double werte[] = {100.0, 100.1, -0.1, 50.0};
    const double bsb[] = {20.0, 25.0, 25.1, 14.0};
    for (int d = 1; d <= 4; ++d) {
        tag(d).setze(kWert, werte[d - 1]);
        tag(d).setze(kBSB_Ablauf, bsb[d - 1]);
    }
    const auto m = auswerten();
    ASSERT_FALSE(m.Fehler);
    EXPECT_EQ(m.Statistik[kWert].Ueberschreitungen, 2);
    EXPECT_EQ(m.Statistik[kBSB_Ablauf].Ueberschreitungen, 1);
    EXPECT_EQ(m.Ergebnis.Ablauf_Ueberschreitungen[0], 1);
    EXPECT_EQ(m.Ergebnis.Ablauf_Anzahl[0], 4);
    // The four effluent values give (20 + 25 + 25.1 + 14) / 4 = 21.025.
    EXPECT_DOUBLE_EQ(m.Ergebnis.Ablauf_Mittel[0], (20 + 25 + 25.1 + 14) / 4);
    EXPECT_EQ(m.Ergebnis.Ablauf_Max[0], 25.1);
}

// Minimum 5 falls on the 3rd and 7th, and maximum 50 on the 20th and 25th. The earlier day wins
// both ties. The sum is 26 * 10 + 2 * 5 + 2 * 50 = 370.
TEST_F(Monatsauswertung_Test, StatistikMitDatumUndGleichstand) {
    for (int d = 1; d <= 30; ++d)
        tag(d).setze(kWert, 10.0);
    tag(7).setze(kWert, 5.0);
    tag(3).setze(kWert, 5.0);
    tag(20).setze(kWert, 50.0);
    tag(25).setze(kWert, 50.0);
    const auto m = auswerten();
    const auto& s = m.Statistik[kWert];
    EXPECT_EQ(s.Min, 5.0);
    EXPECT_EQ(s.MinTag, 3); // the earlier of two equal days
    EXPECT_EQ(s.MinMonat, 6);
    EXPECT_EQ(s.Max, 50.0);
    EXPECT_EQ(s.MaxTag, 20);
    EXPECT_EQ(s.Anzahl, 30);
    EXPECT_DOUBLE_EQ(s.Summe, 26 * 10.0 + 2 * 5.0 + 2 * 50.0);
    EXPECT_DOUBLE_EQ(s.Mittel, s.Summe / 30);
    // A parameter without values keeps the start values.
    EXPECT_EQ(m.Statistik[kLeer], Parameterstatistik{});
    // The weather key gets statistics but no mean.
    EXPECT_EQ(m.Statistik[1].Anzahl, 30);
    EXPECT_EQ(m.Statistik[1].Mittel, 0.0);
}

// Meter readings of 150100 (day 1) to 153000 (day 30) still set the minimum and maximum with their
// days. A lone value of -150000 becomes both extremes, on day 5.
TEST_F(Monatsauswertung_Test, ZaehlerstandUeber99999SetztBeideExtreme) {
    // A meter reading grows past the start value of the minimum; a value
    // below the start value of the maximum is as much a value.
    for (int d = 1; d <= 30; ++d)
        tag(d).setze(kStrom, 150000.0 + 100.0 * d);
    tag(5).setze(kBSB_Zulauf, -150000.0);
    const auto m = auswerten();
    const auto& strom = m.Statistik[kStrom];
    EXPECT_EQ(strom.Min, 150100.0);
    EXPECT_EQ(strom.MinTag, 1);
    EXPECT_EQ(strom.Max, 153000.0);
    EXPECT_EQ(strom.MaxTag, 30);
    const auto& bsb = m.Statistik[kBSB_Zulauf];
    EXPECT_EQ(bsb.Min, -150000.0);
    EXPECT_EQ(bsb.Max, -150000.0);
    EXPECT_EQ(bsb.MaxTag, 5);
}

// Erasing positions 10..12 removes the 11th to 13th. The run warns but goes on, classifying the 27
// days that remain.
TEST_F(Monatsauswertung_Test, FehlendeTageMeldenUndWeiterrechnen) {
    // Three days are missing from the file; the last record is the 30th.
    tage.erase(tage.begin() + 10, tage.begin() + 13);
    tag(1).setze(kWert, 7.0);
    const auto m = auswerten();
    EXPECT_EQ(dialoge.texte.at(0), "Monatsdaten für6/2024 nicht vollständig.");
    EXPECT_FALSE(m.Fehler);
    EXPECT_EQ(m.Ergebnis.klassifizierte_Tage, 27);
    EXPECT_EQ(m.Statistik[kWert].Anzahl, 1);
}

// Twenty records cover only the 1st to 20th. The file ends early, which is an error with its own
// message.
TEST_F(Monatsauswertung_Test, MonatsdateiEndetZuFrueh) {
    tage.resize(20);
    const auto m = auswerten();
    EXPECT_TRUE(m.Fehler);
    EXPECT_EQ(dialoge.texte.at(0), "Monat_Auswerten : Monatsdaten sind nicht vollständig !");
}

// 25 days of 3000 give a raw sum of 75000. Index 182 is extrapolated to 30 * 3000 = 90000 while
// keeping a count of 25, so its mean is 90000 / 25 = 3600.
TEST_F(Monatsauswertung_Test, GesamtzulaufHochrechnen) {
    for (int d = 1; d <= 25; ++d)
        tag(d).setze(kZulauf3, 3000.0);
    auto m = auswerten();
    EXPECT_DOUBLE_EQ(m.Statistik[182].Summe, 90000.0);
    EXPECT_EQ(m.Statistik[182].Anzahl, 25);
    EXPECT_DOUBLE_EQ(m.Statistik[182].Mittel, 3600.0);
    EXPECT_DOUBLE_EQ(m.Ergebnis.Gesamtzulauf, 90000.0);

    // Without extrapolation, the total is the raw 25 * 3000 = 75000.
    lauf.Gesamtzulauf_hochrechnen = false;
    m = auswerten();
    EXPECT_DOUBLE_EQ(m.Ergebnis.Gesamtzulauf, 75000.0);
    EXPECT_DOUBLE_EQ(m.Statistik[kZulauf3].Mittel, 3000.0);
}

// In the working week, 20 l/s appears on the 4th (3100) and the 5th (3456), and the 5th wins on
// inflow. Overall, Saturday's 18 l/s is lowest. The share is (20 - 16) * 8640 / 3456 = 10 %.
TEST_F(Monatsauswertung_Test, TrockenwetterUndFremdwasser) {
    Trockenwetter();
    dialoge.antworten = {true};
    const auto m = auswerten();
    ASSERT_FALSE(m.Fehler);
    // Working-week candidate: 20 l/s on the 4th and the 5th, the 5th with more inflow.
    EXPECT_EQ(m.Fremdwasser.entscheidend, (Minimumkandidat{20.0, 3456.0, 5}));
    EXPECT_EQ(m.Fremdwasser.gesamt, (Minimumkandidat{18.0, 2800.0, 8}));
    EXPECT_DOUBLE_EQ(m.Fremdwasser.Anteil, 10.0);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Fremdwasser = 10,0 % bei TW-Zulauf 20,00 l/s\r\nund "
                                       "Gesamtzulauf 3456,0 m³ am 5.6.\r\nWollen Sie diesen Wert "
                                       "beibehalten ?"});
    const auto& st = m.Statistik;
    // There are 4 dry days and 30 - 4 = 26 rainy ones. The dry days' total inflows sum to 3000 +
    // 3100 + 3456 + 2800 = 12356.
    EXPECT_EQ(st[181].Anzahl, 4);
    EXPECT_EQ(st[181].Summe, 26);
    EXPECT_EQ(st[184].Min, 18.0);
    EXPECT_EQ(st[184].Anzahl, 4);
    EXPECT_EQ(st[184].Max, 3456.0);
    // The exceedances follow the limits written in Trockenwetter(): 3456 > 3400, 216 > 200 and 360
    // > 300.
    EXPECT_EQ(st[184].Ueberschreitungen, 1);
    EXPECT_DOUBLE_EQ(st[184].Mittel, 12356.0 / 4);
    EXPECT_EQ(st[186].Anzahl, 3);
    EXPECT_DOUBLE_EQ(st[186].Max, 216.0);
    EXPECT_EQ(st[186].Ueberschreitungen, 1);
    EXPECT_EQ(st[188].Min, 30.0);
    EXPECT_DOUBLE_EQ(st[188].Max, 360.0);
    EXPECT_EQ(st[188].Ueberschreitungen, 1);
    EXPECT_DOUBLE_EQ(st[185].Mittel, 10.0);
    EXPECT_DOUBLE_EQ(st[183].Summe, 30 * 3089.0);

    const Monatsergebnis& e = m.Ergebnis;
    EXPECT_EQ(e.TW_Tage, 4);
    // The daily dry mean is 12356 / 4 = 3089, and the month's sewage is 30 * 3089 = 92670.
    EXPECT_DOUBLE_EQ(e.Tages_TW_Mittel, 3089.0);
    EXPECT_EQ(e.TW_Max_Zulauf2, 60.0);
    EXPECT_EQ(e.Tag_TW_Max_Zulauf2, 4);
    EXPECT_EQ(e.TW_Max_Zulauf3, 3456.0);
    EXPECT_EQ(e.Tag_TW_Max_Zulauf3, 5);
    EXPECT_EQ(e.Min_TW_Zulauf, 20.0);
    EXPECT_EQ(e.Tag_entscheidend, 5);
    EXPECT_EQ(e.Tag_TW_Minimum, 8);
    EXPECT_EQ(e.GeZuBeiMin, 3456.0);
    EXPECT_NEAR(e.Fremdwasservolumen, 345.6, 1e-9);
    EXPECT_EQ(e.Nachtzufluss, 16.0);
    EXPECT_EQ(e.TW_Zulauf3_Anzahl, 4);
    EXPECT_EQ(e.TW_Zulauf3_Summe, 12356.0);
    EXPECT_DOUBLE_EQ(e.Monatsschmutzwasser, 92670.0);
    EXPECT_EQ(e.klassifizierte_Tage, 30);

    // There is one choice row per dry day in date order, with the weekend day marked "Sa *".
    // TW_Marker is zero-based, so [7] is the 8th and [9] is the rainy 10th.
    ASSERT_EQ(m.TW.Auswahl.size(), 4u);
    EXPECT_EQ(m.TW.Auswahl[0], (Fremdwasserzeile{"Mo", "3.6.2024", "25,00", "3000,00"}));
    EXPECT_EQ(m.TW.Auswahl[3], (Fremdwasserzeile{"Sa *", "8.6.2024", "18,00", "2800,00"}));
    EXPECT_TRUE(m.TW.TW_Marker[7]);
    EXPECT_FALSE(m.TW.TW_Marker[9]);
}

// With no dry days, both means become 0 with a log line instead of dividing by zero, and the
// month's sewage is -1.
TEST_F(Monatsauswertung_Test, OhneTrockenwetterKeineDivisionDurchNull) {
    const auto m = auswerten();
    EXPECT_FALSE(m.Fehler);
    EXPECT_EQ(m.Statistik[184].Mittel, 0.0);
    EXPECT_EQ(m.Ergebnis.Monatsschmutzwasser, -1.0);
    EXPECT_EQ(m.Ergebnis.Fremdwasseranteil, 0.0);
    EXPECT_TRUE(test::protokolliert(protokoll, "Monatsbericht: TW-Zulauf ohne Werte, Mittel = 0"));
    EXPECT_TRUE(
        test::protokolliert(protokoll, "Monatsbericht: Gesamtzulauf ohne Werte, Mittel = 0"));
}

// Loads alternate 500/700 for a mean of 600. The resulting 10000 population equivalents against a
// design size of 20000 give 50 %.
TEST_F(Monatsauswertung_Test, EinwohnerwerteUndAuslastung) {
    for (int d = 1; d <= 30; ++d)
        tag(d).setze(kBSB_Fracht, d % 2 ? 500.0 : 700.0);
    const auto m = auswerten();
    EXPECT_DOUBLE_EQ(m.Ergebnis.BSB_Fracht, 600.0);
    EXPECT_DOUBLE_EQ(m.Ergebnis.Einwohnerwerte, 10000.0);
    EXPECT_DOUBLE_EQ(m.Ergebnis.Auslastung, 50.0);
    EXPECT_EQ(m.Ergebnis.FraZul1_Anzahl, 30);
}

// A BSB mean of exactly 10 gives stage 2. Raising day 1 to 13 gives (13 + 29 * 10) / 30 = 10.1,
// which is stage 3.
TEST_F(Monatsauswertung_Test, StufenAusDenAblaufmitteln) {
    for (int d = 1; d <= 30; ++d) {
        tag(d).setze(kBSB_Ablauf, 10.0);
        tag(d).setze(kCSB_Ablauf, 60.0);
    }
    auto m = auswerten();
    // BSB 10 is not above 10: stage 2; CSB 60: 3; NH4-N not configured (0): 1.
    EXPECT_EQ(m.Ergebnis.SB_Stufen, (std::array<double, 4>{2, 3, 1, 2}));
    tag(1).setze(kBSB_Ablauf, 13.0); // mean 10.1
    m = auswerten();
    EXPECT_EQ(m.Ergebnis.SB_Stufen[0], 3);
}

// The previous month's record exists, so nothing is logged as missing. Neither its share nor its
// statistics carry over, and the bytes patched in it come out zero in the new record.
TEST_F(Monatsauswertung_Test, ErgebnisOhneBytesDesVormonats) {
    Monatsergebnis vormonat;
    vormonat.Min_TW_Zulauf = 17.5;
    vormonat.Fremdwasseranteil = 33.0;
    vormonat.Statistik[kWert].Anzahl = 99;
    std::string bytes = Monatsergebnis_schreiben(vormonat);
    std::fill(bytes.begin() + 191, bytes.begin() + 198, '\x7f');
    test::datei_schreiben(tmp / "LEIST_5_2024.zzz", bytes);
    const auto m = auswerten();
    EXPECT_EQ(m.Ergebnis.Fremdwasseranteil, 0.0);
    EXPECT_EQ(m.Ergebnis.Statistik[kWert].Anzahl, 0);
    const std::string neu = Monatsergebnis_schreiben(m.Ergebnis);
    EXPECT_EQ(neu.substr(191, 7), std::string(7, '\0'));
    EXPECT_FALSE(test::protokolliert(protokoll, "Übersicht des Vormonats ist nicht vorhanden !"));
}

// The first run finds no previous record. The second finds a file too short to read, which is
// logged differently.
TEST_F(Monatsauswertung_Test, VormonatFehltOderUnlesbar) {
    auswerten();
    EXPECT_TRUE(test::protokolliert(
        protokoll, "Monatsbericht: Übersicht des Vormonats ist nicht vorhanden !"));
    test::datei_schreiben(tmp / "LEIST_5_2024.zzz", "kurz");
    auswerten();
    EXPECT_TRUE(test::protokolliert(
        protokoll, "Monatsbericht: LEIST_5_2024.zzz konnte nicht gelesen werden !"));
}

// With a stored June record and Uebersicht_bei_vorhandenen, the result is taken as stored without
// dialogs. Day markers still come from the month file (the 9th set dry), and the stored load mean
// of 900 gives 15000 population equivalents.
TEST_F(Monatsauswertung_Test, VorhandenerBerichtWirdUebernommen) {
    Monatsergebnis gespeichert;
    gespeichert.Fremdwasseranteil = 12.5;
    gespeichert.Statistik[kBSB_Fracht].Mittel = 900.0;
    test::datei_schreiben(tmp / "LEIST_6_2024.zzz", Monatsergebnis_schreiben(gespeichert));
    tag(9).setze(1, 1);
    lauf.Uebersicht_bei_vorhandenen = true;
    const auto m = auswerten();
    EXPECT_TRUE(m.aus_Bericht);
    EXPECT_EQ(m.Ergebnis, gespeichert);
    EXPECT_TRUE(m.TW.TW_Marker[8]);
    EXPECT_DOUBLE_EQ(m.Frachten.Einwohnerwerte, 15000.0);
    EXPECT_TRUE(dialoge.texte.empty());
}

// "Bei vorhandenen Berichten die Übersicht anzeigen": the month shown from
// its stored record has the internal variables and the estimate flag of the
// evaluation that stored it.
TEST_F(Monatsauswertung_Test, VorhandenerBerichtGibtDieselbenInternenVariablen) {
    // Each case resets all days, both flags and CB(6), evaluates fresh, and stores that result. It
    // then evaluates again from the stored record and compares every internal variable. Removing
    // the file afterwards keeps the next case from reading it.
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
    } faelle[] = {
        {"Trockenwetter", [&] { Trockenwetter(); }},
        {"Schaetzwerte ohne TW-Tage", [&] { lauf.TW_Tage_schaetzen = true; }},
        {"ohne Fremdwasser",
         [&] {
             Trockenwetter();
             limits.schreibe(limits_ini::CB(6), false);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        for (int d = 1; d <= 30; ++d) {
            tag(d) = Tagessatz::leer({2024, 6, d});
            tag(d).setze(1, 3);
        }
        lauf.Uebersicht_bei_vorhandenen = false;
        lauf.TW_Tage_schaetzen = false;
        limits.schreibe(limits_ini::CB(6), true);
        f.vorbereiten();
        dialoge.antworten = {true};
        const auto frisch = auswerten();
        ASSERT_FALSE(frisch.Fehler);
        test::datei_schreiben(tmp / "LEIST_6_2024.zzz", Monatsergebnis_schreiben(frisch.Ergebnis));
        lauf.Uebersicht_bei_vorhandenen = true;
        const auto gespeichert = auswerten();
        ASSERT_TRUE(gespeichert.aus_Bericht);

        InterneVariablen a{}, b{};
        Interne_Variablen_fuellen(a, frisch, anlage.rollen);
        Interne_Variablen_fuellen(b, gespeichert, anlage.rollen);
        for (int nr = 1; nr <= kInterneVariablen; ++nr)
            EXPECT_EQ(b[std::size_t(nr - 1)].Wert, a[std::size_t(nr - 1)].Wert) << "Nr. " << nr;
        EXPECT_EQ(gespeichert.Fremdwasser.geschaetzt, frisch.Fremdwasser.geschaetzt);
        std::filesystem::remove(tmp / "LEIST_6_2024.zzz");
    }
}

// Influent BSB is 200 on all days, electricity 1234.5, and effluent BSB 9 only on the 4th.
TEST_F(Monatsauswertung_Test, MonatstextUndInterneVariablen) {
    Trockenwetter();
    dialoge.antworten = {true};
    for (int d = 1; d <= 30; ++d) {
        tag(d).setze(kBSB_Zulauf, 200.0);
        tag(d).setze(kStrom, 1234.5);
    }
    tag(4).setze(kBSB_Ablauf, 9.0);
    // Names, units and decimals come from the server's variable list, not
    // from an older file; a value the evaluation does not own survives.
    Variablenliste liste;
    liste.Variablen[8] = {"Fremdwasser", "%", 0.0, 1};
    InterneVariablen alt{};
    alt[8].Name = "Alter Name";
    alt[11].Name = "Eigener Wert";
    alt[11].Wert = 77.0; // number 12 is not the evaluation's
    std::string bytes;
    for (const auto& v : alt)
        bytes += IntVarSatz_schreiben(v);
    test::datei_schreiben(tmp / "IntVarDat_@_ANL1_6_2024.VNS", bytes);

    const auto m = auswerten();
    // The evaluation alone writes no text file. Monatsdateien_schreiben does.
    EXPECT_FALSE(std::filesystem::exists(tmp / "MOTXT_6_2024.txt")); // only when asked
    // Names come from the server list, which replaces the old name at position 8. Position 11
    // keeps only its value of 77, with an empty name.
    Monatsdateien_schreiben(u, lauf, m, liste);
    const std::string motxt = test::datei_lesen(tmp / "MOTXT_6_2024.txt");
    EXPECT_EQ(motxt, "Zulauf-Mittel_[mg/l]\t50\t200,00\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                     "Abl.Vorkl\xE4r.Mit_[mg/l]\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                     "Ablauf-Mittel_[mg/l]\t20\t9,00\t21\t0,00\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                     "Zulauf-Anzahl\t50\t30\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                     "Abl.Vorkl\xE4r.-Anz.\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\n"
                     "Zulauf-Messungen\t4\r\n"
                     "Strom_Gesamt/Bio\t60\t1234,50\t0\t0\r\n");

    const auto v = Interne_Variablen_lesen(tmp / "IntVarDat_@_ANL1_6_2024.VNS");
    EXPECT_EQ(v[8], (IntVarSatz{"Fremdwasser", "%", 10.0, 1}));
    EXPECT_EQ(v[11], (IntVarSatz{"", "", 77.0, 0}));
    EXPECT_EQ(v[0].Wert, 4);          // dry-weather days
    // 60 l/s * 3.6 = 216 m³/h.
    EXPECT_DOUBLE_EQ(v[3].Wert, 216); // 60 l/s as m³/h
    EXPECT_EQ(v[13].Wert, 18.0);      // overall minimum and its day
    EXPECT_EQ(v[14].Wert, 8);
    EXPECT_EQ(v[81].Wert, 20.0); // decisive minimum and its day
    EXPECT_EQ(v[82].Wert, 5);
    EXPECT_EQ(v[86].Wert, 26); // wet days
    // BSB group 39..45: influent count, mean, max; effluent count, mean, max,
    // total inflow on the day of the effluent maximum.
    EXPECT_EQ(v[38].Wert, 30);
    EXPECT_EQ(v[39].Wert, 200.0);
    EXPECT_EQ(v[41].Wert, 1);
    EXPECT_EQ(v[43].Wert, 9.0);
    // The effluent maximum is on the 4th, whose total inflow is 3100.
    EXPECT_EQ(v[44].Wert, 3100.0);
    EXPECT_EQ(m.Ergebnis.Zulauf3_bei_Ablauf_Max[0], 3100.0);
}

// With RG14 at 0, base 1 averages the dry days only: (200 + 300 + 200 + 200) / 4 = 225.
TEST_F(Monatsauswertung_Test, Zulaufmessungen) {
    Trockenwetter();
    dialoge.antworten = {true};
    for (int d = 1; d <= 30; ++d)
        tag(d).setze(kBSB_Zulauf, d == 4 ? 300.0 : 200.0);
    limits.schreibe(limits_ini::RG14, 0);
    auto m = auswerten();
    // Base 1 is influent BSB: dry-weather days 3, 4, 5, 8.
    EXPECT_DOUBLE_EQ(m.Ergebnis.Messung_Mittel[0], 225.0);
    EXPECT_EQ(m.Ergebnis.Messung_Anzahl[0], 4);
    EXPECT_TRUE(test::protokolliert(protokoll, "Keine Werte vorhanden : CSB-Bio"));

    // With RG14 at 2 and CB(16) set, all 30 days count: (300 + 29 * 200) / 30 = 6100 / 30.
    limits.schreibe(limits_ini::RG14, 2);
    limits.schreibe(limits_ini::CB(16), true);
    dialoge.antworten = {true};
    m = auswerten();
    EXPECT_DOUBLE_EQ(m.Ergebnis.Messung_Mittel[0], 6100.0 / 30);
    EXPECT_EQ(m.Ergebnis.Messung_Anzahl[0], 30);
    // The dry-weather maximum replaces the parameter's own.
    EXPECT_EQ(m.Statistik[kBSB_Zulauf].Max, 300.0);
}

// For a pumping station only statistics are made. 150 exceeds 100, the mean is (150 + 50) / 2 =
// 100, the weather key gets its mean of 3, there are no dry-weather figures, and no dialog opens.
TEST_F(Monatsauswertung_Test, PumpstationNurStatistik) {
    anlage.anlage.Pumpstation = true;
    tag(2).setze(kWert, 150.0);
    tag(3).setze(kWert, 50.0);
    Monatsdatei_schreiben();
    const auto m = Monatsbericht_auswerten(u, lauf);
    EXPECT_FALSE(m.Fehler);
    EXPECT_EQ(m.Statistik[kWert].Ueberschreitungen, 1);
    EXPECT_EQ(m.Statistik[kWert].Mittel, 100.0);
    EXPECT_EQ(m.Statistik[1].Mittel, 3.0);
    EXPECT_EQ(m.Statistik[181].Anzahl, 0);
    EXPECT_TRUE(dialoge.texte.empty());
}

} // namespace

// A diary that begins on 10 June: June is read from the 10th into its days'
// places and is a complete month of 21 days.
TEST_F(Monatsauswertung_Test, TagebuchBeginntImMonat) {
    // The server's data span starts on 10.6.2024, so June begins on the 10th for this plant.
    server.daten().DataInfo.MinDatum = Datum_kodieren(2024, 6, 10);
    server.daten().DataInfo.MaxDatum = Datum_kodieren(2024, 7, 1);
    // Erasing the first nine records leaves the 10th to 30th, 21 in all, and tag(1) is now the
    // 10th.
    tage.erase(tage.begin(), tage.begin() + 9);
    tag(1).setze(kWert, 7.0); // the 10th
    const auto m = auswerten();
    EXPECT_FALSE(m.Fehler);
    EXPECT_EQ(m.gelesene_Tage, 21);
    EXPECT_EQ(m.Ergebnis.klassifizierte_Tage, 21);
    // The value read from the first record lands in the 10th's slot, and statistics name day 10.
    EXPECT_EQ(m.tage.tag(10).wert(kWert), 7.0);
    EXPECT_EQ(m.Statistik[kWert].MinTag, 10);
    // A diary that starts within the month counts as complete, so no dialog may report missing
    // data.
    for (const auto& text : dialoge.texte)
        EXPECT_EQ(text.find("nicht vollständig"), std::string::npos) << text;
}
