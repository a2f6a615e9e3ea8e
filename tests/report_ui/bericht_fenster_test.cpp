// The format dialog, the printer choice and the Qt canvas.

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "report/aufzeichnung.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/drucker.h"
#include "report/qt/pdf_ausgabe.h"
#include "report/qt/qt_leinwand.h"
#include "report/ui/drucker_dialog.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/formate_dialog.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/startdatum_dialog.h"
#include "report/ui/vorschau_fenster.h"

#include "gemeinsam/modal.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

using namespace tavona;
using namespace tavona::bericht;

namespace {

// Columns of the image that hold a dark pixel.
std::pair<int, int> dunkle_Spalten(const QImage& bild) {
    // Starts with an empty range (width, -1) and widens it with every pixel whose gray value is
    // below 128; on a blank image the result stays (width, -1), so the check rechts > links fails.
    int links = bild.width(), rechts = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    return {links, rechts};
}

} // namespace

// Each private slot is one Qt Test case; every case that touches settings gets its own temporary
// folder and INI file.
class BerichtFensterTest : public QObject {
    Q_OBJECT

private slots:
    // Only Schriftgroesse is stored beforehand, so the other fields show their defaults once a
    // report is chosen; until a report is chosen, applying is disabled.
    void formate_laden_mit_Vorgaben_und_schreiben_alle_Schluessel() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        test::SkriptDialoge dialoge;
        ini.schreibe("Monatsbericht", "Schriftgroesse", "9");
        TFo_Formate dialog(ini, dialoge);
        dialog.show();
        QVERIFY(!dialog.Bt_Uebernehmen()->isEnabled());
        QVERIFY(!dialog.Auswahl()->checkedButton());

        dialog.Auswahl()->button(2)->click(); // Monatsbericht
        QVERIFY(dialog.Bt_Uebernehmen()->isEnabled());
        QCOMPARE(dialog.Feld(0)->value(), 9);
        // With Schriftgroesse2 missing, the second size shows the stored first size rather than a
        // default.
        QCOMPARE(dialog.Feld(1)->value(), 9); // Schriftgroesse2 absent
        QCOMPARE(dialog.Feld(2)->value(), 8);
        // The scale is shown with a decimal comma.
        QCOMPARE(dialog.Skalierung()->text(), QStringLiteral("1,0"));

        dialog.Feld(6)->setValue(40);
        dialog.Skalierung()->setText(QStringLiteral("0.8"));
        dialog.Bt_Uebernehmen()->click();
        // Feld(6) is stored as Druckzeilen, and the scale typed with a point is stored as typed.
        QCOMPARE(ini.lese("Monatsbericht", "Druckzeilen"), std::optional<std::string>("40"));
        QCOMPARE(ini.lese("Monatsbericht", "Skalierung"), std::optional<std::string>("0.8"));
        // Applying writes eight keys to the section, not only the two changed ones.
        QCOMPARE(ini.schluessel("Monatsbericht").size(), std::size_t(8));
        QVERIFY(dialoge.texte.empty());
    }

    // Every size and position is divided by the scale: what is no number
    // above 0 is refused where it is typed, and none of the keys is written.
    void formate_weisen_eine_falsche_Skalierung_ab() {
        // A text that is no number, zero, a negative value, an empty text and a number with
        // trailing characters. Each gets a fresh folder, so no keys carry over from an earlier
        // round.
        for (const char* falsch : {"abc", "0", "-1,5", "", "1,0x"}) {
            test::TempVerzeichnis dir;
            Einstellungsdatei ini(dir / "TAVONA.INI");
            test::SkriptDialoge dialoge;
            TFo_Formate dialog(ini, dialoge);
            dialog.show();
            dialog.Auswahl()->button(0)->click(); // Tagesprotokoll
            dialog.Feld(6)->setValue(40);
            dialog.Skalierung()->setText(QString::fromUtf8(falsch));
            dialog.Bt_Uebernehmen()->click();
            // Exactly one message is shown, nothing is written and the dialog stays open for
            // correction.
            QCOMPARE(dialoge.texte.size(), std::size_t(1));
            QVERIFY2(dialoge.texte[0].starts_with("Die Skalierung muss eine Zahl"), falsch);
            QVERIFY2(ini.schluessel("Tagesprotokoll").empty(), falsch);
            QVERIFY(dialog.isVisible());
        }
    }

    void Drucker_nach_Name_gewaehlt_und_Fax_abgelehnt() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        test::SkriptDialoge dialoge;
        // Stored as entry 0 "Labor"; the list order changed since.
        ini.schreibe(tavona_ini::Drucker, 0);
        ini.schreibe(tavona_ini::Druckername, "Labor");
        const QStringList drucker{"Buero", "Labor", "Fax-Buero", "telefax_alt"};
        {
            TFo_Drucker dialog(ini, dialoge, drucker, "Buero");
            dialog.show();
            // Row 1 is Labor, found by name; the label shows the system default passed in.
            QCOMPARE(dialog.Liste()->currentRow(), 1);
            QCOMPARE(dialog.Standard()->text(), QStringLiteral("Standard : Buero"));
            dialog.Liste()->setCurrentRow(2);
            dialog.Bt_OK()->click();
            // Choosing Fax-Buero is refused with -2 and a message, and the stored name stays
            // Labor.
            QCOMPARE(dialog.DruckerNr(), -2);
            QCOMPARE(dialoge.texte,
                     std::vector<std::string>{"Das Fax ist als Drucker nicht zugelassen !"});
            QCOMPARE(ini.lies(tavona_ini::Druckername), std::string("Labor"));
        }
        {
            TFo_Drucker dialog(ini, dialoge, drucker, "Buero");
            dialog.show();
            dialog.Liste()->setCurrentRow(3);
            dialog.Bt_OK()->click();
            // The second dialog saves the chosen entry both as index 3 and by name.
            QCOMPARE(ini.lies(tavona_ini::Drucker), 3LL);
            QCOMPARE(ini.lies(tavona_ini::Druckername), std::string("telefax_alt"));
            // The message list is shared with the first dialog, so still one entry means this
            // choice raised none.
            QCOMPARE(dialoge.texte.size(), std::size_t(1));
        }
    }

    void ohne_Drucker() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        test::SkriptDialoge dialoge;
        // Showing a dialog with an empty list already gives the message; OK afterwards stores no
        // printer.
        TFo_Drucker dialog(ini, dialoge, {}, {});
        dialog.show();
        QCOMPARE(dialoge.texte, std::vector<std::string>{"Es ist kein Drucker vorhanden !"});
        QCOMPARE(dialog.DruckerNr(), -2);
        QCOMPARE(dialog.Standard()->text(), QStringLiteral("Kein Drucker angeschlossen"));
        dialog.Bt_OK()->click();
        QVERIFY(!ini.lese("Programm", "Drucker"));
    }

    // "Drucker" on a machine without printers: one message and no window,
    // neither the empty choice nor the system's printer set-up.
    void Drucker_waehlen_ohne_Drucker_meldet_einmal_und_oeffnet_nichts() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        test::SkriptDialoge dialoge;
        bool fenster = false;
        // Any QDialog that opens in the watched time sets the flag.
        test::wenn_offen<QDialog>([&](QDialog&) { fenster = true; }, 300);
        Drucker_waehlen(ini, dialoge, nullptr, {});
        // Waits 400 ms so that a window opened by the call would have reached the watcher.
        QTest::qWait(400);
        QVERIFY(!fenster);
        QCOMPARE(dialoge.texte, std::vector<std::string>{"Es ist kein Drucker vorhanden !"});
        QVERIFY(!ini.lese("Programm", "Drucker"));
    }

    void Druckoptionen_setzen_den_Drucker_des_Laufs() {
        const QStringList drucker{"Buero", "Labor"};
        // Resets the run's printer at the start and again at the end, so other tests see the
        // system default.
        Drucker_einstellen(-1, {}, drucker);
        {
            TFo_Druckoptionen dialog(drucker);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Drucker einstellen"));
            // Three rows: the system default first, then the two printers, so row 2 is Labor.
            QCOMPARE(dialog.Liste()->count(), 3);
            QCOMPARE(dialog.Liste()->currentRow(), 0); // the system default
            dialog.Liste()->setCurrentRow(2);
            dialog.Bt_OK()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(Aktueller_Drucker(), QStringLiteral("Labor"));
        }
        {
            TFo_Druckoptionen dialog(drucker);
            // A new dialog opens on the printer the run now uses.
            QCOMPARE(dialog.Liste()->currentRow(), 2);
            dialog.Liste()->setCurrentRow(1);
            dialog.Bt_Abbrechen()->click(); // ends the run, changes nothing
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(Aktueller_Drucker(), QStringLiteral("Labor"));
        }
        {
            // With no printers the list is hidden and a hint points to PDF output; OK is still
            // accepted.
            TFo_Druckoptionen dialog(QStringList{});
            dialog.show();
            QVERIFY(!dialog.Liste()->isVisible());
            QVERIFY(dialog.Hinweis()->text().contains(QStringLiteral("PDF")));
            dialog.Bt_OK()->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        Drucker_einstellen(-1, {}, drucker);
    }

    // Closing the start-date window (Escape, the close button) cancels like
    // "Abbruch": no form is printed.
    void Startdatum_schliessen_bricht_ab() {
        // Escape hides the window and leaves the count at 0, so no form is printed.
        TFo_SDat abgebrochen(Datum_kodieren(2026, 1, 30), true);
        abgebrochen.show();
        QTest::keyClick(&abgebrochen, Qt::Key_Escape);
        QVERIFY(!abgebrochen.isVisible());
        QCOMPARE(abgebrochen.Anzahl(), 0);
        TFo_SDat gewaehlt(Datum_kodieren(2026, 1, 30), true);
        gewaehlt.show();
        // Choosing three days returns the count, with the start date unchanged.
        gewaehlt.Tage()->setValue(3);
        gewaehlt.Bt_Ok()->click();
        QCOMPARE(gewaehlt.Anzahl(), 3);
        QCOMPARE(gewaehlt.Datum(), Datum_kodieren(2026, 1, 30));
    }

    // A portrait page of many rows: the preview fits on the screen, shows
    // the sheet as wide as the window and scrolls down to its foot.
    void Vorschau_passt_auf_den_Bildschirm_und_rollt() {
        Berichtsvorlage vorlage;
        // A head text at x 100, y -100 with both page placeholders, and one table of one 600-wide
        // column.
        vorlage.Kopf.push_back({100, -100, "Kopf {Seite}/{Seiten}"});
        Vorlagentabelle t;
        t.Name = ":T";
        t.Spalten = {{"Name", "Name", 600}};
        vorlage.Tabellen.push_back(t);
        Aufzeichnung mass(210, 297);
        Berichtsjob job(mass);
        job.Vorlage_setzen(vorlage);
        job.Tabelle_aktivieren(":T", true);
        // 80 rows on an A4 portrait page must spill onto a second page.
        for (int i = 0; i < 80; ++i) {
            job.Feld("Name", "Zeile " + std::to_string(i));
            job.Zeile_drucken();
        }
        QVERIFY(job.Seitenzahl() >= 2);

        TFo_Vorschau vorschau(job, QStringLiteral("Vorschau"));
        vorschau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vorschau));
        const QRect frei = vorschau.screen()->availableGeometry();
        QVERIFY(vorschau.width() <= frei.width() && vorschau.height() <= frei.height());
        // The window fits the free screen area and also stays within 1024 x 768.
        QVERIFY(vorschau.width() <= 1024 && vorschau.height() <= 768);
        // Without a printer the pages still go to a PDF file.
        QCOMPARE(vorschau.Bt_Drucken()->isEnabled(), !Installierte_Drucker().isEmpty());
        QVERIFY(vorschau.Bt_PDF()->isEnabled());
        auto* ansicht = vorschau.Ansicht();
        const QWidget* sicht = vorschau.Rollbereich()->viewport();
        // The page is drawn at between three quarters and all of the viewport width, and taller
        // than the viewport, so it scrolls.
        QVERIFY(ansicht->width() <= sicht->width());
        QVERIFY(ansicht->width() > sicht->width() * 3 / 4);
        QVERIFY(ansicht->height() > sicht->height());
        // The view keeps the A4 proportion: e.g. a width of 700 needs a height near 990, and 990 /
        // 700 * 210 rounds to 297.
        QCOMPARE(std::lround(double(ansicht->height()) / ansicht->width() * 210), 297L);
        auto* rollen = vorschau.Rollbereich()->verticalScrollBar();
        QVERIFY(rollen->maximum() > 0);
        // Scrolled to the foot of page 1; turning to page 2 must bring the scroll back to the top.
        rollen->setValue(rollen->maximum());
        vorschau.Blaettern(1);
        QCOMPARE(vorschau.Seite(), 2);
        QCOMPARE(rollen->value(), 0); // a new page starts at its head
    }

    // "Als PDF speichern" proposes the report's name in the export folder,
    // which is made when it is missing; the user may take another name.
    void Vorschau_schlaegt_das_PDF_im_Exportordner_vor() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        // The export folder does not exist yet; the stored path ends in a separator.
        ini.schreibe(tavona_ini::Exportverzeichnis(), (dir / "export").string() + "/");
        Berichtsvorlage vorlage;
        vorlage.Kopf.push_back({100, -100, "Tagesprotokoll"});
        Aufzeichnung mass(297, 210);
        Berichtsjob job(mass);
        job.Vorlage_setzen(vorlage);
        job.Seite();
        TFo_Vorschau vorschau(job, QStringLiteral("Vordruck einrichten"));
        vorschau.setze_Pdf_Vorschlag(
            Pdf_Vorschlag(ini, Pdf_Name_Tag("Tagesprotokoll", Datum_kodieren(2026, 12, 12))));
        QString vorgeschlagen;
        // Records the proposed file, types another name into the field found by its object name,
        // and accepts the dialog.
        test::wenn_offen<QFileDialog>([&](QFileDialog& d) {
            vorgeschlagen = d.selectedFiles().value(0);
            // The name typed into the file name field, as a user does.
            d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("eigener"));
            static_cast<QDialog&>(d).accept();
        });
        vorschau.Bt_PDF()->click();
        // The proposal is the report name joined with the day in the export folder.
        QCOMPARE(vorgeschlagen, QString::fromStdString(
                                    (dir / "export" / "Tagesprotokoll_2026_12_12.pdf").string()));
        // The typed name without an extension is saved as eigener.pdf in the export folder, which
        // must have been created.
        QVERIFY(QFile::exists(QString::fromStdString((dir / "export" / "eigener.pdf").string())));
    }

    // A sheet of 100 x 50 mm on 1000 x 500 pixels: one pixel per 0.1 mm.
    void Qt_Leinwand_setzt_Anker_und_Hoehe_in_Seiteneinheiten() {
        // Each anchor is drawn at x 500; 1 pixel is 0.1 mm, so the anchored edge or centre must
        // land within 12 pixels of column 500.
        for (Anker anker : {Anker::unten_links, Anker::unten_rechts, Anker::unten_mitte}) {
            QImage bild(1000, 500, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            QtLeinwand l(maler, 100, 50, QRectF(0, 0, 1000, 500));
            // y -300 is 30 mm below the top, i.e. pixel row 300.
            l.Text(500, -300, "HHHH", Schrift{"Arial", 100, 400, false, false}, anker, 0);
            maler.end();
            const auto [links, rechts] = dunkle_Spalten(bild);
            QVERIFY(rechts > links);
            switch (anker) {
            case Anker::unten_links:
                QVERIFY2(std::abs(links - 500) < 12, qPrintable(QString::number(links)));
                break;
            case Anker::unten_rechts:
                QVERIFY2(std::abs(rechts - 500) < 12, qPrintable(QString::number(rechts)));
                break;
            case Anker::unten_mitte:
                QVERIFY(std::abs((links + rechts) / 2 - 500) < 12);
                break;
            }
        }
        // The cell is 100 units high: capitals stand about 70 units above the bottom.
        QImage bild(1000, 500, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        QtLeinwand l(maler, 100, 50, QRectF(0, 0, 1000, 500));
        l.Text(100, -300, "H", Schrift{"Arial", 100, 400, false, false}, Anker::unten_links, 0);
        maler.end();
        int oben = 500, unten = -1;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 1000; ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
        // The bottom of the H must lie just above row 300, and the letter must be 55 to 80 pixels
        // tall.
        QVERIFY2(unten < 300 && unten > 270, qPrintable(QString::number(unten)));
        QVERIFY2(unten - oben > 55 && unten - oben < 80, qPrintable(QString::number(unten - oben)));
    }

    void Pdf_mit_allen_Seiten_in_einer_Datei() {
        test::TempVerzeichnis dir;
        const QString datei = QString::fromStdString((dir / "drei.pdf").string());
        {
            // Three pages go into one file: a new page is started before pages 2 and 3 only.
            PdfAusgabe pdf(datei, 297, 210);
            QVERIFY(pdf.bereit());
            for (int seite = 1; seite <= 3; ++seite) {
                if (seite > 1)
                    QVERIFY(pdf.leinwand().neue_Seite());
                pdf.leinwand().Text(100, -100, "Seite " + std::to_string(seite),
                                    Schrift{"Arial", 40}, Anker::unten_links, 0);
            }
            // The file is finished and closed when this scope ends, before it is read.
            QVERIFY(pdf.abschliessen());
        }
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        // Requiring a line break right after "/Type /Page" leaves out "/Type /Pages", so exactly
        // the three page objects are counted.
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"), 3);
    }

    void Pdf_in_ein_unbeschreibbares_Verzeichnis_meldet_Fehler() {
        // A file cannot be made under /proc, so the output reports it is not ready.
        PdfAusgabe pdf(QStringLiteral("/proc/kein/ort.pdf"), 297, 210);
        QVERIFY(!pdf.bereit());
    }
};

QTEST_MAIN(BerichtFensterTest)
#include "bericht_fenster_test.moc"
