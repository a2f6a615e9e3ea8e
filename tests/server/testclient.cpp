/*
 * A blocking loopback client over POSIX sockets that frames requests with the shared wire codec
 * and parses replies with a Nachrichtenleser. The constructor connects or throws. senden writes
 * until every byte is out. empfangen waits with poll up to a deadline and feeds received bytes
 * into leser_, which keeps partial frames between calls. anfrage sends one request and files any
 * "XX" notifications into mitteilungen until the real reply arrives. zu_ records that the server
 * closed the socket; after that only messages already buffered in leser_ are returned.
 */
#include "server/testclient.h"

#include "gemeinsam/passwortblock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace tavona::test {

// Fills only plant, date, command and text; every other header field keeps its default.
net::MyTCPheader Kopf(const std::string& befehl, const std::string& anlage,
                      const std::string& datum, const std::string& text) {
    net::MyTCPheader k;
    k.sAnlage = anlage;
    k.sDatum = datum;
    k.sBefehl = befehl;
    k.sText = text;
    return k;
}

Testclient::Testclient(std::uint16_t port, const std::string& adresse) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in ziel{};
    ziel.sin_family = AF_INET;
    ziel.sin_port = htons(port);
    inet_pton(AF_INET, adresse.c_str(), &ziel.sin_addr);
    // A failed connect closes the descriptor before throwing, so the object is never left holding
    // a half-open socket.
    if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&ziel), sizeof ziel) != 0) {
        if (fd_ >= 0)
            close(fd_);
        throw std::runtime_error("Keine Verbindung zu " + adresse + ":" + std::to_string(port));
    }
}

Testclient::~Testclient() {
    if (fd_ >= 0)
        close(fd_);
}

bool Testclient::senden(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. send may write only part of the
        // data, so the loop drops the written prefix and sends the rest.
        const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

std::optional<net::Nachricht> Testclient::empfangen(std::chrono::milliseconds frist) {
    const auto bis = std::chrono::steady_clock::now() + frist;
    while (!leser_.hat_nachricht() && !zu_) {
        // The remaining time is recomputed on every pass, so several partial reads together never
        // wait longer than frist.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(
            bis - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        // A deadline that has passed, a poll timeout or a poll error all return nothing, even if a
        // frame is half read.
        if (rest.count() <= 0 || poll(&p, 1, int(rest.count())) <= 0)
            return std::nullopt;
        char puffer[65536];
        const ssize_t n = recv(fd_, puffer, sizeof puffer, 0);
        // Zero bytes or an error mean the server closed. The loop breaks, and a message completed
        // before the close is still returned below.
        if (n <= 0) {
            zu_ = true;
            break;
        }
        if (leser_.einlesen(std::string_view(puffer, std::size_t(n))) !=
            net::Nachrichtenleser::Fehler::Keiner)
            throw std::runtime_error("Der Server sendet einen fehlerhaften Rahmen.");
    }
    if (!leser_.hat_nachricht())
        return std::nullopt;
    return leser_.naechste();
}

net::Nachricht Testclient::anfrage(const std::string& befehl, const std::string& anlage,
                                   const std::string& datum, const std::string& text,
                                   const std::string& nutzlast) {
    senden(net::Nachricht_bauen(Kopf(befehl, anlage, datum, text), nutzlast));
    // Notifications (sBefehl "XX") may come before the reply, so they are set aside and reading
    // goes on until a non-"XX" message arrives.
    for (;;) {
        auto n = empfangen();
        if (!n)
            throw std::runtime_error("Keine Antwort auf " + befehl);
        if (n->kopf.sBefehl != "XX")
            return *n;
        mitteilungen.push_back(std::move(*n));
    }
}

// Drains and discards incoming messages until the close. It returns false if one wait ends with no
// message while the connection is still open.
bool Testclient::geschlossen(std::chrono::milliseconds frist) {
    while (!zu_) {
        const auto n = empfangen(frist);
        if (!n)
            return zu_;
    }
    return true;
}

bool Testclient::anmelden(const std::string& name, const std::string& kennwort,
                          const std::string& anlage) {
    // Logs in with a fixed date, the name in the text field and the password block as payload.
    return anfrage("PP", anlage, "15.03.2024", name, Passwortblock(kennwort)).kopf.sAntwort ==
           net::kOK;
}

} // namespace tavona::test
