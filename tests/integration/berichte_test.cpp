// Report records through the real connection: the annual statistics ("RJ",
// "WJ") and the month results ("RM", "WM") round trip with their exact sizes,
// and a record that is not stored is told apart by the reply text.

#include "arbeitsplatz.h"
#include "testserver.h"

#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

template <std::size_t N> std::array<char, N> Muster(int saat) {
    std::array<char, N> satz;
    for (std::size_t i = 0; i < N; ++i)
        satz[i] = char((i * 7 + std::size_t(saat)) % 256);
    return satz;
}

} // namespace

class BerichteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Testserver> server;

    // Reads a record that is not there, writes one, reads it back from a
    // second workstation; `lesen` is also the text of a reply that has it.
    template <std::size_t N>
    void rundreise(const std::string& lesen, const std::string& schreiben,
                   std::array<char, N> Serverdaten::*satz, const std::string& datum) {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));
        QVERIFY(a.befehl(lesen, kNord, datum));
        QVERIFY(a.daten().R_Text != lesen);

        const auto muster = Muster<N>(int(lesen[1]));
        a.daten().*satz = muster;
        QVERIFY(a.befehl(schreiben, kNord, datum));

        Arbeitsplatz b(server->port());
        QVERIFY(b.laden(kNord));
        QVERIFY(b.befehl(lesen, kNord, datum));
        QCOMPARE(b.daten().R_Text, lesen);
        QVERIFY(b.daten().*satz == muster);
        const std::string antwort =
            "  " + lesen + "  " + datum + "  OK  0 -> " + std::to_string(N) + " Bytes";
        QVERIFY(server->anfragenprotokoll().find(antwort) != std::string::npos);
    }

private slots:
    void initTestCase() { server = std::make_unique<Testserver>(); }
    void cleanupTestCase() { server.reset(); }

    void jahresstatistik() { rundreise("RJ", "WJ", &Serverdaten::Jahresstatistik, "01.01.2024"); }

    void monatsergebnis() { rundreise("RM", "WM", &Serverdaten::Monatsergebnis, "01.02.2024"); }

    // The annual statistics of the year before the diary are asked for all the same.
    void jahresstatistikVorDemTagebuch() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.anmelden(kVerwalter, kVerwalterKennwort));
        QVERIFY(a.laden(kNord));

        QVERIFY(a.befehl("RJ", kNord, "01.01.2023"));
        QVERIFY(a.daten().R_Text != "RJ");
        QVERIFY(server->anfragenprotokoll().find("RJ  01.01.2023  OK") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(BerichteTest)
#include "berichte_test.moc"
