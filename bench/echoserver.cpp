#include "echoserver.h"

#include "net/protokoll/nachrichtenleser.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavona::bench {

Echoserver::Echoserver(std::string antwort, Ort ort) : antwort_(std::move(antwort)) {
    lauscher_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    // The port is left zero by the value-initialised struct, so bind picks a free one and
    // getsockname reads it back into the same struct.
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    if (lauscher_ < 0 || bind(lauscher_, reinterpret_cast<sockaddr*>(&adresse), laenge) != 0 ||
        listen(lauscher_, 4) != 0 ||
        getsockname(lauscher_, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0)
        throw std::runtime_error("Echoserver: kein Port");
    port_ = ntohs(adresse.sin_port);
    if (ort == Ort::Faden) {
        // The thread starts only after port_ has been set.
        faden_ = std::thread([this] { laufen(); });
        return;
    }
    prozess_ = fork();
    if (prozess_ < 0)
        throw std::runtime_error("Echoserver: fork");
    if (prozess_ == 0) {
        // The child runs the loop until accept fails; _exit then skips the atexit handlers and
        // static destructors that would otherwise run in the copied process.
        laufen();
        _exit(0);
    }
}

Echoserver::~Echoserver() {
    if (prozess_ > 0) {
        // The child does not return on its own while its socket is open, so it is killed outright
        // and then reaped with waitpid.
        kill(prozess_, SIGKILL);
        waitpid(prozess_, nullptr, 0);
        close(lauscher_);
        return;
    }
    // Wakes the thread wherever it blocks.
    shutdown(lauscher_, SHUT_RDWR);
    // Shutting down the listener makes accept fail so laufen returns; shutting down the open
    // connection makes a blocked read return so bedienen returns first.
    if (const int offen = verbindung_.load(); offen >= 0)
        shutdown(offen, SHUT_RDWR);
    faden_.join();
    close(lauscher_);
}

void Echoserver::laufen() {
    while (true) {
        const int verbindung = accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
        if (verbindung < 0)
            return;
        // Published before serving so the destructor can reach it, and reset to -1 before close.
        verbindung_ = verbindung;
        bedienen(verbindung);
        verbindung_ = -1;
        close(verbindung);
    }
}

void Echoserver::bedienen(int verbindung) {
    const int ein = 1;
    // Without TCP_NODELAY, Nagle's algorithm could hold back a small reply and distort the
    // measured round trip.
    setsockopt(verbindung, IPPROTO_TCP, TCP_NODELAY, &ein, sizeof ein);
    net::Nachrichtenleser leser(net::kMaxAnfrageNutzlast);
    char puffer[65536];
    while (true) {
        // End of stream or a read error ends the connection; a framing error from the reader does
        // too.
        const ssize_t n = read(verbindung, puffer, sizeof puffer);
        if (n <= 0)
            return;
        if (leser.einlesen(std::string_view(puffer, std::size_t(n))) !=
            net::Nachrichtenleser::Fehler::Keiner)
            return;
        // One read may bring several requests, and one request may span reads; the reader keeps
        // partial ones, each complete message gets one full reply, and a short write ends the
        // connection.
        for (; leser.hat_nachricht(); leser.naechste())
            if (write(verbindung, antwort_.data(), antwort_.size()) != ssize_t(antwort_.size()))
                return;
    }
}

} // namespace tavona::bench
