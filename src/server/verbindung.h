#pragma once
// One workstation's connection: bytes in any pieces go through the message
// reader, each complete request gets its reply in order. A frame the reader
// cannot follow (wrong markers, a length over the limit or not a number) ends
// the connection, and so does a message that is not complete in time.
// While much of the replies is still unsent, no further request is read, so
// a workstation that does not read cannot make the server hoard memory.
// A request that finds the database locked by another process waits on a
// timer, not in the event loop, so the other workstations go on meanwhile.

#include "net/protokoll/nachrichtenleser.h"
#include "server/rechtepruefung.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

class QTcpSocket;

namespace tavona::server {

class Anfragenprotokoll;
class Befehlsverarbeitung;
struct Antwort;

class Verbindung : public QObject {
    Q_OBJECT
public:
    Verbindung(QTcpSocket* socket, Befehlsverarbeitung& verarbeitung, Anfragenprotokoll& protokoll,
               std::chrono::milliseconds rahmenfrist, QObject* eltern);

    // Sends a notification unless the connection is closing.
    void senden(const std::string& nachricht);

signals:
    // A request changed something every workstation must hear of.
    void mitteilung(const std::string& nachricht);

private:
    void weiterlesen();
    void lesen_und_beantworten();
    void frist_nachfuehren();
    void beantworten(net::Nachricht anfrage);
    std::optional<Antwort> bearbeiten(net::Nachricht& anfrage);
    // "PP": waits for earlier failures, derives the keys on a worker thread
    // and answers on the event loop; the connection reads on after the reply.
    void anmelden(const net::Nachricht& anfrage);
    void abschicken(const net::Nachricht& anfrage, const Antwort& antwort);
    void rahmenfehler(net::Nachrichtenleser::Fehler fehler);
    void trennen(const std::string& grund);

    QTcpSocket* socket_;
    Befehlsverarbeitung& verarbeitung_;
    Anfragenprotokoll& protokoll_;
    net::Nachrichtenleser leser_;
    std::string gegenstelle_;
    std::string adresse_;
    bool in_arbeit_ = false;
    QTimer rahmenfrist_;
    // The request that found the database locked, and since when it tries.
    std::optional<net::Nachricht> wartend_;
    std::chrono::steady_clock::time_point gesperrt_seit_;
    QTimer wiederholung_;
    bool anmeldung_laeuft_ = false;
    Anmeldung anmeldung_;
};

} // namespace tavona::server
