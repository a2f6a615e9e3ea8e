// "Export von Daten" in the main menu against the real data server with its
// demo plant: the start only from the selection page with marked parameters,
// then the period and the export window, the file in the export folder.

#include "catalogue/ui/auswahl_seite.h"
#include "exchange/ui/export_fenster.h"
#include "gemeinsam/serverprozess.h"
#include "hauptfenster_arbeitsplatz.h"
#include "core/ui/datum_fenster.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace tavona;

using test::Menueeintrag;

class ExportMenueTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    void ExportUeberAuswahlZeitraumUndExportfenster() {
        // A workstation of its own, started and shown by hand rather than through `oeffnen`.
        test::Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        QAction* exportieren = Menueeintrag(*a.fenster, "Export von Daten");
        QVERIFY(exportieren && exportieren->isEnabled());

        // From the day view: the selection page opens on "Export".
        a.dialoge.texte.clear();
        // With nothing selected, the first trigger only shows the notice and switches to the
        // selection page with Export checked.
        exportieren->trigger();
        QCOMPARE(a.dialoge.texte, std::vector<std::string>{"Sie haben keine Werte ausgewählt "
                                                           "(s.Auswahl, Grafik u. Export) !"});
        auto& auswahl = a.fenster->Auswahl();
        QCOMPARE(a.fenster->Notebook()->currentWidget(), &auswahl);
        QVERIFY(auswahl.RB_Export()->isChecked());

        const int zulauf = auswahl.CB_Vorlagen()->findText(QStringLiteral("Zulauf"));
        QVERIFY(zulauf >= 0);
        auswahl.CB_Vorlagen()->setCurrentIndex(zulauf);
        // setCurrentIndex does not emit activated, so the signal is sent by hand to make the page
        // react as to a user's choice; the later notice counts 4 values from it.
        emit auswahl.CB_Vorlagen()->activated(zulauf);

        a.dialoge.texte.clear();
        bool exportiert = false;
        // Handlers nest in opening order: the date dialog, inside it the export window, inside
        // that the save dialog.
        test::wenn_offen<statistik::TFo_Datum>([&](statistik::TFo_Datum& datum) {
            const QDate start = datum.Cal_StartDatum()->selectedDate();
            // The end is 9 days after the preset start, so the period covers 10 days.
            emit datum.Cal_EndeDatum()->clicked(start.addDays(9));
            test::wenn_offen<austausch::TFo_Export>([&](austausch::TFo_Export& fenster) {
                fenster.CB_Datum()->click();
                // The save dialog proposes the time-stamped name in the export folder.
                test::wenn_offen<QFileDialog>(
                    [](QFileDialog& d) { static_cast<QDialog&>(d).accept(); });
                fenster.Bt_Exportieren()->click();
                // letzte_Datei is non-empty only when the export wrote a file.
                exportiert = !fenster.letzte_Datei().empty();
            });
            datum.Bt_Ausgewaehlt()->click();
        });
        exportieren->trigger();
        QVERIFY(exportiert);
        QCOMPARE(a.dialoge.texte.front(),
                 std::string("4 Werte werden exportiert.\r\nWählen Sie im nächsten Dialog den "
                             "Zeitraum."));
        std::vector<std::filesystem::path> dateien;
        for (const auto& e : std::filesystem::directory_iterator(a.ordner / "export"))
            dateien.push_back(e.path());
        // The export folder must hold exactly one file, and its name must start with "TVW_EXP_".
        QCOMPARE(int(dateien.size()), 1);
        QVERIFY(dateien[0].filename().string().starts_with("TVW_EXP_"));
        const std::string inhalt = test::datei_lesen(dateien[0]);
        // Header "Datum" followed by the four parameter numbers, separated by semicolons and ended
        // by CR LF.
        QVERIFY2(inhalt.starts_with("Datum;3;37;57;61\r\n"), inhalt.c_str());
        // 11 line feeds: one header line plus one line for each of the 10 days chosen.
        QCOMPARE(std::count(inhalt.begin(), inhalt.end(), '\n'), 11L);
    }
};

QTEST_MAIN(ExportMenueTest)
#include "export_menue_test.moc"
