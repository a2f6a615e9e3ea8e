#include "app/lokaler_server.h"

#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/ui/delay.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <exception>

namespace tavona::app {
namespace {

constexpr const char* kLokaleKennung = "TAVONA_TCP_LOCALServer";
constexpr int kStartwarteMs = 5000;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

bool Lokaler_Server_laeuft() {
    QLocalSocket probe;
    // The name is looked up in the abstract socket namespace.
    probe.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    probe.connectToServer(kLokaleKennung);
    // The check waits at most 500 ms; the connection is dropped at once either way.
    const bool laeuft = probe.waitForConnected(500);
    probe.abort();
    return laeuft;
}

void Serverstart::Startserver(int versuch) {
    try {
        // The server is started only when the ini value is exactly "localhost".
        if (ini_.lies(tavona_ini::Server) != "localhost")
            return;
        // Attempt 2 skips the running-server check, so a hanging server does not prevent a new
        // start.
        if (Lokaler_Server_laeuft() && versuch != 2)
            return;
        if (StartDirect())
            protokoll_.InfoMeldung("Server gestartet.");
    } catch (const std::exception&) {
        protokoll_.InfoMeldung("Fehler ! Startserver");
    }
}

bool Serverstart::StartDirect() {
    try {
        const std::string pfad = ini_.lies(tavona_ini::Serverpfad(sitzung_.Programmverzeichnis));
        // isExecutable is false both for a missing file and for one that cannot be run.
        if (!QFileInfo(q(pfad)).isExecutable()) {
            protokoll_.Meldung("Programm " + pfad + " wurde nicht gefunden !");
            return false;
        }
        const std::string daten = ini_.lies(tavona_ini::Serverdaten(sitzung_.Programmverzeichnis));
        const QString port = QString::number(ini_.lies(tavona_ini::Port));
        // Arguments: --daten <data directory> --port <port>.
        if (!QProcess::startDetached(q(pfad), {"--daten", q(daten), "--port", port})) {
            dialoge_.meldung("Fehler beim Starten des TAVONA-Datenservers " + pfad + " !");
            return false;
        }
        // Instead of a blind pause: ready as soon as the port answers.
        return warte_auf_Port(kStartwarteMs);
    } catch (const std::exception&) {
        protokoll_.InfoMeldung("Fehler ! StartDirect");
        return false;
    }
}

bool Serverstart::warte_auf_Port(int millisekunden) {
    const auto port = quint16(ini_.lies(tavona_ini::Port));
    QElapsedTimer uhr;
    uhr.start();
    // Each try waits up to 200 ms for the connection and then pauses 100 ms. The last try can
    // begin just before the limit, so the wait can run slightly past it.
    while (uhr.elapsed() < millisekunden) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (probe.waitForConnected(200)) {
            probe.abort();
            return true;
        }
        Delay(100);
    }
    // The message text says 5 seconds whatever the value passed in.
    protokoll_.Meldung("Der Datenserver antwortet nach 5 Sekunden noch nicht.");
    return false;
}

} // namespace tavona::app
