#pragma once
// A scripted data server for the client tests: records every request and
// answers it with prepared raw bytes, in the pieces the test chooses.

#include "net/protokoll/nachrichtenleser.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::test {

class SkriptServer {
public:
    struct Schritt {
        // Written one after another, 20 ms apart, so each arrives on its own.
        std::vector<std::string> stuecke;
        // Close the connection after the last piece.
        bool schliessen = false;
    };

    SkriptServer(); // listens on 127.0.0.1, on a free port
    quint16 port() const { return port_; }
    void starten(); // listens again on the same port
    void stoppen();

    // Writes bytes at once, outside any request.
    void senden(const std::string& bytes);

    // One entry per request, in order; no entry left: silence.
    std::deque<Schritt> skript;
    std::vector<net::Nachricht> anfragen;
    std::vector<std::string> roh; // the bytes of each request as received
    int verbindungen = 0;

private:
    void annehmen();
    void lesen();
    void antworten(const Schritt& schritt);

    QTcpServer server_;
    quint16 port_ = 0;
    QPointer<QTcpSocket> socket_;
    net::Nachrichtenleser leser_{1 << 20};
    std::string strom_;
};

// A reply as the server sends it: the checksum of its kind, "OK" unless told.
std::string Serverantwort(const std::string& befehl, std::string_view nutzlast = {},
                          const std::string& text = "", const std::string& antwort = "OK",
                          const std::string& anlage = "@_ANL1");
// The same message with another checksum.
std::string mit_Pruefsumme(std::string nachricht, double pruefsumme);

} // namespace tavona::test
