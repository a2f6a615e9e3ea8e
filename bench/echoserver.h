#pragma once
// The physical floor of a round trip: a server of the same framing on
// loopback that answers every complete request at once with one fixed reply,
// without looking at it. It serves one connection at a time, either on a
// thread of the calling process or in a process of its own, as the real
// server runs.

#include <atomic>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <thread>

namespace tavona::bench {

class Echoserver {
public:
    enum class Ort { Faden, Prozess };

    Echoserver(std::string antwort, Ort ort);
    ~Echoserver();
    Echoserver(const Echoserver&) = delete;
    Echoserver& operator=(const Echoserver&) = delete;

    std::uint16_t port() const { return port_; }

private:
    void laufen();
    void bedienen(int verbindung);

    std::string antwort_;
    int lauscher_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<int> verbindung_{-1};
    std::thread faden_;
    pid_t prozess_ = -1;
};

} // namespace tavona::bench
