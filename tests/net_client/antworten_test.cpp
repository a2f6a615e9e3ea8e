// What the client does with each kind of reply: day records, the date
// window, files, the log-on, report records, failure answers and
// notifications.

#include "core/bytes.h"
#include "core/win1252.h"
#include "net/protokoll/tcp_header.h"
#include "testumgebung.h"

#include <QElapsedTimer>
#include <QtTest>
#include <filesystem>
#include <set>

using namespace tavona;
using namespace tavona::test;

namespace {

// Builds a day record for the given date with only slot 2 set, so records differ by date and one
// value.
Tagessatz Tag(int jahr, int monat, int tag, double wert) {
    Tagessatz satz = Tagessatz::leer({jahr, monat, tag});
    satz.setze(2, wert);
    return satz;
}

// True when every slot from 1 to kSlotzahl holds kFehlwert, which is how a cleared record looks.
bool alle_fehlend(const Tagessatz& satz) {
    for (int slot = 1; slot <= kSlotzahl; ++slot)
        if (satz.wert(slot) != kFehlwert)
            return false;
    return true;
}

// Collects the file names directly inside the directory, without recursion, so a test can check
// that nothing else was written.
std::set<std::string> Dateien(const std::filesystem::path& verzeichnis) {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
        namen.insert(e.path().filename().string());
    return namen;
}

// q and s convert between std::string and QByteArray so that raw messages can sit in test data
// columns.
QByteArray q(const std::string& s) {
    return QByteArray::fromStdString(s);
}

std::string s(const QByteArray& b) {
    return b.toStdString();
}

} // namespace

// Each test queues a server reply, sends one command and checks the shared data, the session flags
// and the log.
class AntwortenTest : public QObject {
    Q_OBJECT

private slots:
    // Record number "0" marks the first day and clears the previous-day record; 66, also with
    // leading zeros, keeps it.
    void DR_setztEmpfangssatzUndAmErstenTagVortag_data() {
        QTest::addColumn<QString>("satznummer");
        QTest::addColumn<bool>("vortag_leer");
        QTest::newRow("erster Tag") << "0" << true;
        QTest::newRow("spaeterer Tag") << "66" << false;
        QTest::newRow("fuehrende Nullen") << "0000000066" << false;
    }
    // The third argument of Serverantwort is the reply's text field, which carries the record
    // number here.
    void DR_setztEmpfangssatzUndAmErstenTagVortag() {
        QFETCH(QString, satznummer);
        QFETCH(bool, vortag_leer);
        Testumgebung u;
        u.Fenster_setzen();
        const Tagessatz vorher = Tag(2024, 3, 6, 1.0);
        u.verbindung.daten().Vortag = vorher;
        const Tagessatz satz = Tag(2024, 3, 7, 12.5);
        u.antwortet(Serverantwort("DR", satz.schreiben(), satznummer.toStdString()));

        QVERIFY(u.verbindung.ServerBefehl("DR", "@_ANL1", kLetzterTag));
        QVERIFY(!u.sitzung.Netzfehler);
        QCOMPARE(u.verbindung.daten().Empfangssatz, satz);
        // toUShort turns "0000000066" into 66, so leading zeros are accepted.
        QCOMPARE(u.verbindung.daten().Satznummer, satznummer.toUShort());
        QCOMPARE(alle_fehlend(u.verbindung.daten().Vortag), vortag_leer);
        if (!vortag_leer)
            QCOMPARE(u.verbindung.daten().Vortag, vorher);
    }

    // An "HR" reply fills only the previous-day record and the record number, leaving the current
    // receive record as it was.
    void HR_fuelltNurVortag() {
        Testumgebung u;
        u.Fenster_setzen();
        const Tagessatz empfangen = Tag(2024, 3, 7, 3.0);
        u.verbindung.daten().Empfangssatz = empfangen;
        const Tagessatz vortag = Tag(2024, 3, 6, 7.25);
        u.antwortet(Serverantwort("HR", vortag.schreiben(), "65"));

        QVERIFY(u.verbindung.ServerBefehl("HR", "@_ANL1", kLetzterTag - 1));
        QCOMPARE(u.verbindung.daten().Vortag, vortag);
        QCOMPARE(u.verbindung.daten().Empfangssatz, empfangen);
        QCOMPARE(u.verbindung.daten().Satznummer, std::uint16_t(65));
    }

    // There are three groups of failure. A payload that is not exactly 2024 bytes (2023, 2025 or
    // empty) is a size error. A value sum off by 0.001, or a byte sum where a value sum is due, is
    // a checksum error. An impossible date (31 February) or a record number that is missing, not
    // numeric or above 65535 is a record error.
    void fehlerhafterTagessatz_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QByteArray>("nachricht");
        QTest::addColumn<QString>("meldung");
        const std::string satz = Tag(2024, 3, 7, 12.5).schreiben();
        const QString groesse = QStringLiteral("Fehler in der Datensatzgröße !");
        const QString pruefsumme = QStringLiteral("Echtdaten : Checksumme falsch !");
        const QString datensatz = QStringLiteral("Fehler im Datensatz !");
        QTest::newRow("2023 Bytes")
            << "DR" << q(Serverantwort("DR", satz.substr(1), "5")) << groesse;
        QTest::newRow("2025 Bytes") << "HR" << q(Serverantwort("HR", satz + "x", "5")) << groesse;
        QTest::newRow("leer") << "DR" << q(Serverantwort("DR", "", "5")) << groesse;
        QTest::newRow("Wertsumme daneben")
            << "DR"
            << q(mit_Pruefsumme(Serverantwort("DR", satz, "5"), net::Wertsumme(satz) + 0.001))
            << pruefsumme;
        QTest::newRow("Bytesumme statt Wertsumme")
            << "HR" << q(mit_Pruefsumme(Serverantwort("HR", satz, "5"), net::Bytesumme(satz)))
            << pruefsumme;
        QTest::newRow("31. Februar")
            << "DR" << q(Serverantwort("DR", Tag(2024, 2, 31, 1.0).schreiben(), "5")) << datensatz;
        QTest::newRow("Satznummer 65536")
            << "DR" << q(Serverantwort("DR", satz, "65536")) << datensatz;
        QTest::newRow("Satznummer keine Zahl")
            << "DR" << q(Serverantwort("DR", satz, "5a")) << datensatz;
        QTest::newRow("Satznummer fehlt") << "HR" << q(Serverantwort("HR", satz, "")) << datensatz;
    }
    // The wait ends at once, the buffers stay as they were.
    void fehlerhafterTagessatz() {
        QFETCH(QString, befehl);
        QFETCH(QByteArray, nachricht);
        QFETCH(QString, meldung);
        Testumgebung u(20);
        u.Fenster_setzen();
        const Tagessatz alt = Tag(2024, 1, 1, 1.0);
        u.verbindung.daten().Empfangssatz = alt;
        u.verbindung.daten().Vortag = alt;
        u.verbindung.daten().Satznummer = 9;
        u.antwortet(s(nachricht));

        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!u.verbindung.ServerBefehl(befehl.toStdString(), "@_ANL1", kLetzterTag));
        QVERIFY(uhr.elapsed() < 1000);
        // Each failure sets Netzfehler and logs its own message.
        QVERIFY(u.sitzung.Netzfehler);
        QVERIFY(u.protokolliert(meldung.toStdString()));
        QCOMPARE(u.verbindung.daten().Empfangssatz, alt);
        QCOMPARE(u.verbindung.daten().Vortag, alt);
        QCOMPARE(u.verbindung.daten().Satznummer, std::uint16_t(9));
    }

    // The reply must hold exactly 21 bytes with a matching checksum; otherwise the command fails
    // with the row's log line.
    void dataInfo_data() {
        QTest::addColumn<QByteArray>("nachricht");
        QTest::addColumn<QString>("meldung");
        const net::MyDataInfo info{kErsterTag, kLetzterTag, true, 67};
        const std::string bytes = info.schreiben();
        QTest::newRow("21 Bytes") << q(Serverantwort("DI", bytes)) << QString();
        QTest::newRow("20 Bytes") << q(Serverantwort("DI", bytes.substr(1)))
                                  << QStringLiteral("Data_Info : Falsche Größe !");
        QTest::newRow("Pruefsumme") << q(mit_Pruefsumme(Serverantwort("DI", bytes), 1.0))
                                    << QStringLiteral("Data_Info : Checksumme falsch !");
    }
    void dataInfo() {
        QFETCH(QByteArray, nachricht);
        QFETCH(QString, meldung);
        Testumgebung u;
        u.antwortet(s(nachricht));

        // "DI" is sent whatever window the client knew before.
        QCOMPARE(u.verbindung.ServerBefehl("DI", "@_ANL1", kLetzterTag), meldung.isEmpty());
        if (meldung.isEmpty()) {
            QCOMPARE(u.verbindung.daten().DataInfo,
                     (net::MyDataInfo{kErsterTag, kLetzterTag, true, 67}));
        } else {
            QVERIFY(u.protokolliert(meldung.toStdString()));
            // After a failed reply, DataInfo still equals a default-constructed record.
            QCOMPARE(u.verbindung.daten().DataInfo, net::MyDataInfo{});
        }
    }

    // The saved name depends on the command. "CA" uses SERVER.INI for "@_ANL0" and
    // LIMITS<plant>.INI otherwise, taking the plant from the reply ("@_ANL2" although "@_ANL1" was
    // asked). "CN" to "C2" have fixed names. "CX", "RB" and "RX" use Transferdatei cut to its last
    // path component, so both the Windows path and the "../" path land in the directory under the
    // bare name.
    void dateiUnterIhremNamen_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<QString>("transferdatei");
        QTest::addColumn<QString>("datei");
        QTest::newRow("CA Server") << "CA"
                                   << "@_ANL0"
                                   << ""
                                   << "SERVER.INI";
        QTest::newRow("CA Anlage") << "CA"
                                   << "@_ANL2"
                                   << ""
                                   << "LIMITS@_ANL2.INI";
        QTest::newRow("CN") << "CN"
                            << "@_ANL1"
                            << ""
                            << "XNAM32.TVW";
        QTest::newRow("CG") << "CG"
                            << "@_ANL1"
                            << ""
                            << "XGRUP.TVW";
        QTest::newRow("CJ") << "CJ"
                            << "@_ANL1"
                            << ""
                            << "JPARM32.TVW";
        QTest::newRow("C1") << "C1"
                            << "@_ANL1"
                            << ""
                            << "CxP.TXT";
        QTest::newRow("C2") << "C2"
                            << "@_ANL1"
                            << ""
                            << "CxG.TXT";
        QTest::newRow("CX") << "CX"
                            << "@_ANL1"
                            << "Monat_Opt_1.tvw"
                            << "Monat_Opt_1.tvw";
        QTest::newRow("CX Windows-Pfad") << "CX"
                                         << "@_ANL1"
                                         << "C:\\TAVONA\\Monat_Opt_1.tvw"
                                         << "Monat_Opt_1.tvw";
        QTest::newRow("CX fremder Ordner") << "CX"
                                           << "@_ANL1"
                                           << "../../etc/EKVO_Hessen.TVW"
                                           << "EKVO_Hessen.TVW";
        QTest::newRow("RB") << "RB"
                            << "@_ANL1"
                            << "B_032024@_ANL1.TVW"
                            << "B_032024@_ANL1.TVW";
        QTest::newRow("RX") << "RX"
                            << "@_ANL1"
                            << "DATA_3_2024.zzz"
                            << "DATA_3_2024.zzz";
    }
    void dateiUnterIhremNamen() {
        QFETCH(QString, befehl);
        QFETCH(QString, anlage);
        QFETCH(QString, transferdatei);
        QFETCH(QString, datei);
        Testumgebung u;
        u.Fenster_setzen();
        u.verbindung.daten().Transferdatei = transferdatei.toStdString();
        const std::string inhalt = "[Anlage]\r\nName=Kl\xE4rwerk\r\n";
        // The content holds a byte above 127 and CR LF, and it must come back byte for byte.
        u.antwortet(Serverantwort(befehl.toStdString(), inhalt, "", "OK", anlage.toStdString()));

        QVERIFY(u.verbindung.ServerBefehl(befehl.toStdString(), "@_ANL1", kLetzterTag));
        QCOMPARE(datei_lesen(u.tmp / datei.toStdString()), inhalt);
        // Nothing else, no half-written copy in particular.
        QCOMPARE(Dateien(u.tmp.pfad()), (std::set<std::string>{"TAVONA.INI", datei.toStdString()}));
    }

    // Copies of the name in other letter cases are removed, leaving a single SERVER.INI with the
    // new content.
    void dateiErsetztAndereSchreibweisen() {
        Testumgebung u;
        datei_schreiben(u.tmp / "server.ini", "alt");
        datei_schreiben(u.tmp / "Server.Ini", "auch alt");
        u.antwortet(Serverantwort("CA", "neu", "", "OK", "@_ANL0"));

        QVERIFY(u.verbindung.ServerBefehl("CA", "@_ANL0", kLetzterTag));
        QCOMPARE(Dateien(u.tmp.pfad()), (std::set<std::string>{"TAVONA.INI", "SERVER.INI"}));
        QCOMPARE(datei_lesen(u.tmp / "SERVER.INI"), std::string("neu"));
    }

    // An empty payload is logged and creates no file, yet the command still succeeds.
    void leereDateiWirdNichtAngelegt() {
        Testumgebung u;
        u.verbindung.daten().Transferdatei = "Monat_Opt_1.tvw";
        u.antwortet(Serverantwort("CX"));

        QVERIFY(u.verbindung.ServerBefehl("CX", "@_ANL1", kLetzterTag));
        QVERIFY(u.protokolliert("Monat_Opt_1.tvw ist leer oder nicht vorhanden !"));
        QVERIFY(!std::filesystem::exists(u.tmp / "Monat_Opt_1.tvw"));
    }

    // An unknown file command fails, and its payload is kept in TCP_DUMP.TVW.
    void unbekannterDateibefehlLandetImDump() {
        Testumgebung u;
        u.antwortet(Serverantwort("CZ", "abc"));

        QVERIFY(!u.verbindung.ServerBefehl("CZ", "@_ANL1", kLetzterTag));
        QVERIFY(u.protokolliert("Unbekannter Befehl : CZ"));
        QCOMPARE(datei_lesen(u.tmp / "TCP_DUMP.TVW"), std::string("abc"));
    }

    // A file with a wrong checksum is not written, and the command fails with a message naming the
    // command.
    void dateiMitFalscherPruefsumme() {
        Testumgebung u;
        u.verbindung.daten().Transferdatei = "RECHTE.TVW";
        u.antwortet(mit_Pruefsumme(Serverantwort("CX", "abc"), 1.0));

        QVERIFY(!u.verbindung.ServerBefehl("CX", "@_ANL0", kLetzterTag));
        QVERIFY(u.protokolliert("CX : Checksumme falsch !"));
        QVERIFY(!std::filesystem::exists(u.tmp / "RECHTE.TVW"));
    }

    // A directory occupies the target name, so saving fails. The error is logged, but the command
    // still returns true, and the directory stays in place with no stray file beside it.
    void dateiNichtSchreibbar() {
        Testumgebung u;
        std::filesystem::create_directories(u.tmp / "RECHTE.TVW" / "belegt");
        u.verbindung.daten().Transferdatei = "RECHTE.TVW";
        u.antwortet(Serverantwort("CX", "abc"));

        QVERIFY(u.verbindung.ServerBefehl("CX", "@_ANL0", kLetzterTag));
        QVERIFY(u.protokolliert("RECHTE.TVW : Fehler bei mStream.SaveToFile !"));
        QCOMPARE(Dateien(u.tmp.pfad()), (std::set<std::string>{"TAVONA.INI", "RECHTE.TVW"}));
        QVERIFY(std::filesystem::is_directory(u.tmp / "RECHTE.TVW"));
    }

    // The payload's single byte is the right level: 1 and 4 are kept as sent, while 0, 5, 7 and
    // 255 become 4.
    void anmeldestufe_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("stufe");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("0 wird 4") << 0 << 4;
        QTest::newRow("5 wird 4") << 5 << 4;
        QTest::newRow("7 wird 4") << 7 << 4;
        QTest::newRow("255 wird 4") << 255 << 4;
    }
    void anmeldestufe() {
        QFETCH(int, byte);
        QFETCH(int, stufe);
        Testumgebung u;
        u.antwortet(Serverantwort("PP", std::string(1, char(byte))));

        QVERIFY(u.verbindung.ServerBefehl("PP", "@_ANL1", kLetzterTag));
        QVERIFY(u.sitzung.angemeldet);
        QCOMPARE(u.sitzung.Rechtestufe, stufe);
    }

    // A "NO" answer to the log-on still completes the command. The session is logged off but keeps
    // its former right level, and the answer is stored in letzte_Antwort.
    void abgewieseneAnmeldungBehaeltDieStufe() {
        Testumgebung u;
        u.sitzung.angemeldet = true;
        u.sitzung.Rechtestufe = 2;
        u.antwortet(Serverantwort("PP", "", "Falsch", "NO"));

        QVERIFY(u.verbindung.ServerBefehl("PP", "@_ANL1", kLetzterTag));
        QVERIFY(!u.sitzung.angemeldet);
        QCOMPARE(u.sitzung.Rechtestufe, 2);
        QCOMPARE(u.verbindung.daten().letzte_Antwort, std::string("NO"));
    }

    // Handling of a failure answer depends on the payload. "NO" without a payload is a network
    // error that logs the reply text. With a payload, "CX" logs the file name and text, and other
    // commands log command and text, neither setting Netzfehler. A payload with a wrong checksum
    // is a checksum error. No row writes LIMITS.INI.
    void fehlantworten_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QByteArray>("nachricht");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("netzfehler");
        QTest::newRow("ohne Nutzlast")
            << "DW" << q(Serverantwort("DW", "", "Tag ist gesperrt", "NO")) << "Tag ist gesperrt"
            << true;
        QTest::newRow("CX mit Nutzlast")
            << "CX" << q(Serverantwort("CX", "?", "nicht vorhanden", "NO"))
            << "> Datei LIMITS.INI : nicht vorhanden" << false;
        QTest::newRow("mit Nutzlast") << "DW" << q(Serverantwort("DW", "?", "Fehler", "XY"))
                                      << "> CliSocketDataComplete: Befehl DW --> Fehler" << false;
        QTest::newRow("Nutzlast mit falscher Pruefsumme")
            << "DW" << q(mit_Pruefsumme(Serverantwort("DW", "?", "Fehler", "NO"), 0.0))
            << "DW : Checksumme falsch !" << true;
    }
    void fehlantworten() {
        QFETCH(QString, befehl);
        QFETCH(QByteArray, nachricht);
        QFETCH(QString, zeile);
        QFETCH(bool, netzfehler);
        Testumgebung u;
        u.Fenster_setzen();
        u.verbindung.daten().Transferdatei = "LIMITS.INI";
        u.antwortet(s(nachricht));

        // The command's result is the opposite of the expected network error.
        QCOMPARE(u.verbindung.ServerBefehl(befehl.toStdString(), "@_ANL1", kLetzterTag),
                 !netzfehler);
        QCOMPARE(u.sitzung.Netzfehler, netzfehler);
        QVERIFY(u.protokolliert(zeile.toStdString()));
        QVERIFY(!std::filesystem::exists(u.tmp / "LIMITS.INI"));
    }

    // A monthly report needs 11881 bytes and fails with 11880; a yearly one takes 11132 and fails
    // with 11133. "RJ" with an empty payload is accepted and leaves the statistics zeroed.
    void berichtssaetze_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("RM") << "RM"
                            << "RM" << 11881 << QString();
        QTest::newRow("RM zu kurz") << "RM"
                                    << "RM" << 11880 << "Monatsbericht fehlerhaft !";
        QTest::newRow("RJ") << "RJ"
                            << "RJ" << 11132 << QString();
        QTest::newRow("RJ zu lang") << "RJ"
                                    << "RJ" << 11133 << "Jahresbericht fehlerhaft !";
        QTest::newRow("RJ ohne Satz") << "RJ"
                                      << "kein Jahr" << 0 << QString();
    }
    void berichtssaetze() {
        QFETCH(QString, befehl);
        QFETCH(QString, text);
        QFETCH(int, groesse);
        QFETCH(QString, meldung);
        Testumgebung u;
        u.Fenster_setzen();
        u.antwortet(Serverantwort(befehl.toStdString(), std::string(std::size_t(groesse), 'Z'),
                                  text.toStdString()));

        // kErsterTag lies inside the window, so both report commands are sent.
        QCOMPARE(u.verbindung.ServerBefehl(befehl.toStdString(), "@_ANL1", kErsterTag),
                 meldung.isEmpty());
        // R_Text takes the reply text in every row, failing ones included.
        QCOMPARE(u.verbindung.daten().R_Text, text.toStdString());
        const bool gefuellt = meldung.isEmpty() && groesse > 0;
        // The first byte shows whether the payload was copied: 'Z' when filled, otherwise the zero
        // it started with.
        const char erstes = befehl == "RM" ? u.verbindung.daten().Monatsergebnis.front()
                                           : u.verbindung.daten().Jahresstatistik.front();
        QCOMPARE(erstes, gefuellt ? 'Z' : '\0');
        if (!meldung.isEmpty())
            QVERIFY(u.protokolliert(meldung.toStdString()));
    }

    // The reply text picks one of four flags: AKTU, USER and DATE each set their own, and any
    // other text sets Nachricht.
    void benachrichtigungen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flagge");
        QTest::newRow("AKTU") << "AKTU" << 0;
        QTest::newRow("USER") << "USER" << 1;
        QTest::newRow("DATE") << "DATE" << 2;
        QTest::newRow("anderer Text") << "Wartung" << 3;
    }
    // Between commands too; a notification is no answer to the last command.
    void benachrichtigungen() {
        QFETCH(QString, text);
        QFETCH(int, flagge);
        Testumgebung u;
        // A completed "DI" comes first, so the notification arrives while no command is waiting.
        u.antwortet(Serverantwort("DI", net::MyDataInfo{}.schreiben()));
        QVERIFY(u.verbindung.ServerBefehl("DI", "@_ANL1", kLetzterTag));

        // The payload is Windows-1252 (0xFC) and is stored as UTF-8 "ü". The notification's "NO"
        // is not recorded, since letzte_Antwort keeps the DI's "OK".
        u.server.senden(Serverantwort("XX", "Neustart um 12:00 \xFC", text.toStdString(), "NO"));
        const auto& n = u.verbindung.daten().Nachrichten;
        // QTRY_COMPARE retries while processing events, because the notification arrives
        // asynchronously.
        QTRY_COMPARE(n.Text, std::string("Neustart um 12:00 ü"));
        const bool flaggen[] = {n.neue_Onlinedaten, n.Benutzer_geaendert, n.Datumsfenster_geaendert,
                                n.Nachricht};
        // Exactly one flag is set, the one matching the row.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(flaggen[i], i == flagge);
        QCOMPARE(u.verbindung.daten().letzte_Antwort, std::string("OK"));
        QVERIFY(!u.sitzung.Netzfehler);
    }
};

QTEST_GUILESS_MAIN(AntwortenTest)
#include "antworten_test.moc"
