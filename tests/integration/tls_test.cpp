// The data server with TLS: a workstation that trusts the server's
// certificate works as over plain TCP, one without TLS or without that trust
// gets nothing, and a server whose TLS files will not do refuses to start.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/tavona_ini.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <memory>

using namespace tavona;
using namespace tavona::test;

// One TLS server with a self-signed certificate valid for one day serves every slot except those
// that start their own server.
class TlsTest : public QObject {
    Q_OBJECT

    TempVerzeichnis schluessel_;
    // Members initialise in declaration order, so schluessel_ exists before these paths are built
    // from it.
    std::filesystem::path zertifikat_ = schluessel_ / "c.pem";
    std::filesystem::path privat_ = schluessel_ / "k.pem";
    // Created in initTestCase once the key files exist, and shared by the slots that follow in
    // declaration order.
    std::unique_ptr<Testserver> server_;

    // True when any line of the workstation's protocol contains "TLS : ", the prefix of the
    // message about an unreadable certificate checked further down.
    static bool tls_gemeldet(const Arbeitsplatz& a) {
        const auto& zeilen = a.protokoll.zeilen();
        return std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& zeile) {
            return zeile.find("TLS : ") != std::string::npos;
        });
    }

    // Turns TLS on in the workstation's ini and names the file to trust; the path is not checked
    // here, so a missing file can be named.
    static void vertrauen(Arbeitsplatz& a, const std::filesystem::path& zertifikat) {
        a.ini.schreibe(tavona_ini::TLS, true);
        a.ini.schreibe(tavona_ini::TLS_Zertifikat, zertifikat.string());
    }

    // Whatever the way of failing, it is quick and leaves the workstation
    // as if the server were not there.
    static void scheitert(Arbeitsplatz& a) {
        // The timer shows the load fails within 5000 ms rather than by waiting out a long
        // time-out.
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!a.laden(kNord));
        QVERIFY(uhr.elapsed() < 5000);
        QVERIFY(a.sitzung.Netzfehler);
    }

private slots:
    void initTestCase() {
        // Without SSL support in Qt none of the TLS cases can run, so the suite stops here.
        QVERIFY(QSslSocket::supportsSsl());
        QCOMPARE(ausfuehren("openssl req -x509 -newkey rsa:2048 -nodes -keyout " +
                            privat_.string() + " -out " + zertifikat_.string() +
                            " -days 1 -subj /CN=localhost"
                            " -addext subjectAltName=IP:127.0.0.1,DNS:localhost 2>/dev/null"),
                 0);
        // The TLS arguments go into zusatz, so every start of this Testserver, a restart included,
        // gets them.
        server_ = std::make_unique<Testserver>(
            std::vector<std::string>{"--tls-zertifikat", zertifikat_.string(), "--tls-schluessel",
                                     privat_.string(), "--rahmenfrist", "1"});
    }

    // Two workstations that trust the same certificate: a logs on and writes a value, b reads it
    // back unchanged without logging on, and neither protocol has a "TLS : " line.
    void vertrauterArbeitsplatzLiestUndSchreibt() {
        Arbeitsplatz a(server_->port());
        vertrauen(a, zertifikat_);
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("DR", kNord, "20.01.2024"));
        a.daten().Empfangssatz.setze(1, 2.5);
        const Tagessatz geschrieben = a.daten().Empfangssatz;
        // Writing needs the log-on that anmelden gave a.
        QVERIFY(a.verbindung.DatenSpeichern(kNord, Tag("20.01.2024")));

        Arbeitsplatz b(server_->port());
        vertrauen(b, zertifikat_);
        QVERIFY(b.laden(kNord));
        QVERIFY(b.befehl("DR", kNord, "20.01.2024"));
        QCOMPARE(b.daten().Empfangssatz, geschrieben);
        QCOMPARE(b.verbindung.ConnectError(), 0);
        QVERIFY(!tls_gemeldet(a) && !tls_gemeldet(b));
    }

    void ArbeitsplatzOhneTlsBekommtKeineAntwort() {
        Arbeitsplatz a(server_->port());
        scheitert(a);
        // The workstation gives up, but the server still records a TLS line in its request log;
        // QTRY_ polls because the log may be written after the client has failed.
        QTRY_VERIFY(server_->anfragenprotokoll().find("  TLS: ") != std::string::npos);
    }

    void HaengenderHandschlagWirdGetrennt() {
        QTcpSocket stumm;
        stumm.connectToHost("127.0.0.1", server_->port());
        QVERIFY(stumm.waitForConnected(5000));
        // The socket connects but never starts a handshake; within 5 seconds the server must close
        // it, and QTRY_COMPARE_WITH_TIMEOUT polls the state until then.
        QTRY_COMPARE_WITH_TIMEOUT(stumm.state(), QAbstractSocket::UnconnectedState, 5000);
    }

    void ZertifikatOhneVertrauenScheitert() {
        // Without a file only the system's CAs count, and they never signed this one.
        Arbeitsplatz a(server_->port());
        a.ini.schreibe(tavona_ini::TLS, true);
        scheitert(a);
        // Unlike the plain TCP client, this failure leaves a nonzero connect error, logs it with
        // its number and writes a TLS message.
        QVERIFY(a.verbindung.ConnectError() != 0);
        QVERIFY(a.protokolliert("Tavona-Server ist nicht aktiv ! Fehler #5"));
        QVERIFY(tls_gemeldet(a));
    }

    // A second certificate with the same subject but its own key: trusting it does not make the
    // server's certificate trusted.
    void FremdesZertifikatScheitert() {
        const auto fremd = schluessel_ / "fremd.pem";
        QCOMPARE(ausfuehren("openssl req -x509 -newkey rsa:2048 -nodes -keyout " +
                            (schluessel_ / "fremd-k.pem").string() + " -out " + fremd.string() +
                            " -days 1 -subj /CN=localhost"
                            " -addext subjectAltName=IP:127.0.0.1 2>/dev/null"),
                 0);
        Arbeitsplatz a(server_->port());
        vertrauen(a, fremd);
        scheitert(a);
        QVERIFY(tls_gemeldet(a));
    }

    // A trusted file that does not exist is named in the protocol, and the load still fails
    // quickly.
    void unlesbaresZertifikatAmArbeitsplatz() {
        Arbeitsplatz a(server_->port());
        vertrauen(a, schluessel_ / "fehlt.pem");
        scheitert(a);
        QVERIFY(a.protokolliert("TLS : Das Zertifikat " + (schluessel_ / "fehlt.pem").string() +
                                " lässt sich nicht lesen."));
    }

    void NichtErlaubteAdresseVorDemHandschlagGetrennt() {
        Testserver eng({"--tls-zertifikat", zertifikat_.string(), "--tls-schluessel",
                        privat_.string(), "--erlaubt", "10.0.0.0/8"});
        Arbeitsplatz a(eng.port());
        vertrauen(a, zertifikat_);
        scheitert(a);
        // The workstation sees ECONNRESET, and the request log holds the refusal but no TLS line,
        // so the connection was cut before any handshake.
        QVERIFY(a.protokolliert("Tavona-Server ist nicht aktiv ! Fehler #" +
                                std::to_string(ECONNRESET)));
        QTRY_VERIFY(eng.anfragenprotokoll().find("abgewiesen: Adresse nicht erlaubt") !=
                    std::string::npos);
        QVERIFY(eng.anfragenprotokoll().find("  TLS: ") == std::string::npos);
    }

    void CliMitTls() {
        // The demo plant has the catalogue an export needs.
        TempVerzeichnis daten, ordner;
        // A demo server over its own data directory, as the export needs the demo plant's
        // catalogue.
        const Serverprozess demo(daten.pfad(), {"--demo", "--tls-zertifikat", zertifikat_.string(),
                                                "--tls-schluessel", privat_.string()});
        std::filesystem::create_directories(ordner / "programm");
        const auto ziel = ordner / "x.csv";
        const std::string export_args = "export --anlage 1 --von 01.03.2025 --bis 02.03.2025 "
                                        "--format csv --parameter 3 --ziel " +
                                        ziel.string();
        const Lauf ohne = cli_ausfuehren(demo.port(), ordner, export_args);
        // Without --tls the CLI fails with code 1 and writes no file; with --tls and the
        // certificate the same export writes x.csv.
        QCOMPARE(ohne.code, 1);
        QVERIFY(!std::filesystem::exists(ziel));
        const Lauf mit =
            cli_ausfuehren(demo.port(), ordner,
                           "--tls --tls-zertifikat " + zertifikat_.string() + " " + export_args);
        // QVERIFY2 shows the CLI's error output if the run fails.
        QVERIFY2(mit.code == 0, mit.fehler.c_str());
        QVERIFY(std::filesystem::exists(ziel));
    }

    // Each row gives the arguments to add and a part of the expected error message.
    void StartVerweigertFalscheTlsAngaben_data() {
        QTest::addColumn<QStringList>("tls");
        QTest::addColumn<QString>("meldung");
        const QString c = QString::fromStdString(zertifikat_.string());
        const QString k = QString::fromStdString(privat_.string());
        const QString fehlt = QString::fromStdString((schluessel_ / "fehlt.pem").string());
        QTest::newRow("nur Zertifikat")
            << QStringList{"--tls-zertifikat", c} << "gehören zusammen: bitte beide angeben.";
        QTest::newRow("nur Schlüssel")
            << QStringList{"--tls-schluessel", k} << "gehören zusammen: bitte beide angeben.";
        QTest::newRow("Zertifikat fehlt")
            << QStringList{"--tls-zertifikat", fehlt, "--tls-schluessel", k}
            << "Das TLS-Zertifikat " + fehlt + " lässt sich nicht lesen.";
        QTest::newRow("Schlüssel fehlt")
            << QStringList{"--tls-zertifikat", c, "--tls-schluessel", fehlt}
            << "Der TLS-Schlüssel " + fehlt + " lässt sich nicht lesen.";
        // The two files are swapped, so the certificate option points at the key file, which holds
        // no certificate.
        QTest::newRow("vertauscht") << QStringList{"--tls-zertifikat", k, "--tls-schluessel", c}
                                    << "enthält kein PEM-Zertifikat.";
        // TLS options after the admin command anlagen are refused, because they belong only to a
        // server start.
        QTest::newRow("zu einem Befehl")
            << QStringList{"anlagen", "--tls-zertifikat", c, "--tls-schluessel", k}
            << "--tls-zertifikat gehört zum Start des Servers, nicht zu anlagen.";
    }

    void StartVerweigertFalscheTlsAngaben() {
        QFETCH(QStringList, tls);
        QFETCH(QString, meldung);
        TempVerzeichnis daten;
        // A fresh data directory and port 0, so only the TLS arguments can make the start fail.
        std::vector<std::string> args = {"--daten", daten.pfad().string(), "--port", "0"};
        for (const QString& a : tls)
            args.push_back(a.toStdString());
        const Ergebnis e = tavona_server(args, std::chrono::seconds(10));
        // Exit code 2 and no "Port:" in the output show the server refused to start; the 10 s
        // limit ends the run if it does start.
        QCOMPARE(e.code, 2);
        QVERIFY2(e.fehler.find(meldung.toStdString()) != std::string::npos, e.fehler.c_str());
        QVERIFY(e.ausgabe.find("Port:") == std::string::npos);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, initTestCase first; the .moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TlsTest)
#include "tls_test.moc"
