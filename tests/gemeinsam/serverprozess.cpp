/*
 * Runs the tavona-server binary as a child via posix_spawn, with its arguments passed through
 * Mit_Testspeicher. tavona_server reads stdout and stderr side by side until both end or the
 * deadline passes. It then reaps the child, killing it only when a stream is still open.
 * Serverprozess keeps only stdout, waits for the first line "Port: N", and later stops the server
 * with SIGTERM, or with SIGKILL through toeten. warten reaps and closes in either case.
 */
#include "gemeinsam/serverprozess.h"

#include "gemeinsam/testspeicher.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Passed on so the child sees the same environment, TAVONA_TESTSPEICHER included.
extern char** environ;

namespace tavona::test {
namespace {

using Uhr = std::chrono::steady_clock;

// The child's pid and the parent's read ends of its pipes.
struct Kind {
    pid_t pid;
    int ausgabe;
    int fehler; // -1: the child writes to the test's own error output
};

Kind starten(const std::vector<std::string>& args, bool fehler_lesen,
             const std::optional<std::string>& eingabe = std::nullopt) {
    // err and ein stay -1 when not asked for.
    int aus[2], err[2] = {-1, -1}, ein[2] = {-1, -1};
    if (pipe2(aus, O_CLOEXEC) != 0 || (fehler_lesen && pipe2(err, O_CLOEXEC) != 0) ||
        (eingabe && pipe2(ein, O_CLOEXEC) != 0))
        throw std::runtime_error("pipe");
    // O_CLOEXEC closes the original pipe ends at exec, while the dup2 copies on 0, 1 and 2 stay
    // open.
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, aus[1], 1);
    if (eingabe)
        posix_spawn_file_actions_adddup2(&aktionen, ein[0], 0);
    if (fehler_lesen)
        posix_spawn_file_actions_adddup2(&aktionen, err[1], 2);
    // argv[0] is the server path, followed by the arguments with any --datenbank added.
    std::vector<std::string> alle = {TAVONA_SERVER_PFAD};
    const auto mit_speicher = Mit_Testspeicher(args);
    alle.insert(alle.end(), mit_speicher.begin(), mit_speicher.end());
    std::vector<char*> argv;
    for (auto& a : alle)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, TAVONA_SERVER_PFAD, &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent's write ends must close, or reading would never see end of stream.
    close(aus[1]);
    if (fehler_lesen)
        close(err[1]);
    // The read end is closed first, so the child holds the only reader. Closing the write end
    // afterwards gives the child end of input.
    if (eingabe) {
        // A few lines fit the pipe: written at once, then the end of input.
        close(ein[0]);
        if (write(ein[1], eingabe->data(), eingabe->size()) != ssize_t(eingabe->size()))
            throw std::runtime_error("Eingabe");
        close(ein[1]);
    }
    if (rc != 0)
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(rc));
    // err[0] is -1 when stderr is not read, as the field says.
    return {pid, aus[0], err[0]};
}

// Reads what is there, waiting at most until `bis`; false at the end of the stream.
bool lesen(int fd, std::string& ziel, Uhr::time_point bis) {
    // A timeout or a poll error returns true with nothing read. Only a read of zero bytes or a
    // read error ends the stream.
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now());
    pollfd p{fd, POLLIN, 0};
    if (rest.count() <= 0 || poll(&p, 1, int(rest.count())) <= 0)
        return true;
    char puffer[4096];
    const ssize_t n = read(fd, puffer, sizeof puffer);
    if (n <= 0)
        return false;
    ziel.append(puffer, std::size_t(n));
    return true;
}

int beenden(pid_t pid, bool abwuergen) {
    if (abwuergen)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Killed or signalled children give -1. Otherwise the exit code.
    return WIFEXITED(status) && !abwuergen ? WEXITSTATUS(status) : -1;
}

} // namespace

Ergebnis tavona_server(const std::vector<std::string>& args, std::chrono::milliseconds frist,
                       const std::optional<std::string>& eingabe) {
    const Kind k = starten(args, true, eingabe);
    const auto bis = Uhr::now() + frist;
    Ergebnis e;
    bool aus_offen = true, err_offen = true;
    while ((aus_offen || err_offen) && Uhr::now() < bis) {
        // poll ignores negative descriptors, so an ended stream is no longer watched.
        pollfd p[2] = {{aus_offen ? k.ausgabe : -1, POLLIN, 0},
                       {err_offen ? k.fehler : -1, POLLIN, 0}};
        // 100 ms at a time, so the deadline is checked again soon.
        poll(p, 2, 100);
        if (p[0].revents)
            aus_offen = lesen(k.ausgabe, e.ausgabe, bis);
        if (p[1].revents)
            err_offen = lesen(k.fehler, e.fehler, bis);
    }
    close(k.ausgabe);
    close(k.fehler);
    // Killed only when a stream is still open at the deadline. Otherwise this waits for the exit.
    e.code = beenden(k.pid, aus_offen || err_offen);
    return e;
}

Serverprozess::Serverprozess(const std::filesystem::path& daten,
                             const std::vector<std::string>& zusatz) {
    std::vector<std::string> args = {"--daten", daten.string(), "--port", "0"};
    args.insert(args.end(), zusatz.begin(), zusatz.end());
    const Kind k = starten(args, false);
    pid_ = k.pid;
    ausgabe_ = k.ausgabe;
    std::string text;
    const auto bis = Uhr::now() + std::chrono::seconds(15);
    // Reads up to the first newline or 15 s; an early end of stream stops at once.
    while (text.find('\n') == std::string::npos && Uhr::now() < bis)
        if (!lesen(ausgabe_, text, bis))
            break;
    // The destructor does not run for a throwing constructor, so the child is killed here.
    if (!text.starts_with("Port: ")) {
        toeten();
        throw std::runtime_error("tavona-server meldet keinen Port: " + text);
    }
    // stoi stops at the newline after the number.
    port_ = std::uint16_t(std::stoi(text.substr(6)));
}

Serverprozess::~Serverprozess() {
    // SIGTERM lets the server tidy up; warten then waits for its exit.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        warten();
    }
}

void Serverprozess::toeten() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        warten();
    }
}

void Serverprozess::warten() {
    // pid_ = -1 afterwards makes the destructor do nothing after toeten.
    beenden(pid_, false);
    pid_ = -1;
    if (ausgabe_ >= 0)
        close(ausgabe_);
    ausgabe_ = -1;
}

} // namespace tavona::test
