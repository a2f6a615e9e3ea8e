// tavona-cli statistik and summenhaeufigkeit against the real data server with
// its demo plant: the figures are those of the server's day records, faulty
// input ends with a clear message and exit status 1, and a period reaching
// beyond the diary is cut to it.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tavona;
using namespace tavona::test;

namespace {

// Parses the run's stdout as one JSON document and returns its top-level object; if the output is
// not valid JSON, Qt yields an empty object, so the field checks that follow fail instead of
// crashing.
QJsonObject Json(const Lauf& lauf) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
}

} // namespace

// One data server process started with "--demo" serves every slot; each test runs tavona-cli as a
// separate process against it and checks exit status, stdout and stderr.
class CliStatistikTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    // Working folder handed to every CLI run; initTestCase creates its "programm" subfolder before
    // the first run.
    TempVerzeichnis ordner_;
    // Declared after both folders, so it is destroyed first and the server stops before its data
    // directory is removed; it is created only in initTestCase.
    std::unique_ptr<Serverprozess> server_;

    // Every run gets the same server port and folder; args holds only the subcommand and its
    // options.
    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }

private slots:
    // The folder layout is created before the server starts; "--demo" gives the server the plant
    // queried below as --anlage 1 and "@_ANL1".
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
    }

    void StatistikEntsprichtDenTagessaetzen() {
        const Lauf lauf =
            cli("statistik --anlage 1 --von 15.03.2025 --bis 10.05.2025 --parameter 3,42 --json");
        QCOMPARE(lauf.code, 0);
        const QJsonObject j = Json(lauf);
        QCOMPARE(j["von"].toString(), QStringLiteral("15.03.2025"));
        // Both ends count: 17 days in March (15 to 31), 30 in April and 10 in May give 57.
        QCOMPARE(j["tage"].toInt(), 57);

        // The same days read one by one from the server.
        Arbeitsplatz platz(server_->port());
        // Loads the plant so that the "DR" requests below are answered from its diary.
        QVERIFY(platz.laden("@_ANL1"));
        int tw = 0, mw = 0, anzahl = 0;
        double summe = 0, min = 0, max = 0;
        // One step per day from 15.03. to 10.05. inclusive, which is 57 iterations, matching
        // "tage" above.
        for (double d = Datum_kodieren(2025, 3, 15); d <= Datum_kodieren(2025, 5, 10); d += 1) {
            // Each reply replaces Empfangssatz, so the record has to be read before the next
            // request.
            QVERIFY(platz.verbindung.ServerBefehl("DR", "@_ANL1", d));
            const Tagessatz& satz = platz.daten().Empfangssatz;
            // Truncation puts a value such as 2.7 into the first range as 2; the comparisons then
            // add 1 or 0 to the counters.
            const double w = std::trunc(satz.wert(1));
            tw += w >= 1 && w <= 2;
            mw += w >= 3 && w <= 7;
            const double v = satz.wert(3);
            // Missing values are skipped completely, so they change neither Anzahl nor Min, Max or
            // Summe.
            if (ist_Fehlwert(v))
                continue;
            // The first valid value seeds both extremes; starting from 0 would pin Min at 0 for
            // all-positive data.
            min = anzahl == 0 ? v : std::min(min, v);
            max = anzahl == 0 ? v : std::max(max, v);
            summe += v;
            ++anzahl;
        }
        QCOMPARE(j["tw_tage"].toInt(), tw);
        QCOMPARE(j["mw_tage"].toInt(), mw);
        const QJsonArray parameter = j["parameter"].toArray();
        QCOMPARE(parameter.size(), 2);
        const QJsonObject regen = parameter[0].toObject();
        QCOMPARE(regen["index"].toInt(), 3);
        QCOMPARE(regen["Anzahl"].toInt(), anzahl);
        // The CLI reports one decimal, e.g. 12.34 becomes round(123.4) / 10 = 12.3, so the
        // reference values are rounded the same way.
        QCOMPARE(regen["Min"].toDouble(), std::round(min * 10) / 10);
        QCOMPARE(regen["Max"].toDouble(), std::round(max * 10) / 10);
        QCOMPARE(regen["Summe"].toDouble(), std::round(summe * 10) / 10);
        // The mean is taken from the unrounded sum, e.g. summe 50.2 over 4 days gives 12.55,
        // reported as 12.6 (give or take binary rounding of 125.5).
        QCOMPARE(regen["Mittel"].toDouble(), std::round(summe / anzahl * 10) / 10);
        // P50 is checked only for lying between the smallest value and P2, not for an exact
        // figure.
        QVERIFY(regen["P50"].toDouble() >= min &&
                regen["P50"].toDouble() <= regen["P2"].toDouble());
        // 90 is the limit used when no --grenze is given.
        QCOMPARE(regen["grenze"].toInt(), 90);
        // The catalogue marks no meaningful sum for the effluent NH4-N.
        QVERIFY(parameter[1].toObject()["Summe"].isNull());
    }

    // A full year of one parameter split into 5 intervals, with the limit set to 100 instead of
    // the default.
    void SummenhaeufigkeitMitEigenenEinstellungen() {
        const Lauf lauf = cli("summenhaeufigkeit --anlage 1 --von 01.01.2025 --bis 31.12.2025 "
                              "--parameter 3 --intervalle 5 --grenze 100 --json");
        QCOMPARE(lauf.code, 0);
        const QJsonObject j = Json(lauf);
        QCOMPARE(j["intervalle"].toInt(), 5);
        const QJsonObject p = j["parameter"].toArray()[0].toObject();
        const QJsonArray oberGr = p["oberGr"].toArray(), anzW = p["AnzW"].toArray();
        QCOMPARE(oberGr.size(), 5);
        // The per-interval counts must add up to Anz, so each counted value falls into exactly one
        // interval.
        int gesamt = 0;
        for (const auto& a : anzW)
            gesamt += a.toInt();
        QCOMPARE(gesamt, p["Anz"].toInt());
        // hSum accumulates the counts, so its last entry (index 4 of 5) equals the total and
        // normSum ends at 100 percent.
        QCOMPARE(p["hSum"].toArray()[4].toInt(), gesamt);
        QCOMPARE(p["normSum"].toArray()[4].toDouble(), 100.0);
        // The last upper bound is the maximum itself, so the top interval includes Max.
        QCOMPARE(oberGr[4].toDouble(), p["Max"].toDouble());
        // 100 % is reached at the last bound, the maximum.
        QVERIFY(std::fabs(p["P2"].toDouble() - p["Max"].toDouble()) < 1e-9);

        // 40 lies outside 5..30 and 0 is no valid limit.
        const Lauf falsch = cli("summenhaeufigkeit --anlage 1 --von 01.01.2025 --bis 31.01.2025 "
                                "--parameter 3 --intervalle 40 --grenze 0 --json");
        // Bad settings are not rejected: the run still exits 0, warns on stderr and continues with
        // 16 intervals and a limit of 90, as the JSON then shows.
        QCOMPARE(falsch.code, 0);
        QVERIFY(falsch.fehler.find("Nur 5..30 Intervalle erlaubt! Wert wird auf 16 gesetzt.") !=
                std::string::npos);
        QVERIFY(falsch.fehler.find("Fehlerhafter Wert. Grenze wird auf 90 gesetzt.") !=
                std::string::npos);
        QCOMPARE(Json(falsch)["intervalle"].toInt(), 16);
        QCOMPARE(Json(falsch)["grenze"].toInt(), 90);
    }

    // Example: if the diary ends on 15 March 2025, the period asked for runs from 1 March 2025 to
    // 31 December 2026 and must be cut to 1 to 15 March, 15 days.
    void ZeitraumUeberDasTagebuchHinausWirdBegrenzt() {
        Arbeitsplatz platz(server_->port());
        QVERIFY(platz.laden("@_ANL1"));
        // floor drops any fraction of the stored maximum so that the comparison uses the whole
        // last day.
        const double letzter = std::floor(platz.daten().DataInfo.MaxDatum);
        const Datum ende = Datum_dekodieren(letzter);
        const Lauf lauf = cli("statistik --anlage 1 --von 01." + std::to_string(ende.monat) + "." +
                              std::to_string(ende.jahr) + " --bis 31.12." +
                              std::to_string(ende.jahr + 1) + " --parameter 3 --json");
        QCOMPARE(lauf.code, 0);
        QCOMPARE(Json(lauf)["bis"].toString().toStdString(), Datum_formatieren(letzter));
        // The period starts on the first of the month, so the number of days equals the last day's
        // day of month.
        QCOMPARE(Json(lauf)["tage"].toInt(), ende.tag);
        // The cut is announced on stderr while the exit status stays 0.
        QVERIFY(lauf.fehler.find("Der Zeitraum wird auf das Tagebuch der Anlage begrenzt") !=
                std::string::npos);
    }

    void FalscheEingabenEndenMitMeldung() {
        struct Fall {
            const char* args;
            int code;
            const char* meldung;
        };
        // Exit 1 for a reversed period, parameters missing from the catalogue, a period outside
        // the diary and an unknown plant; exit 2 for conflicting options and a date not in
        // TT.MM.JJJJ form.
        const Fall faelle[] = {
            {"statistik --anlage 1 --von 01.03.2025 --bis 01.02.2025 --parameter 3", 1,
             "Datumsauswahl ist nicht korrekt !"},
            {"statistik --anlage 1 --von 01.03.2025 --bis 31.03.2025 --parameter 3,250", 1,
             "Der Parameter 250 ist nicht im Katalog der Anlage."},
            {"summenhaeufigkeit --anlage 1 --von 01.03.2025 --bis 31.03.2025 --parameter 37,200", 1,
             "Der Parameter 200 ist nicht im Katalog der Anlage."},
            {"statistik --anlage 1 --von 01.01.1990 --bis 31.12.1990 --parameter 3", 1,
             "Der Zeitraum liegt nicht im Tagebuch der Anlage 1"},
            {"statistik --anlage 9 --von 01.03.2025 --bis 31.03.2025 --parameter 3", 1,
             "Die Anlage 9 ist nicht vorhanden."},
            {"statistik --anlage 1 --von 01.03.2025 --bis 31.03.2025 --parameter 3 --auswahl X", 2,
             "Nur eine von --parameter und --auswahl angeben."},
            {"statistik --anlage 1 --von 1.3.25 --bis 31.03.2025 --parameter 3", 2,
             "Kein Datum TT.MM.JJJJ bei --von"},
        };
        // No failing run may print anything on stdout; a failed check reports stderr or the
        // arguments.
        for (const auto& f : faelle) {
            const Lauf lauf = cli(f.args);
            QCOMPARE(lauf.code, f.code);
            QVERIFY2(lauf.fehler.find(f.meldung) != std::string::npos, lauf.fehler.c_str());
            QVERIFY2(lauf.ausgabe.empty(), f.args);
        }
    }
};

QTEST_GUILESS_MAIN(CliStatistikTest)
#include "cli_statistik_test.moc"
