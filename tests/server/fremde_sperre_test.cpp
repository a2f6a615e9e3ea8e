// Another process (an admin command) holds the database's write lock: the
// server's writes wait for it on their connection while every other
// workstation is served as before.

#include "gemeinsam/testspeicher.h"
#include "server/servertest.h"

#include <sqlite3.h>

#include <chrono>

using namespace tavona;
using namespace tavona::test;

namespace {

class FremdeSperre : public ServerTest {
protected:
    void SetUp() override {
        NUR_MIT_SQLITE();
        ServerTest::SetUp();
        ASSERT_EQ(verwaltung({"anlage-anlegen", "Sued", "--beginn", "01.01.2024"}).code, 0);
        ASSERT_EQ(sqlite3_open((verzeichnis.pfad() / "tavona.db").c_str(), &db), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db); }

    void sql(const char* text) { ASSERT_EQ(sqlite3_exec(db, text, nullptr, nullptr, nullptr), 0); }

    sqlite3* db = nullptr;
};

TEST_F(FremdeSperre, Lesen_anderer_Anlagen_geht_weiter) {
    const std::string tag = Tag_mit_Wert("05.03.2024", 7.5);
    Testclient schreiber(server->port());
    ASSERT_TRUE(schreiber.anmelden(kVerwalter, kVerwalterKennwort));
    sql("BEGIN IMMEDIATE");
    schreiber.senden(net::Nachricht_bauen(Kopf("DW", kAnlage, "05.03.2024"), tag));

    Testclient leser(server->port());
    std::chrono::steady_clock::duration laengste{};
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(leser.anfrage("DR", "@_ANL2", "05.03.2024").kopf.sAntwort, "OK");
        laengste = std::max(laengste, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(laengste, 100ms);
    // The write has not happened and is not refused either: it waits.
    EXPECT_FALSE(schreiber.empfangen(300ms));

    sql("COMMIT");
    const auto antwort = schreiber.empfangen(5s);
    ASSERT_TRUE(antwort);
    EXPECT_EQ(antwort->kopf.sAntwort, "OK");
    EXPECT_EQ(leser.anfrage("DR", kAnlage, "05.03.2024").nutzlast, tag);
}

} // namespace
