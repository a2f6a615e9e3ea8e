#pragma once
// A throw-away PostgreSQL cluster for the tests of the server's PostgreSQL
// store: initdb in a fresh temp folder, the postmaster as a child of the test
// process on a free port of 127.0.0.1, role "tavona" with trust authentication.
// initdb refuses root, so as root both run as the "postgres" system user (or
// "nobody"). The postmaster stops with the test process, even when that dies.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace tavona::test {

// Why the tests of the PostgreSQL store cannot run here; nothing when they can.
std::optional<std::string> PostgreSQL_fehlt();

// The program folder of the highest PostgreSQL version below `wurzel` that has
// both initdb and postgres (Debian keeps one folder per version: 15/bin, 16/bin).
std::optional<std::filesystem::path> programme_unter(const std::filesystem::path& wurzel);

// Removes the temp folders of clusters whose test process is gone (killed
// before it could tidy up); their postmasters stopped with it.
void alte_cluster_entfernen();

class PgCluster {
public:
    // The cluster of this test process, started on first use, removed at exit.
    // Start it and call fortsetzen from the main thread only: the postmaster stops
    // when the thread that started it ends.
    static PgCluster& gemeinsam();

    // A cluster of its own; throws with the reason when it does not come up.
    // `dauerhaft`: every commit is flushed to disk as in production (for
    // benchmarks); otherwise, as suits throw-away data, it is not.
    explicit PgCluster(bool dauerhaft = false);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // A fresh empty database (t1, t2, …); returns its connection string.
    std::string neue_datenbank();
    std::string adresse(const std::string& db) const;
    std::uint16_t port() const { return port_; }
    const std::filesystem::path& verzeichnis() const { return verzeichnis_; }

    // Immediate stop, as when the database server goes away.
    void anhalten();
    // Starts again on the same port and data; returns once it accepts connections.
    void fortsetzen();

    // Runs one statement; the first value of the first row as text, "" when none.
    std::string sql(const std::string& db, const std::string& anweisung) const;

private:
    void initdb() const;
    void hochfahren();
    bool starten();

    pid_t eigentuemer_ = getpid();
    bool dauerhaft_;
    std::filesystem::path programme_;
    std::filesystem::path verzeichnis_;
    pid_t postmaster_ = -1;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    int datenbanken_ = 0;
};

} // namespace tavona::test
