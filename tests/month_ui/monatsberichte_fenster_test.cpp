// `TFo_Monatsberichte` against the real data server with its demo plant:
// the whole year of the table report, and the short report in the preview.

#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "gemeinsam/modal.h"
#include "month/monat_auswerten.h"
#include "month/monatsbericht_kurz.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatsdetails_export.h"
#include "month/monatsergebnis.h"
#include "month/ui/monatsberichte_fenster.h"
#include "month_ui/monatsplatz.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorschau_fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <map>

using namespace tavona;
using namespace tavona::monat;

namespace {

// The year before the current one: the demo plant has every day of it.
int Letztes_volles_Jahr(const Uhr& uhr) {
    // A clock whose day falls in 2025 gives 2024.
    return Datum_dekodieren(uhr.heute()).jahr - 1;
}

// Any modal window that shows while `lauf` runs (the boxes of the test go
// to the scripted dialogs, so a real one would be a box nobody answers).
QStringList Modale_Fenster_waehrend(const std::function<void()>& lauf) {
    // A 10 ms timer polls for an active modal widget and records its class name. It then closes it
    // so that `lauf` cannot hang on a box nobody answers. Timer events only arrive while `lauf`
    // itself runs an event loop, as a modal dialog does.
    QStringList gesehen;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (auto* w = QApplication::activeModalWidget()) {
            gesehen << w->metaObject()->className();
            w->close();
        }
    });
    takt.start(10);
    lauf();
    return gesehen;
}

} // namespace

class MonatsberichteFensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Demoserver> server;

private slots:
    // One data server serves all tests; each test builds its own workstation against its port.
    void initTestCase() {
        server = std::make_unique<test::Demoserver>();
        // The installation names two internal variables; rows 2 and 3 show them.
        server->ablegen(0, "TAVONA_VARIABLE.TVW",
                        "\t\t0\t0\r\nTW-Tage\t[d]\t1\t0\r\nBSB-Fracht\tkg/d\t23\t1\r\n");
    }

    void alleMonateEinesJahresOhneRueckfrage() {
        test::Monatsplatz p(server->port());
        const int jahr = Letztes_volles_Jahr(p.a.uhr);
        // Month 3 is loaded, so the month list starts on row 2 and the year box on `jahr`.
        QVERIFY(p.laden(3, jahr));
        auto& [a, mu, u, lauf] = p;
        const std::string export_ordner = (a.ordner / "export").string() + "/";
        a.tavona_ini.schreibe(tavona_ini::Exportverzeichnis(), export_ordner);
        int rechte = 0;
        // The rights callback counts its calls and always grants them; the check below requires
        // exactly one call for the whole year run.
        TFo_Monatsberichte f({u, lauf, a.server_ini, [&] { return ++rechte > 0; }});
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral(" Monatsberichte erstellen"));
        QCOMPARE(f.SE_Jahr()->value(), jahr);
        QCOMPARE(f.LB_Monat()->currentRow(), 2);
        // January stands in column 2, so month m fills column m + 1, as the loops below use.
        QCOMPARE(f.Tabelle()->item(0, 2)->text(), QStringLiteral("Januar"));

        // Nothing is stored for that year yet.
        QVERIFY(Monatsergebnis_holen(mu, 1, jahr));
        QVERIFY(!std::filesystem::exists(a.ordner / Monatsergebnis_Dateiname(1, jahr)));

        f.CB_AlleMonate()->setChecked(true);
        // The single scripted yes answers the one confirmation checked below. Any further box
        // would surface as a modal window.
        a.dialoge.antworten = {true};
        const QStringList modal = Modale_Fenster_waehrend([&] { f.Bt_Erstellen()->click(); });

        QCOMPARE(modal, QStringList{});
        QCOMPARE(rechte, 1);
        QCOMPARE(a.dialoge.texte,
                 std::vector<std::string>{"Alle Monatsberichte des Jahres werden neu erstellt.\r\n"
                                          "Beachten sie die Meldungen im linken Fenster.\r\n"
                                          "Wollen Sie fortfahren ?"});
        const QString log = f.Logbereich()->toPlainText();
        // The log may name no month that was left unsaved or unread. It must reach December of the
        // year.
        QVERIFY2(!log.contains(QStringLiteral("nicht gespeichert")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("nicht gelesen")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("********* Monat 12/%1").arg(jahr)));
        // Each month's day values were exported after it, without a box.
        for (int monat = 1; monat <= 12; ++monat)
            QVERIFY(std::filesystem::exists(export_ordner + Monatsdetails_Dateiname(monat, jahr)));

        QCOMPARE(f.Tabelle()->item(2, 0)->text(), QStringLiteral("TW-Tage"));
        // The unit "[d]" from the installation's list is shown without brackets and padded with
        // spaces.
        QCOMPARE(f.Tabelle()->item(2, 1)->text(), QStringLiteral(" d "));
        QCOMPARE(f.Tabelle()->item(3, 0)->text(), QStringLiteral("BSB-Fracht"));
        // The nameless first entry of the list leaves row 1's name empty.
        QCOMPARE(f.Tabelle()->item(1, 0)->text(), QString());
        for (int monat = 1; monat <= 12; ++monat) {
            QVERIFY(!f.Tabelle()->item(2, monat + 1)->text().isEmpty());
            // Each month's load cell holds a number with a decimal comma.
            QVERIFY(f.Tabelle()->item(3, monat + 1)->text().contains(QLatin1Char(',')));
        }
        // The year run writes no text summary.
        QCOMPARE(f.Textbereich()->toPlainText(), QString());
        if (qEnvironmentVariableIsSet("TAVONA_FENSTER_AUSGABE"))
            f.grab().save(qEnvironmentVariable("TAVONA_FENSTER_AUSGABE"));

        // A second workstation finds the twelve results on the server.
        test::Demoarbeitsplatz b(server->port());
        // A separate workstation logs in and loads its own catalogue. It can therefore only find
        // the results if the year run stored them on the server.
        QVERIFY(b.anmelden("BETRIEBSLEITER", "LEITUNG"));
        QCOMPARE(b.laden(), katalog::Ladestatus::Erfolg);
        Monatsumgebung mb{b.sitzung, b.verbindung, b.dialoge, b.protokoll, b.tavona_ini, b.uhr};
        for (int monat = 1; monat <= 12; ++monat) {
            QVERIFY(Monatsergebnis_holen(mb, monat, jahr));
            QVERIFY2(std::filesystem::exists(b.ordner / Monatsergebnis_Dateiname(monat, jahr)),
                     qPrintable(QString::number(monat)));
        }
    }

    void kurzLegtFrachtenInDieVorschau() {
        test::Monatsplatz p(server->port());
        const int jahr = Letztes_volles_Jahr(p.a.uhr);
        QVERIFY(p.laden(6, jahr));
        auto& [a, mu, u, lauf] = p;
        QVERIFY(Monatsbericht_vorbereiten(mu, 6, jahr));
        // Keep the extraneous-water share, do not store.
        a.dialoge.antworten = {true, false};

        std::vector<std::string> seitentexte;
        int seiten = 0;
        std::map<std::string, std::string> variablen;
        bool vorschau = false;
        // The preview opens from `show`, so its callback has to be in place before the window is
        // built. It copies the job's pages, page count and variables for the checks after the run.
        test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau& v) {
            vorschau = true;
            QCOMPARE(v.windowTitle(), QStringLiteral("Monatsbericht einrichten"));
            seiten = v.Job().Seitenzahl();
            variablen = v.Job().Variablen();
            for (const auto& s : v.Job().Seiten())
                for (const auto& t : s.Texte)
                    seitentexte.push_back(t.Text);
        });
        TFo_Monatsberichte f({u, lauf, a.server_ini, [] { return true; }, Monatsberichtsart::kurz});
        f.CB_AlleMonate()->setChecked(true);
        f.show();
        QTRY_VERIFY_WITH_TIMEOUT(vorschau, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.Textbereich()->toPlainText().isEmpty(), 30000);
        // The run clears the all-months box.
        QVERIFY(!f.CB_AlleMonate()->isChecked());
        QCOMPARE(a.dialoge.texte.back(), std::string("Neuen Monatsbericht speichern ?"));
        const QStringList text = f.Textbereich()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(text.value(0), QStringLiteral("Monatsbericht für Juni %1").arg(jahr));
        QVERIFY(text.value(1).startsWith(QStringLiteral("TW-Tage : ")));
        QVERIFY(text.value(2).startsWith(QStringLiteral("BSB-Fracht : ")));

        // The loads of the same evaluation stand in the rows of ":TT_Frachten".
        lauf.Fremdwasser_automatisch = true;
        Auswertungsumgebung still{mu, a.limits_ini, a.anlage, nullptr, true, {}};
        const Monatsauswertung m = Monat_Auswerten(still, lauf);
        QVERIFY(!m.Fehler);
        QVERIFY(m.Frachten.FraZul[0] > 0);
        const auto steht = [&](const std::string& s) {
            return std::find(seitentexte.begin(), seitentexte.end(), s) != seitentexte.end();
        };
        // The first four inflow and outflow loads, each with two decimals, have to appear verbatim
        // among the page texts.
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY2(steht(Zahl_formatieren(m.Frachten.FraZul[i], 2)),
                     qPrintable(QString::number(i)));
            QVERIFY(steht(Zahl_formatieren(m.Frachten.FraAbl[i], 2)));
        }
        QVERIFY(steht("Monatsbericht Juni " + std::to_string(jahr)));
        QVERIFY(steht(Kenntnisnahme_Text(seiten)));
        // The internal variables in the rows of the installation's list.
        QCOMPARE(variablen["Int_Text_2"], std::string("TW-Tage"));
        QCOMPARE(variablen["Int_Text_3"], std::string("BSB-Fracht"));
        // The value variable of row 3 holds the BOD load with one decimal.
        QCOMPARE(variablen["Int_Wert_3"], Zahl_formatieren(m.Frachten.BSB_Fracht, 1));
    }

    void kurzImDesigner() {
        test::Monatsplatz p(server->port());
        const int jahr = Letztes_volles_Jahr(p.a.uhr);
        QVERIFY(p.laden(2, jahr));
        auto& [a, mu, u, lauf] = p;
        // The run's designer flag together with the ini switch opens the template designer instead
        // of the preview.
        lauf.Designer = true;
        a.tavona_ini.schreibe(tavona_ini::LL_Designer, true);
        QVERIFY(Monatsbericht_vorbereiten(mu, 2, jahr));
        a.dialoge.antworten = {true, false};

        bool designer = false;
        test::wenn_offen<bericht::TFo_Vorlagendesigner>([&](bericht::TFo_Vorlagendesigner& d) {
            designer = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("Monatsbericht einrichten"));
            QVERIFY(d.Job().Seitenzahl() >= 1);
            // "Zeitraum" carries the month name and year, here "Februar" and the year.
            QCOMPARE(d.Job().Variablen().at("Zeitraum"), "Februar " + std::to_string(jahr));
        });
        TFo_Monatsberichte f({u, lauf, a.server_ini, [] { return true; }, Monatsberichtsart::kurz});
        f.show();
        QTRY_VERIFY_WITH_TIMEOUT(designer, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!a.dialoge.texte.empty() &&
                                     a.dialoge.texte.back() == "Neuen Monatsbericht speichern ?",
                                 30000);
    }

    // With the ask flag the template is chosen first; cancelling ends the
    // run without a preview.
    void kurzMitAbfrageFragtNachDerVorlage() {
        test::Monatsplatz p(server->port());
        const int jahr = Letztes_volles_Jahr(p.a.uhr);
        QVERIFY(p.laden(3, jahr));
        auto& [a, mu, u, lauf] = p;
        // With the ask switch set, a file dialog for the template comes before any preview.
        a.tavona_ini.schreibe(tavona_ini::LL_Abfrage, true);
        QVERIFY(Monatsbericht_vorbereiten(mu, 3, jahr));
        a.dialoge.antworten = {true, false};

        QString vorgeschlagen;
        // Only the suggested file is recorded; the run is expected to end as cancelled, as the
        // preview check below shows.
        test::wenn_offen<QFileDialog>(
            [&](QFileDialog& d) { vorgeschlagen = d.selectedFiles().value(0); });
        bool vorschau = false;
        // The preview watcher gives up after 3000 ms. The test waits 3500 ms before asserting that
        // no preview was seen.
        test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau&) { vorschau = true; },
                                                3000);
        TFo_Monatsberichte f({u, lauf, a.server_ini, [] { return true; }, Monatsberichtsart::kurz});
        f.show();
        // The suggested template file name ends in "Monatsbericht_2016.lst" whatever year is
        // loaded.
        QTRY_VERIFY_WITH_TIMEOUT(vorgeschlagen.endsWith(QStringLiteral("Monatsbericht_2016.lst")),
                                 30000);
        QTest::qWait(3500);
        QVERIFY(!vorschau);
    }
};

// The test application runs `initTestCase` first, then each slot in order against the shared
// server.
QTEST_MAIN(MonatsberichteFensterTest)
#include "monatsberichte_fenster_test.moc"
