#pragma once
// The connection to the data server over TCP. `ServerBefehl` sends one
// command and waits for its reply in a nested event loop, so timers and
// socket events keep running; it gives up after the time-out of TAVONA.INI.
// The connection opens with the first command (address and port from
// TAVONA.INI "TCP/IP") and again after it was closed. With "TCP/IP"/"TLS" it
// is encrypted, and a server whose certificate is not trusted counts as a
// server that is not there.

#include "core/server.h"
#include "net/client/clientumgebung.h"
#include "net/protokoll/nachrichtenleser.h"

#include <QAbstractSocket>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

class QEventLoop;
class QSslSocket;

namespace tavona::net {

class ServerVerbindung : public QObject, public Server {
    Q_OBJECT
public:
    explicit ServerVerbindung(Clientumgebung umgebung, QObject* eltern = nullptr);
    ~ServerVerbindung() override;

    // One command at a time: a call while another one waits for its reply
    // (from a timer, say) is refused and fails.
    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override;

    // A command is under way (connecting or waiting for its reply); timers
    // that want the server skip their turn meanwhile.
    bool beschaeftigt() const { return beschaeftigt_; }
    // Result of the last connection attempt: 0 = connected, else the error number.
    int ConnectError() const { return connect_error_; }
    // Closes the connection (the main window closes).
    void trennen();

signals:
    // A command is under way: the main window disables itself and shows the hourglass.
    void Wartet(bool aktiv);
    // Seconds waited for the reply and the time-out, for the activity bar.
    void Wartezeit(int sekunden, int timeout);

private:
    void befehl_ausfuehren(const std::string& befehl, const std::string& anlage, double datum);
    bool abweisen(const std::string& befehl);
    void SendMyData(const std::string& nachricht);
    bool verbinden();
    // With TLS on: the certificates to trust are set; false when their file will not do.
    bool tls_vorbereiten();
    void warte_bis(const std::function<bool()>& fertig);
    void wecken();
    void anfrage_beenden(bool fehler);
    void fehlschlag();
    int Zeitlimit() const;
    bool Schnellstop() const;

    void CliSocketDataAvailable();
    void Nachricht_verteilen(const Nachricht& nachricht);
    void zu_lang();
    void CliSocketSessionConnected(int fehler);
    void CliSocketSessionClosed();
    void CliSocketError(QAbstractSocket::SocketError fehler);
    void tls_fehler_melden(const QString& text);
    void NetTimerTimer();

    Clientumgebung u_;
    // Without TLS it is used as a plain TCP socket.
    QSslSocket* socket_;
    QTimer NetTimer_;
    QEventLoop* schleife_ = nullptr;
    Nachrichtenleser leser_{kMaxAntwortNutzlast};
    std::string adresse_;
    // The code of the command under way; its reply is the message with that code.
    std::string befehl_;
    bool beschaeftigt_ = false;
    bool antwort_erwartet_ = false;
    bool verbindet_ = false;
    bool tls_ = false;
    bool fehlgeschlagen_ = false;
    int connect_error_ = 0;
    int schliessfehler_ = 0;
    int wartezaehler_ = 0;
    int timeout_ = 20;
};

} // namespace tavona::net
