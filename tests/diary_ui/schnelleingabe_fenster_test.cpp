// The quick-entry grid against the real data server with its demo plant:
// what it shows, what it stores, and what it refuses to store.

#include "diary/ui/schnelleingabe_fenster.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalog_laden.h"
#include "catalogue/katalogumgebung.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "gemeinsam/passwortblock.h"
#include "gemeinsam/serverprozess.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "month/monat_einlesen.h"
#include "month/monatsdatei.h"
#include "net/client/server_verbindung.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace tavona;

namespace {

// One workstation with the demo plant "Musterstadt" loaded and a user logged on.
struct Arbeitsplatz {
    // Members are built in declaration order before this body runs, so the folder, clock, log and
    // settings files already exist here. The body points the session at the temporary folder and
    // plant "@_ANL1", and writes address, port and time-out into TAVONA.INI so the connection
    // reaches the local server process.
    explicit Arbeitsplatz(std::uint16_t port) {
        sitzung.Programmverzeichnis = ordner.pfad();
        sitzung.Anlagenkennung = "@_ANL1";
        // The catalogue files travel with the shown day, inside the diary.
        sitzung.aktuelles_Datum = uhr.heute();
        ini.schreibe(tavona_ini::Server, "127.0.0.1");
        ini.schreibe(tavona_ini::Port, port);
        ini.schreibe(tavona_ini::TimeOut, 5);
    }
    // Logs on as BETRIEBSLEITER. It returns true only if "PP" succeeds and leaves Rechtestufe at
    // 1, "DI" for today succeeds, and the catalogue loads with status Erfolg. Because of
    // short-circuiting, a failed "PP" returns before the rights level is looked at.
    bool laden() {
        verbindung.daten().Benutzer = "BETRIEBSLEITER";
        verbindung.daten().Passwortblock = test::Passwortblock("LEITUNG");
        if (!verbindung.ServerBefehl("PP", sitzung.Anlagenkennung, uhr.jetzt()) ||
            sitzung.Rechtestufe != 1)
            return false;
        if (!verbindung.ServerBefehl("DI", sitzung.Anlagenkennung, uhr.heute()))
            return false;
        katalog::Katalogumgebung u{sitzung, verbindung, dialoge,    protokoll,
                                   ini,     server_ini, limits_ini, uhr};
        return katalog::Init_Names_und_Groups(u, katalog) == katalog::Ladestatus::Erfolg;
    }
    // Sets the session's current date before building the window, because the window takes its
    // month from that date; each call returns a new window owned by the caller.
    std::unique_ptr<tagebuch::TFo_QGrid> grid(double tag) {
        sitzung.aktuelles_Datum = tag;
        return std::make_unique<tagebuch::TFo_QGrid>(
            tagebuch::Schnelleingabe_Umgebung{sitzung, verbindung, dialoge, protokoll,
                                              katalog.katalog},
            QStringLiteral("Musterstadt"));
    }
    // The month as the server holds it now, fetched as a month file ("RX").
    monat::MonBuf Monat(int monat, int jahr) {
        // Throws instead of returning a partial buffer, so a failed fetch ends the test function
        // rather than comparing against empty days. Monatsdatei_holen reports success as 0, and
        // the per-day callback ignores every record.
        monat::Monatsumgebung u{sitzung, verbindung, dialoge, protokoll, ini, uhr};
        monat::MonBuf monbuf;
        if (monat::Monatsdatei_holen(u, monat, jahr) != 0)
            throw std::runtime_error("Monatsdatei nicht geholt");
        // The end date passed is the last day of the month, so every day of the month is read into
        // monbuf.
        const auto lesung =
            monat::Monat_Einlesen(u, "Test", monat, jahr, {jahr, monat, Tage_im_Monat(monat, jahr)},
                                  monbuf, [](int, const Tagessatz&) {});
        if (lesung.Fehler)
            throw std::runtime_error("Monatsdatei unvollständig");
        return monbuf;
    }
    // Writes one value of a day straight to the server, as another workstation would.
    void setzen(double tag, int index, double wert) {
        // Loads the day first so the received record carries the day's values, then changes only
        // the one index and forces the save; none of the three results is checked.
        verbindung.ServerBefehl("DR", sitzung.Anlagenkennung, tag);
        verbindung.daten().Empfangssatz.setze(index, wert);
        verbindung.DatenSpeichernErzwingen(sitzung.Anlagenkennung, tag);
    }

    // Declared first because protokoll and the three settings files are initialised from its path,
    // and members initialise in this order.
    test::TempVerzeichnis ordner;
    Systemuhr uhr;
    Sitzung sitzung;
    Protokoll protokoll{ordner.pfad(), uhr};
    test::SkriptDialoge dialoge;
    Einstellungsdatei ini{ordner / "TAVONA.INI"};
    Einstellungsdatei server_ini{ordner / "SERVER.INI"};
    Einstellungsdatei limits_ini{ordner / "LIMITS.INI"};
    net::ServerVerbindung verbindung{{sitzung, protokoll, dialoge, ini}};
    katalog::Anlagenkatalog katalog;
};

// Position of a parameter index in the grid's parameter list, which is also its table row; an
// index not in the list yields the list's size.
int Zeile(tagebuch::TFo_QGrid& grid, int index) {
    const auto& p = grid.eingabe().Parameter();
    return int(std::find(p.begin(), p.end(), index) - p.begin());
}

// Days count from 1 but table columns from 0, so day 4 is column 3; the text is set on the item
// directly, without the cell editor.
void eintragen(tagebuch::TFo_QGrid& grid, int index, int tag, const QString& text) {
    grid.Tagestabelle()->item(Zeile(grid, index), tag - 1)->setText(text);
}

QString Zelle(tagebuch::TFo_QGrid& grid, int index, int tag) {
    return grid.Tagestabelle()->item(Zeile(grid, index), tag - 1)->text();
}

} // namespace

// Qt Test runs initTestCase once and then the private slots in declaration order, so all tests
// share one server and one workstation and see the values earlier tests stored.
class SchnelleingabeFensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;
    std::unique_ptr<Arbeitsplatz> a;
    // A whole month of the demo diary in the past, and two of its parameters.
    int monat = 0, jahr = 0;
    // Indices of the fourth and fifth parameter row of the demo plant, fixed once in initTestCase.
    int p1 = 0, p2 = 0;

    // Encoded date of the given day in the chosen month, in the same date value the session and
    // server commands use.
    double Tag(int tag) const { return Datum_kodieren(jahr, monat, tag); }

private slots:
    // Starts the server with the demo plant and logs on. Any day minus 45 days lands one or two
    // months back: 31 March gives 14 February, 1 January gives 17 November. The chosen month
    // therefore lies wholly in the past, and its day count is never cut short by today.
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        a = std::make_unique<Arbeitsplatz>(server->port());
        QVERIFY(a->laden());
        const Datum vor_zwei_monaten = Datum_dekodieren(a->uhr.heute() - 45);
        monat = vor_zwei_monaten.monat;
        jahr = vor_zwei_monaten.jahr;
        auto grid = a->grid(Tag(1));
        // At least ten parameter rows are required so that rows 3 and 4 exist and the tests have
        // rows around them.
        QVERIFY(grid->eingabe().Parameter().size() >= 10);
        p1 = grid->eingabe().Parameter()[3];
        p2 = grid->eingabe().Parameter()[4];
    }

    // Seeds day 3 through a direct server write, as another workstation would. It then opens the
    // window at noon of day 17 to show that any time within the month still brings up the whole
    // month starting with day 1.
    void zeigtUndSpeichertEinenMonat() {
        a->setzen(Tag(3), p1, 3.14159);
        a->setzen(Tag(3), p2, -999.0);
        const monat::MonBuf vorher = a->Monat(monat, jahr);

        auto grid = a->grid(Tag(17) + 0.5);
        grid->show();
        QCOMPARE(grid->windowTitle(), QStringLiteral("Schnelleingabe für Anlage Musterstadt"));
        QCOMPARE(grid->Monatslabel()->text(),
                 QString::fromStdString(Monatsname(monat) + " " + std::to_string(jahr)));
        QCOMPARE(grid->Tagestabelle()->columnCount(), Tage_im_Monat(monat, jahr));
        QCOMPARE(grid->Tagestabelle()->horizontalHeaderItem(0)->text(), QStringLiteral("1"));
        QCOMPARE(grid->Festspalten()->item(Zeile(*grid, p1), 0)->text(), QString::number(p1));
        // 3.14159 is shown with two decimals and a comma, and the value -999.0 is shown as an
        // empty cell.
        QCOMPARE(Zelle(*grid, p1, 3), QStringLiteral("3,14"));
        QCOMPARE(Zelle(*grid, p2, 3), QString());

        // Both comma and point are accepted as decimal separator. "X" and an empty text are stored
        // as -999.0, the same value that is shown empty.
        eintragen(*grid, p1, 4, QStringLiteral("12,5"));
        eintragen(*grid, p1, 6, QStringLiteral("12.5"));
        eintragen(*grid, p2, 7, QStringLiteral("X"));
        eintragen(*grid, p2, 8, QString());
        eintragen(*grid, p2, 9, QStringLiteral("0,001"));
        QVERIFY(grid->eingabe().ungesichert());
        a->dialoge.texte.clear();
        // The scripted answer "yes" for the single question that saving asks; the size check right
        // after the click proves only one dialog appeared.
        a->dialoge.antworten = {true};
        grid->Bt_Speichern()->click();
        QCOMPARE(a->dialoge.texte.size(), std::size_t(1));
        QVERIFY(!grid->eingabe().ungesichert());

        // The server holds exactly what was typed, and every other value of
        // the table as it was.
        const monat::MonBuf nachher = a->Monat(monat, jahr);
        // Every cell not in this map must equal its value from before the save, so the save may
        // not touch rows or days nobody edited.
        const std::map<std::pair<int, int>, double> eingegeben = {{{p1, 4}, 12.5},
                                                                  {{p1, 6}, 12.5},
                                                                  {{p2, 7}, -999.0},
                                                                  {{p2, 8}, -999.0},
                                                                  {{p2, 9}, 0.001}};
        for (int tag = 1; tag <= Tage_im_Monat(monat, jahr); ++tag) {
            QCOMPARE(nachher.tag(tag).datum(), (Datum{jahr, monat, tag}));
            for (int index : grid->eingabe().Parameter()) {
                const auto e = eingegeben.find({index, tag});
                const double erwartet =
                    e != eingegeben.end() ? e->second : vorher.tag(tag).wert(index);
                QCOMPARE(nachher.tag(tag).wert(index), erwartet);
            }
        }
        // The display showed "3,14", yet the untouched cell keeps 3.14159, so saving does not
        // write back rounded display texts.
        QCOMPARE(nachher.tag(3).wert(p1), 3.14159);
        QVERIFY(grid->close());
    }

    // One bad cell on day 5 blocks the whole save: even the valid "7" on day 2 must not reach the
    // server. The error message names day and parameter index.
    void buchstabenSendenKeinenTag() {
        const monat::MonBuf vorher = a->Monat(monat, jahr);
        auto grid = a->grid(Tag(1));
        grid->show();
        eintragen(*grid, p1, 2, QStringLiteral("7"));
        eintragen(*grid, p2, 5, QStringLiteral("zwölf"));
        a->dialoge.texte.clear();
        a->dialoge.antworten = {true};
        grid->Bt_Speichern()->click();
        QCOMPARE(a->dialoge.texte.back(),
                 "Falsche Eingabe bei : Tag/Nr. > 5/" + std::to_string(p2));
        const monat::MonBuf nachher = a->Monat(monat, jahr);
        for (int tag = 1; tag <= Tage_im_Monat(monat, jahr); ++tag)
            QVERIFY(nachher.tag(tag) == vorher.tag(tag));

        // The faulty input blocks the month change; closing asks, "Ja" stays.
        a->dialoge.antworten = {false, true};
        grid->Bt_Naechster()->click();
        QCOMPARE(grid->eingabe().Monat(), monat);
        // The same answers on the back button leave the window open; two "no" answers close it,
        // unsaved input included.
        a->dialoge.antworten = {false, true};
        grid->Bt_Zurueck()->click();
        QVERIFY(grid->isVisible());
        a->dialoge.antworten = {false, false};
        grid->Bt_Zurueck()->click();
        QVERIFY(!grid->isVisible());
    }

    // The number of day columns ends at whichever comes first, the month's end or the plant's last
    // data date.
    void tageBisZumLetztenDatentag() {
        // The current month runs up to today.
        const Datum heute = Datum_dekodieren(a->uhr.heute());
        auto aktuell = a->grid(a->uhr.heute());
        aktuell->show();
        QCOMPARE(aktuell->Tagestabelle()->columnCount(), heute.tag);
        // A plant whose last data date is the 10th.
        auto& fenster = a->verbindung.daten().DataInfo;
        const double max = fenster.MaxDatum;
        // MaxDatum is restored right after show and before the checks, because a failing QCOMPARE
        // returns at once and would leave the shared connection altered for later tests.
        fenster.MaxDatum = Tag(10);
        auto zehn = a->grid(Tag(1));
        zehn->show();
        fenster.MaxDatum = max;
        QCOMPARE(zehn->Tagestabelle()->columnCount(), 10);
        QCOMPARE(zehn->Tagestabelle()->horizontalHeaderItem(9)->text(), QStringLiteral("10"));
    }

    // Enter moves one row down by default and one column right once Enter_springt is checked:
    // (0,0) goes to (1,0), then to (1,1).
    void enterUndSpalten() {
        auto grid = a->grid(Tag(1));
        grid->show();
        auto* tabelle = grid->Tagestabelle();
        tabelle->setFocus();
        tabelle->setCurrentCell(0, 0);
        QTest::keyClick(tabelle, Qt::Key_Return);
        QCOMPARE(tabelle->currentRow(), 1);
        QCOMPARE(tabelle->currentColumn(), 0);
        grid->Enter_springt()->setChecked(true);
        QTest::keyClick(tabelle, Qt::Key_Return);
        QCOMPARE(tabelle->currentRow(), 1);
        QCOMPARE(tabelle->currentColumn(), 1);
        // Typing and Enter stores the cell and moves on.
        QTest::keyClick(tabelle, Qt::Key_4); // opens the cell editor
        auto* editor = tabelle->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_2);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(tabelle->currentColumn(), 2);
        QCOMPARE(tabelle->item(1, 1)->text(), QStringLiteral("42"));
        QVERIFY(grid->eingabe().ungesichert());

        // The standard width is taken from day 1 and checked on day 6, so the actions act on all
        // day columns. "kleiner" sets two thirds of the standard width with integer division, so
        // 60 becomes 40.
        const int breite = tabelle->columnWidth(0);
        grid->Aktion(QStringLiteral("Spaltenbreite kleiner"))->trigger();
        QCOMPARE(tabelle->columnWidth(5), breite * 2 / 3);
        grid->Aktion(QStringLiteral("Spaltenbreite Standard"))->trigger();
        QCOMPARE(tabelle->columnWidth(5), breite);
        // The toggle hides the index column by setting its width to 0 and brings it back with a
        // positive width.
        grid->Aktion(QStringLiteral("Index ein/ausblenden"))->trigger();
        QCOMPARE(grid->Festspalten()->columnWidth(0), 0);
        grid->Aktion(QStringLiteral("Index ein/ausblenden"))->trigger();
        QVERIFY(grid->Festspalten()->columnWidth(0) > 0);

        // Leaving with unsaved changes asks; "Nein" closes without storing.
        a->dialoge.texte.clear();
        // A single "no" to the unsaved-changes question closes the window without storing; the
        // question's text is the first dialog text recorded.
        a->dialoge.antworten = {false};
        grid->Bt_Zurueck()->click();
        QVERIFY(!grid->isVisible());
        QCOMPARE(a->dialoge.texte.front(),
                 std::string("Sie haben die Änderungen noch nicht gesichert !\r\n"
                             "Änderungen speichern ?"));
    }
};

// Creates the application and runs the slots; the moc include is needed because the Q_OBJECT class
// sits in this .cpp file.
QTEST_MAIN(SchnelleingabeFensterTest)
#include "schnelleingabe_fenster_test.moc"
