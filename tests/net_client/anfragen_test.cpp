// What the client sends: the exact request bytes per command, the date
// window that keeps day commands inside the diary, and the file of "WX".

#include "core/bytes.h"
#include "core/passwort.h"
#include "net/protokoll/tcp_header.h"
#include "testumgebung.h"

#include <QtTest>
#include <functional>

using namespace tavona;
using namespace tavona::test;

namespace {

// A field of the raw header: length byte and characters.
std::string Feld(const std::string& text) {
    // Builds a field as the client writes it: one length byte, then the text without padding, so
    // the tests compare only that many bytes at each offset.
    return std::string(1, char(text.size())) + text;
}

} // namespace

// Each test sends through u.verbindung and inspects what u.server received, raw in roh and parsed
// in anfragen.
class AnfragenTest : public QObject {
    Q_OBJECT

private slots:
    // Each case sends exactly one request, and its raw bytes are checked field by field. The
    // expected length field is the payload size written as eight zero-padded digits.
    void anfragebytes() {
        const Tagessatz satz = [] {
            Tagessatz t = Tagessatz::leer({2024, 3, 7});
            t.setze(2, 12.5);
            return t;
        }();
        struct Fall {
            const char* name;
            std::function<void(Testumgebung&)> senden;
            std::string befehl;
            std::string sText;
            std::string nutzlast;
        };
        const std::vector<Fall> faelle = {
            {"CX",
             [](Testumgebung& u) {
                 u.verbindung.daten().Transferdatei = "LIMITS.INI";
                 // The time of day in the date (here .75) does not show in the date field, which
                 // every case expects as 07.03.2024.
                 u.verbindung.ServerBefehl("CX", "@_ANL1", kLetzterTag + 0.75);
             },
             "CX", "LIMITS.INI", ""},
            {"DI ohne sText",
             [](Testumgebung& u) {
                 u.verbindung.daten().Transferdatei = "LIMITS.INI";
                 // "DI" sends no text even though a transfer file is set.
                 u.verbindung.ServerBefehl("DI", "@_ANL1", kLetzterTag);
             },
             "DI", "", ""},
            {"WX aus der Datei in anderer Schreibweise",
             [](Testumgebung& u) {
                 // The file on disk is lower case while Transferdatei is upper case, yet its
                 // content is read and sent under the upper-case name.
                 datei_schreiben(u.tmp / "limits.ini", "[A]\r\n");
                 u.verbindung.daten().Transferdatei = "LIMITS.INI";
                 u.verbindung.ServerBefehl("WX", "@_ANL1", kLetzterTag);
             },
             "WX", "LIMITS.INI", "[A]\r\n"},
            {"DW mit dem Empfangssatz",
             [&](Testumgebung& u) {
                 u.verbindung.daten().Empfangssatz = satz;
                 // DatenSpeichern sends the receive record as the payload of a "DW" request.
                 u.verbindung.DatenSpeichern("@_ANL1", kLetzterTag);
             },
             "DW", "", satz.schreiben()},
            {"PP in Grossbuchstaben",
             [](Testumgebung& u) {
                 // The user name is sent upper-cased, so "ü" becomes byte 0xDC in Windows-1252,
                 // and the payload is the encoded password block.
                 u.verbindung.daten().Benutzer = "müller";
                 u.verbindung.daten().Passwortblock = net::Passwort_kodieren("ABC");
                 u.verbindung.ServerBefehl("PP", "@_ANL1", kLetzterTag);
             },
             "PP", "M\xDCLLER", std::string{48, 50, 52}},
        };
        for (const auto& fall : faelle) {
            Testumgebung u;
            u.Fenster_setzen();
            u.antwortet(Serverantwort(fall.befehl));
            fall.senden(u);
            QVERIFY2(u.server.roh.size() == 1, fall.name);
            const std::string& b = u.server.roh[0];
            char laenge[16];
            std::snprintf(laenge, sizeof laenge, "%08zu", fall.nutzlast.size());
            QCOMPARE(b.size(), 93 + fall.nutzlast.size());
            QCOMPARE(b.substr(0, 5), Feld("$US$"));
            QCOMPARE(b.substr(5, 7), Feld("@_ANL1"));
            QCOMPARE(b.substr(13, 11), Feld("07.03.2024"));
            QCOMPARE(b.substr(24, 3), Feld(fall.befehl));
            QCOMPARE(b.substr(30, 9), Feld(laenge));
            QCOMPARE(b.substr(39, 1 + fall.sText.size()), Feld(fall.sText));
            // Every request is checksummed by its bytes, a day record too.
            QCOMPARE(lese_le<double>(b.data() + 80), net::Bytesumme(fall.nutzlast));
            QCOMPARE(b.substr(88, 5), Feld("$VS$"));
            QCOMPARE(b.substr(93), fall.nutzlast);
        }
    }

    // The rows cover both edges of the window. One day before kErsterTag or after kLetzterTag is
    // not sent, while the first day itself and the last day late in the evening (+0.99) are. "WJ"
    // and "RM" obey the window; "RJ", "CX", "DI" and "PP" do not; and "@_ANL0" lifts it for "CN".
    void datumsfenster_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<double>("datum");
        QTest::addColumn<bool>("gesendet");
        QTest::newRow("DR nach MaxDatum") << "DR"
                                          << "@_ANL1" << kLetzterTag + 1 << false;
        QTest::newRow("DR vor MinDatum") << "DR"
                                         << "@_ANL1" << kErsterTag - 1 << false;
        QTest::newRow("DR am MaxDatum abends") << "DR"
                                               << "@_ANL1" << kLetzterTag + 0.99 << true;
        QTest::newRow("HR am MinDatum") << "HR"
                                        << "@_ANL1" << kErsterTag << true;
        QTest::newRow("HR vor MinDatum") << "HR"
                                         << "@_ANL1" << kErsterTag - 1 << false;
        QTest::newRow("RJ des Vorjahres") << "RJ"
                                          << "@_ANL1" << Datum_kodieren(2023, 1, 1) << true;
        QTest::newRow("WJ des Vorjahres") << "WJ"
                                          << "@_ANL1" << Datum_kodieren(2023, 1, 1) << false;
        QTest::newRow("RM vor MinDatum") << "RM"
                                         << "@_ANL1" << Datum_kodieren(2023, 12, 1) << false;
        QTest::newRow("CN nach MaxDatum") << "CN"
                                          << "@_ANL1" << kLetzterTag + 1 << false;
        QTest::newRow("CN an den Server") << "CN"
                                          << "@_ANL0" << kLetzterTag + 1 << true;
        QTest::newRow("CX nach MaxDatum") << "CX"
                                          << "@_ANL1" << kLetzterTag + 1 << true;
        QTest::newRow("DI vor MinDatum") << "DI"
                                         << "@_ANL1" << kErsterTag - 9 << true;
        QTest::newRow("PP nach MaxDatum") << "PP"
                                          << "@_ANL1" << kLetzterTag + 9 << true;
    }
    // A day outside the window is not sent and is no error.
    void datumsfenster() {
        QFETCH(QString, befehl);
        QFETCH(QString, anlage);
        QFETCH(double, datum);
        QFETCH(bool, gesendet);
        Testumgebung u;
        u.Fenster_setzen();
        const Tagessatz alt = Tagessatz::leer({2024, 1, 1});
        u.verbindung.daten().Empfangssatz = alt;
        u.verbindung.daten().Transferdatei = "X.TVW";
        u.antwortet(Serverantwort(befehl.toStdString(), "", "", "NO"));

        const bool ok =
            u.verbindung.ServerBefehl(befehl.toStdString(), anlage.toStdString(), datum);
        // std::size_t(gesendet) turns the row's flag into the expected request count, 0 or 1.
        QCOMPARE(u.server.anfragen.size(), std::size_t(gesendet));
        // Rows that were sent end here, since only the skipped case has more to check.
        if (gesendet)
            return;
        QVERIFY(ok);
        QVERIFY(!u.sitzung.Netzfehler);
        // The skipped command leaves the receive record untouched, and the 50 ms wait makes sure
        // no request arrives late.
        QCOMPARE(u.verbindung.daten().Empfangssatz, alt);
        QTest::qWait(50);
        QVERIFY(u.server.anfragen.empty());
    }

    // 163907 bytes is accepted and one byte more is refused.
    void wxGroesse_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("gesendet");
        QTest::newRow("163907 Bytes") << 163907 << true;
        QTest::newRow("163908 Bytes") << 163908 << false;
    }
    void wxGroesse() {
        QFETCH(int, groesse);
        QFETCH(bool, gesendet);
        Testumgebung u;
        const std::string inhalt(std::size_t(groesse), 'x');
        datei_schreiben(u.tmp / "MOTXT_3_2024.txt", inhalt);
        u.verbindung.daten().Transferdatei = "MOTXT_3_2024.txt";
        u.antwortet(Serverantwort("WX"));

        // ServerBefehl returns whether the file went out, and the file's path is logged in both
        // rows.
        QCOMPARE(u.verbindung.ServerBefehl("WX", "@_ANL1", kLetzterTag), gesendet);
        QVERIFY(u.protokolliert("Schreiben :" + (u.tmp / "MOTXT_3_2024.txt").string()));
        // Only the refused row waits, to confirm that nothing reaches the server afterwards.
        QTest::qWait(gesendet ? 0 : 50);
        QCOMPARE(u.server.anfragen.size(), std::size_t(gesendet));
        if (gesendet) {
            QVERIFY(u.protokolliert("> 163907 Bytes."));
            QCOMPARE(u.server.anfragen[0].nutzlast, inhalt);
        } else {
            // A refused file also counts as a network error.
            QVERIFY(u.protokolliert("Stream : Datei ist zu groß ! Datei wurde nicht gesendet."));
            QVERIFY(u.sitzung.Netzfehler);
        }
    }

    // A missing transfer file fails the command, is logged and sends nothing.
    void wxOhneDatei() {
        Testumgebung u;
        u.verbindung.daten().Transferdatei = "LIMITS.INI";

        QVERIFY(!u.verbindung.ServerBefehl("WX", "@_ANL1", kLetzterTag));
        QVERIFY(u.protokolliert("Datei wurde nicht gefunden !"));
        QTest::qWait(50);
        QVERIFY(u.server.anfragen.empty());
    }
};

QTEST_GUILESS_MAIN(AnfragenTest)
#include "anfragen_test.moc"
