// `TFo_Stat` and `TFo_Summenhauf` offscreen against the real data server with
// its demo plant: the period read as the main window reads it, the pages of
// the list, printing one sheet and all sheets, the numbers equal to those of
// tavona-cli, and the cumulative frequency grids, report and spreadsheet.

#include "catalogue_ui/demo_arbeitsplatz.h"
#include "core/kalender.h"
#include "core/zahlen.h"
#include "gemeinsam/modal.h"
#include "integration/cli_lauf.h"
#include "month/monatsdatei.h"
#include "report/aufzeichnung.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/vorschau_fenster.h"
#include "stats/statistikdatei.h"
#include "stats/ui/statistik_fenster.h"
#include "stats/ui/summenhauf_fenster.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo: portrait or not.
bool hochkant(const QString& datei) {
    // Runs the external pdfinfo tool and waits at most 20 seconds. The result is false on a
    // timeout or when no "Page size:" line appears.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {datei});
    if (!p.waitForFinished(20000))
        return false;
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (zeile.startsWith(QStringLiteral("Page size:"))) {
            // The part after the 10 characters of "Page size:" splits into width, "x", height and
            // so on. The sheet is portrait when part 0 is less than part 2, for example 595.276 <
            // 841.89.
            const QStringList teile = zeile.mid(10).simplified().split(' ');
            return teile.size() >= 3 && teile[0].toDouble() < teile[2].toDouble();
        }
    return false;
}

// A name stands on the sheet, cut to its room when it is long.
bool gezeichnet(const bericht::Aufzeichnung& a, const std::string& name) {
    // The name column is drawn at x 220. A drawn text matches when it is a start of the name, so a
    // cut name still counts. The minimum of 5 characters keeps short fragments from matching by
    // chance.
    return std::any_of(a.Texte().begin(), a.Texte().end(), [&](const auto& t) {
        return t.x == 220 && t.Text.size() >= 5 && name.starts_with(t.Text);
    });
}

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

// All slots share one demo server and one workstation, both built once in initTestCase. periode_
// is fixed there for every window that follows.
class StatistikFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server_;
    std::unique_ptr<test::Demoarbeitsplatz> a_;
    Zeitraum periode_;

    // Bundles the workstation's session, connection, dialogs, log, settings and clock in the form
    // the statistic file functions take.
    monat::Monatsumgebung mu() {
        return {a_->sitzung, a_->verbindung, a_->dialoge, a_->protokoll, a_->tavona_ini, a_->uhr};
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<test::Demoserver>();
        a_ = std::make_unique<test::Demoarbeitsplatz>(server_->port());
        QCOMPARE(a_->laden(), katalog::Ladestatus::Erfolg);
        // The first half of last year, as the main window reads it.
        const int jahr = Datum_dekodieren(a_->verbindung.daten().DataInfo.MaxDatum).jahr - 1;
        periode_ = {{jahr, 1, 1}, {jahr, 6, 30}};
        auto u = mu();
        // The statistic file has to exist before any TFo_Stat is opened with this period.
        QVERIFY(Statistikdatei_erstellen(u, periode_));
    }

    // Clears the recorded messages before each slot, so each slot sees only its own dialog texts.
    void init() { a_->dialoge.texte.clear(); }

    void SeitenDerListeUndZahlenWieTavonaCli() {
        TFo_Stat fenster(a_->umgebung(), a_->anlage.katalog, periode_, false);
        fenster.show();
        QVERIFY(a_->dialoge.texte.empty());
        const auto& s = fenster.Statistik();
        QVERIFY(s.gueltig);
        QCOMPARE(s.Tage, 181);
        // Every day of the period counts either as a TW day or as an MW day.
        QCOMPARE(s.TW_Tage + s.MW_Tage, 181);
        const int n = int(fenster.Zeilen().size());
        QVERIFY2(n > 20, "the demo plant lists more than one screen page");
        // A screen page holds 20 rows, rounded up: 45 rows would give 3 pages. The combo box then
        // has one more entry, "Alle".
        const int seiten = (n + 19) / 20;
        QCOMPARE(fenster.CB_Seite()->count(), seiten + 1);
        QCOMPARE(fenster.CB_Seite()->itemText(seiten), QStringLiteral("Alle"));
        QVERIFY(fenster.Ansicht()->isVisible());

        bericht::Aufzeichnung erste;
        fenster.Ansicht()->zeichnen_auf(erste);
        QVERIFY(erste.finde("Statistik für den Zeitraum vom 1.1." +
                            std::to_string(periode_.Von.jahr) + " bis 30.6." +
                            std::to_string(periode_.Bis.jahr)));
        QVERIFY(erste.finde("Zahl der Tage mit Wetter 1..2 : " + std::to_string(s.TW_Tage)));
        QVERIFY(gezeichnet(erste, fenster.Zeilen().front().Name));

        // Choosing the last page shows the final 20 rows, n - 19 to n, instead of a short
        // remainder.
        fenster.Seite_waehlen(seiten);
        QCOMPARE(fenster.Bereich_gezeigt().Letzter, n);
        QCOMPARE(fenster.Bereich_gezeigt().Erster, n - 19);
        bericht::Aufzeichnung letzte;
        fenster.Ansicht()->zeichnen_auf(letzte);
        QVERIFY(gezeichnet(letzte, fenster.Zeilen().back().Name));
        // The weather line is drawn only on the first page.
        QVERIFY(!letzte.finde("Wetter"));
        fenster.grab().save(QStringLiteral("/tmp/tfo_stat.png"));

        // The same numbers as tavona-cli prints for the same period and list.
        test::TempVerzeichnis cli_ordner;
        // tavona-cli runs in its own temporary folder, which needs a "programm" subfolder.
        std::filesystem::create_directories(cli_ordner / "programm");
        const auto lauf = test::cli_ausfuehren(
            server_->port(), cli_ordner,
            "statistik --anlage 1 --von 01.01." + std::to_string(periode_.Von.jahr) +
                " --bis 30.06." + std::to_string(periode_.Bis.jahr) + " --auswahl Alle --json");
        QCOMPARE(lauf.code, 0);
        const QJsonObject j =
            QJsonDocument::fromJson(QByteArray::fromStdString(lauf.ausgabe)).object();
        QCOMPARE(j["tw_tage"].toInt(), s.TW_Tage);
        const QJsonArray parameter = j["parameter"].toArray();
        QCOMPARE(parameter.size(), n);
        // These six JSON keys are compared with columns 1 to 6 of a row. Column 0 holds the count
        // and is compared above.
        const char* namen[6] = {"Mittel", "Min", "Max", "Summe", "P50", "P2"};
        for (int i = 0; i < n; ++i) {
            const auto& z = fenster.Zeilen()[std::size_t(i)];
            const QJsonObject p = parameter[i].toObject();
            QCOMPARE(p["index"].toInt(), z.Index);
            const auto spalten = z.Spalten(',');
            QCOMPARE(std::to_string(p["Anzahl"].toInt()), spalten[0]);
            const auto dezimalen = Wertdezimalen(z);
            for (int k = 0; k < 6; ++k) {
                const QJsonValue w = p[namen[k]];
                // A null value is shown as an empty cell when the row has values and as "----"
                // when its count is 0. Any other value is formatted with that column's decimals
                // and a decimal comma.
                const std::string text =
                    w.isNull() ? (z.Anzahl > 0 ? "" : "----")
                               : Zahl_formatieren(w.toDouble(), dezimalen[std::size_t(k)], ',');
                QCOMPARE(Q(text), Q(spalten[std::size_t(k + 1)]));
            }
        }
    }

    void DruckenEinBlattHochkantUndAlleBlaetter() {
        TFo_Stat fenster(a_->umgebung(), a_->anlage.katalog, periode_, false);
        fenster.show();
        const int n = int(fenster.Zeilen().size());
        // A printed sheet holds 50 rows, so 120 rows would take 3 sheets.
        const int blaetter = (n + 49) / 50;
        test::TempVerzeichnis ziel;
        // %1 in the target name is replaced by the sheet number.
        const QString einzeln = Q((ziel / "blatt_%1.pdf").string());
        // Drucken prints only the sheet being shown, so blatt_1 is written and blatt_2 is not.
        fenster.Drucken(einzeln);
        QVERIFY(std::filesystem::exists(ziel / "blatt_1.pdf"));
        QVERIFY(!std::filesystem::exists(ziel / "blatt_2.pdf"));
        QVERIFY(hochkant(einzeln.arg(1)));
        std::filesystem::copy_file(ziel / "blatt_1.pdf", "/tmp/tfo_stat_blatt.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

        // The confirmation is answered with no. The question names the sheet count, and no file is
        // written.
        a_->dialoge.antworten = {false};
        fenster.Alle_drucken(Q((ziel / "nein_%1.pdf").string()));
        QCOMPARE(a_->dialoge.texte.back(), "Die gesamte Statistik wird jetzt gedruckt.\r\n" +
                                               std::to_string(blaetter) +
                                               " Seiten mit 50 Werten/Seite ?");
        QVERIFY(!std::filesystem::exists(ziel / "nein_1.pdf"));

        a_->dialoge.antworten = {true};
        // Moving to page 2 first shows that printing all sheets returns the window to page 1
        // afterwards.
        fenster.Seite_waehlen(2);
        fenster.Alle_drucken(Q((ziel / "alle_%1.pdf").string()));
        for (int b = 1; b <= blaetter; ++b)
            QVERIFY(std::filesystem::exists(ziel / ("alle_" + std::to_string(b) + ".pdf")));
        QVERIFY(!std::filesystem::exists(ziel / ("alle_" + std::to_string(blaetter + 1) + ".pdf")));
        QCOMPARE(fenster.Bereich_gezeigt().Erster, 1); // back on page 1
        QCOMPARE(fenster.CB_Seite()->currentIndex(), 0);
    }

    void OhneAuswahlKeineSeite() {
        // A copy of the catalogue with report selection switched off for parameters 1 to 253
        // leaves nothing to list.
        auto k = a_->anlage.katalog;
        for (int p = 1; p <= 253; ++p)
            k.Berichtsauswahl_setzen(p, false);
        TFo_Stat fenster(a_->umgebung(), k, periode_, false);
        fenster.show();
        QCOMPARE(a_->dialoge.texte,
                 std::vector<std::string>{"Sie haben keine Parameter ausgewählt !"});
        fenster.Seite_waehlen(1);
        QCOMPARE(a_->dialoge.texte.back(), std::string("Keine Werte für Statistik ausgewählt !"));
        fenster.Alle_drucken();
        QCOMPARE(a_->dialoge.texte.back(), std::string("Sie haben keine Parameter ausgewählt !"));
        fenster.Ansicht()->repaint();
        // Opening the window, choosing a page and printing each gave one message. The repaint adds
        // none.
        QCOMPARE(a_->dialoge.texte.size(), std::size_t(3)); // a repaint tells nothing again
    }

    void SummenhaeufigkeitGitterBerichtUndExport() {
        TFo_Stat statistik(a_->umgebung(), a_->anlage.katalog, periode_, false);
        statistik.show();
        Summenbericht b;
        b.Intervalle = 16;
        b.Grenze = 90;
        b.Jahr = periode_.Von.jahr;
        b.Betreiber = "Klärwerk Demo";
        // The first three listed rows become series, each built from the statistic data row of its
        // parameter index.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& z = statistik.Zeilen()[i];
            b.Reihen.push_back(
                {z.Name, Tabelle_berechnen(statistik.Statistik().Werte.zeile(z.Index), b.Intervalle,
                                           b.Grenze)});
        }
        TFo_Summenhauf fenster({a_->sitzung, a_->dialoge, a_->tavona_ini}, b);
        fenster.show();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Summenhäufigkeit"));
        // The designer button stays hidden in this window.
        QVERIFY(!fenster.Bt_Designer()->isVisible());
        QCOMPARE(fenster.SG_Uebersicht()->rowCount(), 3);
        QCOMPARE(fenster.SG_Uebersicht()->horizontalHeaderItem(6)->text(),
                 QStringLiteral("90 % - Wert"));
        // Row 1 of the overview grid shows the same cells as the overview row built for the second
        // series.
        const auto zeile = Uebersichtszeile(b.Reihen[1], ',');
        for (int s = 0; s < 7; ++s)
            QCOMPARE(fenster.SG_Uebersicht()->item(1, s)->text(), Q(zeile[std::size_t(s)]));
        QCOMPARE(fenster.SG_Stufen()->rowCount(), 16);
        QCOMPARE(fenster.SG_Stufen()->item(15, 4)->text(), QStringLiteral("100,0"));
        // Selecting the third parameter refills the interval grid with that series' table.
        fenster.LB_Parameter()->setCurrentRow(2);
        QCOMPARE(fenster.SG_Stufen()->item(0, 1)->text(),
                 Q(Stufenzeile(b.Reihen[2].Tabelle, 0, ',')[1]));
        fenster.grab().save(QStringLiteral("/tmp/tfo_summenhauf.png"));

        // " Drucken": the options dialog, then the preview of the third series' table.
        int seiten = 0;
        // The handlers are nested. When the options dialog opens, the preview handler is
        // registered, and then the options dialog is accepted. The preview that follows reports
        // its page count.
        test::wenn_offen<bericht::TFo_Druckoptionen>([&](bericht::TFo_Druckoptionen& d) {
            test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau& v) {
                seiten = v.Job().Seitenzahl();
                v.grab().save(QStringLiteral("/tmp/tfo_summenhauf_vorschau.png"));
            });
            d.accept();
        });
        fenster.Bt_Drucken()->click();
        // seiten stays 0 unless the preview was opened and seen.
        QVERIFY(seiten >= 1);

        test::TempVerzeichnis ziel;
        // The export leaves a .XLS file and a .xlsx workbook next to each other. Each one is
        // reported in its own message, the .XLS first.
        fenster.ExportClick(ziel / "SUMMENHÄUFIGKEIT.XLS");
        QVERIFY(std::filesystem::exists(ziel / "SUMMENHÄUFIGKEIT.XLS"));
        // A workbook is a zip archive.
        QCOMPARE(test::datei_lesen(ziel / "SUMMENHÄUFIGKEIT.xlsx").substr(0, 2), std::string("PK"));
        const auto& t = a_->dialoge.texte;
        QCOMPARE(t[t.size() - 2],
                 "Datei  > " + (ziel / "SUMMENHÄUFIGKEIT.XLS").string() + " < wurde geschrieben.");
        QCOMPARE(t.back(),
                 "Datei  > " + (ziel / "SUMMENHÄUFIGKEIT.xlsx").string() + " < wurde geschrieben.");
    }
};

QTEST_MAIN(StatistikFensterTest)
#include "statistik_fenster_test.moc"
