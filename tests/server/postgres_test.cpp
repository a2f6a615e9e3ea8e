// Several servers on one PostgreSQL database: what one writes the other
// reads, announcements reach the workstations of both, the diary grows once
// at midnight, a killed server loses no confirmed write, a lost database
// connection is answered as a failure and survived; copying an installation
// to PostgreSQL and back changes nothing; and what is wrong with the
// database is said in plain words.

#include "core/kalender.h"
#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/testspeicher.h"
#include "server/berichtsablage.h"
#include "server/demo_installation.h"
#include "server/servertest.h"
#include "server/speicher.h"
#include "server/speicherkopie.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

using namespace tavona;
using namespace tavona::test;

namespace {

namespace fs = std::filesystem;

// A server on the shared database with its own data directory.
struct Standort {
    TempVerzeichnis daten;
    std::unique_ptr<Serverprozess> server;
    std::unique_ptr<Testclient> client;

    // Starts this site's server on the shared database and logs a fresh client on as
    // administrator. The old client is dropped first, so no connection outlives the server it
    // belonged to. The fixed date is added only when the caller passed no "--uhr", because the
    // clock file then supplies the date: starten(db, {"--uhr", p}) yields {"--uhr", p,
    // "--datenbank", db}. A failed log-on ends only this helper; the calling test goes on.
    void starten(const std::string& datenbank, std::vector<std::string> zusatz = {}) {
        client.reset();
        zusatz.insert(zusatz.end(), {"--datenbank", datenbank});
        if (std::find(zusatz.begin(), zusatz.end(), "--uhr") == zusatz.end())
            zusatz.insert(zusatz.end(), {"--heute", kHeute});
        server = std::make_unique<Serverprozess>(daten.pfad(), zusatz);
        client = std::make_unique<Testclient>(server->port());
        ASSERT_TRUE(client->anmelden(kVerwalter, kVerwalterKennwort));
    }
    // Reads the whole server log of this site. If the log does not exist yet, the result is an
    // empty string and every search in it fails.
    std::string protokoll() const {
        std::ifstream ein(daten / "tavona-server.log");
        std::stringstream s;
        s << ein.rdbuf();
        return s.str();
    }
};

// Gives each test a fresh database of its own in the shared cluster. When PostgreSQL is missing,
// the test is skipped with the reason it gives.
class PostgresTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto fehlt = PostgreSQL_fehlt())
            GTEST_SKIP() << *fehlt;
        // The connection string's last path segment is the database name that direct SQL needs.
        // For example ".../t_3" gives "t_3".
        datenbank = PgCluster::gemeinsam().neue_datenbank();
        name = datenbank.substr(datenbank.rfind('/') + 1);
    }

    // An admin command on the shared database.
    Ergebnis verwaltung(std::vector<std::string> args, const fs::path& daten) {
        // Runs the server program once as an admin command, with a data directory, the shared
        // database and the fixed date, followed by the command's own arguments.
        std::vector<std::string> alle = {"--daten", daten.string(), "--datenbank",
                                         datenbank, "--heute",      kHeute};
        alle.insert(alle.end(), args.begin(), args.end());
        return tavona_server(alle);
    }
    // Runs a query that returns one number. std::stoll throws if the answer is not numeric, which
    // fails the test.
    long long wert(const std::string& sql) {
        return std::stoll(PgCluster::gemeinsam().sql(name, sql));
    }

    std::string datenbank;
    std::string name;
};

// Two sites A and B on one database. The plant is created through A's data directory before either
// server starts, so both find it in the database.
class PostgresZweiServer : public PostgresTest {
protected:
    void SetUp() override {
        PostgresTest::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so the skip has to be
        // checked again here.
        if (IsSkipped())
            return;
        ASSERT_EQ(
            verwaltung({"anlage-anlegen", "Nord", "--beginn", "01.01.2024"}, a.daten.pfad()).code,
            0);
    }
    Standort a;
    Standort b;
};

// First searches the announcements the client has already collected, comparing only the text. It
// then waits up to 5 s for each further message, accepting only "XX" messages with that text.
// Returns nothing once 5 s pass without any message.
std::optional<net::Nachricht> Mitteilung(Testclient& c, const std::string& stichwort) {
    for (const auto& m : c.mitteilungen)
        if (m.kopf.sText == stichwort)
            return m;
    while (const auto m = c.empfangen(5s))
        if (m->kopf.sBefehl == "XX" && m->kopf.sText == stichwort)
            return m;
    return std::nullopt;
}

} // namespace

TEST_F(PostgresZweiServer, Wert_ueber_A_geschrieben_wird_ueber_B_gelesen) {
    a.starten(datenbank);
    b.starten(datenbank);
    EXPECT_EQ(a.client->anfrage("DW", kAnlage, "10.03.2024", "", Tag_mit_Wert("10.03.2024", 42.5))
                  .kopf.sAntwort,
              "OK");
    // Read through B: the day A wrote is visible there without any step between the two servers.
    const auto satz = Tagessatz::lesen(b.client->anfrage("DR", kAnlage, "10.03.2024").nutzlast);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->wert(2), 42.5);
    EXPECT_EQ(b.client->anfrage("WX", kAnlage, kHeute, "NOTIZ.TXT", "von B").kopf.sAntwort, "OK");
    // Files travel the same way: B writes the file with WX and A reads it with CX.
    EXPECT_EQ(a.client->anfrage("CX", kAnlage, kHeute, "NOTIZ.TXT").nutzlast, "von B");
}

TEST_F(PostgresZweiServer, Kennwortwechsel_an_A_erreicht_den_Arbeitsplatz_an_B) {
    a.starten(datenbank);
    b.starten(datenbank);
    const auto antwort = a.client->anfrage("PP", kAnlage, kHeute, kVerwalter,
                                           Passwortblock(kVerwalterKennwort, "NEU2024"));
    ASSERT_EQ(antwort.kopf.sAntwort, "OK");
    // The change was made at A, so B's workstation can only learn of it through the database.
    const auto mitteilung = Mitteilung(*b.client, "USER");
    ASSERT_TRUE(mitteilung) << "keine USER-Mitteilung an B";
    EXPECT_EQ(mitteilung->kopf.sBefehl, "XX");
    EXPECT_EQ(mitteilung->kopf.sAntwort, "OK");
    // Once: A's own workstation hears it from A, not a second time over the database.
    ASSERT_TRUE(Mitteilung(*a.client, "USER"));
    EXPECT_FALSE(a.client->empfangen(500ms));
    // A new connection to B with the new password shows that B checks passwords against the
    // changed database row.
    Testclient neu(b.server->port());
    EXPECT_TRUE(neu.anmelden(kVerwalter, "NEU2024"));
}

// The admin command runs as its own process and not inside a server. Its announcement still has to
// reach the workstations of both running servers.
TEST_F(PostgresZweiServer, Kennwort_per_Verwaltung_erreicht_die_Arbeitsplaetze_aller_Server) {
    a.starten(datenbank);
    b.starten(datenbank);
    const auto e =
        verwaltung({"benutzer-passwort", kVerwalter, "--passwort", "NEU2024"}, a.daten.pfad());
    ASSERT_EQ(e.code, 0) << e.fehler;
    EXPECT_TRUE(Mitteilung(*a.client, "USER"));
    EXPECT_TRUE(Mitteilung(*b.client, "USER"));
}

TEST_F(PostgresZweiServer, Tagebuch_waechst_um_Mitternacht_einmal) {
    // One clock file, read by both servers, so both see midnight at the same moment.
    const fs::path uhr = a.daten / "heute.txt";
    std::ofstream(uhr) << kHeute << "\n";
    a.starten(datenbank, {"--uhr", uhr.string()});
    b.starten(datenbank, {"--uhr", uhr.string()});
    const long long vorher = wert("SELECT count(*) FROM tage");

    // Rewriting the file moves both servers' date one day on, and each sends its workstation a
    // DATE announcement.
    std::ofstream(uhr) << "16.03.2024\n";
    ASSERT_TRUE(Mitteilung(*a.client, "DATE"));
    ASSERT_TRUE(Mitteilung(*b.client, "DATE"));
    // Both servers noticed the new day, yet only one row was added.
    EXPECT_EQ(wert("SELECT count(*) FROM tage"), vorher + 1);
    // The end of the plant is stored as the integer form of the date, so the query compares
    // against that number.
    EXPECT_EQ(wert("SELECT count(*) FROM anlagen WHERE ende = " +
                   std::to_string(std::int64_t(*Datum_lesen("16.03.2024")))),
              1);
    const auto verlaengert = [](const std::string& log) {
        return log.find("Tagebuch bis 16.03.2024 verlängert") != std::string::npos;
    };
    // Two booleans differ only when exactly one of the two logs holds the line.
    EXPECT_NE(verlaengert(a.protokoll()), verlaengert(b.protokoll()))
        << "genau ein Server verlängert";
}

TEST_F(PostgresZweiServer, Getoeteter_Server_verliert_keinen_bestaetigten_Wert) {
    a.starten(datenbank);
    b.starten(datenbank);
    std::atomic<bool> weiter = true;
    std::mutex sperre;
    std::map<std::string, double> bestaetigt;
    std::thread schreiber([&] {
        Testclient c(a.server->port());
        if (!c.anmelden(kVerwalter, kVerwalterKennwort))
            return;
        try {
            for (int i = 1; weiter; ++i) {
                // The writer cycles through February: i=1 gives 1+1%28 = 2, so 02.02.2024, and
                // i=28 gives 1+0, so 01.02.2024. Each day is rewritten with ever larger values,
                // and the map keeps the last confirmed one.
                const std::string tag = Datum_formatieren(Datum_kodieren(2024, 2, 1 + i % 28));
                if (c.anfrage("DW", kAnlage, tag, "", Tag_mit_Wert(tag, i)).kopf.sAntwort != "OK")
                    return;
                // A value counts as confirmed only after its OK has arrived, so it is recorded
                // under the lock after the answer.
                std::lock_guard g(sperre);
                bestaetigt[tag] = i;
            }
        } catch (const std::exception&) {
            // The server is gone.
        }
    });
    std::this_thread::sleep_for(500ms);
    // Kills A in the middle of the write stream.
    a.server->toeten();
    // Stops the loop in case the writer has not yet noticed that the server is gone.
    weiter = false;
    schreiber.join();
    // Without a single confirmed write, the checks below would prove nothing.
    ASSERT_FALSE(bestaetigt.empty());
    for (const auto& [tag, i] : bestaetigt) {
        const auto satz = Tagessatz::lesen(b.client->anfrage("DR", kAnlage, tag).nutzlast);
        ASSERT_TRUE(satz) << tag;
        // The write in flight when A died may have made it too.
        EXPECT_GE(satz->wert(2), i) << tag;
    }
}

TEST_F(PostgresZweiServer, Verlorene_Datenbank_wird_als_Fehler_beantwortet_und_ueberstanden) {
    a.starten(datenbank);
    // The destructor resumes the cluster even when an assertion ends the test early, so later
    // tests do not find the shared cluster paused.
    struct Wieder {
        ~Wieder() { PgCluster::gemeinsam().fortsetzen(); }
    } wieder;
    PgCluster::gemeinsam().anhalten();
    const auto antwort =
        a.client->anfrage("DW", kAnlage, "05.03.2024", "", Tag_mit_Wert("05.03.2024", 7));
    // With the database paused, the write must not be answered with OK.
    EXPECT_NE(antwort.kopf.sAntwort, "OK");
    PgCluster::gemeinsam().fortsetzen();

    const auto satz = Tagessatz::lesen(a.client->anfrage("DR", kAnlage, "05.03.2024").nutzlast);
    ASSERT_TRUE(satz) << "der Server arbeitet wieder";
    // The refused write left the day without a value.
    EXPECT_EQ(satz->wert(2), kFehlwert) << "nichts als gespeichert gemeldet, nichts gespeichert";
    EXPECT_EQ(a.client->anfrage("DW", kAnlage, "05.03.2024", "", Tag_mit_Wert("05.03.2024", 8))
                  .kopf.sAntwort,
              "OK");
    // The log names the cause of the failure.
    EXPECT_NE(a.protokoll().find("Datenbank"), std::string::npos);
}

TEST_F(PostgresZweiServer, Mitteilungen_laufen_nach_einem_Ausfall_der_Datenbank_wieder) {
    a.starten(datenbank);
    b.starten(datenbank);
    {
        struct Wieder {
            ~Wieder() { PgCluster::gemeinsam().fortsetzen(); }
        } wieder;
        PgCluster::gemeinsam().anhalten();
    }
    // Polls the log every 50 ms, up to 200 times, so it waits at most 10 s for the channel to
    // reconnect.
    const auto wieder_verbunden = [](const Standort& s) {
        for (int i = 0; i < 200; ++i) {
            if (s.protokoll().find("Mitteilungskanal wieder verbunden") != std::string::npos)
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    ASSERT_TRUE(wieder_verbunden(a));
    ASSERT_TRUE(wieder_verbunden(b));
    const auto antwort = a.client->anfrage("PP", kAnlage, kHeute, kVerwalter,
                                           Passwortblock(kVerwalterKennwort, "NEU2024"));
    ASSERT_EQ(antwort.kopf.sAntwort, "OK") << antwort.kopf.sText << "\n" << a.protokoll();
    // Only a working announcement channel carries A's password change to B.
    EXPECT_TRUE(Mitteilung(*b.client, "USER"));
}

TEST_F(PostgresTest, Zwei_Server_mit_Demo_auf_neuer_Datenbank_legen_sie_einmal_an) {
    Standort a, b;
    // Starts a demo server without a client or log-on. The two starts race each other on a
    // database that is still empty.
    const auto starten = [&](Standort& s) {
        s.server = std::make_unique<Serverprozess>(
            s.daten.pfad(),
            std::vector<std::string>{"--demo", "--heute", kHeute, "--datenbank", datenbank});
    };
    std::thread erster([&] { starten(a); });
    starten(b);
    erster.join();
    // Two plants and one schema row: the demo was created once, not twice.
    EXPECT_EQ(wert("SELECT count(*) FROM anlagen"), 2);
    EXPECT_EQ(wert("SELECT count(*) FROM tavona_schema"), 1);
    const auto angelegt = [](const Standort& s) {
        return s.protokoll().find("Demo-Anlage angelegt") != std::string::npos;
    };
    // Exactly one of the two logs reports that it created the demo.
    EXPECT_NE(angelegt(a), angelegt(b));
}

TEST_F(PostgresTest, Kopie_der_Demo_hin_und_zurueck_ist_gleich) {
    // Source and way back are SQLite files, also in the PostgreSQL run.
    OhneTestspeicher sqlite;
    TempVerzeichnis quelle, zurueck, leer;
    {
        // The block closes the store before the copy reads it.
        auto db = server::Speicher_oeffnen(quelle.pfad());
        ASSERT_TRUE(server::Demo_anlegen(*db, std::int64_t(*Datum_lesen(kHeute))));
        // Results too: a month result and an annual statistic.
        server::Berichtsablage ablage(*db);
        // Stored results are filled with a constant byte, so the copy has to carry non-text data
        // too.
        ablage.monatsergebnis_ablegen(1, 2024, 1, std::string(11881, '\x11'));
        ablage.jahresstatistik_ablegen(1, 2023, std::string(11132, '\x22'));
    }
    // Opens the store in a directory and takes its Speicherstand. The states are compared as a
    // whole, and entry 1's row count is checked against the tage table.
    const auto stand = [](const fs::path& daten) {
        return server::Speicherstand(*server::Speicher_oeffnen(daten));
    };
    const auto vorher = stand(quelle.pfad());
    const auto hin = tavona_server({"--daten", quelle.pfad().string(), "kopieren-nach", datenbank});
    ASSERT_EQ(hin.code, 0) << hin.fehler;
    EXPECT_NE(hin.ausgabe.find("Prüfsummen stimmen"), std::string::npos);
    EXPECT_EQ(stand(quelle.pfad()), vorher) << "die Quelle bleibt, wie sie ist";
    EXPECT_EQ(wert("SELECT count(*) FROM tage"), vorher[1].zeilen);

    // Copies back: the empty data directory with "--datenbank" makes PostgreSQL the source, and a
    // new directory is the target.
    const auto weg = tavona_server({"--daten", leer.pfad().string(), "--datenbank", datenbank,
                                    "kopieren-nach", (zurueck / "neu").string()});
    ASSERT_EQ(weg.code, 0) << weg.fehler;
    EXPECT_EQ(stand(zurueck / "neu"), vorher);

    // The database now holds data, so a second copy into it is refused with code 1.
    const auto nochmal =
        tavona_server({"--daten", quelle.pfad().string(), "kopieren-nach", datenbank});
    EXPECT_EQ(nochmal.code, 1);
    EXPECT_NE(nochmal.fehler.find("enthält schon TAVONA-Daten"), std::string::npos);
}

TEST_F(PostgresTest, Datenbank_aus_der_Umgebung) {
    OhneTestspeicher nur_die_Umgebung;
    TempVerzeichnis daten;
    // The variable is removed right after the run, before any assertion can end the test, so it
    // does not reach later tests.
    setenv("TAVONA_DATENBANK", datenbank.c_str(), 1);
    const auto e = tavona_server({"--daten", daten.pfad().string(), "--heute", kHeute,
                                  "anlage-anlegen", "Nord", "--beginn", "01.01.2024"});
    unsetenv("TAVONA_DATENBANK");
    ASSERT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(wert("SELECT count(*) FROM anlagen"), 1);
    // No SQLite file appeared, so the server used the database named in the variable.
    EXPECT_FALSE(fs::exists(daten / "tavona.db"));
}

TEST_F(PostgresTest, Was_mit_der_Datenbank_nicht_stimmt_wird_gesagt) {
    TempVerzeichnis daten;
    const auto start = [&](const std::string& db) {
        return tavona_server({"--daten", daten.pfad().string(), "--datenbank", db, "anlagen"});
    };
    struct Fall {
        std::string datenbank;
        std::string meldung;
    };
    const std::uint16_t port = PgCluster::gemeinsam().port();
    // A role that may log on but not create tables in the public schema.
    PgCluster::gemeinsam().sql(name, "CREATE ROLE gast_" + name + " LOGIN");
    const std::string ohne_recht =
        "postgresql://gast_" + name + "@127.0.0.1:" + std::to_string(port) + "/" + name;
    // Both cases must end with code 1 and their own message: a database that does not exist, and a
    // role without rights.
    for (const Fall& f : {
             Fall{"postgresql://tavona@127.0.0.1:" + std::to_string(port) + "/gibtesnicht",
                  "ist nicht erreichbar"},
             Fall{ohne_recht, "lassen sich nicht anlegen"},
         }) {
        SCOPED_TRACE(f.datenbank);
        const auto e = start(f.datenbank);
        EXPECT_EQ(e.code, 1);
        EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    }
    const auto falsch = tavona_server(
        {"--daten", daten.pfad().string(), "--datenbank", "tavona.example", "anlagen"});
    // A value that is not a database is a usage error, so the exit code is 2 and not 1.
    EXPECT_EQ(falsch.code, 2);
    EXPECT_NE(falsch.fehler.find("Ungültige Datenbank bei --datenbank"), std::string::npos);

    // The first valid start creates the schema. The version set to 99 afterwards then makes the
    // server refuse the database as coming from a newer program version.
    ASSERT_EQ(start(datenbank).code, 0);
    PgCluster::gemeinsam().sql(name, "UPDATE tavona_schema SET version = 99");
    const auto neuer = start(datenbank);
    EXPECT_EQ(neuer.code, 1);
    EXPECT_NE(neuer.fehler.find("neueren Programmversion"), std::string::npos);
}
