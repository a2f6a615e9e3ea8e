/*
 * Finds the PostgreSQL programs, then builds the cluster in one fixed order: clear folders left by
 * dead test processes, make a folder named after this process's pid, run initdb into its "daten"
 * subfolder, then start the postmaster. The postmaster start retries with a new port when the
 * chosen one is taken. Both children go through kind_starten, which switches to the chosen account
 * and asks the kernel for a death signal. anhalten and fortsetzen stop and restart the same
 * postmaster on the same port. sql opens a fresh libpq connection for each statement.
 */
#include "gemeinsam/pg_cluster.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <libpq-fe.h>
#include <memory>
#include <netinet/in.h>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavona::test {
namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

// Folder names are this prefix, the test's pid, a dash and six mkdtemp characters, such as
// "tavona-pg-4321-aB3xYz". alte_cluster_entfernen reads the pid back from right after the prefix.
const std::string ordner_praefix = "tavona-pg-";

// "15" → {15}, "9.6" → {9, 6}; nothing for names that are no version.
std::optional<std::vector<int>> versionsnummer(const std::string& name) {
    // The pieces are compared as int vectors in programme_unter, so {16} > {15} and {10} > {9, 6},
    // unlike a text comparison of "10" and "9.6".
    std::vector<int> teile;
    std::istringstream ein(name);
    std::string teil;
    while (std::getline(ein, teil, '.')) {
        // An empty piece ("9..6", ".15") or any non-digit ("15beta", "main") makes the whole name
        // no version.
        if (teil.empty() ||
            !std::all_of(teil.begin(), teil.end(), [](unsigned char z) { return std::isdigit(z); }))
            return std::nullopt;
        teile.push_back(std::stoi(teil));
    }
    // An empty name yields no pieces and so no version.
    return teile.empty() ? std::nullopt : std::optional(teile);
}

// Both programs must exist and be executable by this process, since the cluster needs initdb once
// and postgres for every start.
bool hat_programme(const fs::path& bin) {
    return access((bin / "initdb").c_str(), X_OK) == 0 &&
           access((bin / "postgres").c_str(), X_OK) == 0;
}

// What `pg_config --bindir` names, if pg_config is there at all.
std::optional<fs::path> pg_config_bindir() {
    // pclose as deleter reaps the shell. If pg_config is missing, its error goes to /dev/null and
    // fgets reads nothing.
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen("pg_config --bindir 2>/dev/null", "r"), pclose);
    if (!aus)
        return std::nullopt;
    char zeile[4096];
    if (!std::fgets(zeile, sizeof zeile, aus.get()))
        return std::nullopt;
    std::string pfad = zeile;
    // Drops the newline and any other trailing whitespace of the first output line.
    while (!pfad.empty() && std::isspace(static_cast<unsigned char>(pfad.back())))
        pfad.pop_back();
    return pfad.empty() ? std::nullopt : std::optional<fs::path>(pfad);
}

// Not PATH: an unrelated program may carry the name initdb there.
std::optional<fs::path> programmverzeichnis() {
    // The per-version layout is tried first, where the highest version wins. pg_config's answer
    // only counts if that folder really holds both programs.
    if (auto bin = programme_unter("/usr/lib/postgresql"))
        return bin;
    if (auto bin = pg_config_bindir(); bin && hat_programme(*bin))
        return bin;
    return std::nullopt;
}

// The account initdb and the postmaster run as; nothing means this process's own.
struct Konto {
    uid_t uid;
    gid_t gid;
};

// Only as root is another account used; otherwise both children run as this process. With neither
// account present this throws before anything is created. neuer_ordner and kind_starten both call
// it, so the folder belongs to the account that later writes into it.
std::optional<Konto> fremdes_konto() {
    if (geteuid() != 0)
        return std::nullopt;
    for (const char* name : {"postgres", "nobody"})
        if (const passwd* pw = getpwnam(name))
            return Konto{pw->pw_uid, pw->pw_gid};
    throw std::runtime_error("Weder Benutzer postgres noch nobody vorhanden; initdb läuft nicht "
                             "als root");
}

// Only write and _exit, since it runs in the forked child. Exit code 127 marks a child that never
// reached the program.
void kind_abbrechen(const char* grund) {
    (void)!write(2, grund, std::strlen(grund));
    _exit(127);
}

// Starts a PostgreSQL program in `ordner` with its output appended to `protokoll`;
// it gets `todessignal` when the starting thread ends.
// Between fork and exec only async-signal-safe calls: the test may run threads.
pid_t kind_starten(std::vector<std::string> args, const fs::path& ordner, const fs::path& protokoll,
                   int todessignal) {
    // Everything that allocates or looks up users is done before fork, since the child may call
    // only async-signal-safe functions. argv points into `args`, which outlives the fork.
    const std::optional<Konto> konto = fremdes_konto();
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string ordnertext = ordner.string();
    const int log = open(protokoll.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const int leer = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (log < 0 || leer < 0)
        throw std::runtime_error("Protokoll " + protokoll.string() + ": " + std::strerror(errno));
    // Taken before fork so the child can tell whether its parent was already gone before the death
    // signal was armed.
    const pid_t eltern = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // dup2 copies lose O_CLOEXEC, so only stdin (/dev/null) and stdout/stderr (the appended
        // log) survive exec.
        dup2(leer, 0);
        dup2(log, 1);
        dup2(log, 2);
        // Nothing else of the test's: a pipe or socket kept open by the
        // postmaster would never see its end.
        close_range(3, ~0U, 0);
        // setgroups first, then setgid, then setuid: once the uid is no longer root, the group
        // changes would be refused.
        if (konto &&
            (setgroups(1, &konto->gid) != 0 || setgid(konto->gid) != 0 || setuid(konto->uid) != 0))
            kind_abbrechen("Benutzerwechsel fehlgeschlagen\n");
        // After the change of user: a change of credentials clears it.
        prctl(PR_SET_PDEATHSIG, todessignal);
        // If the parent ended before prctl took effect, no death signal would ever come, so the
        // child quits instead of running unowned.
        if (getppid() != eltern)
            _exit(127);
        // chdir happens after the change of user, so the folder must be reachable by the new
        // account.
        if (chdir(ordnertext.c_str()) != 0)
            kind_abbrechen("Arbeitsordner nicht erreichbar\n");
        // execv takes the absolute program path and does no PATH search.
        execv(argv[0], argv.data());
        kind_abbrechen("exec fehlgeschlagen\n");
    }
    // The parent's copies are closed whether or not fork worked, and only then is a failed fork
    // reported.
    close(log);
    close(leer);
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    return pid;
}

// At most the last 2000 bytes, prefixed with an ellipsis when cut. A missing log gives "".
std::string protokoll_ende(const fs::path& protokoll) {
    std::ifstream ein(protokoll);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    const std::string text = inhalt.str();
    return text.size() > 2000 ? "…" + text.substr(text.size() - 2000) : text;
}

// Binding port 0 on loopback lets the kernel choose, and getsockname reads the choice back. The
// socket is closed before returning, so the port is only probably still free, which is why
// hochfahren retries.
std::uint16_t freier_port() {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    const bool ok = s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                    getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0;
    if (s >= 0)
        close(s);
    if (!ok)
        throw std::runtime_error(std::string("Kein freier Port: ") + std::strerror(errno));
    return ntohs(a.sin_port);
}

// Polls until the postmaster accepts connections; false when it ended before
// (a port taken in the meantime), an error when it hangs.
bool bereit(pid_t postmaster, std::uint16_t port, const fs::path& protokoll) {
    // Connects as the role initdb created. connect_timeout keeps a single ping from eating much of
    // the 30 s.
    const std::string ziel = "host=127.0.0.1 port=" + std::to_string(port) +
                             " user=tavona dbname=postgres connect_timeout=2";
    const auto bis = Uhr::now() + std::chrono::seconds(30);
    while (Uhr::now() < bis) {
        if (PQping(ziel.c_str()) == PQPING_OK)
            return true;
        // WNOHANG reaps an exited postmaster without blocking. A false result tells hochfahren to
        // try another port.
        if (waitpid(postmaster, nullptr, WNOHANG) == postmaster)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Killed and reaped before throwing, so no hanging postmaster is left holding the folder.
    kill(postmaster, SIGKILL);
    waitpid(postmaster, nullptr, 0);
    throw std::runtime_error("PostgreSQL nimmt nach 30 s noch keine Verbindungen an:\n" +
                             protokoll_ende(protokoll));
}

fs::path neuer_ordner() {
    // mkdtemp replaces the XXXXXX in place in muster's buffer, which is why muster is then the
    // folder's path.
    std::string muster =
        (fs::temp_directory_path() / (ordner_praefix + std::to_string(getpid()) + "-XXXXXX"))
            .string();
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("Kein temporärer Ordner: " + std::string(std::strerror(errno)));
    // As root the folder goes to the other account, or initdb could not create "daten" in it.
    if (const auto konto = fremdes_konto(); konto && chown(muster.c_str(), konto->uid, konto->gid))
        throw std::runtime_error("chown " + muster + ": " + std::strerror(errno));
    return muster;
}

// pid <= 0 counts as ended: a name without a number or a missing lock file gives 0. Signal 0 only
// probes. ESRCH means no such process, while EPERM (alive, other owner) counts as running.
bool beendet(pid_t pid) {
    return pid <= 0 || (kill(pid, 0) != 0 && errno == ESRCH);
}

// The postmaster of a cluster folder while its lock file is there; it may
// still be shutting down after its test process died.
pid_t postmaster_in(const fs::path& ordner) {
    // The first line of postmaster.pid is the pid. A missing or unreadable file leaves 0.
    std::ifstream sperre(ordner / "daten" / "postmaster.pid");
    pid_t pid = 0;
    sperre >> pid;
    return pid;
}

} // namespace

// A missing or unreadable `wurzel` sets ec and gives an empty loop, so nothing.
std::optional<fs::path> programme_unter(const fs::path& wurzel) {
    std::optional<std::vector<int>> beste;
    std::optional<fs::path> bin;
    std::error_code ec;
    for (const auto& eintrag : fs::directory_iterator(wurzel, ec)) {
        const auto version = versionsnummer(eintrag.path().filename().string());
        // A higher version without both programs does not hide a lower complete one.
        if (version && (!beste || *version > *beste) && hat_programme(eintrag.path() / "bin")) {
            beste = version;
            bin = eintrag.path() / "bin";
        }
    }
    return bin;
}

// Also the message the constructor throws when nothing is found.
std::optional<std::string> PostgreSQL_fehlt() {
    if (programmverzeichnis())
        return std::nullopt;
    return "PostgreSQL ist nicht installiert: initdb nicht gefunden (Paket postgresql)";
}

void alte_cluster_entfernen() {
    std::error_code ec;
    for (const auto& eintrag : fs::directory_iterator(fs::temp_directory_path(), ec)) {
        const std::string name = eintrag.path().filename().string();
        if (!name.starts_with(ordner_praefix))
            continue;
        // atoi stops at the dash after the pid: "tavona-pg-4321-aB3xYz" gives 4321.
        const pid_t pid = std::atoi(name.c_str() + ordner_praefix.size());
        // Removed only when both the named test process and the lock file's postmaster are gone.
        // This process's own folders stay, since its pid is alive.
        if (beendet(pid) && beendet(postmaster_in(eintrag.path())))
            fs::remove_all(eintrag.path(), ec);
    }
}

// Built on first call. If the constructor throws, the next call tries again; otherwise it is
// destroyed at normal exit.
PgCluster& PgCluster::gemeinsam() {
    static PgCluster cluster;
    return cluster;
}

PgCluster::PgCluster(bool dauerhaft) : dauerhaft_(dauerhaft) {
    const auto bin = programmverzeichnis();
    if (!bin)
        throw std::runtime_error(*PostgreSQL_fehlt());
    programme_ = *bin;
    alte_cluster_entfernen();
    verzeichnis_ = neuer_ordner();
    // The destructor does not run for a throwing constructor, so a failed initdb or start removes
    // the folder here.
    try {
        initdb();
        hochfahren();
    } catch (...) {
        std::error_code ec;
        fs::remove_all(verzeichnis_, ec);
        throw;
    }
}

void PgCluster::initdb() const {
    const fs::path protokoll = verzeichnis_ / "initdb.log";
    // Data in "daten", superuser role tavona, trust authentication, UTF8 without locale, -N skips
    // syncing to disk. An orphaned initdb is killed outright.
    const pid_t pid =
        kind_starten({(programme_ / "initdb").string(), "-D", (verzeichnis_ / "daten").string(),
                      "-U", "tavona", "--auth=trust", "-E", "UTF8", "--no-locale", "-N"},
                     verzeichnis_, protokoll, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal and any non-zero exit both fail with the log's tail.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("initdb fehlgeschlagen:\n" + protokoll_ende(protokoll));
}

void PgCluster::hochfahren() {
    // The free port may be taken before the postmaster binds it: then another.
    for (int versuch = 0; versuch < 5; ++versuch) {
        // Five attempts, each with a fresh port.
        port_ = freier_port();
        if (starten())
            return;
    }
    // server.log is appended to, so its tail may show more than the last attempt.
    throw std::runtime_error("PostgreSQL startet nicht:\n" +
                             protokoll_ende(verzeichnis_ / "server.log"));
}

PgCluster::~PgCluster() {
    // A forked copy of the test process that exits normally must not stop the
    // cluster of the original.
    if (getpid() != eigentuemer_)
        return;
    // Stop before removal, or the postmaster would still write into the folder. Removal errors are
    // ignored so the destructor never throws.
    anhalten();
    std::error_code ec;
    fs::remove_all(verzeichnis_, ec);
}

bool PgCluster::starten() {
    // Started from any other thread, the postmaster would stop when that thread ends.
    if (gettid() != getpid())
        throw std::logic_error("Den PostgreSQL-Cluster nur aus dem Hauptthread starten");
    // For the main thread the thread id equals the pid.
    const fs::path protokoll = verzeichnis_ / "server.log";
    // fsync and full_page_writes both follow dauerhaft_.
    const std::string flush = dauerhaft_ ? "on" : "off";
    // -k puts the Unix socket in the cluster folder. TCP is loopback only. Without the logging
    // collector, all server output reaches server.log through stderr. SIGQUIT as death signal
    // means an immediate shutdown when the starting thread ends.
    postmaster_ = kind_starten({(programme_ / "postgres").string(), "-D",
                                (verzeichnis_ / "daten").string(), "-p", std::to_string(port_),
                                "-k", verzeichnis_.string(), "-c", "listen_addresses=127.0.0.1",
                                "-c", "fsync=" + flush, "-c", "full_page_writes=" + flush, "-c",
                                "max_connections=200", "-c", "logging_collector=off"},
                               verzeichnis_, protokoll, SIGQUIT);
    if (bereit(postmaster_, port_, protokoll))
        return true;
    // bereit has already reaped the ended postmaster. -1 makes anhalten do nothing.
    postmaster_ = -1;
    return false;
}

void PgCluster::anhalten() {
    // Does nothing when no postmaster runs, so a call after anhalten, or the destructor after it,
    // does nothing too.
    if (postmaster_ <= 0)
        return;
    // SIGQUIT: immediate shutdown, no checkpoint; the next start recovers.
    kill(postmaster_, SIGQUIT);
    // Returns only once the postmaster has exited, so fortsetzen can reuse its port and data.
    waitpid(postmaster_, nullptr, 0);
    postmaster_ = -1;
}

void PgCluster::fortsetzen() {
    // Does nothing while running. Unlike hochfahren it keeps the port, so handed-out addresses
    // stay valid, and a port taken meanwhile makes it throw.
    if (postmaster_ > 0)
        return;
    if (!starten())
        throw std::runtime_error("PostgreSQL startet auf Port " + std::to_string(port_) +
                                 " nicht wieder:\n" + protokoll_ende(verzeichnis_ / "server.log"));
}

std::string PgCluster::adresse(const std::string& db) const {
    return "postgresql://tavona@127.0.0.1:" + std::to_string(port_) + "/" + db;
}

std::string PgCluster::neue_datenbank() {
    std::string name;
    {
        // Only the counter is locked, so concurrent callers get distinct names t1, t2, … while
        // their CREATE DATABASE runs unlocked.
        std::lock_guard sperre(mutex_);
        name = "t" + std::to_string(++datenbanken_);
    }
    // Issued from the postgres database that initdb creates.
    sql("postgres", "CREATE DATABASE " + name);
    return adresse(name);
}

std::string PgCluster::sql(const std::string& db, const std::string& anweisung) const {
    // One connection per call, closed by PQfinish also when a throw leaves early.
    const std::unique_ptr<PGconn, void (*)(PGconn*)> verbindung(PQconnectdb(adresse(db).c_str()),
                                                                PQfinish);
    if (PQstatus(verbindung.get()) != CONNECTION_OK)
        throw std::runtime_error("Keine Verbindung zu " + adresse(db) + ": " +
                                 PQerrorMessage(verbindung.get()));
    const std::unique_ptr<PGresult, void (*)(PGresult*)> ergebnis(
        PQexec(verbindung.get(), anweisung.c_str()), PQclear);
    // Both statements without rows (CREATE) and queries count as success.
    const auto status = PQresultStatus(ergebnis.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("SQL fehlgeschlagen (" + anweisung +
                                 "): " + PQresultErrorMessage(ergebnis.get()));
    const PGresult* r = ergebnis.get();
    // No row, no column and SQL NULL all give "", as does an empty text value.
    if (PQntuples(r) == 0 || PQnfields(r) == 0 || PQgetisnull(r, 0, 0))
        return "";
    return PQgetvalue(r, 0, 0);
}

} // namespace tavona::test
