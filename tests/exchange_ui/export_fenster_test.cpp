/*
 * Qt tests for the period dialog TFo_Datum, the export window TFo_Export and Export_starten, which
 * leads from the selection check through the period dialog to the export window. Modal windows are
 * answered by handlers registered with test::wenn_offen before the click that opens them, nested
 * when one window opens the next. init runs before every test: it clears messages and stores three
 * days of July 2024. The fixed clock stands at noon on 15 July 2024, so proposed file names carry
 * the stamp 240715120000.
 */
#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "exchange/tage_server.h"
#include "exchange/ui/export_fenster.h"
#include "exchange/ui/export_start.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "core/ui/datum_fenster.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace tavona;
using namespace tavona::austausch;
using statistik::TFo_Datum;

namespace {

// These first and last data days bound the period dialog tests.
const double kErster = Datum_kodieren(2019, 3, 15);
const double kLetzter = Datum_kodieren(2024, 10, 20);

QDate Anzeige(QCalendarWidget* k) {
    return k->selectedDate();
}

// Builds two parameters, 2 and 5, with one decimal each, either all marked or all unmarked.
katalog::Katalog Katalog_mit_Auswahl(bool markiert) {
    katalog::Katalog k;
    for (int index : {2, 5}) {
        katalog::Katalogeintrag e;
        e.Index = index;
        e.Name = "Wert " + std::to_string(index);
        katalog::Parameterdaten d;
        d.Gruppe = 1;
        d.Dezimalen = 1;
        d.Grafik.Anzeige = markiert ? 0 : -1;
        k.aufnehmen(std::move(e), d);
    }
    return k;
}

} // namespace

class ExportFensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis ordner_;
    test::SkriptDialoge dialoge_;
    Sitzung sitzung_;
    // The .5 day fraction is noon, which becomes 120000 in file stamps.
    FesteUhr uhr_{Datum_kodieren(2024, 7, 15) + 0.5};
    Protokoll protokoll_{ordner_.pfad(), uhr_};
    test::TageServer server_;

    // Bundles session, server, dialogs and protocol in the form both the export window and
    // Export_starten take.
    Exportumgebung umgebung() { return {sitzung_, server_, dialoge_, protokoll_}; }

private slots:
    void init() {
        dialoge_.texte.clear();
        sitzung_.Anlagenkennung = "@_ANL1";
        sitzung_.aktuelles_Datum = Datum_kodieren(2019, 6, 1);
        // Parameter i gets i * 1.25 every day: 2.5 for 2 and 6.25 for 5, which one decimal turns
        // into 2,5 and 6,3.
        server_.fuellen(Datum_kodieren(2024, 7, 1), Datum_kodieren(2024, 7, 3), {2, 5},
                        [](int i, double) { return i * 1.25; });
    }

    void DatumOeffnetImArbeitsjahrInnerhalbDerDaten() {
        TFo_Datum fenster(kErster, kLetzter, sitzung_.aktuelles_Datum, dialoge_);
        fenster.show();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Zeitraum auswählen"));
        // The session date 1 June 2019 picks the working year 2019. The start calendar opens on 15
        // March, the first data day, rather than earlier in that year.
        QCOMPARE(fenster.SP_StartJahr()->value(), 2019);
        QCOMPARE(Anzeige(fenster.Cal_StartDatum()), QDate(2019, 3, 15));
        QCOMPARE(fenster.CB_StartMonat()->currentText(), QStringLiteral("März"));
        QCOMPARE(fenster.SP_StartJahr()->minimum(), 1990);
        QCOMPARE(fenster.SP_StartJahr()->maximum(), 2050);
        // Saves a screenshot; none of the checks depend on it.
        fenster.grab().save("/tmp/tfo_datum.png");
    }

    void DatumJahreUndMonateFolgenDenRegeln() {
        TFo_Datum fenster(kErster, kLetzter, Datum_kodieren(2023, 5, 5), dialoge_);
        fenster.show();
        // Raising the start year past the end year drags the end year along and moves the end
        // calendar to 1 January.
        fenster.SP_StartJahr()->setValue(2024);
        QCOMPARE(fenster.SP_EndeJahr()->value(), 2024);
        QCOMPARE(Anzeige(fenster.Cal_EndeDatum()), QDate(2024, 1, 1));
        // Asking for December in 2024 lands on the last data day, 20 October, and the month box
        // follows back to October.
        fenster.CB_EndeMonat()->setCurrentIndex(11);
        QCOMPARE(Anzeige(fenster.Cal_EndeDatum()), QDate(2024, 10, 20));
        QCOMPARE(fenster.CB_EndeMonat()->currentIndex(), 9);
        // Lowering the end year below the start year pulls the start year down with it.
        fenster.SP_EndeJahr()->setValue(2020);
        QCOMPARE(fenster.SP_StartJahr()->value(), 2020);
        // A calendar click updates the month box. 29 February exists because 2020 is a leap year.
        emit fenster.Cal_StartDatum()->clicked(QDate(2020, 2, 29));
        QCOMPARE(fenster.CB_StartMonat()->currentIndex(), 1);
    }

    void DatumPrueftBeimSchliessen() {
        TFo_Datum fenster(kErster, kLetzter, Datum_kodieren(2022, 5, 5), dialoge_);
        fenster.show();
        // With the initial choice the dialog refuses to close and reports the selection as wrong.
        fenster.Bt_Ausgewaehlt()->click();
        QCOMPARE(dialoge_.texte, std::vector<std::string>{"Datumsauswahl ist nicht korrekt !"});
        QVERIFY(fenster.isVisible());

        emit fenster.Cal_EndeDatum()->clicked(QDate(2022, 3, 31));
        fenster.Bt_Ausgewaehlt()->click();
        QVERIFY(!fenster.isVisible());
        QVERIFY(!fenster.Abbruch());
        // The start is 1 January of the working year, left untouched by the test, and the end is
        // the clicked day.
        QCOMPARE(fenster.Zeitraum().Von, (Datum{2022, 1, 1}));
        QCOMPARE(fenster.Zeitraum().Bis, (Datum{2022, 3, 31}));

        fenster.show();
        emit fenster.Cal_EndeDatum()->clicked(QDate(2022, 12, 31));
        // Cancelling sets Abbruch and keeps the period from the last accepted choice.
        fenster.Bt_Abbrechen()->click();
        QVERIFY(fenster.Abbruch());
        QCOMPARE(fenster.Zeitraum().Bis, (Datum{2022, 3, 31}));
    }

    void ExportOptionenHaengenVoneinanderAb() {
        // No columns and zero dates are enough to check the option widgets.
        TFo_Export fenster(umgebung(), uhr_, ordner_.pfad(), {}, 0, 0);
        fenster.show();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Export von Daten"));
        QVERIFY(fenster.RB_Indizes()->isChecked());
        QVERIFY(fenster.RB_Text()->isChecked());
        QVERIFY(!fenster.CB_Datum()->isChecked());
        QVERIFY(!fenster.CB_Null()->isChecked());
        // Text starts with Leer checked and locked, matching text output that always leaves
        // missing values empty.
        QVERIFY(fenster.CB_Leer()->isChecked());
        QVERIFY(!fenster.CB_Leer()->isEnabled());
        fenster.grab().save("/tmp/tfo_export.png");

        // Excel and Xlsx unlock and uncheck Leer. Checking Null unchecks and locks Leer, and
        // unchecking Null unlocks it again. Going back to Text checks and locks it.
        fenster.RB_Excel()->click();
        QVERIFY(!fenster.CB_Leer()->isChecked());
        QVERIFY(fenster.CB_Leer()->isEnabled());
        fenster.CB_Leer()->click();
        fenster.CB_Null()->click();
        QVERIFY(!fenster.CB_Leer()->isChecked());
        QVERIFY(!fenster.CB_Leer()->isEnabled());
        fenster.CB_Null()->click();
        QVERIFY(fenster.CB_Leer()->isEnabled());
        fenster.RB_Text()->click();
        QVERIFY(fenster.CB_Leer()->isChecked());
        QVERIFY(!fenster.CB_Leer()->isEnabled());
        fenster.RB_Xlsx()->click();
        QVERIFY(!fenster.CB_Leer()->isChecked());
        QVERIFY(fenster.CB_Leer()->isEnabled());
        QCOMPARE(fenster.Optionen().Format, Exportformat::Xlsx);
    }

    // The save dialog proposes the time-stamped name in the export folder.
    void ExportierenSchreibtDieDateiMitZeitstempel() {
        const auto k = Katalog_mit_Auswahl(true);
        TFo_Export fenster(umgebung(), uhr_, ordner_.pfad(), Exportspalten(k, {2, 5}),
                           Datum_kodieren(2024, 7, 1), Datum_kodieren(2024, 7, 3));
        fenster.show();
        fenster.CB_Datum()->click();
        const auto datei = ordner_ / "TVW_EXP_240715120000.CSV";
        QString vorgeschlagen;
        // The file dialog handler records the proposed path and accepts it unchanged.
        test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
            vorgeschlagen = d.selectedFiles().value(0);
            static_cast<QDialog&>(d).accept();
        });
        fenster.Bt_Exportieren()->click();
        QCOMPARE(vorgeschlagen, QString::fromStdString(datei.string()));
        QCOMPARE(fenster.letzte_Datei(), datei);
        // The date column comes first, then each day with 2,5 and 6,3.
        QCOMPARE(test::datei_lesen(datei),
                 std::string("Datum;2;5\r\n1.7.2024;2,5;6,3\r\n2.7.2024;2,5;6,3\r\n"
                             "3.7.2024;2,5;6,3\r\n"));
        QVERIFY(dialoge_.texte.back().starts_with("Datei  > " + datei.string() + " < wurde"));
        // The window stays open after an export, and only Zurück hides it.
        QVERIFY(fenster.isVisible());
        fenster.Bt_Zurueck()->click();
        QVERIFY(!fenster.isVisible());
    }

    // The user may name the file, and cancelling the save dialog writes nothing.
    void ExportUnterEigenemNamenOderAbgebrochen() {
        const auto k = Katalog_mit_Auswahl(true);
        TFo_Export fenster(umgebung(), uhr_, ordner_.pfad(), Exportspalten(k, {2, 5}),
                           Datum_kodieren(2024, 7, 1), Datum_kodieren(2024, 7, 3));
        fenster.show();
        fenster.RB_Excel()->click();
        const auto ordner = ordner_ / "Auswertung";
        test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
            QVERIFY(
                d.selectedFiles().value(0).endsWith(QStringLiteral("/TVW_EXP_240715120000.XLS")));
            // Typed as a user does, with another folder.
            d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QString::fromStdString((ordner / "Zulauf Juli").string()));
            static_cast<QDialog&>(d).accept();
        });
        // The typed folder has to exist before the export writes into it.
        std::filesystem::create_directories(ordner);
        fenster.Bt_Exportieren()->click();
        // The name typed without an extension gets the format's .XLS appended.
        QCOMPARE(fenster.letzte_Datei(), ordner / "Zulauf Juli.XLS");
        QVERIFY(std::filesystem::exists(ordner / "Zulauf Juli.XLS"));

        dialoge_.texte.clear();
        // Rejecting the dialog writes nothing, shows no message and keeps letzte_Datei from the
        // previous export.
        test::wenn_offen<QFileDialog>([](QFileDialog& d) { d.reject(); });
        fenster.RB_Text()->click();
        fenster.Bt_Exportieren()->click();
        QVERIFY(dialoge_.texte.empty()); // no "Datei  > ... < wurde geschrieben."
        QCOMPARE(fenster.letzte_Datei(), ordner / "Zulauf Juli.XLS");
    }

    void StartOhneAuswahlOeffnetDieAuswahlseite() {
        const auto k = Katalog_mit_Auswahl(true);
        bool geoeffnet = false;
        // The fifth field says whether the selection page is shown. With false, the refusal
        // message appears and the callback sets geoeffnet.
        Export_starten({umgebung(), uhr_, k, ordner_.pfad(), false, [&] { geoeffnet = true; }},
                       nullptr);
        QVERIFY(geoeffnet);
        QCOMPARE(dialoge_.texte,
                 std::vector<std::string>{
                     "Sie haben keine Werte ausgewählt (s.Auswahl, Grafik u. Export) !"});
    }

    void StartFuehrtUeberDenZeitraumZumExportfenster() {
        const auto k = Katalog_mit_Auswahl(true);
        sitzung_.aktuelles_Datum = Datum_kodieren(2024, 7, 2);
        bool exportfenster = false;
        // The session date 2 July 2024 opens the start calendar on 1 July, the first stored day.
        test::wenn_offen<TFo_Datum>([&](TFo_Datum& datum) {
            QCOMPARE(Anzeige(datum.Cal_StartDatum()), QDate(2024, 7, 1));
            emit datum.Cal_EndeDatum()->clicked(QDate(2024, 7, 3));
            // Registered inside the date handler, so it is in place when Ausgewählt opens the
            // export window.
            test::wenn_offen<TFo_Export>([&](TFo_Export& fenster) {
                exportfenster = true;
                fenster.RB_Excel()->click();
                test::wenn_offen<QFileDialog>(
                    [](QFileDialog& d) { static_cast<QDialog&>(d).accept(); });
                fenster.Bt_Exportieren()->click();
            });
            datum.Bt_Ausgewaehlt()->click();
        });
        Export_starten({umgebung(), uhr_, k, ordner_.pfad(), true, [] {}}, nullptr);
        QVERIFY(exportfenster);
        QCOMPARE(dialoge_.texte.front(),
                 std::string("2 Werte werden exportiert.\r\nWählen Sie im nächsten Dialog den "
                             "Zeitraum."));
        // The accepted default name in the export folder shows that the whole chain wrote the
        // Excel file.
        QVERIFY(std::filesystem::exists(ordner_ / "TVW_EXP_240715120000.XLS"));
    }

    // An export window would wait here for a user; the cancelled period ends the start.
    void AbgebrochenerZeitraumOeffnetKeinExportfenster() {
        const auto k = Katalog_mit_Auswahl(true);
        // Cancelling the period ends the start after the count message, so no export window
        // handler is registered.
        test::wenn_offen<TFo_Datum>([](TFo_Datum& datum) { datum.Bt_Abbrechen()->click(); });
        Export_starten({umgebung(), uhr_, k, ordner_.pfad(), true, [] {}}, nullptr);
        QCOMPARE(dialoge_.texte.size(), std::size_t(1));
    }
};

// Runs every private slot as a test, with init before each.
QTEST_MAIN(ExportFensterTest)
#include "export_fenster_test.moc"
