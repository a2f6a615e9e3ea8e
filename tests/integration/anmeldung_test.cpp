// Log-on through the real connection: the level of a user, refusals, a
// password change, and the notification every other workstation gets of it.

#include "arbeitsplatz.h"
#include "gemeinsam/passwortblock.h"
#include "testserver.h"

#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// Unlike Arbeitsplatz::anmelden, this returns only whether the exchange went through, so a refusal
// still yields true and is read from sitzung. With `neu` the block also carries a new password,
// which kennwortAendern shows takes effect.
bool anmelden(Arbeitsplatz& a, const std::string& name, const std::string& kennwort,
              const std::string& neu = "") {
    a.daten().Benutzer = name;
    a.daten().Passwortblock = Passwortblock(kennwort, neu);
    return a.befehl("PP", kNord, kHeute);
}

} // namespace

class AnmeldungTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server;

private slots:
    void initTestCase() {
        server = std::make_unique<Testserver>();
        // The users are created once for the whole class, so password changes in one slot carry
        // over to the slots after it.
        server->verwaltung({"benutzer-anlegen", "Meier", "--stufe", "3", "--passwort", "ALT1"});
        server->verwaltung({"benutzer-anlegen", "Schulz", "--stufe", "2", "--passwort", "GEHEIM"});
    }
    void cleanupTestCase() { server.reset(); }

    void anmeldung_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("angemeldet");
        QTest::addColumn<int>("stufe");
        // User names are matched regardless of case (the lower-case row must succeed). Each
        // refused row expects Rechtestufe 4.
        QTest::newRow("Verwalter") << "NRNVMWY"
                                   << "TAVONA" << true << 1;
        QTest::newRow("Name klein geschrieben") << "nrnvmwy"
                                                << "TAVONA" << true << 1;
        QTest::newRow("Stufe 3") << "MEIER"
                                 << "ALT1" << true << 3;
        QTest::newRow("falsches Kennwort") << "NRNVMWY"
                                           << "TAVONB" << false << 4;
        QTest::newRow("unbekannter Benutzer") << "NIEMAND"
                                              << "TAVONA" << false << 4;
    }
    void anmeldung() {
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(bool, angemeldet);
        QFETCH(int, stufe);
        Arbeitsplatz a(server->port());

        // A refusal is an answer, not a network failure.
        QVERIFY(anmelden(a, name.toStdString(), kennwort.toStdString()));
        // The session is fresh for each row, so a refusal cannot inherit an earlier log-on.
        QCOMPARE(a.sitzung.angemeldet, angemeldet);
        QCOMPARE(a.sitzung.Rechtestufe, stufe);
    }

    void kennwortAendern() {
        Arbeitsplatz a(server->port());
        QVERIFY(anmelden(a, "SCHULZ", "GEHEIM", "NEU22"));
        QVERIFY(a.sitzung.angemeldet);

        // After the change the old password is refused, the new one is accepted, and the level of
        // 2 is kept.
        QVERIFY(anmelden(a, "SCHULZ", "GEHEIM"));
        QVERIFY(!a.sitzung.angemeldet);
        QVERIFY(anmelden(a, "SCHULZ", "NEU22"));
        QVERIFY(a.sitzung.angemeldet);
        QCOMPARE(a.sitzung.Rechtestufe, 2);
    }

    // The other workstation only waits in its event loop; the notification
    // leaves its last answer alone.
    void benutzerhinweisAnAndereArbeitsplaetze() {
        Arbeitsplatz beobachter(server->port());
        // Gives the observer an answered exchange, so the final comparison can show that the
        // notification left its last answer alone.
        QVERIFY(beobachter.laden(kNord));
        Arbeitsplatz a(server->port());

        // This changes Meier's password from ALT1 to NEU1. It must run after the "Stufe 3" row of
        // anmeldung, which QtTest's declaration order ensures.
        QVERIFY(anmelden(a, "MEIER", "ALT1", "NEU1"));

        // Processes events and polls for up to 5000 ms until the flag is set.
        QTRY_VERIFY_WITH_TIMEOUT(beobachter.daten().Nachrichten.Benutzer_geaendert, 5000);
        const Servernachrichten& n = beobachter.daten().Nachrichten;
        // Only the user-changed flag may be set, not any of the other notifications.
        QVERIFY(!n.Datumsfenster_geaendert && !n.neue_Onlinedaten && !n.Nachricht);
        QCOMPARE(beobachter.daten().letzte_Antwort, std::string("OK"));
    }
};

// Needs no GUI application object. The moc include is required because the Q_OBJECT class lives in
// this .cpp.
QTEST_GUILESS_MAIN(AnmeldungTest)
#include "anmeldung_test.moc"
