// The connection at start-up: "SERVER.INI" in up to three attempts, the
// questions and messages on the way, and giving up.

#include "core/tavona_ini.h"
#include "net/client/verbindungsaufbau.h"
#include "testumgebung.h"

#include <QtTest>

using namespace tavona;
using namespace tavona::test;

namespace {

// Dialog texts are compared as an ordered list, so these constants must match the shown texts
// character for character.
const std::string kNichtAktiv = "Tavona-Server ist nicht aktiv !";
const std::string kFrage = "Der Server antwortet nicht ! Netzwerkeinstellungen überprüfen ?";
const std::string kZweiterVersuch =
    "Server antwortet nicht ! Evtl. Netzwerkeinstellungen prüfen.  2. Versuch...";
const std::string kBeendet = "Das Programm wird jetzt beendet.";

// Records which steps of the main window ran.
struct Schritte {
    // rechte is the value the rights step returns; a negative value is used below to make start-up
    // give up. rechte_aufrufe counts how often that step runs.
    int rechte = 0;
    std::vector<int> startserver;
    int netzwerkeinstellungen = 0;
    int aufgegeben = 0;
    int rechte_aufrufe = 0;
    std::function<void()> beim_Start;

    // The four callbacks capture this, so the Schritte object must outlive the ConnectToServer
    // call it is passed to.
    net::Startschritte binden() {
        return {[this] {
                    ++rechte_aufrufe;
                    return rechte;
                },
                [this](int versuch) {
                    // Records the attempt number each time the server-start step runs. beim_Start
                    // lets a test act at that moment, for example by starting the server.
                    startserver.push_back(versuch);
                    if (beim_Start)
                        beim_Start();
                },
                [this] { ++netzwerkeinstellungen; }, [this] { ++aufgegeben; }};
    }
};

} // namespace

class VerbindungsaufbauTest : public QObject {
    Q_OBJECT

private slots:
    // An old SERVER.INI in any spelling is removed first, so only the fresh
    // copy counts.
    void verbunden() {
        Testumgebung u;
        u.sitzung.Anlagenkennung = "@_ANL3";
        // A lower-case SERVER.INI that must be gone afterwards, with only the fresh copy from the
        // reply left.
        datei_schreiben(u.tmp / "server.ini", "alt");
        // The reply's plant code is @_ANL0, which ConnectToServer adopts in place of the session's
        // @_ANL3.
        u.antwortet(Serverantwort("CA", "[Dateien]\r\n", "", "OK", "@_ANL0"));
        Schritte s;

        QCOMPARE(net::ConnectToServer(u.verbindung, u.client(), u.uhr, s.binden()), 0);
        QCOMPARE(u.sitzung.Anlagenkennung, std::string("@_ANL0"));
        // The request is already sent with @_ANL0, not with the session's earlier @_ANL3.
        QCOMPARE(u.server.anfragen.at(0).kopf.sAnlage, std::string("@_ANL0"));
        QCOMPARE(u.server.anfragen.at(0).kopf.sDatum, std::string("07.03.2024"));
        QCOMPARE(datei_lesen(u.sitzung.datei("SERVER.INI")), std::string("[Dateien]\r\n"));
        QVERIFY(!std::filesystem::exists(u.tmp / "server.ini"));
        QCOMPARE(s.rechte_aufrufe, 1);
        QVERIFY(s.startserver.empty());
        QVERIFY(u.dialoge.texte.empty());
        QCOMPARE(u.sitzung.Stoppstatus, 0);
    }

    void dreiFehlversucheBeendenDenStart() {
        Testumgebung u;
        u.server.stoppen();
        Schritte s;

        // ConnectToServer returns -1 when it gives up and 0 when it succeeds.
        QCOMPARE(net::ConnectToServer(u.verbindung, u.client(), u.uhr, s.binden()), -1);
        // A workstation that never connected is asked once, then told twice.
        QCOMPARE(u.dialoge.texte,
                 (std::vector<std::string>{kNichtAktiv, kFrage, kNichtAktiv, kZweiterVersuch,
                                           kNichtAktiv, kZweiterVersuch, kBeendet}));
        // The server-start step runs once after each of the three failures, each time with 2.
        QCOMPARE(s.startserver, (std::vector<int>{2, 2, 2}));
        QCOMPARE(s.netzwerkeinstellungen, 0);
        QCOMPARE(s.aufgegeben, 1);
        QVERIFY(u.protokolliert("> CONNECT-FEHLER"));
        // Giving up sets Stoppstatus to 5 and writes "@|@" back into PASS1.
        QCOMPARE(u.sitzung.Stoppstatus, 5);
        QCOMPARE(u.ini.lies(tavona_ini::PASS1), std::string("@|@"));
    }

    void zweiterVersuchNachDemStartDesServers_data() {
        QTest::addColumn<QString>("pass1");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QStringList>("texte");
        const auto t = [](const std::string& s) { return QString::fromStdString(s); };
        QTest::newRow("erster Start, Ja")
            << "@|@" << true
            << QStringList{t(kNichtAktiv), t(kFrage), "Sie müssen TAVONA jetzt evtl. neu starten."};
        QTest::newRow("erster Start, Nein")
            << "@|@" << false << QStringList{t(kNichtAktiv), t(kFrage)};
        // A workstation that was connected before is asked too: an address
        // typed wrongly since must not lock it out.
        QTest::newRow("schon verbunden") << "OK" << false << QStringList{t(kNichtAktiv), t(kFrage)};
    }
    void zweiterVersuchNachDemStartDesServers() {
        QFETCH(QString, pass1);
        QFETCH(bool, ja);
        QFETCH(QStringList, texte);
        Testumgebung u;
        u.ini.schreibe(tavona_ini::PASS1, pass1.toStdString());
        // The single scripted answer to the question. A yes runs the network-settings step once
        // and shows the restart hint.
        u.dialoge.antworten.push_back(ja);
        u.server.stoppen();
        u.antwortet(Serverantwort("CA", "[Dateien]\r\n", "", "OK", "@_ANL0"));
        Schritte s;
        // Starting the server inside the start step lets the next attempt succeed, so the start
        // step runs only once.
        s.beim_Start = [&] { u.server.starten(); };

        QCOMPARE(net::ConnectToServer(u.verbindung, u.client(), u.uhr, s.binden()), 0);
        QStringList gezeigt;
        for (const auto& text : u.dialoge.texte)
            gezeigt << QString::fromStdString(text);
        QCOMPARE(gezeigt, texte);
        QCOMPARE(s.netzwerkeinstellungen, ja ? 1 : 0);
        QCOMPARE(s.startserver, std::vector<int>{2});
        QCOMPARE(u.sitzung.Stoppstatus, 0);
        // A successful connection leaves PASS1 as it was in every row.
        QCOMPARE(u.ini.lies(tavona_ini::PASS1), pass1.toStdString());
    }

    void rechteNichtGeladen() {
        Testumgebung u;
        u.ini.schreibe(tavona_ini::PASS1, "OK");
        u.antwortet(Serverantwort("CA", "[Dateien]\r\n", "", "OK", "@_ANL0"));
        Schritte s;
        // A negative rights value makes start-up give up after a working connection, with no box
        // and the same reset as after three failures.
        s.rechte = -1;

        QCOMPARE(net::ConnectToServer(u.verbindung, u.client(), u.uhr, s.binden()), -1);
        QVERIFY(u.protokolliert("> RECHTE<0 !"));
        QVERIFY(u.dialoge.texte.empty());
        QCOMPARE(s.aufgegeben, 1);
        QCOMPARE(u.sitzung.Stoppstatus, 5);
        QCOMPARE(u.ini.lies(tavona_ini::PASS1), std::string("@|@"));
    }
};

QTEST_GUILESS_MAIN(VerbindungsaufbauTest)
#include "verbindungsaufbau_test.moc"
