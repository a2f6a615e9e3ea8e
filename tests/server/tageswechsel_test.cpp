// The server in this process with a clock the test sets: when a day passes,
// every diary gets its empty day and every workstation hears "DATE".

#include "core/data_info.h"
#include "core/kalender.h"
#include "core/uhr.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testspeicher.h"
#include "net/protokoll/nachrichtenleser.h"
#include "server/anfragenprotokoll.h"
#include "server/befehlsverarbeitung.h"
#include "server/datenserver.h"
#include "server/speicher.h"
#include "server/verbindung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::server;
using tavona::test::Testspeicherort;

namespace {

// One QCoreApplication for the whole test process, built on the first call. argc and argv are
// static because Qt keeps using them after construction. The fixture calls this inside its first
// initializer, so the application exists before any Qt object is made.
QCoreApplication& anwendung() {
    static int argc = 1;
    static char name[] = "tavona_server_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until the condition holds or the time is gone.
template <typename Bedingung> bool warten_bis(Bedingung bedingung, int ms = 5000) {
    // Handles events in slices of at most 20 ms. The result is a final check of the condition, so
    // a condition that became true during the last slice still counts.
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return bedingung();
}

class Tageswechsel : public ::testing::Test {
protected:
    // Members are built in declaration order, so verzeichnis exists before its path is used. The
    // clock starts 0.99 past the value of 15.03.2024, which the first check below still treats as
    // that same day.
    Tageswechsel()
        : db(Speicher_oeffnen((anwendung(), Testspeicherort(verzeichnis.pfad())))), tagebuch(*db),
          dateien(*db), berichte(*db), benutzer(*db),
          verarbeitung(*db, {tagebuch, dateien, berichte, benutzer}), protokoll(verzeichnis.pfad()),
          uhr(*Datum_lesen("15.03.2024") + 0.99), server(verarbeitung, tagebuch, uhr, protokoll) {}

    // Each pass takes every byte buffered on the socket and drains all complete messages from the
    // fixture's reader. It stops once anzahl messages are in or the time runs out, so the list may
    // be shorter than asked.
    std::vector<net::Nachricht> empfangen(QTcpSocket& s, std::size_t anzahl, int ms = 5000) {
        std::vector<net::Nachricht> liste;
        warten_bis(
            [&] {
                const QByteArray b = s.readAll();
                leser.einlesen(std::string_view(b.constData(), std::size_t(b.size())));
                while (leser.hat_nachricht())
                    liste.push_back(leser.naechste());
                return liste.size() >= anzahl;
            },
            ms);
        return liste;
    }

    test::TempVerzeichnis verzeichnis;
    std::unique_ptr<Datenbank> db;
    Tagebuch tagebuch;
    Dateiablage dateien;
    Berichtsablage berichte;
    Benutzerverwaltung benutzer;
    Befehlsverarbeitung verarbeitung;
    Anfragenprotokoll protokoll;
    FesteUhr uhr;
    Datenserver server;
    net::Nachrichtenleser leser{net::kMaxAntwortNutzlast};
};

// Sends "DI" straight to the command processing with a default Anmeldung, bypassing the network. A
// payload that does not parse yields a default MyDataInfo.
net::MyDataInfo fenster(Befehlsverarbeitung& v, const std::string& anlage) {
    net::Nachricht anfrage;
    anfrage.kopf.sBefehl = "DI";
    anfrage.kopf.sAnlage = anlage;
    Anmeldung niemand;
    return net::MyDataInfo::lesen(v.bearbeiten(anfrage, niemand, "").nutzlast)
        .value_or(net::MyDataInfo{});
}

} // namespace

TEST_F(Tageswechsel, Neuer_Tag_verlaengert_jedes_Tagebuch_und_wird_gemeldet) {
    const auto heute = std::int64_t(*Datum_lesen("15.03.2024"));
    // Nord covers 10 days (heute - 9 to heute) and Süd covers 2, so after the day change 11 and 3
    // records are expected.
    tagebuch.anlegen("Nord", heute - 9, heute);
    tagebuch.anlegen("Süd", heute - 1, heute);
    // Port 0 lets the system choose a free port; server.port() reports the one actually bound.
    ASSERT_TRUE(server.starten(QHostAddress::LocalHost, 0));
    QTcpSocket a, b;
    for (QTcpSocket* s : {&a, &b})
        s->connectToHost(QHostAddress::LocalHost, server.port());
    // Also waiting for two Verbindung children makes sure the server has accepted both sockets
    // before it broadcasts, not just that the clients think they are connected.
    ASSERT_TRUE(warten_bis([&] {
        return a.state() == QAbstractSocket::ConnectedState &&
               b.state() == QAbstractSocket::ConnectedState &&
               server.findChildren<Verbindung*>().size() == 2;
    }));

    server.tageswechsel_pruefen(); // still the same day: nothing to tell
    // Sets the clock just past the start of 16.03.2024, so the next check sees a new day.
    uhr.stellen(*Datum_lesen("16.03.2024") + 0.001);
    server.tageswechsel_pruefen();

    // Each workstation must receive two notifications: first an "XX" message with "OK" and "DATE"
    // for @_ANL1, then one for @_ANL2 with an empty payload.
    for (QTcpSocket* s : {&a, &b}) {
        const auto nachrichten = empfangen(*s, 2);
        ASSERT_EQ(nachrichten.size(), 2u);
        EXPECT_EQ(nachrichten[0].kopf.sBefehl, "XX");
        EXPECT_EQ(nachrichten[0].kopf.sAntwort, "OK");
        EXPECT_EQ(nachrichten[0].kopf.sText, "DATE");
        EXPECT_EQ(nachrichten[0].kopf.sAnlage, "@_ANL1");
        EXPECT_EQ(nachrichten[1].kopf.sAnlage, "@_ANL2");
        EXPECT_TRUE(nachrichten[1].nutzlast.empty());
    }
    const auto info = fenster(verarbeitung, "@_ANL1");
    // The window now ends on heute + 1. Nord's 10 records plus the new empty day make 11.
    EXPECT_EQ(info.MaxDatum, double(heute + 1));
    EXPECT_EQ(info.Satzzahl, 11);
    EXPECT_TRUE(info.stimmig());
    EXPECT_EQ(fenster(verarbeitung, "@_ANL2").Satzzahl, 3);

    // A second check on the same new day must send nothing. The wait is cut to 300 ms because an
    // empty result is the expected outcome.
    server.tageswechsel_pruefen(); // told once per new day
    EXPECT_TRUE(empfangen(a, 1, 300).empty());
}
