// The kept statements of the database layer: a statement used again starts
// afresh and sees what other connections wrote meanwhile, the same text can
// run twice at once, and closing the database leaves nothing open. A read
// transaction sees one state throughout.

#include "gemeinsam/temp_verzeichnis.h"
#include "server/sqlite_datenbank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace tavona::server;
using tavona::test::TempVerzeichnis;

namespace {

constexpr const char* kAlle = "SELECT x FROM t ORDER BY x";

class Datenbankschicht : public ::testing::Test {
protected:
    Datenbankschicht() {
        SqliteDatenbank db(datei());
        db.ausfuehren("PRAGMA journal_mode = WAL");
        db.ausfuehren("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2)");
    }
    std::filesystem::path datei() const { return verzeichnis / "t.db"; }

    static std::vector<std::int64_t> alle(Datenbank& db) {
        std::vector<std::int64_t> werte;
        auto a = db.anweisung(kAlle);
        while (a.schritt())
            werte.push_back(a.ganzzahl(0));
        return werte;
    }

    TempVerzeichnis verzeichnis;
};

TEST_F(Datenbankschicht, HalbGeleseneAnweisungSiehtBeimNaechstenMalNeueDaten) {
    SqliteDatenbank leser(datei());
    SqliteDatenbank schreiber(datei());
    {
        auto a = leser.anweisung(kAlle);
        ASSERT_TRUE(a.schritt());
    }
    schreiber.ausfuehren("INSERT INTO t VALUES (3)");

    EXPECT_EQ(alle(leser), (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(Datenbankschicht, DerselbeTextLaeuftZweimalZugleich) {
    SqliteDatenbank db(datei());
    auto aussen = db.anweisung(kAlle);
    ASSERT_TRUE(aussen.schritt());

    EXPECT_EQ(alle(db), (std::vector<std::int64_t>{1, 2}));
    ASSERT_TRUE(aussen.schritt());
    EXPECT_EQ(aussen.ganzzahl(0), 2);
}

TEST_F(Datenbankschicht, BindungenGeltenNurFuerEineAusfuehrung) {
    SqliteDatenbank db(datei());
    constexpr const char* kZaehlen = "SELECT count(*) FROM t WHERE x = ?1";
    {
        auto a = db.anweisung(kZaehlen);
        ASSERT_TRUE(a.binden(1, 2).schritt());
        EXPECT_EQ(a.ganzzahl(0), 1);
    }
    auto a = db.anweisung(kZaehlen);
    ASSERT_TRUE(a.schritt());
    EXPECT_EQ(a.ganzzahl(0), 0); // unbound: NULL matches nothing
}

TEST_F(Datenbankschicht, LesetransaktionSiehtEinenStand) {
    SqliteDatenbank leser(datei());
    SqliteDatenbank schreiber(datei());
    {
        Lesetransaktion t(leser);
        EXPECT_EQ(alle(leser).size(), 2u);
        schreiber.ausfuehren("INSERT INTO t VALUES (3)");
        EXPECT_EQ(alle(leser).size(), 2u);
    }
    EXPECT_EQ(alle(leser).size(), 3u);
}

TEST_F(Datenbankschicht, LesetransaktionInnerhalbEinerTransaktion) {
    SqliteDatenbank db(datei());
    Transaktion t(db);
    {
        Lesetransaktion lesen(db);
        EXPECT_EQ(alle(db).size(), 2u);
    }
    db.ausfuehren("INSERT INTO t VALUES (3)");
    t.bestaetigen();

    EXPECT_EQ(alle(db).size(), 3u);
}

// SQLite removes the write-ahead log only when the last connection really closes.
TEST_F(Datenbankschicht, SchliessenLaesstKeineAnweisungOffen) {
    {
        SqliteDatenbank db(datei());
        EXPECT_EQ(alle(db).size(), 2u);
        db.anweisung("SELECT x FROM t").schritt();
    }
    EXPECT_FALSE(std::filesystem::exists(verzeichnis / "t.db-wal"));
}

} // namespace
