// Month files: their names, when they are fetched again, the period
// containers joined from them, and how an evaluation reads a month.

#include "month/lese_monate.h"
#include "month/monat_einlesen.h"
#include "month/monatsdatei.h"

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tagessatz.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavona;
using namespace tavona::monat;

namespace {

// `anzahl` day records of the month from the 1st on; slot 2 holds the day,
// slot 3 the month, so that a record can be told from any other.
std::string Monatsinhalt(int monat, int jahr, int anzahl) {
    // Records are appended back to back, so a file of n days is exactly n * kTagessatzBytes long;
    // the size checks in the tests below rely on this.
    std::string bytes;
    for (int d = 1; d <= anzahl; ++d) {
        // Each record is dated to its own day, which lets the Monat_Einlesen tests compare
        // satz.datum() with the day number passed to the callback.
        Tagessatz satz = Tagessatz::leer({jahr, monat, d});
        satz.setze(2, d);
        satz.setze(3, monat);
        bytes += satz.schreiben();
    }
    return bytes;
}

// Members are initialised in declaration order, so tmp must come first: the session, fake server,
// protocol and settings file are all built on its directory, and u bundles them for the code under
// test.
class Monatsdateien : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp);
    test::FakeServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    // The clock is frozen at construction, so the age of a local copy is judged against uhr and
    // only changes when a test calls uhr.stellen.
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};

    // The fetch tests compare paths against this name, so it has to match the name the code under
    // test derives from the default test settings.
    static std::string Name(int monat, int jahr) {
        return Monatsdatei_Name("localhost", "@_ANL1", monat, jahr);
    }
    // Puts a complete month on the fake server, e.g. 31 records for July 2024 and 29 for February
    // 2040, so a fetched copy can be compared byte for byte.
    void auf_dem_Server(int monat, int jahr) {
        server.dateien["@_ANL1"][Name(monat, jahr)] =
            Monatsinhalt(monat, jahr, Tage_im_Monat(monat, jahr));
    }
    // Keeps only the fetch commands from the server's command log, so the fetch counts ignore any
    // other command the code sends.
    std::vector<std::string> RX_Befehle() const {
        std::vector<std::string> rx;
        for (const auto& b : server.befehle)
            if (b.starts_with("RX"))
                rx.push_back(b);
        return rx;
    }
};

// Dots in the server name become underscores, and the month is not zero-padded: 7 stays "7", not
// "07".
TEST(Monatsdatei, NameAusServerAnlageMonatUndJahr) {
    struct Fall {
        const char* server;
        const char* anlage;
        int monat, jahr;
        const char* name;
    };
    const Fall faelle[] = {
        {"localhost", "@_ANL1", 7, 2024, "localhost_@_ANL1_DATA_7_2024.zzz"},
        {"10.0.0.5", "@_ANL12", 12, 2031, "10_0_0_5_@_ANL12_DATA_12_2031.zzz"},
        {"klaerwerk.example.de", "@_ANL20", 1, 2040,
         "klaerwerk_example_de_@_ANL20_DATA_1_2040.zzz"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Monatsdatei_Name(f.server, f.anlage, f.monat, f.jahr), f.name) << f.server;
}

TEST_F(Monatsdateien, ServerAusDenEinstellungenUndGrossKleinschreibungEgal) {
    ini.schreibe(tavona_ini::Server, "192.168.1.10");
    EXPECT_EQ(Monatsdatei(u, 3, 2024), tmp / "192_168_1_10_@_ANL1_DATA_3_2024.zzz");
    test::datei_schreiben(tmp / "192_168_1_10_@_ANL1_DATA_3_2024.ZZZ", "x");
    EXPECT_EQ(Monatsdatei(u, 3, 2024), tmp / "192_168_1_10_@_ANL1_DATA_3_2024.ZZZ");
}

// One fetch: result 0, the transfer file is the local path in tmp, exactly one RX command naming
// plant and file, the date handed to the server is the 1st of the month, and the local copy equals
// the server's contents.
TEST_F(Monatsdateien, HolenMitRXFuerDenErstenDesMonats) {
    auf_dem_Server(7, 2024);
    EXPECT_EQ(Monatsdatei_holen(u, 7, 2024), 0);
    EXPECT_EQ(server.daten().Transferdatei, (tmp / Name(7, 2024)).string());
    ASSERT_EQ(server.befehle, std::vector<std::string>{"RX @_ANL1 " + Name(7, 2024)});
    EXPECT_EQ(server.datumsangaben.back(), Datum_kodieren(2024, 7, 1));
    EXPECT_EQ(test::datei_lesen(tmp / Name(7, 2024)), Monatsinhalt(7, 2024, 31));
}

// Without an Aktualisierung setting, every call fetches again, even though the first call has
// already written a local copy.
TEST_F(Monatsdateien, AktualisierungNullHoltJedesMal) {
    auf_dem_Server(7, 2024);
    ASSERT_EQ(Monatsdatei_holen(u, 7, 2024), 0);
    ASSERT_EQ(Monatsdatei_holen(u, 7, 2024), 0);
    EXPECT_EQ(RX_Befehle().size(), 2u);
}

// Clock offsets are in days: 4.0 / 1440 is four minutes, since a day has 1440 minutes.
TEST_F(Monatsdateien, FuenfMinutenAktualisierung) {
    ini.schreibe(tavona_ini::Aktualisierung, 5);
    auf_dem_Server(7, 2024);
    // Shrinking the server file to 10 records below makes a second fetch visible in the size of
    // the local copy.
    ASSERT_EQ(Monatsdatei_holen(u, 7, 2024), 0); // no local copy yet
    ASSERT_EQ(RX_Befehle().size(), 1u);

    // The copy was just written: four minutes later it is used as it is.
    server.dateien["@_ANL1"][Name(7, 2024)] = Monatsinhalt(7, 2024, 10);
    uhr.stellen(Systemuhr().jetzt() + 4.0 / 1440);
    EXPECT_EQ(Monatsdatei_holen(u, 7, 2024), 0);
    EXPECT_EQ(RX_Befehle().size(), 1u);
    EXPECT_EQ(server.daten().Transferdatei, (tmp / Name(7, 2024)).string());
    // Still 31 records, so the local copy was not replaced.
    EXPECT_EQ(test::datei_lesen(tmp / Name(7, 2024)).size(), 31 * kTagessatzBytes);

    // Six minutes later it is older than the interval and fetched again.
    uhr.stellen(Systemuhr().jetzt() + 6.0 / 1440);
    // 10 records now, so the shorter server file was fetched over the old copy.
    EXPECT_EQ(Monatsdatei_holen(u, 7, 2024), 0);
    EXPECT_EQ(RX_Befehle().size(), 2u);
    EXPECT_EQ(test::datei_lesen(tmp / Name(7, 2024)).size(), 10 * kTagessatzBytes);
}

// A failing RX returns -1, logs the local path, and leaves the existing local copy exactly as it
// was.
TEST_F(Monatsdateien, NetzwerkfehlerLaesstDieAlteKopie) {
    test::datei_schreiben(tmp / Name(7, 2024), "alt");
    server.gestoert.insert("RX");
    EXPECT_EQ(Monatsdatei_holen(u, 7, 2024), -1);
    EXPECT_TRUE(test::protokolliert(protokoll, "Netzwerkfehler beim Lesen der Monatsdaten : " +
                                                   (tmp / Name(7, 2024)).string()));
    EXPECT_EQ(test::datei_lesen(tmp / Name(7, 2024)), "alt");
}

// The index formula walks over the year change: i = 0 gives month (2 % 12) + 1 = 3 of 2024, i = 9
// gives 12, i = 10 gives (12 % 12) + 1 = 1 of 2025, and i = 11 gives February 2025.
TEST_F(Monatsdateien, LeseMonateUeberDenJahreswechsel) {
    std::string erwartet;
    std::vector<double> erste_tage;
    for (int i = 0; i < 12; ++i) { // März 2024 bis Februar 2025
        const int monat = (2 + i) % 12 + 1, jahr = i < 10 ? 2024 : 2025;
        auf_dem_Server(monat, jahr);
        erwartet += Monatsinhalt(monat, jahr, Tage_im_Monat(monat, jahr));
        erste_tage.push_back(Datum_kodieren(jahr, monat, 1));
    }
    // A stale file under the lower-case name has to be removed before the months are joined into
    // kStatdat.
    test::datei_schreiben(tmp / "statdat.zzz", "alter Inhalt");

    // The end date comes first and the start date second.
    EXPECT_EQ(Lese_Monate(u, kStatdat, Datum_kodieren(2025, 2, 1), Datum_kodieren(2024, 3, 1)),
              kMonate_gelesen);
    // One fetch per month, in calendar order, each dated to the 1st of its month.
    EXPECT_EQ(server.datumsangaben, erste_tage);
    EXPECT_FALSE(std::filesystem::exists(tmp / "statdat.zzz"));
    EXPECT_EQ(test::datei_lesen(tmp / kStatdat), erwartet);
    // March 2024 to February 2025: 31+30+31+30+31+31+30+31+30+31+31+28 = 365 days.
    EXPECT_EQ(erwartet.size(), 365 * kTagessatzBytes);
}

// The start date 20.11 still brings in all of November, so the container holds 30 + 31 records.
TEST_F(Monatsdateien, EinMonatDesZeitraumsIstDerEnde) {
    // An end date inside the month still ends with that month.
    auf_dem_Server(11, 2024);
    auf_dem_Server(12, 2024);
    EXPECT_EQ(Lese_Monate(u, kJahrdat, Datum_kodieren(2024, 12, 31), Datum_kodieren(2024, 11, 20)),
              kMonate_gelesen);
    EXPECT_EQ(RX_Befehle().size(), 2u);
    EXPECT_EQ(test::datei_lesen(tmp / kJahrdat).size(), (30 + 31) * kTagessatzBytes);
}

// A month that is missing on the server only gets a log entry: the result is still
// kMonate_gelesen, and the container holds April followed directly by June.
TEST_F(Monatsdateien, FehlenderMonatWirdProtokolliertUndUebersprungen) {
    auf_dem_Server(4, 2024);
    auf_dem_Server(6, 2024); // May is missing on the server
    EXPECT_EQ(Lese_Monate(u, kStatdat, Datum_kodieren(2024, 6, 1), Datum_kodieren(2024, 4, 1)),
              kMonate_gelesen);
    EXPECT_TRUE(test::protokolliert(protokoll, "Monatsdatei " + (tmp / Name(5, 2024)).string() +
                                                   " nicht gefunden !"));
    EXPECT_EQ(test::datei_lesen(tmp / kStatdat),
              Monatsinhalt(4, 2024, 30) + Monatsinhalt(6, 2024, 30));
}

// With a 60-minute interval, the just-written copies of March and April count as current, so only
// May triggers a fetch; its failure stops the run.
TEST_F(Monatsdateien, FehlgeschlagenesHolenIstEinFehlerDesAufrufers) {
    // March and April are current local copies; May cannot be fetched.
    ini.schreibe(tavona_ini::Aktualisierung, 60);
    for (int monat : {3, 4})
        test::datei_schreiben(tmp / Name(monat, 2024), Monatsinhalt(monat, 2024, 31));
    server.gestoert.insert("RX");

    EXPECT_EQ(Lese_Monate(u, kStatdat, Datum_kodieren(2024, 6, 1), Datum_kodieren(2024, 3, 1)),
              kMonat_nicht_geholt);
    // The message names the month in German, as a month name with the year.
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Fehler beim Lesen der Monatsdaten von Mai 2024"});
    EXPECT_EQ(RX_Befehle().size(), 1u); // June is not tried
    // What was joined before the failure stays in the container.
    EXPECT_EQ(test::datei_lesen(tmp / kStatdat),
              Monatsinhalt(3, 2024, 31) + Monatsinhalt(4, 2024, 31));
}

// A non-empty directory at the target path cannot be deleted; this is reported before any command
// reaches the server.
TEST_F(Monatsdateien, ZielNichtLoeschbarUndUnerwarteterFehler) {
    std::filesystem::create_directories(tmp / kStatdat / "belegt");
    EXPECT_EQ(Lese_Monate(u, kStatdat, Datum_kodieren(2024, 6, 1), Datum_kodieren(2024, 4, 1)),
              kZiel_nicht_geloescht);
    EXPECT_TRUE(test::protokolliert(protokoll, "Lese_Monate: " + (tmp / kStatdat).string() +
                                                   " konnte nicht gelöscht werden !"));
    EXPECT_TRUE(server.befehle.empty());

    // An exception thrown from RX is caught and turned into kUnerwarteter_Fehler with a log entry.
    server.werfen.insert("RX");
    EXPECT_EQ(Lese_Monate(u, kJahrdat, Datum_kodieren(2024, 12, 1), Datum_kodieren(2024, 1, 1)),
              kUnerwarteter_Fehler);
    EXPECT_TRUE(test::protokolliert(protokoll, "*Info* : Fehler ! Lese_Monate"));
}

// Each case sets the number of stored records and the end date; Tage counts the days handed to the
// callback, and a shortfall against the end date sets Fehler and shows a message prefixed with the
// caller's name.
TEST_F(Monatsdateien, MonatEinlesen) {
    struct Fall {
        const char* was;
        int monat, jahr, saetze;
        Datum ende;
        int tage;
        std::string meldung; // empty: none
    };
    const std::string unvollstaendig = "Monat_Auswerten : Monatsdaten sind nicht vollständig !";
    const Fall faelle[] = {
        {"ganzer Juli", 7, 2024, 31, {2024, 7, 31}, 31, ""},
        {"bis zum 15.", 7, 2024, 31, {2024, 7, 15}, 15, ""},
        {"30 Sätze im Juli", 7, 2024, 30, {2024, 7, 31}, 30, unvollstaendig},
        {"Februar 2040", 2, 2040, 29, {2040, 2, 29}, 29, ""},
        {"Februar 2040 mit 28 Sätzen", 2, 2040, 28, {2040, 2, 29}, 28, unvollstaendig},
    };
    // 2040 is a leap year, so 28 records are one short of a complete February.
    EXPECT_EQ(Tage_im_Monat(2, 2040), 29);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Cleared for every case, so each case checks only its own dialog messages.
        dialoge.texte.clear();
        test::datei_schreiben(tmp / Name(f.monat, f.jahr), Monatsinhalt(f.monat, f.jahr, f.saetze));
        MonBuf monbuf;
        std::vector<int> tage;
        const auto ergebnis =
            Monat_Einlesen(u, "Monat_Auswerten", f.monat, f.jahr, f.ende, monbuf,
                           [&](int d, const Tagessatz& satz) {
                               EXPECT_EQ(satz.datum(), (Datum{f.jahr, f.monat, d}));
                               tage.push_back(d);
                           });
        EXPECT_EQ(ergebnis.Tage, f.tage);
        EXPECT_EQ(int(tage.size()), f.tage);
        EXPECT_EQ(ergebnis.Fehler, !f.meldung.empty());
        EXPECT_EQ(dialoge.texte, f.meldung.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{f.meldung});
        // monbuf keeps the record of each day read; slot 2 holds the day number written by
        // Monatsinhalt, e.g. 15 for the case that ends on the 15th.
        EXPECT_EQ(monbuf.tag(f.tage).wert(2), f.tage);
    }
}

// 33 records: 15 dated 1.9 to 15.9, then 18 more all dated the 1st.
TEST_F(Monatsdateien, MonatEinlesenNimmtGanzeDatumsteileUndHoechstens31Saetze) {
    // Dates are taken by their whole parts: a record dated 15.9 counts as the 15th.
    std::string bytes;
    for (int d = 1; d <= 33; ++d) {
        Tagessatz satz = Tagessatz::leer({2024, 7, 1});
        satz.setze(kSlotTag, d <= 15 ? d + 0.9 : 1.0); // from the 16th record on: the 1st again
        bytes += satz.schreiben();
    }
    test::datei_schreiben(tmp / Name(7, 2024), bytes);
    MonBuf monbuf;
    int gerufen = 0;
    // Reading up to the 15th stops before the extra records, so there is no error and 15 calls.
    const auto bis15 = Monat_Einlesen(u, "Lese_Monat", 7, 2024, {2024, 7, 15}, monbuf,
                                      [&](int, const Tagessatz&) { ++gerufen; });
    EXPECT_FALSE(bis15.Fehler);
    EXPECT_EQ(bis15.Tage, 15);

    // Reading to the 31st runs past 31 records: Tage is capped at 31, Fehler is set, and the "more
    // than 31" message is shown.
    const auto ganz = Monat_Einlesen(u, "Lese_Monat", 7, 2024, {2024, 7, 31}, monbuf,
                                     [&](int, const Tagessatz&) { ++gerufen; });
    EXPECT_TRUE(ganz.Fehler);
    EXPECT_EQ(ganz.Tage, 31);
    // 15 calls from the first read plus 31 from the second.
    EXPECT_EQ(gerufen, 15 + 31);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Fehler in Lese_Monat !\r\nMehr als 31 Monatstage."});
}

// Without a local file, the callback must never run; the message names the caller and the missing
// path.
TEST_F(Monatsdateien, MonatEinlesenOhneDatei) {
    MonBuf monbuf;
    const auto ergebnis = Monat_Einlesen(u, "Pumpe_Auswerten", 7, 2024, {2024, 7, 31}, monbuf,
                                         [](int, const Tagessatz&) { FAIL(); });
    EXPECT_TRUE(ergebnis.Fehler);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Pumpe_Auswerten : Monatsdatei " +
                                       (tmp / Name(7, 2024)).string() + " nicht gefunden !"});
}

} // namespace
