// tavona-cli ekvo and dabay against the real data server with its demo
// plant: the report's annual volume is the sum of the server's daily
// inflows, the table can be written as files, and the DaBay provision writes
// every file with its record size or stops at the first missing month.

#include "arbeitsplatz.h"
#include "cli_lauf.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

// Used as the index into the received day record through Empfangssatz.wert.
constexpr int kTageszulauf = 61; // the demo plant's total inflow, m³/d

QJsonObject Json(const Lauf& lauf) {
    // Output that is not JSON yields an empty object, so the later lookups fail their comparisons
    // rather than crash.
    return QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
}

// "name<TAB>size" per line.
std::map<std::string, std::uintmax_t> Dateiliste(const std::string& ausgabe) {
    std::map<std::string, std::uintmax_t> liste;
    std::istringstream ein(ausgabe);
    std::string name;
    std::uintmax_t groesse = 0;
    // Fields are split at whitespace, so names must not contain spaces. Reading stops at the first
    // line that does not parse, and a repeated name keeps its last size.
    while (ein >> name >> groesse)
        liste[name] = groesse;
    return liste;
}

} // namespace

class CliEkvoTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;
    const int jahr_ = QDate::currentDate().year() - 1; // the demo's last full year

    // Arguments are passed unchanged because this class runs both the ekvo and the dabay
    // subcommands.
    Lauf cli(const std::string& args) { return cli_ausfuehren(server_->port(), ordner_, args); }
    std::string J() const { return std::to_string(jahr_); }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
    }

    void JahresabwassermengeIstDieSummeDerTageszulaeufe() {
        // The duration is only logged; no limit is asserted.
        QElapsedTimer uhr;
        uhr.start();
        const Lauf lauf = cli("ekvo --anlage 1 --jahr " + J() + " --json");
        qInfo() << "tavona-cli ekvo:" << uhr.elapsed() << "ms";
        QCOMPARE(lauf.code, 0);
        const QJsonObject j = Json(lauf);
        double summe = 0;
        Arbeitsplatz platz(server_->port());
        QVERIFY(platz.laden("@_ANL1"));
        // Walks every day from January 1 to December 31 inclusive, one day count at a time: 365
        // steps, or 366 in a leap year.
        for (double d = Datum_kodieren(jahr_, 1, 1); d <= Datum_kodieren(jahr_, 12, 31); d += 1) {
            QVERIFY(platz.verbindung.ServerBefehl("DR", "@_ANL1", d));
            const double v = platz.daten().Empfangssatz.wert(kTageszulauf);
            // Missing values are left out of the sum instead of counting as zero.
            if (!ist_Fehlwert(v))
                summe += v;
        }
        QVERIFY(summe > 0);
        QJsonArray zeile;
        // Finds the row by its label; the last match wins. If there is none, zeile stays empty and
        // the comparisons below fail.
        for (const auto& z : j["zeilen"].toArray())
            if (z.toArray()[0].toString() == "2.1 Jahresabwassermenge")
                zeile = z.toArray();
        QCOMPARE(zeile[1].toString(), QStringLiteral("m³/a"));
        // Compared as text rounded to 0 decimals with a decimal comma, exactly as the report
        // prints it.
        QCOMPARE(zeile[2].toString().toStdString(), Zahl_formatieren(summe, 0, ','));
        QCOMPARE(j["werte"]["jahreszulauf"].toDouble(), summe);
        // An inclusive day count, for example 365 for a common year.
        QCOMPARE(j["werte"]["tage"].toInt(),
                 Datum_kodieren(jahr_, 12, 31) - Datum_kodieren(jahr_, 1, 1) + 1);
        // The demo configuration fills the influent lines with 24-hour samples.
        const QJsonArray bsb = j["zeilen"].toArray()[23].toArray();
        QCOMPARE(bsb[0].toString(), QStringLiteral("BSB5"));
        QCOMPARE(bsb[3].toString(), QString());
        QVERIFY(bsb[7].toString().toInt() > 300);
    }

    void TabelleAlsDateien() {
        for (const char* art : {"txt", "xls", "xlsx"}) {
            const auto ziel = ordner_ / ("ekvo." + std::string(art));
            const Lauf lauf =
                cli("ekvo --anlage 1 --jahr " + J() + " --" + art + " " + ziel.string());
            QCOMPARE(lauf.code, 0);
            // Each of txt, xls and xlsx must produce a file larger than 1000 bytes.
            QVERIFY2(std::filesystem::file_size(ziel) > 1000, art);
        }
        const std::string txt = datei_lesen(ordner_ / "ekvo.txt");
        QVERIFY(txt.starts_with("Eigenkontrollbericht (gem. Anhang 3 EKVO)\t"));
        // An xlsx file is a ZIP archive, which starts with "PK".
        QVERIFY(datei_lesen(ordner_ / "ekvo.xlsx").starts_with("PK"));
    }

    void FalscheAufrufe() {
        // The four runs are: no output choice, two far-off years, and dabay without --ziel. Each
        // must exit non-zero with some message; the exact code is not fixed.
        for (const std::string& args : std::vector<std::string>{
                 "ekvo --anlage 1 --jahr " + J(), "ekvo --anlage 1 --jahr 1999 --json",
                 "ekvo --anlage 1 --jahr 2090 --json", "dabay --anlage 1 --jahr " + J()}) {
            const Lauf lauf = cli(args);
            QVERIFY2(lauf.code != 0, args.c_str());
            QVERIFY2(!lauf.fehler.empty(), args.c_str());
        }
    }

    // Must run before DaBaySchreibtJedeDateiMitIhrerSatzgroesse, which saves the month reports.
    // QtTest's declaration order ensures this.
    void DaBayOhneMonatsberichteStopptImJanuar() {
        const Lauf lauf =
            cli("dabay --anlage 1 --jahr " + J() + " --ziel " + (ordner_ / "leer").string());
        QCOMPARE(lauf.code, 1);
        QVERIFY(lauf.fehler.find("DaBay-Monatsbericht von Monat 1 wurde nicht gefunden!") !=
                std::string::npos);
        const auto liste = Dateiliste(lauf.ausgabe);
        QCOMPARE(liste.size(), std::size_t(3)); // the catalogue copies and the year
        // Stopping at January means even that month's text file is not written.
        QVERIFY(!std::filesystem::exists(ordner_ / "leer" /
                                         ("DABAY_MONATSTEXT_@_ANL1_1_" + J() + ".VNS")));
    }

    void DaBaySchreibtJedeDateiMitIhrerSatzgroesse() {
        // Month evaluations and the annual report are saved under BETRIEBSLEITER first, so dabay
        // finds every month.
        QCOMPARE(cli("monat-auswerten --anlage 1 --jahr " + J() +
                     " --alle --speichern --benutzer BETRIEBSLEITER --passwort LEITUNG")
                     .code,
                 0);
        QCOMPARE(cli("jahresbericht --anlage 1 --jahr " + J() +
                     " --json --speichern --benutzer BETRIEBSLEITER --passwort LEITUNG")
                     .code,
                 0);
        const auto ziel = ordner_ / "dabay";
        QElapsedTimer uhr;
        uhr.start();
        const Lauf lauf = cli("dabay --anlage 1 --jahr " + J() + " --ziel " + ziel.string());
        qInfo() << "tavona-cli dabay:" << uhr.elapsed() << "ms";
        QCOMPARE(lauf.code, 0);
        const auto liste = Dateiliste(lauf.ausgabe);
        const int tage = int(Datum_kodieren(jahr_, 12, 31) - Datum_kodieren(jahr_, 1, 1) + 1);
        // 2024 bytes per day, for example 365 × 2024 = 738760 bytes for a common year.
        QCOMPARE(liste.at("DABAY_DATA32_@_ANL1_" + J() + ".VNS"), std::uintmax_t(tage * 2024));
        QCOMPARE(liste.at("DABAY_JAHRESBERICHT_@_ANL1_" + J() + ".VNS"), std::uintmax_t(11132));
        QVERIFY(liste.contains("DABAY_XNAM32_@_ANL1-.TVW"));
        QVERIFY(liste.contains("DABAY_JPARM32_@_ANL1-.TVW"));
        for (int m = 1; m <= 12; ++m) {
            const std::string mj = std::to_string(m) + "_" + J() + ".VNS";
            // Every month report has the same fixed size; the text files only need to be
            // non-empty.
            QCOMPARE(liste.at("DABAY_MONATSBERICHT_@_ANL1_" + mj), std::uintmax_t(11881));
            QVERIFY(liste.at("DABAY_MONATSTEXT_@_ANL1_" + mj) > 0);
        }
        // The demo keeps no annual statistics of the year before; its AQS comparisons of the
        // year go along as they are stored (1792 bytes an entry).
        QVERIFY(lauf.fehler.find("DaBay-Jahresstatistik von " + std::to_string(jahr_ - 1) +
                                 " ist noch nicht vorhanden !") != std::string::npos);
        QVERIFY2(lauf.fehler.find("AQS") == std::string::npos, lauf.fehler.c_str());
        const auto aqs = liste.at("DABAY_AQS_@_ANL1_" + J() + ".VNS");
        // A whole number of entries, for example 3584 bytes for two.
        QVERIFY(aqs > 0 && aqs % 1792 == 0);
        // The sizes printed on stdout must match the files on disk.
        for (const auto& [name, groesse] : liste)
            QCOMPARE(std::filesystem::file_size(ziel / name), groesse);
    }

    // Stops the server after the last slot.
    void cleanupTestCase() { server_.reset(); }
};

QTEST_GUILESS_MAIN(CliEkvoTest)
#include "cli_ekvo_test.moc"
