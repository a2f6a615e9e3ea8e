// The throw-away PostgreSQL cluster the tests of the PostgreSQL store run on.

#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tavona::test;
namespace fs = std::filesystem;

namespace {

class PgClusterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto grund = PostgreSQL_fehlt())
            GTEST_SKIP() << *grund;
    }
};

bool antwortet(std::uint16_t port) {
    const std::string ziel =
        "host=127.0.0.1 user=tavona dbname=postgres port=" + std::to_string(port);
    return PQping(ziel.c_str()) == PQPING_OK;
}

} // namespace

TEST(PgClusterProgramme, HoechsteVollstaendigeVersionNumerischGewaehlt) {
    TempVerzeichnis wurzel;
    const auto programm = [&](const std::string& pfad) {
        fs::create_directories((wurzel / pfad).parent_path());
        datei_schreiben(wurzel / pfad, "#!/bin/sh\n");
        fs::permissions(wurzel / pfad, fs::perms::owner_all);
    };
    EXPECT_EQ(programme_unter(wurzel.pfad()), std::nullopt);
    // 9.6 sorts after 15 as text; 16 lacks initdb (only the client part installed).
    for (const char* version : {"9.6", "15"}) {
        programm(std::string(version) + "/bin/initdb");
        programm(std::string(version) + "/bin/postgres");
    }
    programm("16/bin/postgres");
    programm("neu/bin/initdb");
    programm("neu/bin/postgres");
    EXPECT_EQ(programme_unter(wurzel.pfad()), wurzel / "15" / "bin");
}

TEST_F(PgClusterTest, DatenbankenSindGetrennt) {
    PgCluster& cluster = PgCluster::gemeinsam();
    const std::string a = cluster.neue_datenbank();
    const std::string b = cluster.neue_datenbank();
    const std::string praefix = "postgresql://tavona@127.0.0.1:" + std::to_string(cluster.port());
    ASSERT_TRUE(a.starts_with(praefix + "/t")) << a;
    ASSERT_NE(a, b);
    const std::string db_a = a.substr(a.rfind('/') + 1), db_b = b.substr(b.rfind('/') + 1);
    EXPECT_EQ(cluster.adresse(db_a), a);

    cluster.sql(db_a, "CREATE TABLE wert (text text)");
    cluster.sql(db_a, "INSERT INTO wert VALUES ('Zulauf')");
    EXPECT_EQ(cluster.sql(db_a, "SELECT text FROM wert"), "Zulauf");
    EXPECT_EQ(cluster.sql(db_a, "SELECT text FROM wert WHERE false"), "");
    EXPECT_EQ(cluster.sql(db_b, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "0");
    EXPECT_THROW(cluster.sql(db_b, "SELECT text FROM wert"), std::runtime_error);
}

TEST_F(PgClusterTest, AnhaltenUndFortsetzenBehaeltDaten) {
    PgCluster& cluster = PgCluster::gemeinsam();
    const std::string adresse = cluster.neue_datenbank();
    const std::string db = adresse.substr(adresse.rfind('/') + 1);
    cluster.sql(db, "CREATE TABLE wert (zahl integer)");
    cluster.sql(db, "INSERT INTO wert VALUES (42)");
    const std::uint16_t port = cluster.port();

    cluster.anhalten();
    EXPECT_FALSE(antwortet(port));
    EXPECT_THROW(cluster.sql(db, "SELECT 1"), std::runtime_error);

    // From another thread the restarted postmaster would die with that thread.
    std::thread([&] { EXPECT_THROW(cluster.fortsetzen(), std::logic_error); }).join();
    EXPECT_FALSE(antwortet(port));

    cluster.fortsetzen();
    EXPECT_EQ(cluster.port(), port);
    EXPECT_EQ(cluster.sql(db, "SELECT zahl FROM wert"), "42");
}

// A test process killed mid-run (a timeout, a crash) takes its postmaster
// along, and the next cluster removes the folder it left behind.
TEST_F(PgClusterTest, GetoeteterTestprozessHinterlaesstKeinenCluster) {
    int kanal[2];
    ASSERT_EQ(pipe(kanal), 0);
    const pid_t kind = fork();
    if (kind == 0) {
        // Never deleted: the child waits for SIGKILL with its cluster running.
        std::string meldung;
        try {
            const PgCluster* eigener = new PgCluster;
            meldung = std::to_string(eigener->port()) + " " + eigener->verzeichnis().string();
        } catch (const std::exception& e) {
            meldung = std::string("0 ") + e.what();
        }
        (void)!write(kanal[1], meldung.data(), meldung.size());
        close(kanal[1]);
        for (;;)
            pause();
    }
    close(kanal[1]);
    std::string meldung;
    char puffer[4096];
    for (ssize_t n; (n = read(kanal[0], puffer, sizeof puffer)) > 0;)
        meldung.append(puffer, std::size_t(n));
    close(kanal[0]);
    kill(kind, SIGKILL);
    waitpid(kind, nullptr, 0);
    const auto leer = meldung.find(' ');
    const int port = std::stoi(meldung.substr(0, leer));
    const fs::path verzeichnis = meldung.substr(leer + 1);
    ASSERT_GT(port, 0) << verzeichnis;

    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (antwortet(std::uint16_t(port)) && std::chrono::steady_clock::now() < bis)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (antwortet(std::uint16_t(port))) {
        pid_t postmaster = 0;
        std::ifstream(verzeichnis / "daten" / "postmaster.pid") >> postmaster;
        kill(postmaster, SIGQUIT);
        FAIL() << "Der Cluster läuft nach dem Ende seines Testprozesses weiter";
    }

    // The postmaster may take a moment to end; its folder stays until then.
    ASSERT_TRUE(fs::exists(verzeichnis));
    for (alte_cluster_entfernen();
         fs::exists(verzeichnis) && std::chrono::steady_clock::now() < bis;
         alte_cluster_entfernen())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(fs::exists(verzeichnis));
}
