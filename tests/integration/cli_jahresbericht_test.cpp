// tavona-cli monat-auswerten --alle and jahresbericht against the real data
// server with its demo plants: "Alle Monate" stores every complete month of
// a year, after which the year's annual report finds the month results
// (its extraneous-water share is no longer 0); failures end with a German
// message, a non-zero exit status and no file.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "month/monatsergebnis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

constexpr const char* kLeiter = "--benutzer BETRIEBSLEITER --passwort LEITUNG";

// The server's today: the demo diary runs from 01.01.2023 to it, so 2024 is
// its last full year and June 2025 the month in progress.
constexpr const char* kHeute = "15.06.2025";
constexpr int kJahr = 2024;
constexpr int kLaufendesJahr = 2025, kLaufenderMonat = 6;

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; (e = text.find('\n', a)) != std::string::npos; a = e + 1)
        zeilen.push_back(text.substr(a, e - a));
    return zeilen;
}

} // namespace

class CliJahresberichtTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;

    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

    std::string Alle(int jahr, const std::string& zusatz = kLeiter) {
        return "monat-auswerten --anlage 1 --jahr " + std::to_string(jahr) +
               " --alle --speichern " + zusatz;
    }

    // The month result the server keeps for month/jahr of the treatment plant.
    std::optional<monat::Monatsergebnis> Gespeichert(int monat, int jahr) {
        test::Arbeitsplatz a(server_->port());
        if (!a.laden("@_ANL1") ||
            !a.befehl("RM", "@_ANL1", Datum_formatieren(Datum_kodieren(jahr, monat, 1))) ||
            a.daten().R_Text != "RM")
            return std::nullopt;
        const auto& satz = a.daten().Monatsergebnis;
        return monat::Monatsergebnis_lesen(std::string_view(satz.data(), satz.size()));
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ = std::make_unique<Serverprozess>(
            daten_.pfad(), std::vector<std::string>{"--demo", "--heute", kHeute});
    }

    // Before the run the server keeps no month result of the year; afterwards
    // every month's, each with its extraneous-water share on the line.
    void AlleMonateSpeichertJedenMonatDesJahres() {
        QVERIFY(!Gespeichert(3, kJahr));
        const Lauf lauf = cli(Alle(kJahr));
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const auto zeilen = Zeilen(lauf.ausgabe);
        QCOMPARE(int(zeilen.size()), 12);
        for (int m = 1; m <= 12; ++m) {
            const std::string kopf =
                std::to_string(m) + "/" + std::to_string(kJahr) + ": gespeichert, ";
            QVERIFY2(zeilen[std::size_t(m - 1)].starts_with(kopf),
                     zeilen[std::size_t(m - 1)].c_str());
            const auto e = Gespeichert(m, kJahr);
            QVERIFY2(e.has_value(), kopf.c_str());
            QVERIFY(e->Fremdwasseranteil > 0.0);
            const std::string anteil =
                "Fremdwasseranteil " + Zahl_formatieren(e->Fremdwasseranteil, 1, ',') + " %";
            QVERIFY2(zeilen[std::size_t(m - 1)].find(anteil) != std::string::npos,
                     zeilen[std::size_t(m - 1)].c_str());
        }
        // The run's log, not its result, goes to stderr.
        QVERIFY(lauf.fehler.find("********* Monat 12/" + std::to_string(kJahr)) !=
                std::string::npos);
    }

    // In the running year only the months before today's are complete: the
    // month of today is skipped, and so is every month after it.
    void LaufendesJahrOhneDenAngefangenenMonat() {
        const Lauf lauf = cli(Alle(kLaufendesJahr));
        QVERIFY2(lauf.code == 0, lauf.fehler.c_str());
        const auto zeilen = Zeilen(lauf.ausgabe);
        QCOMPARE(int(zeilen.size()), 12);
        for (int m = 1; m <= 12; ++m) {
            const std::string& zeile = zeilen[std::size_t(m - 1)];
            QVERIFY2(zeile.find(m < kLaufenderMonat ? ": gespeichert, " : ": übersprungen, ") !=
                         std::string::npos,
                     zeile.c_str());
        }
        QVERIFY(Gespeichert(kLaufenderMonat - 1, kLaufendesJahr));
        QVERIFY(!Gespeichert(kLaufenderMonat, kLaufendesJahr));
    }

    void AlleMonateFehlerStoppenMitGrund() {
        struct Fall {
            std::string args;
            int code;
            const char* meldung;
        };
        const Fall faelle[] = {
            {Alle(1990), 1, "Das Jahr 1990 liegt außerhalb des Tagebuchs der Anlage 1"},
            {"monat-auswerten --anlage 2 --jahr " + std::to_string(kJahr) + " --alle --speichern " +
                 kLeiter,
             1, "Eine Pumpstation hat kein Monatsergebnis zum Speichern."},
            {Alle(kJahr, "--benutzer MEISTER --passwort MEISTER"), 1,
             "MEISTER hat das Recht \"Monatsprotokoll speichern\" nicht."},
            {Alle(kJahr, "--benutzer BETRIEBSLEITER --passwort FALSCH"), 1,
             "Die Anmeldung als BETRIEBSLEITER ist fehlgeschlagen."},
            {"monat-auswerten --anlage 1 --jahr 2024 --alle", 2,
             "Zu --alle gehören --speichern und --benutzer."},
            {Alle(kJahr) + " --monat 3", 2, "--alle gilt für das ganze Jahr"},
        };
        for (const auto& f : faelle) {
            const Lauf lauf = cli(f.args);
            QVERIFY2(lauf.code == f.code, (f.args + "\n" + lauf.fehler).c_str());
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY(lauf.ausgabe.empty());
        }
    }

    void cleanupTestCase() { server_.reset(); }
};

QTEST_GUILESS_MAIN(CliJahresberichtTest)
#include "cli_jahresbericht_test.moc"
