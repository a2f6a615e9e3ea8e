#pragma once
// A small blocking client on the real wire codec, for talking to a running
// tavona-server over loopback.

#include "net/protokoll/nachrichtenleser.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavona::test {

using namespace std::chrono_literals;

net::MyTCPheader Kopf(const std::string& befehl, const std::string& anlage,
                      const std::string& datum, const std::string& text = "");

class Testclient {
public:
    // Throws when the server cannot be reached.
    explicit Testclient(std::uint16_t port, const std::string& adresse = "127.0.0.1");
    ~Testclient();
    Testclient(const Testclient&) = delete;
    Testclient& operator=(const Testclient&) = delete;

    // Sends the bytes as they are; false when the connection is gone.
    bool senden(std::string_view bytes);
    // The next message of any kind; nothing when none came in time or the
    // server closed the connection.
    std::optional<net::Nachricht> empfangen(std::chrono::milliseconds frist = 10s);

    // A request with a correct frame; returns its reply. Notifications that
    // arrive first are kept in `mitteilungen`. Throws when no reply comes.
    net::Nachricht anfrage(const std::string& befehl, const std::string& anlage,
                           const std::string& datum, const std::string& text = "",
                           const std::string& nutzlast = "");

    // "PP" for the plant; true when the server accepted it.
    bool anmelden(const std::string& name, const std::string& kennwort,
                  const std::string& anlage = "@_ANL1");

    // True when the server closes the connection within the time.
    bool geschlossen(std::chrono::milliseconds frist = 5s);

    std::vector<net::Nachricht> mitteilungen;

private:
    int fd_ = -1;
    net::Nachrichtenleser leser_{net::kMaxAntwortNutzlast};
    bool zu_ = false;
};

} // namespace tavona::test
