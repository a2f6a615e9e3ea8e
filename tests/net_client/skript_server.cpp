/*
 * A scripted TCP server for the client tests: it listens on localhost, records every request it
 * receives and answers each one with the next scripted step. annehmen takes each new connection
 * and makes it the current one, resetting the message reader and the raw byte copy. lesen feeds
 * the arriving bytes into both, cuts the raw bytes of each complete message off the front and
 * starts the matching step. antworten writes the step's pieces through timers 20 ms apart, so the
 * client sees them in separate reads. Serverantwort and mit_Pruefsumme build the reply bytes that
 * tests put into the script.
 */
#include "skript_server.h"

#include "core/bytes.h"
#include "net/protokoll/befehle.h"

#include <QTimer>

namespace tavona::test {

// Listening starts before newConnection is connected, with port_ still 0, so the first listen gets
// a free port from the system.
SkriptServer::SkriptServer() {
    starten();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { annehmen(); });
}

void SkriptServer::starten() {
    // Later calls reuse the port recorded below, so a server stopped and started again is found by
    // a client whose INI already names that port.
    server_.listen(QHostAddress::LocalHost, port_);
    port_ = server_.serverPort();
}

void SkriptServer::stoppen() {
    server_.close();
}

void SkriptServer::annehmen() {
    // Drains every pending connection. Each new one replaces socket_ and gets a fresh reader and
    // stream, so bytes left over from an earlier connection never mix into the new one.
    while (auto* neu = server_.nextPendingConnection()) {
        ++verbindungen;
        socket_ = neu;
        leser_ = net::Nachrichtenleser(1 << 20);
        strom_.clear();
        QObject::connect(neu, &QTcpSocket::readyRead, neu, [this, neu] {
            // Sockets replaced by a later connection still emit readyRead, but their data is
            // ignored.
            if (neu == socket_)
                lesen();
        });
    }
}

void SkriptServer::lesen() {
    const QByteArray bytes = socket_->readAll();
    // strom_ keeps the exact received bytes alongside the reader, so roh can store each request as
    // it came over the wire.
    strom_.append(bytes.constData(), std::size_t(bytes.size()));
    leser_.einlesen(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    while (leser_.hat_nachricht()) {
        anfragen.push_back(leser_.naechste());
        // The message just taken is assumed to occupy the first header-plus-payload bytes of
        // strom_. This holds because strom_ and the reader receive the same bytes in the same
        // order.
        const std::size_t laenge = net::kHeaderBytes + anfragen.back().nutzlast.size();
        roh.push_back(strom_.substr(0, laenge));
        strom_.erase(0, laenge);
        // With the script exhausted the request is still recorded but gets no answer.
        if (skript.empty())
            continue;
        antworten(skript.front());
        skript.pop_front();
    }
}

void SkriptServer::antworten(const Schritt& schritt) {
    // The QPointer turns pending writes into no-ops if the socket is destroyed before a timer
    // fires.
    QPointer<QTcpSocket> an = socket_;
    int abstand = 0;
    for (const auto& stueck : schritt.stuecke) {
        // Delays run 0, 20, 40 ms. Three pieces with schliessen set are written at 0, 20 and 40
        // ms, and the disconnect follows at 60 ms. A step with no pieces closes at 0 ms.
        QTimer::singleShot(abstand, [an, stueck] {
            if (an) {
                an->write(stueck.data(), qint64(stueck.size()));
                an->flush();
            }
        });
        abstand += 20;
    }
    if (schritt.schliessen)
        QTimer::singleShot(abstand, [an] {
            if (an)
                an->disconnectFromHost();
        });
}

void SkriptServer::senden(const std::string& bytes) {
    // Writes to the current connection at once, with no timer and no script step. A connection
    // must already exist.
    socket_->write(bytes.data(), qint64(bytes.size()));
    socket_->flush();
}

std::string Serverantwort(const std::string& befehl, std::string_view nutzlast,
                          const std::string& text, const std::string& antwort,
                          const std::string& anlage) {
    net::MyTCPheader kopf;
    kopf.sAnlage = anlage;
    kopf.sDatum = "07.03.2024";
    kopf.sBefehl = befehl;
    kopf.sAntwort = antwort;
    kopf.sText = text;
    // The checksum kind depends on the command, so each reply carries the checksum the client
    // expects for it.
    return net::Nachricht_bauen(kopf, nutzlast, net::Antwort_Pruefsummenart(befehl));
}

std::string mit_Pruefsumme(std::string nachricht, double pruefsumme) {
    // Overwrites only the checksum field, in place, as a little-endian double. The message must be
    // at least long enough to contain that field.
    schreibe_le<double>(nachricht.data() + net::feld::CheckSum, pruefsumme);
    return nachricht;
}

} // namespace tavona::test
