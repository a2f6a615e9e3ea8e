// The message window, the status window, Delay and window positions, driven
// offscreen.

#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "core/ui/delay.h"
#include "core/ui/formposition.h"
#include "core/ui/meldungen_fenster.h"
#include "core/ui/sprache.h"
#include "core/ui/status_fenster.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tavona;

class CoreFensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis tmp;
    // The fixed clock stands half a day past midnight, so every log stamp reads 12:00:00.
    FesteUhr uhr{Datum_kodieren(2024, 3, 7) + 0.5};

private slots:
    // The standard dialogs and the calendar speak German on any system.
    void standarddialogeSprechenDeutsch() {
        // After Deutsch_einrichten, standard buttons and the calendar use German texts, and the
        // default locale uses a decimal comma.
        QVERIFY(Deutsch_einrichten(*qApp));
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
        QCalendarWidget kalender;
        QCOMPARE(kalender.locale().monthName(3), QStringLiteral("März"));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        // Resets the default locale so the next slots do not inherit German number formats.
        QLocale::setDefault(QLocale::system());
    }

    void meldungsfensterZeigtDasProtokoll() {
        Protokoll protokoll(tmp.pfad(), uhr);
        // This line is logged before the window exists, yet it shows once the window opens.
        protokoll.InfoMeldung("vorher");
        {
            TFo_Meldungen fenster(protokoll);
            fenster.show();
            QCOMPARE(fenster.windowTitle(), QStringLiteral("Meldungen"));
            QVERIFY(fenster.MemF()->isReadOnly());
            QCOMPARE(fenster.Bt_Loeschen()->text(), QStringLiteral("Löschen"));
            QCOMPARE(fenster.Bt_Zurueck()->text(), QStringLiteral("Zurück"));
            // Meldung stamps its line with the clock, while InfoMeldung prefixes "*Info* : ". The
            // window shows the new line at once.
            protokoll.Meldung("Verbunden.");
            QCOMPARE(fenster.MemF()->toPlainText(),
                     QStringLiteral("*Info* : vorher\n07.03.2024, 12:00:00 > Verbunden."));

            // Löschen empties both the window and the log's lines in memory. The log file keeps
            // every line, ending each with CRLF.
            QTest::mouseClick(fenster.Bt_Loeschen(), Qt::LeftButton);
            QVERIFY(fenster.MemF()->toPlainText().isEmpty());
            QVERIFY(protokoll.zeilen().empty());
            QCOMPARE(QString::fromStdString(test::datei_lesen(tmp / "TAVONA_LOG.TXT")),
                     QStringLiteral("*Info* : vorher\r\n07.03.2024, 12:00:00 > Verbunden.\r\n"));

            QTest::mouseClick(fenster.Bt_Zurueck(), Qt::LeftButton);
            QVERIFY(!fenster.isVisible());
            // The window is hidden but still alive when this line is logged. It is in the file
            // only after the window is destroyed.
            protokoll.InfoMeldung("beim Ende");
        }
        // Destroying the window flushes what is left.
        QVERIFY(test::datei_lesen(tmp / "TAVONA_LOG.TXT").find("*Info* : beim Ende\r\n") !=
                std::string::npos);
        // Logging after the window is gone must not reach the destroyed window.
        protokoll.InfoMeldung("ohne Fenster"); // the log no longer calls the window
    }

    void statusfensterNimmtDieSchriftDerEinstellungen() {
        Einstellungsdatei ini(tmp / "TAVONA.INI");
        // Font size 20 in the settings becomes the point size of the window's label.
        ini.schreibe(tavona_ini::Schriftgroesse, 20);
        TFo_Msg msg(ini);
        QVERIFY(msg.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(msg.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(msg.text(), QStringLiteral("Hier passiert's"));
        // The status window reports itself as not visible until show is called.
        QVERIFY(!msg.sichtbar());
        msg.setze_Text(QStringLiteral("Seite 1 wird gedruckt."));
        msg.show();
        QVERIFY(msg.sichtbar());
        QCOMPARE(msg.findChild<QLabel*>()->font().pointSize(), 20);
        QCOMPARE(msg.text(), QStringLiteral("Seite 1 wird gedruckt."));
        msg.close();
        QVERIFY(!msg.sichtbar());
    }

    void delayLaesstEreignisseLaufen() {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] { gelaufen = true; });
        // Even Delay(0) handles pending events once, so the zero-time timer fires.
        Delay(0);
        QVERIFY(gelaufen);

        int ticks = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] { ++ticks; });
        takt.start(10);
        QElapsedTimer uhr;
        uhr.start();
        // Delay keeps the event loop running, so a 10 ms timer ticks several times within 120 ms.
        // The 115 ms bound leaves room for timer granularity.
        Delay(120);
        QVERIFY(uhr.elapsed() >= 115);
        QVERIFY(ticks >= 3);

        // A value that is negative as a signed 32-bit number: one pass only.
        uhr.restart();
        // 0xFFFFFFF0 is -16 as a signed 32-bit value. Delay treats it as already expired and makes
        // a single pass.
        Delay(0xFFFFFFF0u);
        QVERIFY(uhr.elapsed() < 1000);
    }

    void fensterpositionenInDerTavonaIni() {
        Einstellungsdatei ini(tmp / "TAVONA.INI");
        QWidget fenster;
        fenster.resize(400, 300);
        // Without stored values, the window moves to 5,5 and keeps its own size.
        Formposition_lesen(fenster, "Fo_Stat", ini);
        QCOMPARE(fenster.pos(), QPoint(5, 5));
        QCOMPARE(fenster.size(), QSize(400, 300));

        fenster.setGeometry(40, 60, 500, 350);
        // Position and size are stored as Fo_Stat_w, _h, _t and _l in section "Formen".
        Formposition_speichern(fenster, "Fo_Stat", ini);
        QCOMPARE(ini.lese_ganzzahl("Formen", "Fo_Stat_w", 0), 500);
        QCOMPARE(ini.lese_ganzzahl("Formen", "Fo_Stat_h", 0), 350);
        QCOMPARE(ini.lese_ganzzahl("Formen", "Fo_Stat_t", 0), 60);
        QCOMPARE(ini.lese_ganzzahl("Formen", "Fo_Stat_l", 0), 40);

        QWidget anderes;
        anderes.resize(100, 100);
        // Reading them back sets both the position and the size, whatever size the widget had.
        Formposition_lesen(anderes, "Fo_Stat", ini);
        QCOMPARE(anderes.geometry(), QRect(40, 60, 500, 350));
    }
};

QTEST_MAIN(CoreFensterTest)
#include "core_fenster_test.moc"
