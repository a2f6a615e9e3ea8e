// tavona-cli grafik against the real data server with its demo plant: both
// graphs of a month and a year as PNG picture and PDF page, drawn from the
// server's month files; failures end with a German reason and no file.

#include "cli_lauf.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QtTest>

#include <memory>

using namespace tavona;
using namespace tavona::test;

// One demo server serves every slot. jahr_ is last year, so month 3 and the full year lie inside
// the diary.
class CliGrafikTest : public QObject {
    Q_OBJECT

    TempVerzeichnis daten_;
    TempVerzeichnis ordner_;
    std::unique_ptr<Serverprozess> server_;
    // A year the demo diary holds completely.
    const std::string jahr_ = std::to_string(QDate::currentDate().year() - 1);

    // Every run is prefixed with "grafik --anlage 1".
    Lauf cli(const std::string& args) {
        return cli_ausfuehren(server_->port(), ordner_, "grafik --anlage 1 " + args);
    }

    // Returns an empty string when pdftotext fails, so the searches fail instead of crashing.
    std::string Text(const std::filesystem::path& pdf) {
        const auto text = ordner_ / "text.txt";
        if (ausfuehren("pdftotext " + pdf.string() + " " + text.string()) != 0)
            return {};
        return datei_lesen(text);
    }

private slots:
    void initTestCase() {
        std::filesystem::create_directories(ordner_ / "programm");
        server_ =
            std::make_unique<Serverprozess>(daten_.pfad(), std::vector<std::string>{"--demo"});
    }

    // A landscape sheet at 150 dots per inch, whatever the graph and period.
    void PngBeiderGrafikenUndZeitraeume_data() {
        QTest::addColumn<QString>("args");
        // The four rows cover the multi and einzel graphs, each for a month and for a whole year.
        QTest::newRow("multi Monat") << QStringLiteral("--monat 3 --parameter 3,42");
        QTest::newRow("multi Jahr") << QStringLiteral("--parameter 3,42");
        QTest::newRow("einzel Monat") << QStringLiteral("--monat 3 --parameter 42 --art einzel");
        QTest::newRow("einzel Jahr") << QStringLiteral("--parameter 3,42 --art einzel");
    }
    void PngBeiderGrafikenUndZeitraeume() {
        QFETCH(QString, args);
        const auto png = ordner_ / "grafik.png";
        // Removes the picture from the previous row, so an old file cannot pass the checks.
        std::filesystem::remove(png);
        const Lauf lauf =
            cli("--jahr " + jahr_ + " " + args.toStdString() + " --png " + png.string());
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.fehler.find("wurde geschrieben") != std::string::npos);
        // The standard 8-byte PNG signature.
        QCOMPARE(datei_lesen(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
        const QImage bild(QString::fromStdString(png.string()));
        QCOMPARE(bild.size(), QSize(1677, 1175));
        // Drawn, not a blank sheet: blue frames and curves, green dry days.
        int farbig = 0;
        // Counts pixels with HSV saturation above 100 (of 255). White, grey and black stay near 0,
        // so only coloured drawing counts, and more than 2000 such pixels are required.
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farbig += QColor(bild.pixel(x, y)).saturation() > 100;
        QVERIFY2(farbig > 2000, qPrintable(QString::number(farbig)));
    }

    // The names and figures of the sheet are text in the PDF; the
    // multi-graph shows at most seven parameters, the first seven given.
    void PdfZeigtDieParameter() {
        const auto pdf = ordner_ / "grafik.pdf";
        Lauf lauf =
            cli("--jahr " + jahr_ + " --parameter 2,3,4,30,31,34,35,42 --pdf " + pdf.string());
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.fehler.find("höchstens 7 Parameter") != std::string::npos);
        std::string text = Text(pdf);
        for (const char* name :
             {"Kläranlage Musterstadt", "Daten von : ", "Lufttemperatur [°C]", "Niederschlag [mm]",
              "BSB5 Ablauf Vorklärung [mg/l]", "Anzahl=365"})
            QVERIFY2(text.find(name) != std::string::npos, name);
        // The eighth parameter, 42, whose name the einzel run below shows, must not appear on the
        // sheet.
        QVERIFY(text.find("NH4-N Ablauf") == std::string::npos);

        lauf =
            cli("--monat 3 --jahr " + jahr_ + " --parameter 42 --art einzel --pdf " + pdf.string());
        QCOMPARE(lauf.code, 0);
        text = Text(pdf);
        for (const char* teil : {"NH4-N Ablauf in mg/l", "Ges.Zahl: 31", "TW-Mes."})
            QVERIFY2(text.find(teil) != std::string::npos, teil);
    }

    // The current month reaches beyond the diary's last day: drawn, and the
    // days after it are gaps, not invented values.
    void DerLaufendeMonatEndetMitDemTagebuch() {
        const QDate heute = QDate::currentDate();
        // Before the 3rd of the month the diary cannot hold the two days the check below needs.
        if (heute.day() < 3)
            QSKIP("the diary holds fewer than two days of this month");
        const auto pdf = ordner_ / "laufend.pdf";
        const Lauf lauf =
            cli("--monat " + std::to_string(heute.month()) + " --jahr " +
                std::to_string(heute.year()) + " --parameter 3 --pdf " + pdf.string());
        QCOMPARE(lauf.code, 0);
        const std::string text = Text(pdf);
        const auto stelle = text.find("Anzahl=");
        QVERIFY(stelle != std::string::npos);
        // Reads the number after the 7 characters of "Anzahl="; std::stoi throws if no digits
        // follow.
        const int anzahl = std::stoi(text.substr(stelle + 7));
        // Between 2 and today's day of the month, since days after the diary's end are not
        // counted.
        QVERIFY2(anzahl >= 2 && anzahl <= heute.day(), qPrintable(QString::number(anzahl)));
    }

    // Exit 1 for what cannot be drawn, 2 for a faulty command line; never a file.
    void FehlerOhneDatei_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        // A year five back and one two ahead of the current year.
        const QString vorher = QString::number(QDate::currentDate().year() - 5);
        const QString spaeter = QString::number(QDate::currentDate().year() + 2);
        QTest::newRow("Jahr vor dem Tagebuch")
            << "--jahr " + vorher + " --parameter 3" << 1
            << "Das Jahr " + vorher + " liegt nicht im Tagebuch der Anlage 1";
        QTest::newRow("Monat nach dem Tagebuch")
            << "--monat 1 --jahr " + spaeter + " --parameter 3" << 1
            << "Der Monat 1/" + spaeter + " liegt nicht im Tagebuch";
        QTest::newRow("unbekannter Parameter")
            << QStringLiteral("--jahr 2025 --parameter 3,999") << 1
            << QStringLiteral("Der Parameter 999 ist nicht im Katalog");
        QTest::newRow("unbekannte Art") << QStringLiteral("--jahr 2025 --parameter 3 --art balken")
                                        << 2 << QStringLiteral("--art muss multi oder einzel sein");
        QTest::newRow("Monat 13") << QStringLiteral("--monat 13 --jahr 2025 --parameter 3") << 2
                                  << QStringLiteral("--monat muss eine Zahl von 1 bis 12 sein");
        QTest::newRow("ohne Parameter")
            << QStringLiteral("--jahr 2025") << 2 << QStringLiteral("--parameter fehlt");
        // FehlerOhneDatei appends --png as well, so this row gives both targets.
        QTest::newRow("PNG und PDF") << "--jahr 2025 --parameter 3 --pdf " +
                                            QString::fromStdString((ordner_ / "x.pdf").string())
                                     << 2 << QStringLiteral("entweder --png DATEI oder --pdf");
    }
    void FehlerOhneDatei() {
        QFETCH(QString, args);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        const auto png = ordner_ / "fehler.png";
        // Every row gets a --png target, which must never be created.
        const Lauf lauf = cli(args.toStdString() + " --png " + png.string());
        QCOMPARE(lauf.code, code);
        QVERIFY2(lauf.fehler.find(meldung.toStdString()) != std::string::npos, lauf.fehler.c_str());
        QVERIFY(!std::filesystem::exists(png));
        QVERIFY(!std::filesystem::exists(ordner_ / "x.pdf"));
    }

    void UnbeschreibbaresZielLaesstNichtsZurueck() {
        const auto ziel = ordner_ / "fehlt" / "grafik.pdf";
        const Lauf lauf = cli("--jahr " + jahr_ + " --parameter 3 --pdf " + ziel.string());
        QCOMPARE(lauf.code, 1);
        QVERIFY(lauf.fehler.find("kann nicht geschrieben werden") != std::string::npos);
        // The missing folder must not be created by the failed write.
        QVERIFY(!std::filesystem::exists(ziel.parent_path()));
    }
};

QTEST_GUILESS_MAIN(CliGrafikTest)
#include "cli_grafik_test.moc"
