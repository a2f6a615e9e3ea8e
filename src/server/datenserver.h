#pragma once
// The TCP side of the server: accepts workstations, hands their requests to
// the command handling, tells every workstation what changed ("XX"), and
// keeps the diaries running up to today as the days pass. Connections from
// outside the allowed networks and beyond the caps are closed at once, so a
// flood of them costs the server neither memory nor descriptors. With a TLS
// configuration every connection is encrypted.

#include "server/verbindungsgrenzen.h"

#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QHostAddress;
class QSslSocket;

namespace tavona {
class Uhr;
}

namespace tavona::server {

class Anfragenprotokoll;
class Befehlsverarbeitung;
class Mitteilungskanal;
class Tagebuch;

class Datenserver : public QObject {
    Q_OBJECT
public:
    Datenserver(Befehlsverarbeitung& verarbeitung, Tagebuch& tagebuch, const Uhr& uhr,
                Anfragenprotokoll& protokoll, Verbindungsgrenzen grenzen = {},
                const std::optional<QSslConfiguration>& tls = std::nullopt,
                QObject* eltern = nullptr);

    // False when the address cannot be bound; `fehlertext()` says why.
    bool starten(const QHostAddress& adresse, quint16 port);
    quint16 port() const { return server_->serverPort(); }
    QString fehlertext() const { return server_->errorString(); }

    // Creates the empty days up to today and announces "DATE" for every plant
    // whose diary grew. Runs every minute, or as often as set.
    void tageswechsel_pruefen();
    void pruefabstand_setzen(int ms) { tageswechsel_.start(ms); }
    int pruefabstand() const { return tageswechsel_.interval(); }

    // Servers sharing one database: announcements go out on the channel
    // too, and what arrives there reaches this server's workstations.
    void kanal_setzen(Mitteilungskanal& kanal);

private:
    void annehmen();
    void verschluesseln(QSslSocket* socket);
    // Why the connection is refused; nothing when it may stay.
    std::optional<std::string> abweisungsgrund(const QHostAddress& adresse) const;
    // To every workstation of this server and to the other servers.
    void mitteilen(const std::string& nachricht);
    void verteilen(const std::string& nachricht);

    Befehlsverarbeitung& verarbeitung_;
    Tagebuch& tagebuch_;
    const Uhr& uhr_;
    Anfragenprotokoll& protokoll_;
    Verbindungsgrenzen grenzen_;
    int offen_ = 0;
    std::map<QString, int> je_adresse_; // by address text
    // With TLS it hands out QSslSockets.
    std::unique_ptr<QTcpServer> server_;
    QTimer tageswechsel_;
    Mitteilungskanal* kanal_ = nullptr;
};

} // namespace tavona::server
