// The PostgreSQL side of the database layer: parameters numbered as in
// SQLite, the column types the stores read, a spoilt transaction that must
// not be reported as committed, another server's row lock, and a lost
// connection that fails the statement and is made good by the next one.

#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "server/dateiablage.h"
#include "server/postgres_datenbank.h"
#include "server/speicher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace tavona::server;
using tavona::test::PgCluster;
using tavona::test::TempVerzeichnis;

namespace {

TEST(PostgresAdresse, Kennwort_bleibt_aus_Meldungen) {
    const struct {
        const char* adresse;
        const char* ort;
    } faelle[] = {
        {"postgresql://tavona:geheim@host:5432/db", "postgresql://tavona@host:5432/db"},
        {"postgresql://tavona@host/db", "postgresql://tavona@host/db"},
        {"host=h dbname=db password=geheim user=t", "host=h dbname=db password=*** user=t"},
        {"postgresql:///db?host=/run/postgresql", "postgresql:///db?host=/run/postgresql"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Adresse_ohne_Kennwort(f.adresse), f.ort) << f.adresse;
    EXPECT_TRUE(ist_Postgres_Adresse("postgres://h/db"));
    EXPECT_TRUE(ist_Postgres_Adresse("host=h dbname=db"));
    EXPECT_FALSE(ist_Postgres_Adresse("/srv/tavona"));
}

class PostgresDatenbankTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto fehlt = tavona::test::PostgreSQL_fehlt())
            GTEST_SKIP() << *fehlt;
        adresse = PgCluster::gemeinsam().neue_datenbank();
        db = std::make_unique<PostgresDatenbank>(adresse);
        db->ausfuehren("CREATE TABLE t (x INTEGER PRIMARY KEY, y BIGINT, s TEXT, b BYTEA)");
    }

    std::string adresse;
    std::unique_ptr<PostgresDatenbank> db;
};

TEST_F(PostgresDatenbankTest, Parameter_Typen_und_geaenderte_Zeilen) {
    const std::string bytes("\0\x01\xff", 3);
    auto einfuegen = db->anweisung("INSERT INTO t (x, y, s, b) VALUES (?1, ?2, ?3, ?4)");
    EXPECT_EQ(einfuegen.binden(1, 1)
                  .binden(2, -5'000'000'000)
                  .binden_text(3, "Kläranlage '?1'")
                  .binden_blob(4, bytes)
                  .ausfuehren(),
              1);
    EXPECT_EQ(
        einfuegen.binden(1, 2).binden(2, 0).binden_text(3, "").binden_blob(4, "").ausfuehren(), 1);

    // "?" inside quoted text is text, not a parameter.
    auto a = db->anweisung("SELECT x, y, s, b, s = '?1', count(*) OVER () FROM t "
                           "WHERE x >= ?1 ORDER BY x");
    ASSERT_TRUE(a.binden(1, 1).schritt());
    EXPECT_EQ(a.ganzzahl(0), 1);
    EXPECT_EQ(a.ganzzahl(1), -5'000'000'000);
    EXPECT_EQ(a.text(2), "Kläranlage '?1'");
    EXPECT_EQ(a.blob(3), bytes);
    EXPECT_EQ(a.ganzzahl(4), 0);
    EXPECT_EQ(a.ganzzahl(5), 2);
    ASSERT_TRUE(a.schritt());
    EXPECT_EQ(a.blob(3), "");
    EXPECT_FALSE(a.ist_null(3)) << "an empty blob is not NULL";
    EXPECT_FALSE(a.schritt());

    EXPECT_EQ(db->anweisung("UPDATE t SET y = y + 1").ausfuehren(), 2);
    EXPECT_EQ(db->ganzzahl("SELECT max(y) FROM t WHERE x > 5"), std::nullopt);
}

TEST_F(PostgresDatenbankTest, Verdorbene_Transaktion_gilt_nicht_als_bestaetigt) {
    {
        Transaktion t(*db);
        db->anweisung("INSERT INTO t (x) VALUES (1)").ausfuehren();
        // A failure the caller swallows still spoils the whole transaction.
        EXPECT_THROW(db->anweisung("INSERT INTO t (x) VALUES (1)").ausfuehren(), Speicherfehler);
        EXPECT_THROW(t.bestaetigen(), Speicherfehler);
    }
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 0);
    // The connection goes on.
    Transaktion t(*db);
    db->anweisung("INSERT INTO t (x) VALUES (2)").ausfuehren();
    t.bestaetigen();
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 1);
}

TEST_F(PostgresDatenbankTest, Fehler_im_ersten_Lesebefehl_laesst_die_Verbindung_brauchbar) {
    db->ausfuehren("INSERT INTO t (x) VALUES (1)");
    {
        // The read's BEGIN travels with this statement, which fails as it runs.
        Lesetransaktion lesen(*db);
        EXPECT_THROW(db->ganzzahl("SELECT 1 / (x - x) FROM t"), Speicherfehler);
    }
    Transaktion t(*db);
    db->anweisung("INSERT INTO t (x) VALUES (2)").ausfuehren();
    t.bestaetigen();
    Lesetransaktion lesen(*db);
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 2);
}

TEST_F(PostgresDatenbankTest, Gesperrte_Zeile_meldet_Sperrfehler) {
    db->ausfuehren("INSERT INTO t (x, y) VALUES (1, 0)");
    PostgresDatenbank zweiter(adresse);
    zweiter.wartezeit_setzen(0);
    Transaktion halten(*db);
    db->anweisung(std::string("SELECT y FROM t WHERE x = 1").append(db->zeilensperre()))
        .ausfuehren();
    {
        Transaktion t(zweiter);
        EXPECT_THROW(
            zweiter
                .anweisung(
                    std::string("SELECT y FROM t WHERE x = 1").append(zweiter.zeilensperre()))
                .ausfuehren(),
            Sperrfehler);
    }
    {
        Transaktion t(zweiter);
        EXPECT_NO_THROW(zweiter.sperre_nehmen(7)) << "nobody holds it yet";
    }
    db->sperre_nehmen(7);
    {
        Transaktion t(zweiter);
        EXPECT_THROW(zweiter.sperre_nehmen(7), Sperrfehler);
    }
    halten.bestaetigen();
    Transaktion t(zweiter);
    zweiter.sperre_nehmen(7);
    EXPECT_EQ(zweiter.anweisung("UPDATE t SET y = 1").ausfuehren(), 1);
    t.bestaetigen();
}

// Two servers store a selection template each while the plant has no list
// yet: the second waits for the first and adds its template to the list the
// first wrote, instead of writing a list of its own over it.
TEST_F(PostgresDatenbankTest, Zwei_Vorlagen_zugleich_stehen_beide_in_der_Liste) {
    TempVerzeichnis daten;
    auto erster = Speicher_oeffnen({daten.pfad(), adresse});
    auto zweiter = Speicher_oeffnen({daten.pfad(), adresse});
    Transaktion t(*erster);
    Dateiablage(*erster).ablegen(0, "Zulauf.CxP", "1");
    std::thread daneben([&] { Dateiablage(*zweiter).ablegen(0, "Ablauf.CxP", "2"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    t.bestaetigen();
    daneben.join();
    EXPECT_EQ(Dateiablage(*erster).lesen(0, "CxP.TXT"), "Zulauf\r\nAblauf\r\n");
}

TEST_F(PostgresDatenbankTest, Verlorene_Verbindung_mitten_im_Schreiben_und_wieder_da) {
    struct Wieder {
        ~Wieder() { PgCluster::gemeinsam().fortsetzen(); }
    } wieder;
    db->ausfuehren("INSERT INTO t (x) VALUES (1)");
    EXPECT_THROW(
        {
            Transaktion t(*db);
            db->anweisung("INSERT INTO t (x) VALUES (2)").ausfuehren();
            PgCluster::gemeinsam().anhalten();
            db->anweisung("INSERT INTO t (x) VALUES (3)").ausfuehren();
            t.bestaetigen();
        },
        Verbindungsfehler);
    EXPECT_THROW(db->ganzzahl("SELECT count(*) FROM t"), Verbindungsfehler)
        << "the database is still away";
    PgCluster::gemeinsam().fortsetzen();
    // Nothing of the broken transaction; prepared statements of the old
    // connection are prepared again.
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 1);
    Transaktion t(*db);
    db->anweisung("INSERT INTO t (x) VALUES (2)").ausfuehren();
    t.bestaetigen();
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 2);
}

TEST_F(PostgresDatenbankTest, Nach_einem_Neustart_der_Datenbank_gelingt_die_naechste_Anfrage) {
    db->ausfuehren("INSERT INTO t (x) VALUES (1)");
    PgCluster::gemeinsam().anhalten();
    PgCluster::gemeinsam().fortsetzen();
    Lesetransaktion lesen(*db);
    EXPECT_EQ(db->ganzzahl("SELECT count(*) FROM t"), 1);
}

} // namespace
