// Two data servers on one PostgreSQL database, a workstation on each,
// through the real client connection: a day written at one site is read at
// the other, and a password changed at one site is announced to the
// workstation of the other ("XX" "USER").

#include "arbeitsplatz.h"
#include "core/tagessatz.h"
#include "gemeinsam/passwortblock.h"
#include "gemeinsam/pg_cluster.h"
#include "gemeinsam/serverprozess.h"
#include "testserver.h"

#include <QTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

// Two server processes share one database created for this run; plant Nord is created only through
// A's data folder, so B knows it only through the database.
class MehrereStandorteTest : public QObject {
    Q_OBJECT

    std::string datenbank;
    TempVerzeichnis daten_a;
    TempVerzeichnis daten_b;
    std::unique_ptr<Serverprozess> a;
    std::unique_ptr<Serverprozess> b;

    // Both servers get the same "--heute" date and database and differ only in their data folder.
    std::unique_ptr<Serverprozess> starten(const TempVerzeichnis& daten) {
        return std::make_unique<Serverprozess>(
            daten.pfad(), std::vector<std::string>{"--heute", kHeute, "--datenbank", datenbank});
    }

private slots:
    void initTestCase() {
        // Without PostgreSQL the whole class is skipped, with the reason returned.
        if (const auto fehlt = PostgreSQL_fehlt())
            QSKIP(fehlt->c_str());
        datenbank = PgCluster::gemeinsam().neue_datenbank();
        // The plant is created before either server starts, so both see it from the start.
        const Ergebnis e =
            tavona_server({"--daten", daten_a.pfad().string(), "--datenbank", datenbank, "--heute",
                           kHeute, "anlage-anlegen", "Nord", "--beginn", "01.01.2024"});
        QCOMPARE(e.code, 0);
        a = starten(daten_a);
        b = starten(daten_b);
    }
    // Stops both servers.
    void cleanupTestCase() {
        a.reset();
        b.reset();
    }

    void tagVonAWirdAnBGelesen() {
        Arbeitsplatz x(a->port());
        QVERIFY(x.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(x.laden(kNord));
        QVERIFY(x.befehl("DR", kNord, "20.01.2024"));
        Tagessatz& satz = x.daten().Empfangssatz;
        satz.setze(2, 4.5);
        satz.setze(249, -0.125);
        // A copy of the edited record is taken before saving, so the comparison at B does not
        // depend on what the save does to Empfangssatz.
        const Tagessatz geschrieben = satz;
        QVERIFY(x.verbindung.DatenSpeichern(kNord, Tag("20.01.2024")));

        Arbeitsplatz y(b->port());
        QVERIFY(y.laden(kNord));
        QVERIFY(y.befehl("DR", kNord, "20.01.2024"));
        QCOMPARE(y.daten().Empfangssatz, geschrieben);
    }

    void kennwortwechselAnAErreichtDenArbeitsplatzAnB() {
        // The workstation at B logs in before the change, and its flag starts out false.
        Arbeitsplatz y(b->port());
        QVERIFY(y.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(!y.daten().Nachrichten.Benutzer_geaendert);

        Arbeitsplatz x(a->port());
        // The password change is sent at A with the user name and a block built from the old and
        // new password, without logging in first.
        x.daten().Benutzer = kVerwalter;
        x.daten().Passwortblock = Passwortblock(kVerwalterKennwort, "NEU2024");
        QVERIFY(x.befehl("PP", kNord, kHeute));

        // The notice reaches B asynchronously, so the flag is polled for up to 5000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(y.daten().Nachrichten.Benutzer_geaendert, 5000);
        Arbeitsplatz z(b->port());
        // A fresh login at B with the new password proves the change reached B's side.
        QVERIFY(z.anmelden(kVerwalter, "NEU2024"));
    }
};

QTEST_GUILESS_MAIN(MehrereStandorteTest)
#include "mehrere_standorte_test.moc"
