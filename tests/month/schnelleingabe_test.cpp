// The quick-entry month grid without its window: reading a month day by day,
// the cells, writing the month back with its formulas, month changes and
// closing.

#include "diary/schnelleingabe.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/sitzung.h"
#include "core/uhr.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace tavona;
using namespace tavona::tagebuch;
using Ergebnis = Schnelleingabe::Schreibergebnis;
using Wechsel = Schnelleingabe::Wechsel;

namespace {

// The plant's diary in memory, answering the day commands as the real
// connection does: a day outside the date window is not sent and counts as
// success.
class TagebuchServer : public test::FakeServer {
public:
    using FakeServer::FakeServer;

    // Keyed by the whole part of the encoded date, as int(Juli(n)) produces it.
    std::map<int, Tagessatz> tage;           // whole day count → record
    std::vector<std::string> tagbefehle;     // "DR 01.07.2024", "DZ 03.07.2024", ...
    std::set<std::string> gestoerte_Befehle; // "DZ 03.07.2024": answered as failed

    // DR loads a day into Empfangssatz, HR loads the day before into Vortag, and DZ stores
    // Sendesatz. All other commands go to the base server.
    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        if (befehl != "DR" && befehl != "HR" && befehl != "DZ")
            return FakeServer::ServerBefehl(befehl, anlage, datum);
        // Dates outside the window are neither logged nor looked up, so counts over tagbefehle
        // cover only window days.
        if (datum < daten_.DataInfo.MinDatum || datum > daten_.DataInfo.MaxDatum)
            return true;
        const std::string befehl_text = befehl + " " + Datum_formatieren(datum);
        tagbefehle.push_back(befehl_text);
        // The failed command is logged before false is returned, so it stays the last entry.
        if (gestoerte_Befehle.contains(befehl_text))
            return false;
        const int tag = int(std::floor(datum));
        if (befehl == "DZ") {
            tage[tag] = daten_.Sendesatz;
            return true;
        }
        (befehl == "DR" ? daten_.Empfangssatz : daten_.Vortag) = tage.at(tag);
        return true;
    }

    // Each DZ entry is one day written back.
    int gesendete_Tage() const {
        return int(std::count_if(tagbefehle.begin(), tagbefehle.end(),
                                 [](const std::string& b) { return b.starts_with("DZ"); }));
    }
};

// Each entry gets two decimals, so cells show two places whatever the stored precision.
void aufnehmen(katalog::Katalog& k, int index, int gruppe, std::string formel = "") {
    katalog::Katalogeintrag e;
    e.Index = index;
    e.Name = "Wert " + std::to_string(index);
    e.Einheit = "m3";
    e.Formel = std::move(formel);
    katalog::Parameterdaten d;
    d.Gruppe = gruppe;
    d.Dezimalen = 2;
    k.aufnehmen(std::move(e), d);
}

// Parameter 5 an inflow, 34 a concentration, 90 their product (a load), 91
// the inflow's difference to the day before; 17 without values; 70 hidden
// in group 0.
katalog::Katalog Testkatalog() {
    katalog::Katalog k;
    aufnehmen(k, 1, 1);
    aufnehmen(k, 5, 2);
    aufnehmen(k, 17, 2);
    aufnehmen(k, 91, 2, "$FD00005$");
    aufnehmen(k, 34, 3);
    aufnehmen(k, 90, 3, "$FW00005*W00034$");
    aufnehmen(k, 70, 0);
    k.Gruppen_setzen({{1, "Wetter"}, {2, "Zulauf"}, {3, "Labor"}});
    return k;
}

// The encoded date of a July 2024 day; int() of it is the server's key.
double Juli(int tag) {
    return Datum_kodieren(2024, 7, tag);
}

// Each day's inflow is 1.5 more than the day before: day 3 is 1004.5 and 30 June is 1045.
double Zulauf(int tag) {
    return 1000.0 + 1.5 * tag;
}

class Schnelleingabetest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    // The shown day is 20 July with a time part, which makes July the month read.
    Sitzung sitzung = [this] {
        Sitzung s = test::Testsitzung(tmp, Juli(20) + 0.4);
        s.angemeldet = true;
        return s;
    }();
    TagebuchServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Juli(31)};
    Protokoll protokoll{tmp.pfad(), uhr};
    katalog::Katalog katalog = Testkatalog();

    // Parameter 17 is never set, so every day reads it as -999; 90 and 91 hold 0 until formulas
    // replace them.
    Schnelleingabetest() {
        // 30 June to 31 December 2024: every day an inflow, a concentration
        // with more decimals than a cell shows, and stale formula values.
        for (double tag = Datum_kodieren(2024, 6, 30); tag <= Datum_kodieren(2024, 12, 31); ++tag) {
            Tagessatz satz = Tagessatz::leer(Datum_dekodieren(tag));
            satz.setze(1, 1);
            satz.setze(5, Zulauf(Datum_dekodieren(tag).tag));
            satz.setze(34, 3.14159);
            satz.setze(90, 0);
            satz.setze(91, 0);
            server.tage[int(tag)] = satz;
        }
        fenster(Datum_kodieren(2024, 6, 30), Datum_kodieren(2024, 12, 31));
    }
    void fenster(double min, double max) {
        auto& info = server.daten().DataInfo;
        info.MinDatum = min;
        info.MaxDatum = max;
        // The record count covers both ends of the window.
        info.Satzzahl = std::int32_t(max - min + 1);
    }
    // An undisturbed read is expected to return false.
    Schnelleingabe gelesen() {
        Schnelleingabe s({sitzung, server, dialoge, protokoll, katalog});
        EXPECT_FALSE(s.Monat_Lesen());
        return s;
    }
    // Gives the row of a parameter within Parameter(), or its size when the parameter is absent.
    int zeile(const Schnelleingabe& s, int index) {
        const auto& p = s.Parameter();
        return int(std::find(p.begin(), p.end(), index) - p.begin());
    }
    const Tagessatz& gespeichert(int tag) { return server.tage.at(int(Juli(tag))); }
};

// Zelltext leaves -999 empty and otherwise gives two decimals with the chosen separator. Tiny
// negatives lose their sign, 12345678.987 rounds to a whole number with ",00", larger values
// switch to exponent form, and NAN gives "0".
TEST(Schnelleingabezellen, ZelltextUndZelleLesen) {
    struct Text {
        double wert;
        char trenner;
        const char* text;
    };
    const Text texte[] = {
        {-999.0, ',', ""},
        {3.14159, ',', "3,14"},
        {3.14159, '.', "3.14"},
        {2.675, ',', "2,68"},
        {0.0, ',', "0,00"},
        {-0.001, ',', "0,00"},
        {-12.5, ',', "-12,50"},
        {12345678.987, ',', "12345679,00"},
        {1234567890.5, ',', "1,23456789E+09"},
        {NAN, ',', "0"},
        {-999.001, ',', "-999,00"},
    };
    for (const auto& t : texte)
        EXPECT_EQ(Zelltext(t.wert, t.trenner), t.text) << t.wert;

    struct Eingabe {
        const char* text;
        std::optional<double> wert;
    };
    // Zelle_lesen takes comma or dot. "X", "x" and "" mean missing (-999), and text it cannot read
    // as one number, such as "1.234,5" or a trailing unit, gives no value.
    const Eingabe eingaben[] = {
        {"12,5", 12.5},
        {"12.5", 12.5},
        {"X", -999.0},
        {"x", -999.0},
        {"", -999.0},
        {"-3", -3.0},
        {"1,23456789E+09", 1234567890.0},
        {"abc", {}},
        {"1.234,5", {}},
        {"12,5 m3", {}},
        {"XX", {}},
    };
    for (const auto& e : eingaben)
        EXPECT_EQ(Zelle_lesen(e.text), e.wert) << e.text;
}

TEST_F(Schnelleingabetest, LiestDenMonatDesGezeigtenTages) {
    Schnelleingabe s = gelesen();
    EXPECT_EQ(s.Monatstext(), "Juli 2024");
    // The display list without computed parameters and without group 0.
    EXPECT_EQ(s.Parameter(), (std::vector<int>{1, 5, 17, 34}));
    ASSERT_EQ(s.Tage(), 31);
    EXPECT_EQ(s.Tagnummer(31), 31);
    EXPECT_EQ(s.Zelle(zeile(s, 5), 3), "1004,50");
    EXPECT_EQ(s.Zelle(zeile(s, 17), 3), ""); // -999
    EXPECT_EQ(s.Zelle(zeile(s, 34), 3), "3,14");
    EXPECT_FALSE(s.ungesichert());
    // Each day of the month is read with its own DR command, from the 1st to the 31st.
    EXPECT_EQ(server.tagbefehle.front(), "DR 01.07.2024");
    EXPECT_EQ(server.tagbefehle.back(), "DR 31.07.2024");
    EXPECT_TRUE(dialoge.texte.empty());
}

// A window ending on 10 July limits the grid to 10 day columns.
TEST_F(Schnelleingabetest, LetzterDatentagBegrenztDieSpalten) {
    fenster(Datum_kodieren(2024, 6, 30), Juli(10));
    Schnelleingabe s = gelesen();
    EXPECT_EQ(s.Tage(), 10);
    EXPECT_EQ(server.tagbefehle.size(), 10u);
    // The month after the last data date is not entered, without a message.
    EXPECT_EQ(s.Naechster_Monat(), Wechsel::bleibt);
    EXPECT_EQ(s.Monat(), 7);
    EXPECT_TRUE(dialoge.texte.empty());
}

// A cell changes the stored value only when its text differs from what was shown, so "3,14" keeps
// 3.14159.
TEST_F(Schnelleingabetest, SpeichertEingabenUndLaesstUnberuehrteWerteGenau) {
    Schnelleingabe s = gelesen();
    ASSERT_TRUE(s.Zelle_aendern(zeile(s, 5), 3, "12,5"));
    ASSERT_TRUE(s.Zelle_aendern(zeile(s, 17), 4, "0.25"));
    ASSERT_TRUE(s.Zelle_aendern(zeile(s, 5), 5, "X"));
    ASSERT_TRUE(s.Zelle_aendern(zeile(s, 34), 6, ""));
    ASSERT_TRUE(s.Zelle_aendern(zeile(s, 34), 7, "3,14")); // typed as it was shown
    EXPECT_TRUE(s.ungesichert());
    // Scripted dialog answers: true stands for "Ja".
    dialoge.antworten = {true};

    EXPECT_EQ(s.Speichern(), Ergebnis::gespeichert);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Daten vom Monat Juli speichern ?"});
    EXPECT_FALSE(s.ungesichert());
    // Indices 0 to 30 are the 31 reads; the save first reads 30 June as the day before.
    EXPECT_EQ(server.tagbefehle[31], "HR 30.06.2024");
    EXPECT_EQ(server.gesendete_Tage(), 31);
    EXPECT_EQ(server.tagbefehle.back(), "DZ 31.07.2024");

    EXPECT_EQ(gespeichert(3).wert(5), 12.5);
    EXPECT_EQ(gespeichert(4).wert(17), 0.25);
    EXPECT_EQ(gespeichert(5).wert(5), -999.0);
    EXPECT_EQ(gespeichert(6).wert(34), -999.0);
    // Cells left as shown keep every decimal the server sent.
    EXPECT_EQ(gespeichert(7).wert(34), 3.14159);
    EXPECT_EQ(gespeichert(20).wert(34), 3.14159);
    EXPECT_EQ(gespeichert(20).wert(5), Zulauf(20));
    EXPECT_EQ(gespeichert(20).wert(17), -999.0);
    EXPECT_EQ(gespeichert(20).datum(), (Datum{2024, 7, 20}));
}

// Saving computes 90 and 91 again for every day, using the values just entered.
TEST_F(Schnelleingabetest, FormelnJedesTagesMitDemTagDavor) {
    Schnelleingabe s = gelesen();
    s.Zelle_aendern(zeile(s, 5), 3, "12,5");
    s.Zelle_aendern(zeile(s, 5), 5, "X");
    dialoge.antworten = {true};
    ASSERT_EQ(s.Speichern(), Ergebnis::gespeichert);

    // The load of every day is computed again, missing with a missing inflow.
    EXPECT_NEAR(gespeichert(3).wert(90), 12.5 * 3.14159, 1e-5);
    EXPECT_NEAR(gespeichert(20).wert(90), Zulauf(20) * 3.14159, 1e-5);
    // Day 5's inflow "X" is missing, so its product is missing too.
    EXPECT_EQ(gespeichert(5).wert(90), -999.0);
    // The difference of the 1st reads the 30th of June, every other day the
    // day before as just written.
    EXPECT_EQ(gespeichert(1).wert(91), Zulauf(1) - Zulauf(30));
    EXPECT_EQ(gespeichert(2).wert(91), 1.5);
    EXPECT_EQ(gespeichert(3).wert(91), 12.5 - Zulauf(2));
    EXPECT_EQ(gespeichert(4).wert(91), Zulauf(4) - 12.5);
}

// Without data before 1 July no HR is sent, and the difference of the 1st comes out 0.
TEST_F(Schnelleingabetest, ErsterTagDerAnlageHatKeinenVortag) {
    fenster(Juli(1), Juli(31));
    Schnelleingabe s = gelesen();
    dialoge.antworten = {true};
    ASSERT_EQ(s.Speichern(), Ergebnis::gespeichert);
    EXPECT_EQ(std::count(server.tagbefehle.begin(), server.tagbefehle.end(), "HR 30.06.2024"), 0);
    EXPECT_EQ(gespeichert(1).wert(91), 0.0); // x - p with p := x when p is missing
}

// Both bad cells are in parameter 17, but only the earlier one, day 5, is named. No day is sent.
TEST_F(Schnelleingabetest, BuchstabenAmFuenftenFuerParameter17) {
    Schnelleingabe s = gelesen();
    s.Zelle_aendern(zeile(s, 5), 2, "7");
    s.Zelle_aendern(zeile(s, 17), 5, "abc");
    s.Zelle_aendern(zeile(s, 17), 9, "xyz");
    dialoge.antworten = {true};
    EXPECT_EQ(s.Speichern(), Ergebnis::Eingabefehler);
    EXPECT_EQ(dialoge.texte.back(), "Falsche Eingabe bei : Tag/Nr. > 5/17");
    EXPECT_EQ(server.gesendete_Tage(), 0);
    EXPECT_TRUE(s.Eingabefehler());
    EXPECT_TRUE(s.ungesichert());

    // The error blocks month changes; closing asks, "Ja" keeps the window.
    dialoge.texte.clear();
    // With the input error still pending, the month stays at July.
    dialoge.antworten = {false};
    EXPECT_EQ(s.Vorheriger_Monat(), Wechsel::bleibt);
    EXPECT_EQ(s.Monat(), 7);
    // Closing asks twice. "Ja" to the last question returns false and keeps the window open.
    dialoge.antworten = {false, true};
    EXPECT_FALSE(s.Schliessen());
    EXPECT_EQ(dialoge.texte.back(), "Sie haben Fehler bei der Eingabe gemacht\r\n"
                                    "und deshalb wurde noch NICHTS gesichert !\r\n"
                                    "Zurück zum korrigieren in die Schnelleingabe ?");

    // Corrected, the next save clears the error.
    s.Zelle_aendern(zeile(s, 17), 5, "5");
    s.Zelle_aendern(zeile(s, 17), 9, "9");
    dialoge.antworten = {true};
    EXPECT_EQ(s.Speichern(), Ergebnis::gespeichert);
    EXPECT_FALSE(s.Eingabefehler());
    EXPECT_EQ(gespeichert(2).wert(5), 7.0);
    EXPECT_EQ(gespeichert(5).wert(17), 5.0);
    EXPECT_TRUE(s.Schliessen());
}

// "Nein" to the save question returns nicht_gewollt and keeps the edits pending.
TEST_F(Schnelleingabetest, NeinSpeichertNichtsUndBleibtUngesichert) {
    Schnelleingabe s = gelesen();
    s.Zelle_aendern(zeile(s, 5), 2, "7");
    dialoge.antworten = {false};
    EXPECT_EQ(s.Speichern(), Ergebnis::nicht_gewollt);
    EXPECT_EQ(server.gesendete_Tage(), 0);
    EXPECT_TRUE(s.ungesichert());
    // Closing asks again; "Ja" twice stores the month.
    dialoge.antworten = {true, true};
    EXPECT_TRUE(s.Schliessen());
    EXPECT_EQ(dialoge.texte[1],
              "Sie haben die Änderungen noch nicht gesichert !\r\nÄnderungen speichern ?");
    EXPECT_EQ(gespeichert(2).wert(5), 7.0);
}

// Slot kSlotSperre set to kGesperrt locks the 1st and 2nd.
TEST_F(Schnelleingabetest, GesperrteTageNehmenNichtsAnUndWerdenNichtGesendet) {
    for (int tag : {1, 2})
        server.tage[int(Juli(tag))].setze(kSlotSperre, kGesperrt);
    Schnelleingabe s = gelesen();
    EXPECT_TRUE(s.gesperrt(2));
    EXPECT_FALSE(s.gesperrt(3));
    // A locked day refuses edits and keeps its shown value of 1003.
    EXPECT_FALSE(s.Zelle_aendern(zeile(s, 5), 2, "7"));
    EXPECT_EQ(s.Zelle(zeile(s, 5), 2), "1003,00");
    EXPECT_FALSE(s.ungesichert());
    dialoge.antworten = {true};
    ASSERT_EQ(s.Speichern(), Ergebnis::gespeichert);
    // 31 days minus the 2 locked ones.
    EXPECT_EQ(server.gesendete_Tage(), 29);
    EXPECT_EQ(gespeichert(2).wert(91), 0.0);
    // The 2nd keeps its stale 0, while the 3rd uses the locked 2nd's 1003: 1004.5 - 1003 = 1.5.
    EXPECT_EQ(gespeichert(3).wert(91), 1.5); // the locked 2nd as the day before
}

// The failed 3rd stops the loop, so the 2nd is stored and the 4th is not.
TEST_F(Schnelleingabetest, AbgelehnterTagBeendetDasSpeichern) {
    Schnelleingabe s = gelesen();
    s.Zelle_aendern(zeile(s, 5), 2, "7");
    s.Zelle_aendern(zeile(s, 5), 4, "8");
    server.gestoerte_Befehle = {"DZ 03.07.2024"};
    dialoge.antworten = {true};
    EXPECT_EQ(s.Speichern(), Ergebnis::Sendefehler);
    EXPECT_EQ(dialoge.texte.back(), "Fehler beim Speichern des Tages 03.07.2024 !\r\n"
                                    "Dieser Tag und die folgenden wurden nicht gesichert.");
    EXPECT_EQ(gespeichert(2).wert(5), 7.0);
    EXPECT_EQ(gespeichert(4).wert(5), Zulauf(4));
    EXPECT_EQ(server.tagbefehle.back(), "DZ 03.07.2024");
    EXPECT_TRUE(s.ungesichert());
    EXPECT_FALSE(s.Eingabefehler());

    // Not stored: the month stays, closing keeps the window.
    dialoge.antworten = {true, true};
    EXPECT_EQ(s.Naechster_Monat(), Wechsel::bleibt);
    EXPECT_EQ(s.Monat(), 7);
    dialoge.antworten = {true, true};
    EXPECT_FALSE(s.Schliessen());

    server.gestoerte_Befehle.clear();
    // Once the server accepts again, closing saves and the 4th gets its 8.
    dialoge.antworten = {true, true};
    EXPECT_TRUE(s.Schliessen());
    EXPECT_EQ(gespeichert(4).wert(5), 8.0);
}

TEST_F(Schnelleingabetest, UnterbrocheneDatumsfolge) {
    // The 4th now carries the 5th's record and date, which breaks the day sequence after the 3rd.
    server.tage[int(Juli(4))] = server.tage[int(Juli(5))];
    Schnelleingabe s = gelesen();
    EXPECT_EQ(s.Tage(), 3);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Fehler ! Datumsfolge ist nicht "
                                                      "kontinuierlich !\r\nBitte überprüfen Sie "
                                                      "die Tagebuchdatei."});
    dialoge.antworten = {true};
    EXPECT_EQ(s.Speichern(), Ergebnis::gespeichert);
    // Only the 3 days read before the break are written.
    EXPECT_EQ(server.gesendete_Tage(), 3);
}

TEST_F(Schnelleingabetest, NetzwerkfehlerBeimLesen) {
    server.gestoerte_Befehle = {"DR 06.08.2024"};
    Schnelleingabe s = gelesen();
    // Nothing is pending, so no question is asked before the change.
    dialoge.antworten = {};
    // Reading August fails on the 6th: the window closes from the navigation.
    EXPECT_EQ(s.Naechster_Monat(), Wechsel::schliessen);
    // The grid keeps the 5 August days read before the failure.
    EXPECT_EQ(s.Tage(), 5);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Netzwerkfehler beim Lesen der Tageswerte !"});
}

TEST_F(Schnelleingabetest, Monatswechsel) {
    Schnelleingabe s = gelesen();
    s.Zelle_aendern(zeile(s, 5), 2, "7");
    dialoge.antworten = {true, true}; // store the changes, then the month question
    EXPECT_EQ(s.Naechster_Monat(), Wechsel::gewechselt);
    EXPECT_EQ(gespeichert(2).wert(5), 7.0);
    EXPECT_EQ(s.Monatstext(), "August 2024");
    EXPECT_EQ(s.Tage(), 31);
    // 1 August's inflow is 1000 + 1.5 = 1001.5.
    EXPECT_EQ(s.Zelle(zeile(s, 5), 1), "1001,50");

    // Changes answered with "Nein" go with the month.
    s.Zelle_aendern(zeile(s, 5), 2, "8");
    // "Nein" to the save question drops the edit, and 2 August stays at its old value.
    dialoge.antworten = {false};
    EXPECT_EQ(s.Vorheriger_Monat(), Wechsel::gewechselt);
    EXPECT_FALSE(s.ungesichert());
    EXPECT_EQ(server.tage.at(int(Datum_kodieren(2024, 8, 2))).wert(5), Zulauf(2));

    // Changes never cross the year: January cannot go back and December cannot go forward, and
    // each case shows a message.
    sitzung.aktuelles_Datum = Datum_kodieren(2024, 1, 15);
    Schnelleingabe januar({sitzung, server, dialoge, protokoll, katalog});
    dialoge.texte.clear();
    EXPECT_EQ(januar.Vorheriger_Monat(), Wechsel::bleibt);
    sitzung.aktuelles_Datum = Datum_kodieren(2024, 12, 15);
    Schnelleingabe dezember({sitzung, server, dialoge, protokoll, katalog});
    EXPECT_EQ(dezember.Naechster_Monat(), Wechsel::bleibt);
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Sie sind schon im ersten Monat des Jahres !",
                                        "Sie sind schon im letzten Monat des Jahres !"}));
}

// A window holding only 30 June gives July no day columns.
TEST_F(Schnelleingabetest, OhneTagesspalten) {
    fenster(Datum_kodieren(2024, 6, 30), Datum_kodieren(2024, 6, 30));
    Schnelleingabe s = gelesen();
    EXPECT_EQ(s.Tage(), 0);
    dialoge.antworten = {true};
    EXPECT_EQ(s.Speichern(), Ergebnis::keine_Tage);
    EXPECT_EQ(dialoge.texte.back(), "Fehler in Monat_Schreiben !\r\nMehr als 31 Monatstage.");
    EXPECT_EQ(server.gesendete_Tage(), 0);
}

// Schnelleingabe needs rights stage 3: stage 4 is refused and lower stages pass. Selective display
// lets stage 1 through with no message. Otherwise a granted start shows two messages, the last a
// warning that limits are not checked.
TEST(Schnelleingabefreigabe, AnmeldungRechtUndHinweise) {
    Rechtetabelle rechte;
    rechte[int(Recht::Schnelleingabe)].Stufe = 3;
    struct Fall {
        const char* was;
        bool angemeldet_vorher, meldet_an;
        int stufe;
        bool selektiv, frei;
        std::size_t texte;
    };
    const Fall faelle[] = {
        {"angemeldet, Stufe 3", true, false, 3, false, true, 2},
        {"selektive Anzeige", true, false, 1, true, true, 0},
        {"Stufe zu hoch", true, false, 4, false, false, 1},
        {"meldet sich an", false, true, 2, false, true, 2},
        {"Anmeldung abgebrochen", false, false, 4, false, false, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Sitzung sitzung;
        sitzung.angemeldet = f.angemeldet_vorher;
        // A session that is not logged in starts at kStufeAbgemeldet.
        sitzung.Rechtestufe = f.angemeldet_vorher ? f.stufe : kStufeAbgemeldet;
        test::SkriptDialoge dialoge;
        int dialoge_geoeffnet = 0;
        // Stands in for the login dialog: it counts each call and sets the stage only when the
        // login goes through.
        const auto anmelden = [&] {
            ++dialoge_geoeffnet;
            sitzung.angemeldet = f.meldet_an;
            if (f.meldet_an)
                sitzung.Rechtestufe = f.stufe;
        };
        EXPECT_EQ(Schnelleingabe_freigeben(rechte, sitzung, dialoge, anmelden, f.selektiv), f.frei);
        // The login is offered only to a session that is not logged in.
        EXPECT_EQ(dialoge_geoeffnet, f.angemeldet_vorher ? 0 : 1);
        EXPECT_EQ(dialoge.texte.size(), f.texte);
        if (!f.frei) {
            EXPECT_EQ(dialoge.texte.front(), "Sie haben keine ausreichenden Rechte !");
        } else if (f.texte == 2) {
            EXPECT_EQ(dialoge.texte.back(), "Achtung bei Fehleingaben : Es wird keine "
                                            "Grenzwertüberprüfung vorgenommen !");
        }
    }
}

} // namespace
