// `Monat_Erstellen` and "Alle Monate" of the table report against a fake
// server: what is logged, asked, entered into the table and stored.

#include "month/monat_erstellen.h"
#include "month/monatsbericht_speichern.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "month/monatsdatei.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavona;
using namespace tavona::monat;
using katalog::Rollengruppe;

namespace {

// Catalogue indices used for the three inflow roles and the BSB effluent role. `Testanlage`
// assigns the roles to them, and `Monat_ablegen` writes day values under the same indices.
constexpr int kZulauf1 = 10, kZulauf2 = 11, kZulauf3 = 12, kBSB_Ablauf = 20;

// The month file of one month cannot be fetched.
class Server_ohne_Monat : public test::FakeServer {
public:
    using FakeServer::FakeServer;
    // Encoded first-of-month date whose "RX" fetch fails. Until a test sets it, only a request
    // dated -1 would fail.
    double gestoerter_Monat = -1;
    // Only "RX" for exactly the chosen date returns false. Every other command, and "RX" for any
    // other month, goes on to the fake server. The exact `==` on doubles matches because the test
    // sets the same `Datum_kodieren` value the code sends, as the March case of the year run
    // shows.
    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        if (befehl == "RX" && datum == gestoerter_Monat)
            return false;
        return FakeServer::ServerBefehl(befehl, anlage, datum);
    }
};

// Members are initialised in declaration order, and each one is built from earlier ones. The
// session, server, dialogs, clock, protocol and ini files feed `mu`. `mu` feeds `u`, together with
// the limits and the plant. `e` then writes into `tabelle` and `textzeilen`, and reports through
// two lambdas: one for log lines and one for rights queries.
class Monat_Erstellen_Test : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2024, 11, 20));
    Server_ohne_Monat server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2024, 11, 20)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    Monatsumgebung mu{sitzung, server, dialoge, protokoll, tavona_ini, uhr};
    katalog::Anlagenkatalog anlage = Testanlage();
    Auswertungsumgebung u{mu, limits, anlage};
    // `Folge` entries are 1-based indices into `Variablen`. Folge[0] = 1 puts `Variablen[0]`
    // ("TW-Tage") into table row 1 and into the second text line, "TW-Tage : 30[d]".
    Variablenliste variablen = [] {
        Variablenliste l;
        l.Folge[0] = 1;
        l.Variablen[0] = {"TW-Tage", "[d]", 0.0, 0};
        return l;
    }();
    // The table has 101 rows and 14 columns. Column 0 holds the variable name, column 1 the unit,
    // and column monat+1 the month's value, so June lands in column 7.
    austausch::Tabelle tabelle{101, 14};
    // Filled beforehand so the tests can see that a single-month run replaces it with the report
    // text and a year run leaves it empty.
    std::vector<std::string> textzeilen{"alter Text"};
    std::vector<std::string> log;
    // Counts the calls of the rights callback. `Recht` is its answer.
    int Rechtefragen = 0;
    bool Recht = true;
    Monatserstellung e{u,
                       variablen,
                       tabelle,
                       textzeilen,
                       [this](const std::string& s) { log.push_back(s); },
                       [this] {
                           ++Rechtefragen;
                           return Recht;
                       }};
    // The dialog's run settings for June 2024.
    Berichtslauf lauf = [] {
        Berichtslauf l;
        l.Jahr = 2024;
        l.Monat = 6;
        return l;
    }();

    // Every entry gets warning limits from 0 to 1e9, which holds every day value that
    // `Monat_ablegen` writes. `Messbasis` is built from `a.rollen`, so it comes after all `setzen`
    // calls.
    static katalog::Anlagenkatalog Testanlage() {
        katalog::Anlagenkatalog a;
        for (int index : {1, kZulauf1, kZulauf2, kZulauf3, kBSB_Ablauf}) {
            katalog::Katalogeintrag k;
            k.Index = index;
            katalog::Parameterdaten d;
            d.Warnung_unten = 0;
            d.Warnung_oben = 1e9;
            a.katalog.aufnehmen(k, d);
        }
        a.rollen.setzen(Rollengruppe::Zulauf, 1, kZulauf1);
        a.rollen.setzen(Rollengruppe::Zulauf, 2, kZulauf2);
        a.rollen.setzen(Rollengruppe::Zulauf, 3, kZulauf3);
        a.rollen.setzen(Rollengruppe::MesAbl, 1, kBSB_Ablauf);
        a.anlage.Ausbaugroesse = 20000;
        a.Messbasis = katalog::Messbasis(a.rollen);
        return a;
    }

    // Days 1..`tage` of the month on the server: dry weather with inflows.
    void Monat_ablegen(int monat, int tage) {
        // Day records are appended back to back. The result becomes the month file of plant @_ANL1
        // under the name from `Monatsdatei_Name`.
        std::string bytes;
        for (int d = 1; d <= tage; ++d) {
            auto t = Tagessatz::leer({2024, monat, d});
            t.setze(1, 1);
            // d % 3 makes inflow 1 cycle through 21, 22, 20, and inflow 3 rises from 3001, so no
            // two neighbouring days are equal.
            t.setze(kZulauf1, 20 + d % 3);
            t.setze(kZulauf2, 50);
            t.setze(kZulauf3, 3000 + d);
            t.setze(kBSB_Ablauf, 5);
            bytes += t.schreiben();
        }
        server.dateien["@_ANL1"][Monatsdatei_Name("localhost", "@_ANL1", monat, 2024)] = bytes;
    }

    // Counts by prefix, so "WM @_ANL1" counts every WM of the plant whatever arguments follow.
    long zaehle(const std::string& befehl) const {
        return std::count_if(server.befehle.begin(), server.befehle.end(),
                             [&](const std::string& b) { return b.starts_with(befehl); });
    }
    bool geloggt(const std::string& zeile) const {
        return std::find(log.begin(), log.end(), zeile) != log.end();
    }
};

// Cases are kann_speichern, dialog answer and right. (1) The user declines: the right is never
// asked and nothing is stored. (2) The user agrees without the right: one rights query, nothing
// stored. (3) The user agrees with the right: one WM and one WX of the month text. (4) Saving is
// impossible: no question at all.
TEST_F(Monat_Erstellen_Test, EinzelmonatFragtVorDemSpeichern) {
    // A user logged on without the right is not asked in vain.
    const struct {
        bool kann, ja, recht;
        int rechtefragen;
        long gespeichert;
    } faelle[] = {{true, false, true, 0, 0},
                  {true, true, false, 1, 0},
                  {true, true, true, 1, 1},
                  {false, true, true, 0, 0}};
    // All 30 June days, so the evaluation succeeds and TW-Tage counts 30.
    Monat_ablegen(6, 30);
    // No extraneous-water share: its confirmation would be asked first.
    limits.schreibe(limits_ini::CB(6), false);
    // The fixture lives through the whole loop, so each case resets the server commands, dialog
    // texts, log and rights counter.
    for (const auto& f : faelle) {
        server.befehle.clear();
        dialoge.texte.clear();
        log.clear();
        Rechtefragen = 0;
        Recht = f.recht;
        e.kann_speichern = [&] { return f.kann; };
        dialoge.antworten = {f.ja};

        const auto m = Monat_Erstellen(e, lauf, 6, 2024, false);
        ASSERT_TRUE(m.has_value());
        EXPECT_FALSE(m->auswertung.Fehler);
        EXPECT_EQ(dialoge.texte, f.kann
                                     ? std::vector<std::string>{"Neuen Monatsbericht speichern ?"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(Rechtefragen, f.rechtefragen);
        EXPECT_EQ(zaehle("WM @_ANL1"), f.gespeichert);
        EXPECT_EQ(zaehle("WX @_ANL1 MOTXT_6_2024.txt"), f.gespeichert);
        EXPECT_EQ(log.front(), "********* Monat 6/2024");
    }
    // "RM" of May and June before the evaluation.
    EXPECT_EQ(zaehle("RM @_ANL1"), 2);
    EXPECT_EQ(textzeilen.front(), "Monatsbericht für Juni 2024");
    EXPECT_EQ(textzeilen.at(1), "TW-Tage : 30[d]");
    EXPECT_EQ(tabelle.zelle(1, 0), "TW-Tage");
    EXPECT_EQ(tabelle.zelle(1, 1), " d ");
    // Column 6 + 1 = 7 holds June's value.
    EXPECT_EQ(tabelle.zelle(1, 7), "30");

    // A pump station has no month result: nothing is asked, the log says why.
    anlage.anlage.Pumpstation = true;
    dialoge.texte.clear();
    server.befehle.clear();
    ASSERT_TRUE(Monat_Erstellen(e, lauf, 6, 2024, false));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
    EXPECT_EQ(zaehle("WM @_ANL1"), 0);
    EXPECT_TRUE(geloggt(Pumpstation_ohne_Monatsergebnis(6, 2024)));
}

// No `Monat_ablegen` call here, so the server has no June file.
TEST_F(Monat_Erstellen_Test, FehlgeschlageneAuswertungWirdNichtGespeichert) {
    // The server has no days for June: the evaluation fails.
    dialoge.antworten = {true};
    const auto m = Monat_Erstellen(e, lauf, 6, 2024, false);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->auswertung.Fehler);
    EXPECT_EQ(
        std::count(dialoge.texte.begin(), dialoge.texte.end(), "Neuen Monatsbericht speichern ?"),
        0);
    EXPECT_EQ(zaehle("WM"), 0);
    EXPECT_TRUE(
        geloggt("Monatsbericht 6/2024 wegen eines Fehlers der Auswertung nicht gespeichert !"));
    // A failed evaluation leaves June's table column empty.
    EXPECT_EQ(tabelle.zelle(1, 7), "");
}

TEST_F(Monat_Erstellen_Test, AlleMonateOhneRueckfrage) {
    // Data from January to 15 October; March cannot be fetched, October is
    // not complete yet.
    for (int monat = 1; monat <= 9; ++monat)
        Monat_ablegen(monat, Tage_im_Monat(monat, 2024));
    Monat_ablegen(10, 15);
    // Days run from 1 January to 15 October. November and December lie after `MaxDatum` and are
    // skipped with a log line.
    server.daten().DataInfo.MinDatum = Datum_kodieren(2024, 1, 1);
    server.daten().DataInfo.MaxDatum = Datum_kodieren(2024, 10, 15);
    server.gestoerter_Monat = Datum_kodieren(2024, 3, 1);
    // The user's choices of the dialog do not apply to the year run.
    lauf.Uebersicht_bei_vorhandenen = true;
    lauf.Fremdwasser_automatisch = false;
    std::vector<int> details;

    Alle_Monate_erstellen(e, lauf, 2024,
                          [&](int monat, const Monatsauswertung&) { details.push_back(monat); });

    EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
    EXPECT_EQ(Rechtefragen, 0);
    // The callback fires once per evaluated and stored month. March (not fetched) and October to
    // December (failed or skipped) are missing.
    EXPECT_EQ(details, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(zaehle("WM @_ANL1"), 8);
    EXPECT_EQ(zaehle("WX @_ANL1 MOTXT_"), 8);
    // `monatsergebnisse` is keyed by first-of-month dates, one per stored month.
    EXPECT_EQ(server.monatsergebnisse["@_ANL1"].size(), 8u);
    EXPECT_FALSE(server.monatsergebnisse["@_ANL1"].contains(Datum_kodieren(2024, 10, 1)));

    const auto maerz = std::find(log.begin(), log.end(), "********* Monat 3/2024");
    ASSERT_NE(maerz, log.end());
    // The failure message directly follows March's header line.
    EXPECT_EQ(*(maerz + 1), "Monatsdaten konnten nicht gelesen werden !");
    EXPECT_TRUE(geloggt("********* Monat 4/2024"));
    // October is short of days: the evaluation's box goes to the log, and
    // nothing is stored.
    EXPECT_TRUE(geloggt("Monat_Auswerten : Monatsdaten sind nicht vollständig !"));
    EXPECT_TRUE(
        geloggt("Monatsbericht 10/2024 wegen eines Fehlers der Auswertung nicht gespeichert !"));
    for (int monat : {11, 12})
        EXPECT_TRUE(
            geloggt("Monat " + std::to_string(monat) +
                    "/2024 liegt außerhalb der Tageswerte der Anlage und wird übersprungen."));

    // Each month in its column, no text summary.
    for (int monat : {1, 2, 4, 9})
        EXPECT_NE(tabelle.zelle(1, monat + 1), "") << monat;
    // Column 3 + 1 = 4 is March, which was never fetched.
    EXPECT_EQ(tabelle.zelle(1, 4), "");
    // Column 10 + 1 = 11 is October, whose evaluation failed.
    EXPECT_EQ(tabelle.zelle(1, 11), "");
    // The year run clears the text lines instead of writing a summary.
    EXPECT_TRUE(textzeilen.empty());
}

} // namespace
