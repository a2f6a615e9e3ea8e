// The button "Grafiken" of the main window against the real data server with
// its demo plant: both graphs open with the demo's values, their menus and
// controls work, the sheet is saved as a picture and printed, and the
// selection page decides which parameters they show.

#include "catalogue/ui/auswahl_seite.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "diary/ui/messwerte_seite.h"
#include "gemeinsam/serverprozess.h"
#include "hauptfenster_arbeitsplatz.h"
#include "report/aufzeichnung.h"
#include "stats/grafikregeln.h"
#include "stats/ui/grafikansicht.h"
#include "stats/ui/jahresgrafik_fenster.h"
#include "stats/ui/multigrafik_fenster.h"
#include "stats/ui/summenhauf_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <filesystem>

using namespace tavona;
using test::Eintrag;
using test::Menue;

namespace {

// Counts the entries that ist_Fehlwert does not mark as missing, so a band padded with missing
// days cannot pass as filled; for example {1.0, missing, 2.0} gives 2.
int gueltige(const std::vector<double>& werte) {
    return int(
        std::count_if(werte.begin(), werte.end(), [](double w) { return !ist_Fehlwert(w); }));
}

// A menu entry of the multi-graph's menu bar, searched through its sub-menus.
QAction* Menuepunkt(QMenuBar* leiste, const QString& text) {
    // findChildren searches all descendants, so actions inside the bar's sub-menus are found as
    // well. The text must match exactly, including blanks such as those around " Summenhäufigkeit
    // ". The first match wins, and nullptr comes back when no action has the text.
    for (QAction* a : leiste->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// With TAVONA_TEST_BILDER set, the windows as shown are kept there to be looked at.
void Bild_ablegen(QWidget& fenster, const char* name) {
    const QString ordner = qEnvironmentVariable("TAVONA_TEST_BILDER");
    // Without the variable nothing is written, so ordinary runs leave no files behind.
    if (ordner.isEmpty())
        return;
    // The fixed size makes pictures from different runs comparable, and the short wait lets the
    // event loop lay out and repaint the window before grab() captures it.
    fenster.resize(1400, 1000);
    QTest::qWait(200);
    fenster.grab().save(ordner + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The same, printed to a PDF file.
template <typename Fenster> void Druck_ablegen(Fenster& fenster, const char* name) {
    const QString ordner = qEnvironmentVariable("TAVONA_TEST_BILDER");
    // Drucken gets a pattern ending in "_%1.pdf"; the checks further down expect the first file to
    // be named with _1.pdf.
    if (!ordner.isEmpty())
        fenster.Drucken(ordner + QLatin1Char('/') + QLatin1String(name) +
                        QStringLiteral("_%1.pdf"));
}

bool Datei_mit_Inhalt(const std::filesystem::path& pfad) {
    // The error_code overloads make a missing or unreadable file yield false instead of throwing,
    // and && skips file_size when the file does not exist.
    std::error_code ec;
    // More than 1000 bytes separates a real picture or PDF from an empty or stub file.
    return std::filesystem::exists(pfad, ec) && std::filesystem::file_size(pfad, ec) > 1000;
}

} // namespace

// QtTest runs the private slots in declaration order, and they share one server, one workstation
// and the main window's state. The day and parameter chosen in initTestCase, the selection left by
// Grafikauswahl and the white-background toggle all carry over into later slots, so reordering or
// removing a slot can change what the next one sees.
class GrafikenTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    // Started in initTestCase on the temporary data folder with the demo plant; it is reset only
    // after the workstation in cleanupTestCase.
    std::unique_ptr<test::Serverprozess> server;
    // Connected to the server's port; every helper below reaches the main window and session
    // through it.
    std::unique_ptr<test::Arbeitsplatz> platz;

    app::TForm1& fenster() { return *platz->fenster; }
    // Looked up afresh on each call from the menu attached to the Grafiken button.
    QMenu* wahl() { return Menue(fenster().Bt_Grafiken(), "Grafikauswahl"); }
    // Jahr and Monat decode the session's current date on every call rather than caching it.
    int Jahr() { return Datum_dekodieren(platz->anwendung->sitzung.aktuelles_Datum).jahr; }
    int Monat() { return Datum_dekodieren(platz->anwendung->sitzung.aktuelles_Datum).monat; }
    std::string Aktueller_Name() {
        // Needs a current item in the diary's parameter list, which initTestCase guarantees by
        // selecting a row.
        return fenster().Messwerte().Messnam()->currentItem()->text().toStdString();
    }

    // Selects the first `n` parameters of the graph list on the selection page.
    void Grafikauswahl(int n) {
        auto& seite = fenster().Auswahl();
        // Showing the selection page and clicking RB_Grafik makes the graph list the active
        // choice, as the graph windows read it.
        fenster().Notebook()->setCurrentWidget(&seite);
        seite.RB_Grafik()->click();
        QListWidget* liste = seite.LB_Grafik();
        // Clearing first keeps earlier slots' selections from adding up, and makes n = 0 leave
        // nothing selected. The list must hold at least n items.
        liste->clearSelection();
        for (int i = 0; i < n; ++i)
            liste->item(i)->setSelected(true);
    }

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        platz = std::make_unique<test::Arbeitsplatz>(server->port());
        // Every later slot uses fenster(), so the run stops here if the workstation cannot open.
        QVERIFY(platz->oeffnen());
        // A day with values: the middle of the previous month.
        fenster().Messwerte().Tag_waehlen(std::floor(platz->anwendung->sitzung.aktuelles_Datum) -
                                          40);
        // A laboratory value, not a key.
        auto* liste = fenster().Messwerte().Messnam();
        // The first row whose AktInd is above 30 is kept; if none is, the last row stays selected.
        for (int zeile = 0; zeile < liste->count(); ++zeile) {
            liste->setCurrentRow(zeile);
            if (fenster().Messwerte().eingabe().AktInd() > 30)
                break;
        }
    }

    void der_Knopf_bietet_alle_Grafiken() {
        QVERIFY(fenster().Bt_Grafiken()->isEnabled());
        QVERIFY(wahl());
        // The first action is a header with three leading blanks, not a graph kind.
        QCOMPARE(wahl()->actions().front()->text(), QStringLiteral("   Art der Grafik wählen"));
        for (const char* text : {"Einzelwert-Grafik", "Multi-Grafik", "Statistik", "Percentil"})
            QVERIFY2(Eintrag(wahl(), QString::fromUtf8(text))->isEnabled(), text);
        QMenu* kurz = Menue(fenster().Bt_Grafiken(), "Grafiken_kurz");
        QVERIFY(Eintrag(kurz, QStringLiteral("Einzelgrafik"))->isEnabled());
        QVERIFY(Eintrag(kurz, QStringLiteral("Multigrafik"))->isEnabled());
    }

    void die_Multigrafik_zeigt_den_Monat_des_Tages() {
        // On the first page the graph takes the parameter selected in the diary list, as the one
        // band and its name check below require.
        fenster().Notebook()->setCurrentIndex(0);
        const std::string name = Aktueller_Name();
        bool geoeffnet = false;
        // test::wenn_offen runs the checks on the window that the trigger below opens. geoeffnet
        // proves the callback ran, because a window that never opened would otherwise pass without
        // any check.
        test::wenn_offen<statistik::TFo_Multigrafik>([&](statistik::TFo_Multigrafik& g) {
            geoeffnet = true;
            QCOMPARE(g.windowTitle(), QStringLiteral("   Grafik"));
            const auto& blatt = g.Blatt();
            QCOMPARE(blatt.Baender.size(), std::size_t(1));
            // The band name need only be a prefix of the list item's text.
            QVERIFY2(name.starts_with(blatt.Baender[0].Name), name.c_str());
            // One value slot per day of the month, for example 28 for February outside a leap
            // year.
            QCOMPARE(g.Daten()->Tage(), Tage_im_Monat(Monat(), Jahr()));
            QVERIFY(gueltige(blatt.Baender[0].Werte) > 20);
            QCOMPARE(blatt.Zeitraumtext, Monatsname(Monat()) + " " + std::to_string(Jahr()));
            bericht::Aufzeichnung a;
            g.Ansicht()->zeichnen_auf(a);
            QVERIFY(a.finde("Daten von : " + blatt.Zeitraumtext));
            QVERIFY(a.finde(blatt.Baender[0].Name + " [" + blatt.Baender[0].Einheit + "]"));
            // The hint under the mouse names the day and its value.
            const auto lage = statistik::Multigrafik_Baender(g.Ansicht()->Papierbreite_mm(),
                                                             g.Ansicht()->Papierhoehe_mm(), 1)[0];
            // Position_x and the band's top and bottom are in tenths of a millimetre of paper, so
            // each is scaled by pixels per paper tenth. For example, with 1000 px across 200 mm, a
            // position of 500 lands at 500 * 1000 / 2000 = 250 px.
            const int n = g.Daten()->Tage();
            const double x = statistik::Position_x(lage, 4, n) * g.Ansicht()->width() /
                             (g.Ansicht()->Papierbreite_mm() * 10);
            // The band's vertical middle, with its sign flipped so that it counts downward in
            // pixels.
            const double y = -(lage.oben + lage.unten) / 2.0 * g.Ansicht()->height() /
                             (g.Ansicht()->Papierhoehe_mm() * 10);
            const auto hinweis = g.Ansicht()->Hinweis_bei(QPoint(int(x), int(y)));
            QVERIFY(hinweis);
            // Index 4 is the fifth day, so the hint must begin with the date Start + 4.
            QVERIFY2(hinweis->starts_with(Datum_formatieren(g.Daten()->Start + 4)),
                     hinweis->c_str());
        });
        Eintrag(wahl(), QStringLiteral("Multi-Grafik"))->trigger();
        // trigger() returns only after the window has opened and the callback has run, so the flag
        // can be checked right away.
        QVERIFY(geoeffnet);
    }

    void Jahr_Summenhaeufigkeit_Skala_und_Bild() {
        fenster().Notebook()->setCurrentIndex(0);
        const auto ordner = platz->ordner.pfad();
        bool geoeffnet = false;
        test::wenn_offen<statistik::TFo_Multigrafik>([&](statistik::TFo_Multigrafik& g) {
            geoeffnet = true;
            QElapsedTimer uhr;
            uhr.start();
            // The year entry is named with the current year, so the text is built at run time.
            Menuepunkt(g.Menue(), QString::fromStdString("Jahr " + std::to_string(Jahr())))
                ->trigger();
            qInfo("Jahr geladen und gezeichnet in %lld ms", uhr.elapsed());
            // The year view covers every day of the year, 366 in a leap year.
            QCOMPARE(g.Daten()->Tage(), ist_Schaltjahr(Jahr()) ? 366 : 365);
            Bild_ablegen(g, "multigrafik_jahr");
            // The year's scale must carry exactly 12 non-empty texts.
            QCOMPARE(std::count_if(g.Blatt().Skala.begin(), g.Blatt().Skala.end(),
                                   [](auto& t) { return !t.empty(); }),
                     12);
            // Hand scale: lower bound 0 and step 5, then back to automatic.
            platz->dialoge.eingaben = {"0", "5"};
            Menuepunkt(g.Menue(), QStringLiteral("Untere Grenze"))->trigger();
            bericht::Aufzeichnung hand;
            g.Ansicht()->zeichnen_auf(hand);
            // The step of 5 is drawn with a decimal comma.
            QVERIFY(hand.finde("5,00"));
            QVERIFY(test::enthaelt(platz->dialoge.texte, "Grafik-Skalierung: Skalenteilung ?"));
            // An answer that is no number; the steps that follow must still work after it.
            platz->dialoge.eingaben = {"abc"};
            Menuepunkt(g.Menue(), QStringLiteral("Schrittweite"))->trigger();
            // Cumulative view of the same series with 16 intervals.
            QAction* summen = Menuepunkt(g.Menue(), QStringLiteral(" Summenhäufigkeit "));
            summen->trigger();
            // While the cumulative view is shown its own entry is disabled, and it is enabled
            // again below once a month is chosen.
            QVERIFY(!summen->isEnabled());
            QVERIFY(g.Blatt().kumuliert);
            QCOMPARE(g.Blatt().Baender[0].Werte.size(), std::size_t(16));
            // The cumulative series ends at 100 %.
            QCOMPARE(g.Blatt().Baender[0].Werte.back(), 100.0);
            bericht::Aufzeichnung kumuliert;
            g.Ansicht()->zeichnen_auf(kumuliert);
            QVERIFY(kumuliert.finde("Summenhäufigkeit : Y-Skala in %"));
            Bild_ablegen(g, "summenhaeufigkeit");
            // Its table window stays beside the graph; closing it forgets the tables.
            auto* tabelle = g.findChild<statistik::TFo_Summenhauf*>();
            // The table window is a child of the graph and is shown beside it.
            QVERIFY(tabelle && tabelle->isVisible());
            QCOMPARE(tabelle->SG_Uebersicht()->rowCount(), 1);
            QCOMPARE(g.Tabellen().size(), std::size_t(1));
            // Closing the table empties Tabellen but keeps the cumulative view.
            tabelle->Bt_Zurueck()->click();
            QVERIFY(g.Tabellen().empty());
            QVERIFY(g.Blatt().kumuliert);
            // The intervals of the next cumulative view, from the graph's own menu.
            platz->dialoge.eingaben = {"8"};
            // The entry's text carries the current interval count, so after answering 8 it is
            // found only under its new text.
            Menuepunkt(g.Menue(), QStringLiteral("Anzahl der Intervalle = 16"))->trigger();
            QVERIFY(Menuepunkt(g.Menue(), QStringLiteral("Anzahl der Intervalle = 8")));
            QVERIFY(g.Bild_speichern(QString::fromStdString((ordner / "summen.png").string())));
            QVERIFY(Datei_mit_Inhalt(ordner / "summen.png"));
            // Another month ends the cumulative view.
            Menuepunkt(g.Menue(), QStringLiteral("Januar"))->trigger();
            QVERIFY(!g.Blatt().kumuliert);
            QVERIFY(summen->isEnabled());
            summen->trigger();
            // The cumulative view now uses the 8 intervals set above instead of 16.
            QCOMPARE(g.Blatt().Baender[0].Werte.size(), std::size_t(8));
            Menuepunkt(g.Menue(), QStringLiteral("Januar"))->trigger();
            QVERIFY(g.Bild_speichern(QString::fromStdString((ordner / "multi.pdf").string())));
            QVERIFY(Datei_mit_Inhalt(ordner / "multi.pdf"));
            QVERIFY(g.Drucken(QString::fromStdString((ordner / "druck_%1.pdf").string())));
            // The %1 in the pattern becomes 1 for the first file.
            QVERIFY(Datei_mit_Inhalt(ordner / "druck_1.pdf"));
        });
        Eintrag(wahl(), QStringLiteral("Multi-Grafik"))->trigger();
        QVERIFY(geoeffnet);
    }

    void acht_Parameter_geben_sieben_Baender() {
        Grafikauswahl(8);
        bool geoeffnet = false;
        test::wenn_offen<statistik::TFo_Multigrafik>([&](statistik::TFo_Multigrafik& g) {
            geoeffnet = true;
            // Eight selected parameters give only seven bands.
            QCOMPARE(g.Blatt().Baender.size(), std::size_t(7));
            Bild_ablegen(g, "multigrafik_sieben");
            Druck_ablegen(g, "multigrafik_sieben");
            QCOMPARE(g.Daten()->Indizes.size(), std::size_t(7));
            // The shown indexes come out in ascending order.
            QVERIFY(std::is_sorted(g.Daten()->Indizes.begin(), g.Daten()->Indizes.end()));
        });
        Eintrag(wahl(), QStringLiteral("Multi-Grafik"))->trigger();
        QVERIFY(geoeffnet);
    }

    void ohne_Auswahl_oeffnet_keine_Grafik() {
        Grafikauswahl(0);
        // Messages from earlier slots are cleared so that only these two are compared, in trigger
        // order.
        platz->dialoge.texte.clear();
        Eintrag(wahl(), QStringLiteral("Multi-Grafik"))->trigger();
        Eintrag(wahl(), QStringLiteral("Einzelwert-Grafik"))->trigger();
        QCOMPARE(platz->dialoge.texte,
                 (std::vector<std::string>{"Sie haben keine Parameter für die Grafik ausgewählt !",
                                           "Auswahl für Grafik nicht korrekt !"}));
    }

    void die_Jahresgrafik_liest_nur_beim_Wechsel_des_Zeitraums() {
        Grafikauswahl(3);
        // Toggled before opening, so the year graph starts with a white background; it is toggled
        // back at the end of the slot.
        QAction* weiss = test::Menueeintrag(fenster(), "Grafikhintergrund weiß");
        QVERIFY(weiss && weiss->isEnabled());
        weiss->trigger();
        const auto ordner = platz->ordner.pfad();
        bool geoeffnet = false;
        test::wenn_offen<statistik::TFo_JGraf>([&](statistik::TFo_JGraf& g) {
            geoeffnet = true;
            // Ladevorgaenge counts data loads. The display options changed below only redraw and
            // must leave it at 1.
            QCOMPARE(g.Ladevorgaenge(), 1);
            // Month indexes run from 0, so the current month is Monat() - 1.
            QCOMPARE(g.CB_Monat()->currentIndex(), Monat() - 1);
            QCOMPARE(g.Blatt().Kurven.size(), std::size_t(3));
            QVERIFY(g.Blatt().weiss);
            QCOMPARE(g.Legende()->actions().size(), 3);
            QVERIFY(g.Legende()->actions()[1]->text().startsWith(QStringLiteral("Türkis > ")));
            g.CB_Skala()->setChecked(false);
            g.SE_Punktstaerke()->setValue(20);
            g.CB_Linien()->setChecked(false);
            g.Ansicht()->repaint();
            QCOMPARE(g.Ladevorgaenge(), 1);
            QCOMPARE(g.Blatt().Punktstaerke, 20);
            QVERIFY(!g.Blatt().Linien);
            // Index 12, one past the last month, loads the whole year, as the day count of Wetter
            // shows. It is the only change here that reloads.
            g.Monat_waehlen(12);
            QCOMPARE(g.Ladevorgaenge(), 2);
            QCOMPARE(int(g.Blatt().Wetter.size()), ist_Schaltjahr(Jahr()) ? 366 : 365);
            bericht::Aufzeichnung a;
            g.Ansicht()->zeichnen_auf(a);
            QVERIFY(a.finde("Achtung : Kurven dürfen WERTMÄSSIG nicht verglichen werden !"));
            Bild_ablegen(g, "jahresgrafik_drei");
            QVERIFY(a.finde(std::to_string(Jahr())));
            QVERIFY(!a.Punkte().empty());
            QVERIFY(g.Bild_speichern(QString::fromStdString((ordner / "jahr.png").string())));
            QVERIFY(Datei_mit_Inhalt(ordner / "jahr.png"));
            QVERIFY(g.Drucken(QString::fromStdString((ordner / "jahr_%1.pdf").string())));
            QVERIFY(Datei_mit_Inhalt(ordner / "jahr_1.pdf"));
        });
        Eintrag(wahl(), QStringLiteral("Einzelwert-Grafik"))->trigger();
        QVERIFY(geoeffnet);
        weiss->trigger();
        // The second toggle restores the session flag so later slots draw on the normal
        // background.
        QVERIFY(!platz->anwendung->sitzung.Grafikhintergrund_weiss);
    }

    void eine_Kurve_zeigt_die_Zahlen_der_Trockentage() {
        // Back on the first page the graph shows only the diary's parameter, hence one curve.
        fenster().Notebook()->setCurrentIndex(0);
        bool geoeffnet = false;
        test::wenn_offen<statistik::TFo_JGraf>([&](statistik::TFo_JGraf& g) {
            geoeffnet = true;
            QCOMPARE(g.Blatt().Kurven.size(), std::size_t(1));
            QCOMPARE(g.Legende()->actions().front()->text(),
                     QStringLiteral("Blau = Mischwassertage"));
            bericht::Aufzeichnung a;
            g.Ansicht()->zeichnen_auf(a);
            QVERIFY(a.finde("TW --> "));
            Bild_ablegen(g, "jahresgrafik_monat");
            Druck_ablegen(g, "jahresgrafik_monat");
            g.Monat_waehlen(12);
            Bild_ablegen(g, "jahresgrafik_jahr");
            // The drawing a was recorded in the first view, so these checks need the curve
            // reloaded for the same month to carry the same counts.
            g.Monat_waehlen(Monat() - 1);
            const auto& k = g.Blatt().Kurven[0];
            QVERIFY(a.finde("Ges.Zahl: " + std::to_string(k.Alle.Anz)));
            QVERIFY(a.finde("TW-Mes. : " + std::to_string(k.TW.Anz)));
            // Some but not all values of the month must be dry-weather ones.
            QVERIFY(k.TW.Anz > 0 && k.TW.Anz < k.Alle.Anz);
        });
        QMenu* kurz = Menue(fenster().Bt_Grafiken(), "Grafiken_kurz");
        Eintrag(kurz, QStringLiteral("Einzelgrafik"))->trigger();
        QVERIFY(geoeffnet);
    }

    void cleanupTestCase() {
        // The workstation is closed before the server it is connected to is stopped.
        platz.reset();
        server.reset();
    }
};

QTEST_MAIN(GrafikenTest)
#include "grafiken_test.moc"
