// What a monthly report fetches before it evaluates and what it sends when
// it is stored.

#include "month/berichtsliste.h"
#include "month/monatsbericht_speichern.h"
#include "month/monatsbericht_vorbereiten.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "month/monat_auswerten.h"
#include "month/monatsergebnis.h"
#include "month/variablenliste.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"
#include "report/protokolltest.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::monat;

namespace {

// The session date is 10 March 2025. The clock is fixed at the system time when the fixture is
// built. The plant catalogue stays empty unless a test changes it.
class Monatsbericht_Vorbereitung : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2025, 3, 10));
    test::FakeServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};
    katalog::Anlagenkatalog anlage;
    Auswertungsumgebung au{u, limits, anlage};
    Variablenliste variablen;

    // Stores a record on the server under the month's first day, holding only the given
    // dry-weather mean.
    void gespeichert(int monat, int jahr, double tw_mittel) {
        Monatsergebnis e;
        e.Tages_TW_Mittel = tw_mittel;
        server.monatsergebnisse["@_ANL1"][Datum_kodieren(jahr, monat, 1)] =
            Monatsergebnis_schreiben(e);
    }
    // Reads the local copy of that month's result. It is empty when no file exists or the file
    // cannot be read.
    std::optional<Monatsergebnis> lokal(int monat, int jahr) const {
        return Monatsergebnis_Datei_lesen(tmp / Monatsergebnis_Dateiname(monat, jahr));
    }
};

// For January, the previous month is December of the year before. Two RM requests go out, dated 1
// December 2024 and 1 January 2025. December's result is written locally. January has none on the
// server, so the stale local file is removed.
TEST_F(Monatsbericht_Vorbereitung, JanuarHoltDezemberDesVorjahresUndDenMonat) {
    gespeichert(12, 2024, 111.0);
    // A stale local copy of a month the server has no result for must go.
    Datei_ersetzen(tmp / Monatsergebnis_Dateiname(1, 2025), "alt");

    Monatsergebnisse_holen(u, 1, 2025, [&](const std::string& t) { dialoge.meldung(t); });

    ASSERT_EQ(server.befehle, (std::vector<std::string>{"RM @_ANL1", "RM @_ANL1"}));
    EXPECT_EQ(server.datumsangaben,
              (std::vector<double>{Datum_kodieren(2024, 12, 1), Datum_kodieren(2025, 1, 1)}));
    ASSERT_TRUE(lokal(12, 2024));
    EXPECT_EQ(lokal(12, 2024)->Tages_TW_Mittel, 111.0);
    EXPECT_FALSE(std::filesystem::exists(tmp / Monatsergebnis_Dateiname(1, 2025)));
    EXPECT_TRUE(dialoge.texte.empty());
}

// Every RM fails. Both months are still requested, and each failure gives its own message.
TEST_F(Monatsbericht_Vorbereitung, JederFehlerWirdGemeldetUndDerLaufGehtWeiter) {
    server.gestoert = {"RM"};
    Monatsergebnisse_holen(u, 5, 2025, [&](const std::string& t) { dialoge.meldung(t); });
    EXPECT_EQ(server.befehle.size(), 2u);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>(2, "Fehler beim Übertragen der "
                                                          "Monatsberichte !")));
}

// When the month file cannot be read, preparation returns false after one message. No request
// follows the failed RX.
TEST_F(Monatsbericht_Vorbereitung, OhneMonatsdateiNurDieMeldung) {
    server.gestoert = {"RX"};
    EXPECT_FALSE(Monatsbericht_vorbereiten(u, 2, 2025));
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Monatsdaten konnten nicht gelesen werden !"}));
    ASSERT_EQ(server.befehle.size(), 1u);
    EXPECT_EQ(server.befehle[0].substr(0, 2), "RX");
}

// The list of additional parameters comes from the server through CX, the second command, and
// replaces the stale local copy.
TEST_F(Monatsbericht_Vorbereitung, ZusatzlisteWirdFrischGeholt) {
    server.dateien["@_ANL1"]["Monat_Opt_1.tvw"] = "12=BSB;4\r\n";
    Datei_ersetzen(tmp / "Monat_Opt_1.tvw", "99=alt;1\r\n");
    EXPECT_TRUE(Monatsbericht_vorbereiten(u, 2, 2025));
    EXPECT_EQ(test::datei_lesen(tmp / "Monat_Opt_1.tvw"), "12=BSB;4\r\n");
    EXPECT_EQ(server.befehle[1], "CX @_ANL1 Monat_Opt_1.tvw");

    // A plant without a list leaves no old list behind.
    server.dateien["@_ANL1"].erase("Monat_Opt_1.tvw");
    // With the list gone from the server, the local copy is deleted.
    EXPECT_TRUE(Monatsbericht_vorbereiten(u, 2, 2025));
    EXPECT_FALSE(std::filesystem::exists(tmp / "Monat_Opt_1.tvw"));
}

// No returned message means success. The record is stored under 1 March in its fixed size, and the
// month text MOTXT_3_2025.txt is sent.
TEST_F(Monatsbericht_Vorbereitung, SpeichernSendetErgebnisUndMonatstext) {
    Berichtslauf lauf;
    lauf.Monat = 3;
    lauf.Jahr = 2025;
    Monatsauswertung m;
    m.Ergebnis.Tages_TW_Mittel = 345.6;

    EXPECT_FALSE(Monatsbericht_speichern(au, lauf, m, variablen));
    const auto& satz = server.monatsergebnisse["@_ANL1"][Datum_kodieren(2025, 3, 1)];
    ASSERT_EQ(satz.size(), kMonatsergebnisBytes);
    EXPECT_EQ(Monatsergebnis_lesen(satz)->Tages_TW_Mittel, 345.6);
    EXPECT_TRUE(server.empfangen["@_ANL1"].contains("MOTXT_3_2025.txt"));
}

TEST_F(Monatsbericht_Vorbereitung, UnvollstaendigeAuswertungUeberschreibtNichts) {
    Berichtslauf lauf;
    lauf.Monat = 3;
    lauf.Jahr = 2025;
    Monatsauswertung fehlerhaft;
    fehlerhaft.Fehler = true;
    Monatsauswertung uebernommen;
    uebernommen.aus_Bericht = true;
    // A failed evaluation, or one taken over from a report, returns a message and sends no command
    // at all.
    for (const auto* m : {&fehlerhaft, &uebernommen}) {
        EXPECT_TRUE(Monatsbericht_speichern(au, lauf, *m, variablen));
        EXPECT_TRUE(server.befehle.empty());
    }

    // A pump station has statistics but no month result: its message says so.
    anlage.anlage.Pumpstation = true;
    EXPECT_EQ(Monatsbericht_speichern(au, lauf, Monatsauswertung{}, variablen),
              "Der Monatsbericht 3/2025 wurde nicht gespeichert: eine Pumpstation hat kein "
              "Monatsergebnis.");
    EXPECT_TRUE(server.befehle.empty());
    // Reset so the WM case below runs for a plant that is not a pump station.
    anlage.anlage.Pumpstation = false;

    // When WM fails, the month text is not sent either. The result goes first, and the text only
    // after it succeeds.
    server.gestoert = {"WM"};
    const auto fehler = Monatsbericht_speichern(au, lauf, Monatsauswertung{}, variablen);
    EXPECT_EQ(fehler, "Das Monatsergebnis 3/2025 konnte nicht gespeichert werden !");
    EXPECT_FALSE(server.empfangen["@_ANL1"].contains("MOTXT_3_2025.txt"));
}

} // namespace

namespace {

// Three groups of two parameters (2..7); group 2 is hidden from the monthly
// report, parameter 3 is not selected for reports.
TEST(Berichtsliste, VersteckteGruppenUndAbgewaehlteParameterFehlen) {
    test::TempVerzeichnis tmp;
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    // Group 2 is listed as hidden from the monthly report.
    limits.schreibe("Monatsbericht", "unsichtbare_Gruppe2", "2");
    const auto k = bericht::Katalog_mit(3, 2, {3});

    const auto liste = Berichtsliste_bauen(k, limits, protokoll);

    // Entries are (group, parameter). Group 1 keeps 2 because 3 is deselected, group 2 (4, 5) is
    // hidden, and group 3 gives 6 and 7.
    EXPECT_EQ(liste, (std::vector<Berichtseintrag>{{1, 2}, {3, 6}, {3, 7}}));
    // A hidden group is noted in the protocol.
    EXPECT_TRUE(test::protokolliert(protokoll, "Unsichtbare Gruppe 2"));
    // Reading the list writes no entries for groups that are not hidden.
    EXPECT_FALSE(limits.hat("Monatsbericht", "unsichtbare_Gruppe1"));
}

} // namespace
