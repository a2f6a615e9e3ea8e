// The connection itself: replies in any pieces, several messages at once,
// notifications during a wait, a closed connection, the time-out, faulty
// streams, a server that is not there, and a second command during a wait.

#include "core/data_info.h"
#include "core/tavona_ini.h"
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace tavona;
using namespace tavona::test;

namespace {

// Day counts as literals: a global initialised by a call could run before
// the calendar's own constants are set.
constexpr double kTag = 45358.0; // 07.03.2024
// The date window that every DI reply in these tests carries and that the checks compare against.
const net::MyDataInfo kFenster{45292.0, kTag, false, 67};

std::string DI_Antwort() {
    return Serverantwort("DI", kFenster.schreiben());
}

// Splits the bytes into pieces of the given lengths and puts whatever is left into one final
// piece. For example, {1} on a 1000-byte message gives a 1-byte piece and a 999-byte piece.
std::vector<std::string> zerlegen(const std::string& bytes, const QList<int>& laengen) {
    std::vector<std::string> stuecke;
    std::size_t pos = 0;
    for (const int n : laengen) {
        stuecke.push_back(bytes.substr(pos, std::size_t(n)));
        pos += std::size_t(n);
    }
    stuecke.push_back(bytes.substr(pos));
    return stuecke;
}

} // namespace

class VerbindungTest : public QObject {
    Q_OBJECT

private slots:
    void antwortInStuecken_data() {
        QTest::addColumn<QList<int>>("laengen");
        // 50 + 43 = 93, the same count that the third row sends as a header alone.
        QTest::newRow("Kopf in zwei Teilen") << QList<int>{50, 43, 900};
        QTest::newRow("ein Byte, dann der Rest") << QList<int>{1};
        QTest::newRow("Kopf allein, Nutzlast in Teilen") << QList<int>{93, 1000, 1000};
    }
    void antwortInStuecken() {
        QFETCH(QList<int>, laengen);
        Testumgebung u;
        u.verbindung.daten().DataInfo = kFenster;
        Tagessatz satz = Tagessatz::leer({2024, 3, 7});
        satz.setze(2, 4.5);
        // One step whose pieces the server writes 20 ms apart, so the client must put the reply
        // together across several reads.
        u.server.skript.push_back({zerlegen(Serverantwort("DR", satz.schreiben(), "66"), laengen)});

        QVERIFY(u.verbindung.ServerBefehl("DR", "@_ANL1", kTag));
        QCOMPARE(u.verbindung.daten().Empfangssatz, satz);
        // Reassembling a reply from pieces must not be mistaken for faulty header bytes.
        QVERIFY(!u.protokolliert("fehlerhafte Headerbytes empfangen. "));
    }

    void zweiNachrichtenInEinemStueck_data() {
        QTest::addColumn<bool>("hinweis_zuerst");
        QTest::newRow("Antwort, dann Hinweis") << false;
        QTest::newRow("Hinweis, dann Antwort") << true;
    }
    void zweiNachrichtenInEinemStueck() {
        QFETCH(bool, hinweis_zuerst);
        Testumgebung u;
        const std::string hinweis = Serverantwort("XX", "", "DATE");
        // Both messages go in a single piece, so the client must split them out of one read, in
        // either order.
        u.antwortet(hinweis_zuerst ? hinweis + DI_Antwort() : DI_Antwort() + hinweis);

        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QCOMPARE(u.verbindung.daten().DataInfo, kFenster);
        // The notification is handled as well, not just the reply it arrived with.
        QVERIFY(u.verbindung.daten().Nachrichten.Datumsfenster_geaendert);
    }

    // A notification during the wait does not end it; a reply that belongs
    // to no request is dropped.
    void nurDieAntwortBeendetDasWarten() {
        Testumgebung u;
        Tagessatz fremd = Tagessatz::leer({2024, 3, 1});
        // Three pieces 20 ms apart: a notification, a DR reply the client never asked for, and
        // finally the DI answer.
        u.server.skript.push_back({{Serverantwort("XX", "", "USER"),
                                    Serverantwort("DR", fremd.schreiben(), "60"), DI_Antwort()}});

        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QCOMPARE(u.verbindung.daten().DataInfo, kFenster);
        QVERIFY(u.verbindung.daten().Nachrichten.Benutzer_geaendert);
        QVERIFY(u.protokolliert("*Info* : Nachricht DR ohne Anfrage verworfen."));
        // The stray DR reply leaves the receive record at its default.
        QCOMPARE(u.verbindung.daten().Empfangssatz, Tagessatz());
    }

    void geschlosseneVerbindungBeendetDasWarten() {
        // A time-out of 20 means that only the server closing the connection can end the wait
        // within the 2000 ms checked below.
        Testumgebung u(20);
        // A step with no pieces and schliessen set: the server disconnects right after the request
        // arrives.
        u.server.skript.push_back({{}, true});

        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(uhr.elapsed() < 2000);
        QVERIFY(u.sitzung.Netzfehler);
        QVERIFY(u.protokolliert("Verbindung mit  > 127.0.0.1 <  beendet !  0"));
        QCOMPARE(u.dialoge.texte,
                 std::vector<std::string>{"Verbindung mit  > 127.0.0.1 <  beendet !"});

        // The next command connects again.
        u.antwortet(DI_Antwort());
        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        // The second command opened a new connection, so the server counts two.
        QCOMPARE(u.server.verbindungen, 2);
    }

    void keineMeldungsboxBeiLocalhostOderSchnellstop_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("schnellstop");
        // Each row avoids the message box in a different way: a localhost address, or Schnellstop.
        QTest::newRow("localhost") << "localhost" << false;
        QTest::newRow("Schnellstop") << "127.0.0.1" << true;
    }
    void keineMeldungsboxBeiLocalhostOderSchnellstop() {
        QFETCH(QString, adresse);
        QFETCH(bool, schnellstop);
        Testumgebung u;
        u.ini.schreibe(tavona_ini::Server, adresse.toStdString());
        u.sitzung.Schnellstop = schnellstop;
        u.server.skript.push_back({{}, true});

        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(u.protokolliert("Verbindung mit  > " + adresse.toStdString() + " <  beendet !  0"));
        QVERIFY(u.dialoge.texte.empty());
    }

    // TimeOut 1: the failure comes on the second tick. Faulty bytes before
    // do not end the wait.
    void zeitueberschreitung() {
        Testumgebung u;
        // 93 bytes that cannot form a valid header. With time-out 1, only the time-out can end the
        // wait.
        u.server.skript.push_back({{std::string(93, '#')}});
        QSignalSpy wartezeit(&u.verbindung, &net::ServerVerbindung::Wartezeit);

        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        // The lower bound shows that the garbage bytes did not end the wait early.
        QVERIFY(uhr.elapsed() >= 1900);
        QVERIFY(uhr.elapsed() < 3500);
        QVERIFY(u.sitzung.Netzfehler);
        QVERIFY(u.protokolliert("> 93 fehlerhafte Headerbytes empfangen. "));
        QVERIFY(u.protokolliert("> Server antwortet nicht. Bitte überprüfen !"));
        // The activity bar counts the seconds up to the failure, then goes back to 0.
        QList<int> sekunden;
        for (const auto& signal : wartezeit)
            sekunden << signal[0].toInt();
        QCOMPARE(sekunden, (QList<int>{0, 1, 2, 0}));
        QCOMPARE(wartezeit.last()[1].toInt(), 1);

        // A reply that comes late cannot answer the next command.
        u.server.senden(DI_Antwort());
        u.antwortet(Serverantwort("DI", "", "", "NO"));
        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QCOMPARE(u.server.verbindungen, 2);
        QCOMPARE(u.verbindung.daten().DataInfo, net::MyDataInfo{});
    }

    void nutzlastGrenze_data() {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<bool>("angenommen");
        // The limit is exact: 164000 bytes are accepted and one byte more is rejected.
        QTest::newRow("164000 Bytes") << 164000 << true;
        QTest::newRow("164001 Bytes") << 164001 << false;
    }
    void nutzlastGrenze() {
        QFETCH(int, laenge);
        QFETCH(bool, angenommen);
        // With time-out 20, a rejection inside 2000 ms can only come from the size check.
        Testumgebung u(20);
        u.verbindung.daten().Transferdatei = "GROSS.TVW";
        u.antwortet(Serverantwort("CX", std::string(std::size_t(laenge), 'g')));

        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(u.verbindung.ServerBefehl("CX", "@_ANL1", kTag), angenommen);
        QVERIFY(uhr.elapsed() < 2000);
        // The payload is written to the Transferdatei only when the message is accepted.
        QCOMPARE(std::filesystem::exists(u.tmp / "GROSS.TVW"), angenommen);
        if (angenommen)
            return;
        QVERIFY(u.protokolliert("Nachricht größer als 164000 Bytes verworfen ! Die Verbindung "
                                "wird getrennt."));
        // The rejection disconnected the client, so the next command must connect again.
        u.antwortet(DI_Antwort());
        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QCOMPARE(u.server.verbindungen, 2);
    }

    void serverNichtErreichbar_data() {
        QTest::addColumn<bool>("schnellstop");
        QTest::newRow("mit Box") << false;
        QTest::newRow("Schnellstop") << true;
    }
    void serverNichtErreichbar() {
        QFETCH(bool, schnellstop);
        Testumgebung u(20);
        u.sitzung.Schnellstop = schnellstop;
        // Closing the listener makes the connection attempt fail at once instead of waiting.
        u.server.stoppen();

        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(uhr.elapsed() < 2000);
        QVERIFY(u.sitzung.Netzfehler);
        QCOMPARE(u.verbindung.ConnectError(), 111);
        QVERIFY(u.protokolliert("> Tavona-Server ist nicht aktiv ! Fehler #111"));
        // A message box appears only without Schnellstop. The log line is written in both rows.
        QCOMPARE(u.dialoge.texte,
                 schnellstop ? std::vector<std::string>{}
                             : std::vector<std::string>{"Tavona-Server ist nicht aktiv !"});
    }

    void verbundenUndWartesignale() {
        Testumgebung u;
        // The refresh interval written here appears in the connect log line as minutes.
        u.ini.schreibe(tavona_ini::Aktualisierung, 3);
        QSignalSpy wartet(&u.verbindung, &net::ServerVerbindung::Wartet);
        u.antwortet(DI_Antwort());

        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(u.protokolliert("> Mit dem Server 127.0.0.1 verbunden.\r\nMax. Wartezeit : 1 "
                                "Sekunden.\r\nMonatsdatenaktualisierung alle 3 Minuten."));
        QCOMPARE(u.verbindung.ConnectError(), 0);
        // Wartet is emitted once with true when the wait starts and once with false when it ends.
        QCOMPARE(wartet.count(), 2);
        QCOMPARE(wartet[0][0].toBool(), true);
        QCOMPARE(wartet[1][0].toBool(), false);
    }

    // A timer that wants the server while a command waits is refused; the
    // command under way is not disturbed.
    void zweiterBefehlWaehrendDesWartens() {
        Testumgebung u;
        // An empty piece at 0 ms and the DI reply at 20 ms, so the timer at 5 ms fires while DI is
        // still waiting.
        u.server.skript.push_back({{"", DI_Antwort()}});
        bool zweiter = true;
        bool netzfehler_danach = false;
        bool beschaeftigt = false;
        // Captures by reference. The timer fires inside the event processing of the first
        // ServerBefehl's wait.
        QTimer::singleShot(5, [&] {
            beschaeftigt = u.verbindung.beschaeftigt();
            zweiter = u.verbindung.ServerBefehl("CX", "@_ANL0", kTag);
            netzfehler_danach = u.sitzung.Netzfehler;
        });

        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(beschaeftigt);
        QVERIFY(!u.verbindung.beschaeftigt());
        QVERIFY(!zweiter);
        // The refused command sets Netzfehler, but it is false again once DI finishes
        // successfully.
        QVERIFY(netzfehler_danach);
        QVERIFY(!u.sitzung.Netzfehler);
        QVERIFY(
            u.protokolliert("*Info* : ServerBefehl CX abgewiesen : DI wartet noch auf Antwort."));
        // The refused CX never reached the server.
        QCOMPARE(u.server.anfragen.size(), std::size_t(1));
        QCOMPARE(u.verbindung.daten().DataInfo, kFenster);
    }

    void nichtsWirdGesendetWennDasProgrammStoppt() {
        Testumgebung u;
        // A non-zero Stoppstatus makes ServerBefehl refuse before any connection is made. The 50
        // ms wait gives a stray connection attempt time to show up in the count.
        u.sitzung.Stoppstatus = 5;

        QVERIFY(!u.verbindung.ServerBefehl("DI", "@_ANL1", kTag));
        QVERIFY(u.protokolliert("> STOP SendMyData"));
        QTest::qWait(50);
        QCOMPARE(u.server.verbindungen, 0);
    }
};

// The tests need an event loop for the sockets and timers, but no GUI.
QTEST_GUILESS_MAIN(VerbindungTest)
#include "verbindung_test.moc"
