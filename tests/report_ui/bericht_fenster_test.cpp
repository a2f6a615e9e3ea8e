// The format dialog, the printer choice and the Qt canvas.

#include "core/einstellungen.h"
#include "core/tavona_ini.h"
#include "report/qt/pdf_ausgabe.h"
#include "report/qt/qt_leinwand.h"
#include "report/ui/drucker_dialog.h"
#include "report/ui/formate_dialog.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace tavona;
using namespace tavona::bericht;

namespace {

// Columns of the image that hold a dark pixel.
std::pair<int, int> dunkle_Spalten(const QImage& bild) {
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

class BerichtFensterTest : public QObject {
    Q_OBJECT

private slots:
    void formate_laden_mit_Vorgaben_und_schreiben_alle_Schluessel() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        ini.schreibe("Monatsbericht", "Schriftgroesse", "9");
        TFo_Formate dialog(ini);
        dialog.show();
        QVERIFY(!dialog.Bt_Uebernehmen()->isEnabled());
        QVERIFY(!dialog.Auswahl()->checkedButton());

        dialog.Auswahl()->button(2)->click(); // Monatsbericht
        QVERIFY(dialog.Bt_Uebernehmen()->isEnabled());
        QCOMPARE(dialog.Feld(0)->value(), 9);
        QCOMPARE(dialog.Feld(1)->value(), 9); // Schriftgroesse2 absent
        QCOMPARE(dialog.Feld(2)->value(), 8);
        QCOMPARE(dialog.Skalierung()->text(), QStringLiteral("1,0"));

        dialog.Feld(6)->setValue(40);
        dialog.Skalierung()->setText(QStringLiteral("abc")); // stored unchecked
        dialog.Bt_Uebernehmen()->click();
        QCOMPARE(ini.lese("Monatsbericht", "Druckzeilen"), std::optional<std::string>("40"));
        QCOMPARE(ini.lese("Monatsbericht", "Skalierung"), std::optional<std::string>("abc"));
        QCOMPARE(ini.schluessel("Monatsbericht").size(), std::size_t(8));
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
            QCOMPARE(dialog.Liste()->currentRow(), 1);
            QCOMPARE(dialog.Standard()->text(), QStringLiteral("Standard : Buero"));
            dialog.Liste()->setCurrentRow(2);
            dialog.Bt_OK()->click();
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
            QCOMPARE(ini.lies(tavona_ini::Drucker), 3LL);
            QCOMPARE(ini.lies(tavona_ini::Druckername), std::string("telefax_alt"));
            QCOMPARE(dialoge.texte.size(), std::size_t(1));
        }
    }

    void ohne_Drucker() {
        test::TempVerzeichnis dir;
        Einstellungsdatei ini(dir / "TAVONA.INI");
        test::SkriptDialoge dialoge;
        TFo_Drucker dialog(ini, dialoge, {}, {});
        dialog.show();
        QCOMPARE(dialoge.texte, std::vector<std::string>{"Es ist kein Drucker vorhanden !"});
        QCOMPARE(dialog.DruckerNr(), -2);
        QCOMPARE(dialog.Standard()->text(), QStringLiteral("Kein Drucker angeschlossen"));
        dialog.Bt_OK()->click();
        QVERIFY(!ini.lese("Programm", "Drucker"));
    }

    // A sheet of 100 x 50 mm on 1000 x 500 pixels: one pixel per 0.1 mm.
    void Qt_Leinwand_setzt_Anker_und_Hoehe_in_Seiteneinheiten() {
        for (Anker anker : {Anker::unten_links, Anker::unten_rechts, Anker::unten_mitte}) {
            QImage bild(1000, 500, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter maler(&bild);
            QtLeinwand l(maler, 100, 50, QRectF(0, 0, 1000, 500));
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
        QVERIFY2(unten < 300 && unten > 270, qPrintable(QString::number(unten)));
        QVERIFY2(unten - oben > 55 && unten - oben < 80, qPrintable(QString::number(unten - oben)));
    }

    void Pdf_mit_allen_Seiten_in_einer_Datei() {
        test::TempVerzeichnis dir;
        const QString datei = QString::fromStdString((dir / "drei.pdf").string());
        {
            PdfAusgabe pdf(datei, 297, 210);
            QVERIFY(pdf.bereit());
            for (int seite = 1; seite <= 3; ++seite) {
                if (seite > 1)
                    QVERIFY(pdf.leinwand().neue_Seite());
                pdf.leinwand().Text(100, -100, "Seite " + std::to_string(seite),
                                    Schrift{"Arial", 40}, Anker::unten_links, 0);
            }
            QVERIFY(pdf.abschliessen());
        }
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        QVERIFY(inhalt.startsWith("%PDF"));
        QCOMPARE(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r"), 3);
    }

    void Pdf_in_ein_unbeschreibbares_Verzeichnis_meldet_Fehler() {
        PdfAusgabe pdf(QStringLiteral("/proc/kein/ort.pdf"), 297, 210);
        QVERIFY(!pdf.bereit());
    }
};

QTEST_MAIN(BerichtFensterTest)
#include "bericht_fenster_test.moc"
