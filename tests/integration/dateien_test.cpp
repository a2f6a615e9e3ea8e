// Files through the real connection: the server settings, the catalogue
// files of a plant, named files both ways with the selection lists the server
// keeps, the plant settings of a plant that does not exist, remark files.

#include "arbeitsplatz.h"
#include "testserver.h"

#include <QtTest>

#include <filesystem>
#include <memory>

using namespace tavona;
using namespace tavona::test;

// One Testserver is shared by all slots; initTestCase stores four catalogue files for plant 1, and
// each test logs in with its own Arbeitsplatz and checks what lands in its local folder.
class DateienTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server;

private slots:
    void initTestCase() {
        server = std::make_unique<Testserver>();
        // The length 8 is given explicitly so the string keeps its embedded NUL and trailing
        // bytes, which checks that the transfer is byte-exact.
        server->datei_ablegen(1, "XNAM32.TVW", std::string("Namen\0\x01\xFF", 8));
        server->datei_ablegen(1, "XGRUP.TVW", "Gruppen");
        server->datei_ablegen(1, "JPARM32.TVW", "Jahresspalten");
        server->datei_ablegen(1, "CxP.TXT", "Zulauf\r\nAblauf\r\n");
    }
    // Stops the server before the test object goes away.
    void cleanupTestCase() { server.reset(); }

    void serverIni() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));

        // "CA" for "@_ANL0" writes the server settings as SERVER.INI into the workstation folder.
        QVERIFY(a.verbindung.ServerBefehl("CA", "@_ANL0", a.uhr.jetzt()));
        const std::string ini = datei_lesen(a.ordner / "SERVER.INI");
        QVERIFY(ini.find("[Multi]") != std::string::npos);
        QVERIFY(ini.find("Anlage1=Nord\r\n") != std::string::npos);
        // The literal is split because a hex escape takes every following hex digit and would
        // otherwise swallow the 'd'.
        QVERIFY(ini.find("Anlage2=S\xFC"
                         "d\r\n") != std::string::npos);
    }

    // An empty file and a missing one look the same: no local file.
    void katalogdateien_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        // The explicit length keeps the NUL in the QByteArray, as in initTestCase.
        QTest::newRow("CN") << "CN"
                            << "XNAM32.TVW" << QByteArray("Namen\0\x01\xFF", 8);
        QTest::newRow("CG") << "CG"
                            << "XGRUP.TVW" << QByteArray("Gruppen");
        QTest::newRow("CJ") << "CJ"
                            << "JPARM32.TVW" << QByteArray("Jahresspalten");
        QTest::newRow("C1") << "C1"
                            << "CxP.TXT" << QByteArray("Zulauf\r\nAblauf\r\n");
        // Nothing was stored for "C2", so the empty expected content stands for no local file.
        QTest::newRow("C2 fehlt") << "C2"
                                  << "CxG.TXT" << QByteArray();
    }
    void katalogdateien() {
        QFETCH(QString, befehl);
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        // The plant is loaded before the catalogue command for it is sent.
        QVERIFY(a.laden(kNord));

        QVERIFY(a.befehl(befehl.toStdString(), kNord, kHeute));
        const auto datei = a.ordner / name.toStdString();
        // Empty expected content selects the missing-file case: no local file, only the log line.
        if (inhalt.isEmpty()) {
            QVERIFY(!std::filesystem::exists(datei));
            QVERIFY(a.protokolliert(name.toStdString() + " ist leer oder nicht vorhanden !"));
        } else {
            QCOMPARE(datei_lesen(datei), inhalt.toStdString());
        }
    }

    // A selection template sent with "WX" comes back with "CX" and is listed
    // in the plant's CxP.TXT.
    void auswahlvorlage() {
        const std::string inhalt = "[Auswahl]\r\nP1=3\r\n";
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kSued));
        // The template is sent from the local folder under the name set in Transferdatei.
        datei_schreiben(a.ordner / "Zulauf.CxP", inhalt);
        a.daten().Transferdatei = "Zulauf.CxP";
        QVERIFY(a.befehl("WX", kSued, kHeute));
        // Deleting the local copy makes sure the file checked below comes from "CX" and is not
        // left over from the upload.
        std::filesystem::remove(a.ordner / "Zulauf.CxP");

        QVERIFY(a.befehl("CX", kSued, kHeute));
        QCOMPARE(datei_lesen(a.ordner / "Zulauf.CxP"), inhalt);
        QVERIFY(a.befehl("C1", kSued, kHeute));
        // The list of this plant holds exactly the new template's name, ended with CRLF.
        QCOMPARE(datei_lesen(a.ordner / "CxP.TXT"), std::string("Zulauf\r\n"));
    }

    // "NO" tells the workstation that the plant does not exist; a plant
    // without settings answers an empty "OK".
    void anlagenEinstellungen_data() {
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Anlage fehlt") << "@_ANL9"
                                      << "NO"
                                      << "Die Anlage @_ANL9 existiert nicht.";
        QTest::newRow("ohne LIMITS.INI") << kNord << "OK"
                                         << "LIMITS.INI ist leer oder nicht vorhanden !";
    }
    void anlagenEinstellungen() {
        QFETCH(QString, anlage);
        QFETCH(QString, antwort);
        QFETCH(QString, zeile);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        // "CX" fetches the file named in Transferdatei, here the plant settings.
        a.daten().Transferdatei = "LIMITS.INI";

        // befehl returns true only for an "OK" reply; letzte_Antwort keeps the raw reply in both
        // rows.
        QCOMPARE(a.befehl("CX", anlage.toStdString(), kHeute), antwort == "OK");
        QCOMPARE(a.daten().letzte_Antwort, antwort.toStdString());
        QVERIFY(a.protokolliert(zeile.toStdString()));
        // In neither row does a local LIMITS.INI appear.
        QVERIFY(!std::filesystem::exists(a.ordner / "LIMITS.INI"));
    }

    // The remarks of a month, written on one day and read on another.
    void bemerkungen() {
        // The name carries month and year (02, 2024) and the plant; writing on the 10th and
        // reading on the 1st both fall in that month.
        const std::string name = "B_022024@_ANL1.TVW";
        const std::string inhalt = "{\\rtf1 Pumpe 2 gewechselt\\par}";
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));
        datei_schreiben(a.ordner / name, inhalt);
        a.daten().Transferdatei = name;
        QVERIFY(a.befehl("WB", kNord, "10.02.2024"));
        // Removed so that the "RB" below has to bring the file back from the server.
        std::filesystem::remove(a.ordner / name);

        QVERIFY(a.befehl("RB", kNord, "01.02.2024"));
        QCOMPARE(datei_lesen(a.ordner / name), inhalt);

        // March has no remarks: "RB" still succeeds but leaves no local file.
        a.daten().Transferdatei = "B_032024@_ANL1.TVW";
        QVERIFY(a.befehl("RB", kNord, "01.03.2024"));
        QVERIFY(!std::filesystem::exists(a.ordner / "B_032024@_ANL1.TVW"));
    }
};

QTEST_GUILESS_MAIN(DateienTest)
#include "dateien_test.moc"
