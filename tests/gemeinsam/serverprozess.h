#pragma once
// The real tavona-server as a child process: run to its end (admin commands,
// refused starts) or kept running for a test, on a free port.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavona::test {

struct Ergebnis {
    int code = -1; // exit code; -1 when it did not end in time or died of a signal
    std::string ausgabe;
    std::string fehler;
};

// tavona-server with these arguments, to its end (killed after `frist`);
// `eingabe` is its standard input, otherwise it shares the test's.
Ergebnis tavona_server(const std::vector<std::string>& args,
                       std::chrono::milliseconds frist = std::chrono::seconds(20),
                       const std::optional<std::string>& eingabe = std::nullopt);

class Serverprozess {
public:
    // `--daten DIR --port 0` and the extra arguments; returns once "Port: N" is out.
    explicit Serverprozess(const std::filesystem::path& daten,
                           const std::vector<std::string>& zusatz = {});
    ~Serverprozess();
    Serverprozess(const Serverprozess&) = delete;
    Serverprozess& operator=(const Serverprozess&) = delete;

    std::uint16_t port() const { return port_; }
    pid_t pid() const { return pid_; }
    // SIGKILL: no chance to tidy up.
    void toeten();

private:
    void warten();

    pid_t pid_ = -1;
    int ausgabe_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace tavona::test
