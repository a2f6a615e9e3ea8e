// Day records through the real connection: the date window, reading a day
// with its record number and previous day, writing it back, locked days,
// days outside the window, month files, and the online-data requests.

#include "arbeitsplatz.h"
#include "core/tagessatz.h"
#include "testserver.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// The day as stored by the server, with `wert` in slot 2.
Tagessatz Tag_mit_Wert(const std::string& datum, double wert) {
    // An empty record for the date with only slot 2 set.
    Tagessatz satz = Tagessatz::leer(Datum_dekodieren(Tag(datum)));
    satz.setze(2, wert);
    return satz;
}

// Writes the day with "DZ", as the month grid does.
bool schreiben(Arbeitsplatz& a, const std::string& anlage, const Tagessatz& satz,
               const std::string& datum) {
    // The record goes into Empfangssatz first because DatenSpeichernErzwingen sends whatever is
    // there.
    a.daten().Empfangssatz = satz;
    return a.verbindung.DatenSpeichernErzwingen(anlage, Tag(datum));
}

} // namespace

// One Testserver is shared by all slots; plant 2 is locked up to 05.03.2024 at the start, and each
// test uses its own Arbeitsplatz against plants kNord and kSued.
class TagebuchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server;

private slots:
    void initTestCase() {
        server = std::make_unique<Testserver>();
        // gesperrterTagWirdAbgewiesen relies on this lock: 03.03.2024 is locked for kSued and
        // 06.03.2024 is open.
        server->verwaltung({"sperren", "--anlage", "2", "--bis", "05.03.2024"});
    }
    void cleanupTestCase() { server.reset(); }

    void datumsfenster_data() {
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<int>("satzzahl");
        // Satzzahl counts days from the first day to today inclusive: 31 + 29 + 15 = 75 for Nord
        // and 15 for Süd, so the window ends on 15.03.2024, the day before the row "nach
        // MaxDatum".
        QTest::newRow("Nord") << kNord << "01.01.2024" << 75;
        QTest::newRow("Süd") << kSued << "01.03.2024" << 15;
    }
    void datumsfenster() {
        QFETCH(QString, anlage);
        QFETCH(QString, beginn);
        QFETCH(int, satzzahl);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));

        QVERIFY(a.laden(anlage.toStdString()));
        const net::MyDataInfo& info = a.daten().DataInfo;
        QCOMPARE(info.MinDatum, Tag(beginn.toStdString()));
        QCOMPARE(info.MaxDatum, Tag(kHeute));
        QCOMPARE(info.Satzzahl, satzzahl);
        // Also requires the window fields to be consistent with one another.
        QVERIFY(info.stimmig());
    }

    void datumsfensterEinerFehlendenAnlage() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));

        // A missing plant makes laden fail with a network error, reply "NO" and a log line.
        QVERIFY(!a.laden("@_ANL9"));
        QVERIFY(a.sitzung.Netzfehler);
        QCOMPARE(a.daten().letzte_Antwort, std::string("NO"));
        QVERIFY(a.protokolliert("Die Anlage @_ANL9 existiert nicht."));
        // The failed load leaves the window of the plant loaded before unchanged.
        QCOMPARE(a.daten().DataInfo.MinDatum, Tag("01.01.2024"));
    }

    // "HR" fills the previous day; "DR" of the first day clears it, since
    // that day has none and its "HR" is never sent.
    void tagMitSatznummerUndVortag() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));

        // Record numbers start at 0 on 01.01.2024, so 04.01. is record 3; nothing was written that
        // day, so the previous day is its empty record.
        QVERIFY(a.befehl("HR", kNord, "04.01.2024"));
        QCOMPARE(int(a.daten().Satznummer), 3);
        QCOMPARE(a.daten().Vortag, Tagessatz::leer({2024, 1, 4}));

        // 05.01. is record 4, and its previous day 04.01. is again the empty record.
        QVERIFY(a.befehl("DR", kNord, "05.01.2024"));
        QCOMPARE(int(a.daten().Satznummer), 4);
        QCOMPARE(a.daten().Empfangssatz.datum(), (Datum{2024, 1, 5}));
        QCOMPARE(a.daten().Vortag, Tagessatz::leer({2024, 1, 4}));

        QVERIFY(a.befehl("DR", kNord, "01.01.2024"));
        QCOMPARE(int(a.daten().Satznummer), 0);
        // Every slot of the previous day holds the missing-value marker, so nothing from the
        // earlier read is left.
        for (int slot = 1; slot <= kSlotzahl; ++slot)
            QCOMPARE(a.daten().Vortag.wert(slot), kFehlwert);
    }

    void geschriebenerTagKommtZurueck_data() {
        QTest::addColumn<bool>("aus_dem_Monatsgitter");
        QTest::addColumn<QString>("datum");
        // The two rows use different dates so they cannot read each other's write.
        QTest::newRow("DW") << false << "20.01.2024";
        QTest::newRow("DZ") << true << "21.01.2024";
    }
    void geschriebenerTagKommtZurueck() {
        QFETCH(bool, aus_dem_Monatsgitter);
        QFETCH(QString, datum);
        const std::string tag = datum.toStdString();
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl("DR", kNord, tag));
        Tagessatz& satz = a.daten().Empfangssatz;
        satz.setze(1, 2.0);
        satz.setze(2, 4.5);
        // -0.125 is exactly representable in binary, so the record can be compared exactly after
        // the round trip.
        satz.setze(249, -0.125);
        const Tagessatz geschrieben = satz;

        QVERIFY(aus_dem_Monatsgitter ? a.verbindung.DatenSpeichernErzwingen(kNord, Tag(tag))
                                     : a.verbindung.DatenSpeichern(kNord, Tag(tag)));

        // Read back by another workstation: the server has it, not a cache.
        Arbeitsplatz b(server->port());
        // The second workstation reads without logging in.
        QVERIFY(b.laden(kNord));
        QVERIFY(b.befehl("DR", kNord, tag));
        QCOMPARE(b.daten().Empfangssatz, geschrieben);
    }

    void gesperrterTagWirdAbgewiesen() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kSued));
        QVERIFY(a.befehl("DR", kSued, "03.03.2024"));
        // The record read from the server is already marked as locked.
        QVERIFY(a.daten().Empfangssatz.gesperrt());
        a.daten().Empfangssatz.setze(2, 7.0);

        // Saving the change fails with a network error and a log line.
        QVERIFY(!a.verbindung.DatenSpeichern(kSued, Tag("03.03.2024")));
        QVERIFY(a.sitzung.Netzfehler);
        QVERIFY(a.protokolliert("Tag ist gesperrt !"));

        QVERIFY(a.befehl("DR", kSued, "03.03.2024"));
        // Slot 2 still holds the missing-value marker, so nothing was stored.
        QCOMPARE(a.daten().Empfangssatz.wert(2), kFehlwert);
        // The first day after the lock is open.
        QVERIFY(schreiben(a, kSued, Tag_mit_Wert("06.03.2024", 7.0), "06.03.2024"));
    }

    void tagAusserhalbDesFenstersWirdNichtGesendet_data() {
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<QString>("datum");
        QTest::newRow("nach MaxDatum") << kNord << "16.03.2024";
        QTest::newRow("vor MinDatum") << kSued << "29.02.2024";
    }
    void tagAusserhalbDesFenstersWirdNichtGesendet() {
        QFETCH(QString, anlage);
        QFETCH(QString, datum);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(anlage.toStdString()));
        // Reading today first gives Empfangssatz a known record to compare against.
        QVERIFY(a.befehl("DR", anlage.toStdString(), kHeute));
        const Tagessatz vorher = a.daten().Empfangssatz;

        // A date outside the window still returns true without an error and leaves Empfangssatz as
        // it was; the request log below shows it was never sent.
        QVERIFY(a.befehl("DR", anlage.toStdString(), datum.toStdString()));
        QVERIFY(!a.sitzung.Netzfehler);
        QCOMPARE(a.daten().Empfangssatz, vorher);
        const std::string log = server->anfragenprotokoll();
        // Request log lines read: plant, two spaces, command, two spaces, date.
        const std::string gesendet = anlage.toStdString() + "  DR  ";
        QVERIFY(log.find(gesendet + kHeute) != std::string::npos);
        QVERIFY(log.find(gesendet + datum.toStdString()) == std::string::npos);
    }

    // Days written out of order come back in date order, one record per day
    // up to today.
    void monatsdatei_data() {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("tage");
        QTest::newRow("Januar") << 1 << 31;
        QTest::newRow("Februar im Schaltjahr") << 2 << 29;
        QTest::newRow("laufender Monat") << 3 << 15;
    }
    void monatsdatei() {
        QFETCH(int, monat);
        QFETCH(int, tage);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));
        const auto datum = [&](int tag) {
            return Datum_formatieren(Datum_kodieren(2024, monat, tag));
        };
        // Last day, first day, 13th, in that order; in February they get 229, 201 and 213 in slot
        // 2.
        const int geschrieben[] = {tage, 1, 13};
        for (int tag : geschrieben)
            QVERIFY(schreiben(a, kNord, Tag_mit_Wert(datum(tag), 100.0 * monat + tag), datum(tag)));
        a.daten().Transferdatei = "127_0_0_1_@_ANL1_DATA_" + std::to_string(monat) + "_2024.zzz";

        // The month file is requested with the first of the month and stored under the
        // Transferdatei name.
        QVERIFY(a.befehl("RX", kNord, datum(1)));

        const std::string inhalt = datei_lesen(a.ordner / a.daten().Transferdatei);
        // One record for every day of the month, written or not; March has 15 because it runs only
        // up to today.
        QCOMPARE(inhalt.size(), std::size_t(tage) * kTagessatzBytes);
        for (int tag = 1; tag <= tage; ++tag) {
            // Every slice must parse as a record; each carries the date of its position.
            const auto satz = *Tagessatz::lesen(
                std::string_view(inhalt).substr((tag - 1) * kTagessatzBytes, kTagessatzBytes));
            QCOMPARE(satz.datum(), (Datum{2024, monat, tag}));
            // Only the three written days are checked for their value.
            if (std::find(std::begin(geschrieben), std::end(geschrieben), tag) !=
                std::end(geschrieben))
                QCOMPARE(satz.wert(2), 100.0 * monat + tag);
        }
    }

    void onlinedatenOhneQuelle_data() {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("AQASYS-Daten") << "DE";
        QTest::newRow("Kanal-Daten") << "DK";
    }
    void onlinedatenOhneQuelle() {
        QFETCH(QString, befehl);
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));

        // With no external data source set up, both requests fail with a network error and the
        // same log line.
        QVERIFY(!a.befehl(befehl.toStdString(), kNord, "10.03.2024"));
        QVERIFY(a.sitzung.Netzfehler);
        QVERIFY(a.protokolliert("Keine externe Datenquelle eingerichtet !"));
    }
};

QTEST_GUILESS_MAIN(TagebuchTest)
#include "tagebuch_test.moc"
