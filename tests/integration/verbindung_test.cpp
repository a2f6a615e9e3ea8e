// The connection when the server goes away: a server that dies during a wait
// ends it at once with a failure, a server that is down fails a command at
// once, and a restarted server is reached again by the next command.

#include "arbeitsplatz.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace tavona;
using namespace tavona::test;

class VerbindungTest : public QObject {
    Q_OBJECT

private slots:
    void serverStirbtUndKommtWieder() {
        Testserver server;
        const std::uint16_t port = server.port();
        // A time-out far beyond what the test waits: only the closed connection ends the wait.
        Arbeitsplatz a(port, 20);
        QVERIFY(a.laden(kNord));

        // Stopped, the server takes the request but never answers it.
        QCOMPARE(kill(server.prozess().pid(), SIGSTOP), 0);
        QTimer::singleShot(200, [&] { server.prozess().toeten(); });
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!a.befehl("DR", kNord, kHeute));
        QVERIFY(uhr.elapsed() < 5000);
        QVERIFY(a.sitzung.Netzfehler);
        QVERIFY(a.protokolliert("Verbindung mit  > 127.0.0.1 <  beendet !  0"));

        uhr.restart();
        QVERIFY(!a.laden(kNord));
        QVERIFY(uhr.elapsed() < 5000);
        QVERIFY(a.protokolliert("Tavona-Server ist nicht aktiv ! Fehler #111"));

        server.starten(port);
        QVERIFY(a.laden(kNord));
        QCOMPARE(a.verbindung.ConnectError(), 0);
        QVERIFY(!a.sitzung.Netzfehler);
        QVERIFY(a.daten().DataInfo.stimmig());
    }
};

QTEST_GUILESS_MAIN(VerbindungTest)
#include "verbindung_test.moc"
