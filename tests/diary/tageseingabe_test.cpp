// The day view's rules without widgets: loading a day, the modes with their
// rights, the entry of values with limits, formulas in the edit modes,
// saving, moving between days and the edit time-out.

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "diary/tageseingabe.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <map>

namespace tavona::test {
namespace {

using tagebuch::Eingabefolge;
using tagebuch::Modus;

// A ten-day window, 1 to 10 March 2024; the server below holds one record for each of these days.
const double kErster = Datum_kodieren(2024, 3, 1);
const double kLetzter = Datum_kodieren(2024, 3, 10);

// A diary of ten days held in memory, answering "DR", "HR" and "DW" as the
// data server does.
class Tagebuchserver : public Server {
public:
    // One record per encoded day. at() in the handler throws for a day outside the window.
    std::map<double, Tagessatz> tage;
    // Each command is logged as "name dd.mm.yyyy" before it can fail, so failed saves show up too.
    std::vector<std::string> befehle;
    // When set, every command fails after being logged and changes neither the days nor the
    // records.
    bool gestoert = false;

    Tagebuchserver() {
        for (double t = kErster; t <= kLetzter; ++t)
            tage[t] = Tagessatz::leer(Datum_dekodieren(t));
        // The record count 10 matches the ten days, so the date window is consistent.
        daten_.DataInfo = {kErster, kLetzter, false, int(kLetzter - kErster + 1)};
    }

    bool ServerBefehl(const std::string& befehl, const std::string&, double datum) override {
        befehle.push_back(befehl + " " + Datum_formatieren(datum));
        if (gestoert)
            return false;
        if (befehl == "HR")
            daten_.Vortag = tage.at(datum);
        if (befehl == "DR") {
            daten_.Empfangssatz = tage.at(datum);
            if (datum == kErster)
                daten_.Vortag = Tagessatz();
        }
        if (befehl == "DW")
            tage[datum] = daten_.Sendesatz;
        return true;
    }
};

// Entry limits 0 to 1000 bound what may be typed at all; "1000,5" is refused against them.
katalog::Katalogeintrag Eintrag(int index, std::string formel = "") {
    katalog::Katalogeintrag e;
    e.Index = index;
    e.Name = "Wert " + std::to_string(index);
    e.Einheit = "mg/l";
    e.Eingabe_unten = 0;
    e.Eingabe_oben = 1000;
    e.Formel = std::move(formel);
    return e;
}

// One decimal gives texts like "1000,0". Warning limits 10 to 500 only warn, as with the entry
// 5.5.
katalog::Parameterdaten Daten(int gruppe, bool alias = false) {
    katalog::Parameterdaten d;
    d.Gruppe = gruppe;
    d.Dezimalen = 1;
    d.Stellen = 10;
    d.Warnung_unten = 10;
    d.Warnung_oben = 500;
    d.Alias = alias;
    return d;
}

class Tageseingabe : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    // The session stands on 5 March 2024, the day the view loads in SetUp.
    Sitzung sitzung = [this] {
        Sitzung s = Testsitzung(tmp, Datum_kodieren(2024, 3, 5));
        s.initialisiert = true;
        return s;
    }();
    Tagebuchserver server;
    SkriptDialoge dialoge;
    // The clock stands on the last day of the window, and the log takes its times from it.
    FesteUhr uhr{Datum_kodieren(2024, 3, 10)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits_ini{tmp / "LIMITS.INI"};
    katalog::Anlagenkatalog katalog;
    // Standard rights are keyed from 1 upward, so element i of the list becomes right i+1.
    Rechtetabelle rechte = [] {
        Rechtetabelle r;
        const auto standard = Standardrechte();
        for (std::size_t i = 0; i < standard.size(); ++i)
            r[int(i) + 1] = standard[i];
        return r;
    }();
    bool warnungen = true;
    int anmeldungen = 0;
    // Who logs on when the dialog opens; level 4 leaves nobody logged on.
    int stufe_beim_Anmelden = 3;

    // The log-on callback counts each call. It logs on only below level 4, so level 4 acts as a
    // cancelled log-on. The second callback supplies the system-warning switch.
    tagebuch::Tageseingabe eingabe{{sitzung, server, dialoge, protokoll, tavona_ini, limits_ini,
                                    katalog, rechte,
                                    [this] {
                                        ++anmeldungen;
                                        sitzung.angemeldet = stufe_beim_Anmelden < 4;
                                        sitzung.Rechtestufe = stufe_beim_Anmelden;
                                    },
                                    [this] { return warnungen; }}};

    void SetUp() override {
        // Group 1: the inflow 2 and the concentration 3; group 2: the load 4
        // computed from them and the weather 1 shown as text.
        auto& k = katalog.katalog;
        k.aufnehmen(Eintrag(2), Daten(1));
        k.aufnehmen(Eintrag(3), Daten(1));
        // The load is inflow times concentration over 1000; for 5 March this is 1000*50/1000 = 50.
        k.aufnehmen(Eintrag(4, "$FW00002*W00003/1000$"), Daten(2));
        // Parameter 1 is shown through alias texts rather than as a number.
        k.aufnehmen(Eintrag(1), Daten(2, true));
        k.Gruppen_setzen({{1, "Zulauf"}, {2, "Fracht"}});
        // The alias texts split at "|" into keys 0 ("trocken") and 1 ("Regen").
        limits_ini.schreibe("Textausgabe", "Alias_1", "trocken|Regen");
        // 4 March supplies the previous-day inflow 900, shown in brackets beside 5 March's 1000.
        server.tage[Datum_kodieren(2024, 3, 4)].setze(2, 900);
        server.tage[Datum_kodieren(2024, 3, 5)].setze(2, 1000);
        server.tage[Datum_kodieren(2024, 3, 5)].setze(3, 50);
        // Loads 5 March. The dialog list is then cleared so that each test sees only its own
        // messages.
        ASSERT_TRUE(eingabe.Lies_und_aktualisiere());
        dialoge.texte.clear();
    }

    void angemeldet() {
        sitzung.angemeldet = true;
        // Level 3 is enough for the change right, while level 4 is not.
        sitzung.Rechtestufe = 3;
    }

    // Rows follow the groups, not the indexes: parameter 2 is row 0 and the weather is last. The
    // helper returns -1 for an index that has no row.
    int Zeile_von(int index) const {
        const auto& z = eingabe.Zeilen();
        for (std::size_t i = 0; i < z.size(); ++i)
            if (z[i].index == index)
                return int(i);
        return -1;
    }

    // The record stored on the server for the given day of March 2024, after any "DW".
    Tagessatz gespeichert(int tag) const { return server.tage.at(Datum_kodieren(2024, 3, tag)); }
};

TEST_F(Tageseingabe, ReadModeShowsStoredValuesWithPreviousDay) {
    ASSERT_EQ(eingabe.Zeilen().size(), 4u);
    EXPECT_EQ(eingabe.Moduskaption(), "Modus : Nur Lesen");
    const std::string zeile = eingabe.Zeilen()[std::size_t(Zeile_von(2))].text;
    EXPECT_NE(zeile.find("1000,0"), std::string::npos) << zeile;
    EXPECT_NE(zeile.find("(900,0)"), std::string::npos) << zeile;
    // Read mode shows the stored values: the load has none yet.
    EXPECT_EQ(eingabe.Aktsatz().wert(4), kFehlwert);
    // Loading reads the previous day first, so "HR" for 4 March comes before "DR" for 5 March.
    EXPECT_EQ(server.befehle, (std::vector<std::string>{"HR 04.03.2024", "DR 05.03.2024"}));
}

TEST_F(Tageseingabe, FirstDayHasNoPreviousValues) {
    // Every row ends in "()", the marker for no previous value.
    ASSERT_TRUE(eingabe.Tag_waehlen(kErster));
    for (const auto& z : eingabe.Zeilen())
        EXPECT_EQ(z.text.substr(z.text.size() - 2), "()") << z.text;
}

TEST_F(Tageseingabe, ChangeModeNeedsLogOnAndRight) {
    stufe_beim_Anmelden = 4; // log-on cancelled
    // Not logged on, so the log-on dialog opens once; level 4 leaves the user logged off and read
    // mode stays.
    EXPECT_FALSE(eingabe.Aendern());
    EXPECT_EQ(anmeldungen, 1);
    EXPECT_EQ(eingabe.modus(), Modus::Lesen);

    stufe_beim_Anmelden = 4;
    sitzung.angemeldet = true; // a guest: level 4 is above the right's level 3
    // Logged on but at level 4, the user is refused with a rights message.
    EXPECT_FALSE(eingabe.Aendern());
    EXPECT_EQ(dialoge.texte.back(), "Sie haben keine ausreichenden Rechte !");

    sitzung.Rechtestufe = 3;
    EXPECT_TRUE(eingabe.Aendern());
    EXPECT_EQ(eingabe.Moduskaption(), "Modus : Ändern");
    // In an edit mode the formulas are computed: 1000 m³ × 50 mg/l = 50 kg.
    EXPECT_DOUBLE_EQ(eingabe.Aktsatz().wert(4), 50.0);
}

TEST_F(Tageseingabe, EnteredValuesAreCheckedAndRecomputeFormulas) {
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(3));

    struct Fall {
        const char* text;
        double gespeichert;
        const char* meldung;
    };
    // 5.5 lies inside the entry limits but below the warning limit 10, so it is stored with a
    // warning. Each rejected text leaves 80.25 in place, and 1000,5 breaks the entry limit 1000.
    const Fall faelle[] = {
        {"5.5", 5.5, "Wert liegt außerhalb der Warngrenzen\r\n    von 10 bis 500  !"},
        {"80,25", 80.25, nullptr},
        {"1.234.5", 80.25, "Ungültiger Wert !"},
        {"1.234,5", 80.25, "Ungültiger Wert !"},
        {"12,5,3", 80.25, "Ungültiger Wert !"},
        {"abc", 80.25, "Ungültiger Wert !"},
        {"1000,5", 80.25, "Wert liegt nicht innerhalb der Grenzen\r\n    von 0 bis 1000  !"},
    };
    for (const auto& f : faelle) {
        dialoge.texte.clear();
        const auto folge = eingabe.Eingabe(f.text);
        EXPECT_EQ(eingabe.Aktsatz().wert(3), f.gespeichert) << f.text;
        if (f.meldung) {
            EXPECT_EQ(dialoge.texte, std::vector<std::string>{f.meldung}) << f.text;
        } else {
            EXPECT_TRUE(dialoge.texte.empty()) << f.text;
            EXPECT_EQ(folge.art, Eingabefolge::Liste);
        }
    }
    // The load follows the concentration: 1000 × 80.25 / 1000.
    EXPECT_DOUBLE_EQ(eingabe.Aktsatz().wert(4), 80.25);
    // The record now differs from the loaded one, which the save prompts depend on.
    EXPECT_TRUE(eingabe.geaendert());

    warnungen = false;
    dialoge.texte.clear();
    // 5 is again below the warning limit 10, but with system warnings off no message appears.
    eingabe.Eingabe("5");
    EXPECT_TRUE(dialoge.texte.empty()) << "no warning when system warnings are off";
}

TEST_F(Tageseingabe, DeletingAsksAndNoKeepsTheValue) {
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(2));
    // An empty entry asks first. With no scripted answer the value 1000 stays and nothing counts
    // as changed.
    eingabe.Eingabe("");
    EXPECT_EQ(dialoge.texte.back(), "Wert wirklich löschen ?");
    EXPECT_EQ(eingabe.Aktsatz().wert(2), 1000.0);
    EXPECT_FALSE(eingabe.geaendert());

    dialoge.antworten = {true};
    // With "yes", the inflow becomes missing and the computed load becomes missing too.
    eingabe.Eingabe("");
    EXPECT_EQ(eingabe.Aktsatz().wert(2), kFehlwert);
    EXPECT_EQ(eingabe.Aktsatz().wert(4), kFehlwert) << "a load without inflow has no value";
}

TEST_F(Tageseingabe, ComputedValueRefusesEntryUntilItsFormulaIsSwitchedOff) {
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(4));
    // The field of a computed row shows its formula rather than a number.
    EXPECT_EQ(eingabe.Feldtext(), "W00002*W00003/1000");
    dialoge.antworten = {true};
    eingabe.Eingabe("7");
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Dieser Wert wird berechnet .\r\nKeine Eingabe erlaubt !",
                                        "Eingabe weiterhin blockieren ?"}));
    // Keeping the block refuses the entry, so the load stays at its computed 50.
    EXPECT_EQ(eingabe.Aktsatz().wert(4), 50.0);

    dialoge.antworten = {false};
    // Answering "no" switches the formula off, and the next entry at 482 is then stored as it is.
    eingabe.Eingabe("7");
    EXPECT_EQ(dialoge.texte.back(),
              "Formel wird erst nach Neustart oder Wechsel der Anlage wieder aktiviert.");
    eingabe.Eingabe("7");
    EXPECT_EQ(eingabe.Aktsatz().wert(4), 7.0);
}

TEST_F(Tageseingabe, NewEntryMovesOnAndSkipsComputedRows) {
    angemeldet();
    ASSERT_TRUE(eingabe.Neueingabe());
    EXPECT_EQ(eingabe.Moduskaption(), "Modus : Neueingabe");
    // New entry starts on the first row and moves one row on after each accepted value.
    ASSERT_EQ(eingabe.aktuelle_Zeile(), 0); // parameter 2
    auto folge = eingabe.Eingabe("300");
    EXPECT_EQ(folge.art, Eingabefolge::Zeile_zeigen);
    EXPECT_EQ(folge.zeile, 1);
    folge = eingabe.Eingabe("20");
    // The load is computed: the entry goes on to the weather, the last row.
    EXPECT_EQ(folge.zeile, Zeile_von(1));
    EXPECT_DOUBLE_EQ(eingabe.Aktsatz().wert(4), 6.0);
    folge = eingabe.Eingabe("");
    // On the last row there is no row to move to, and the empty entry leaves the weather missing.
    EXPECT_EQ(folge.zeile, Zeile_von(1)) << "the last row stays selected";
    EXPECT_EQ(eingabe.Aktsatz().wert(1), kFehlwert);
}

TEST_F(Tageseingabe, SavingSendsTheWorkingRecordWithItsDate) {
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(3));
    eingabe.Eingabe("70");
    dialoge.antworten = {true};
    // Saving asks first; the scripted "yes" sends the working record with "DW" for the day shown.
    eingabe.Speichern();
    EXPECT_EQ(server.befehle.back(), "DW 05.03.2024");
    EXPECT_EQ(gespeichert(5).wert(3), 70.0);
    // The computed load, 1000*70/1000 = 70, is stored along with the entered value.
    EXPECT_EQ(gespeichert(5).wert(4), 70.0);
    EXPECT_FALSE(eingabe.geaendert());
}

TEST_F(Tageseingabe, FailedSaveKeepsTheChangesAndTheDay) {
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(3));
    eingabe.Eingabe("70");
    server.gestoert = true;
    dialoge.antworten = {true};
    // Moving on offers to save; the "yes" leads to a failed "DW", so the day, the date and the
    // changes stay.
    EXPECT_FALSE(eingabe.Naechster_Tag());
    EXPECT_EQ(dialoge.texte.back().substr(0, 48),
              "Die Änderungen konnten nicht gespeichert werden");
    EXPECT_EQ(sitzung.aktuelles_Datum, Datum_kodieren(2024, 3, 5));
    EXPECT_TRUE(eingabe.geaendert());
    EXPECT_EQ(eingabe.Aktsatz().wert(3), 70.0);

    // "Nein" to the question lets the changes go.
    server.gestoert = false;
    dialoge.antworten = {false};
    // With "no" the view moves on without saving, and the server keeps the old 50.
    EXPECT_TRUE(eingabe.Naechster_Tag());
    EXPECT_EQ(gespeichert(5).wert(3), 50.0);
}

TEST_F(Tageseingabe, NavigationStaysInsideTheDateWindow) {
    ASSERT_TRUE(eingabe.Tag_waehlen(kErster));
    dialoge.texte.clear();
    // On the first day, the previous day is refused with a message and the date stays.
    EXPECT_FALSE(eingabe.Vorheriger_Tag());
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Erster Datensatz."});
    EXPECT_EQ(sitzung.aktuelles_Datum, kErster);

    // A date past the window is pulled back to its last day rather than refused.
    ASSERT_TRUE(eingabe.Tag_waehlen(kLetzter + 20)); // the calendar is clamped
    EXPECT_EQ(sitzung.aktuelles_Datum, kLetzter);
    dialoge.texte.clear();
    // On the last day, moving on fails without any message.
    EXPECT_FALSE(eingabe.Naechster_Tag());
    EXPECT_TRUE(dialoge.texte.empty());
}

TEST_F(Tageseingabe, LockedDayAcceptsNoEntry) {
    // Day 6 is locked through its lock slot, and moving there from edit mode shows the lock.
    server.tage[Datum_kodieren(2024, 3, 6)].setze(kSlotSperre, kGesperrt);
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    ASSERT_TRUE(eingabe.Naechster_Tag());
    EXPECT_EQ(eingabe.Moduskaption(), "Modus : GESPERRT");
    eingabe.Zeile_waehlen(Zeile_von(3));
    EXPECT_EQ(eingabe.Eingabe("70").art, Eingabefolge::nichts);
    // The entry is ignored on the locked day and day 6 keeps its missing value.
    EXPECT_EQ(eingabe.Aktsatz().wert(3), kFehlwert);
    ASSERT_TRUE(eingabe.Naechster_Tag());
    // Leaving the locked day for day 7 brings back edit mode.
    EXPECT_EQ(eingabe.Moduskaption(), "Modus : Ändern");
}

TEST_F(Tageseingabe, TimeOutSavesWithoutAskingAndReturnsToReadMode) {
    // A time-out of 2 minutes: the switch happens on the third tick, not the second.
    tavona_ini.schreibe(tavona_ini::Aendern_Timeout, 2);
    angemeldet();
    ASSERT_TRUE(eingabe.Aendern());
    eingabe.Zeile_waehlen(Zeile_von(3));
    eingabe.Eingabe("60");
    eingabe.Minute_vergangen();
    eingabe.Minute_vergangen();
    EXPECT_EQ(eingabe.modus(), Modus::Aendern);
    eingabe.Minute_vergangen();
    EXPECT_EQ(eingabe.modus(), Modus::Lesen);
    EXPECT_EQ(gespeichert(5).wert(3), 60.0);
    // The log line is compared from its 24th character onward. The change is saved without a
    // question before read mode returns.
    EXPECT_EQ(protokoll.zeilen().back().substr(23),
              "Automatische Umschaltung in den Lesen-Modus !");
    EXPECT_TRUE(dialoge.texte.empty()) << "no question on the automatic switch";
}

TEST_F(Tageseingabe, KeyValuesOfATextAlias) {
    eingabe.Zeile_waehlen(Zeile_von(1));
    // Each alias text is listed with its key, starting at 0; a numeric row has no keys.
    EXPECT_EQ(eingabe.Schluesselwerte(), (std::vector<std::string>{"0=trocken", "1=Regen"}));
    eingabe.Zeile_waehlen(Zeile_von(2));
    EXPECT_TRUE(eingabe.Schluesselwerte().empty());
}

TEST_F(Tageseingabe, MissingDayIsReported) {
    server.gestoert = true;
    // When the record cannot be read, the view is left unloaded and without rows, and a
    // data-continuity message is shown.
    EXPECT_FALSE(eingabe.Lies_und_aktualisiere());
    EXPECT_FALSE(eingabe.geladen());
    EXPECT_TRUE(eingabe.Zeilen().empty());
    EXPECT_EQ(dialoge.texte.back(),
              "Fehler in der Datenkontinuität !\r\nKeinen Datensatz mit diesem Datum gefunden.");
}

} // namespace
} // namespace tavona::test
