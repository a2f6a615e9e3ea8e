// The button "Berichte" of the main window against the real data server with
// its demo plant: the chooser and the short menu offer only what is built,
// both daily protocols show the day of the window with its values, and the
// button waits while values are entered.

#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "core/zahlen.h"
#include "diary/ui/messwerte_seite.h"
#include "gemeinsam/serverprozess.h"
#include "hauptfenster_arbeitsplatz.h"
#include "report/aufzeichnung.h"
#include "report/tagesformulare.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/startdatum_dialog.h"
#include "report/ui/tagesprotokoll_fenster.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorschau_fenster.h"
#include "core/ui/datum_fenster.h"
#include "stats/ui/statistik_fenster.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace tavona;
using test::Eintrag;
using test::Menue;

namespace {

// The captions of the entries that can be chosen.
QStringList waehlbar(QMenu* menue) {
    QStringList texte;
    for (QAction* a : menue->actions())
        if (a->isEnabled() && !a->isSeparator())
            texte << a->text();
    return texte;
}

// Some values of the day, as the drawn protocol writes them (1 decimal) and
// the report engine (2 decimals).
std::vector<double> Werte(const Tagessatz& satz) {
    std::vector<double> werte;
    // Scans indices 2 through 180 of the day's record and keeps the first five that are not
    // missing values; the tests then require at least three of them.
    for (int index = 2; index < 181 && werte.size() < 5; ++index)
        if (!ist_Fehlwert(satz.wert(index)))
            werte.push_back(satz.wert(index));
    return werte;
}

// A whole-text match on each drawn text, not a substring search.
bool enthaelt(const std::vector<bericht::Gezeichneter_Text>& texte, const std::string& text) {
    return std::any_of(texte.begin(), texte.end(),
                       [&](const bericht::Gezeichneter_Text& t) { return t.Text == text; });
}

} // namespace

class BerichteKnopfTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    // The server and workstation are created once in initTestCase and shared, so every test works
    // on the same main window and session.
    std::unique_ptr<test::Serverprozess> server;
    std::unique_ptr<test::Arbeitsplatz> platz;

    app::TForm1& fenster() { return *platz->fenster; }

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        // The workstation's settings point to the port this server process reports.
        platz = std::make_unique<test::Arbeitsplatz>(server->port());
        QVERIFY(platz->oeffnen());
    }

    void nur_Gebautes_ist_waehlbar() {
        QPushButton* knopf = fenster().Bt_Berichte();
        QVERIFY(knopf->isEnabled());
        QMenu* wahl = Menue(knopf, "Berichtsauswahl");
        QVERIFY(wahl);
        // The heading is the first action but is not in the choosable list below; with 11 actions
        // and 10 expected captions, it is the one entry that cannot be chosen.
        QCOMPARE(wahl->actions().front()->text(), QStringLiteral("   Berichtsform wählen"));
        QCOMPARE(wahl->actions().size(), 11);
        QCOMPARE(waehlbar(wahl),
                 (QStringList{QStringLiteral("Monatsbericht mit Einzelwerten"),
                              QStringLiteral("Monatsbericht tabellarisch"),
                              QStringLiteral("Monatsbericht in Kurzform"),
                              QStringLiteral("Neues Tagesprotokoll"),
                              QStringLiteral("Jahresbericht mit Monatswerten"),
                              QStringLiteral("Jahresbericht tabellarisch"),
                              QStringLiteral("Jahresbericht in Kurzform"),
                              QStringLiteral("Leistungsvergleich"), QStringLiteral("Statistik"),
                              QStringLiteral("Eigenkontrollverordnung")}));
        QMenu* kurz = Menue(knopf, "Berichte_kurz");
        QVERIFY(kurz);
        // The expected list has 9 captions, so all 9 actions of the short menu must be enabled.
        QCOMPARE(kurz->actions().size(), 9);
        QCOMPARE(
            waehlbar(kurz),
            (QStringList{QStringLiteral("Tagesprotokoll"), QStringLiteral("Statistik"),
                         QStringLiteral("Monatsbericht lang"), QStringLiteral("Monatsbericht kurz"),
                         QStringLiteral("Monatsbericht tabellarisch"),
                         QStringLiteral("Leistungsvergleich"), QStringLiteral("Jahresbericht lang"),
                         QStringLiteral("Jahresbericht kurz"),
                         QStringLiteral("Jahresbericht tabellarisch")}));
        // Screenshots are saved only when the variable names a file; the two menus go beside it
        // with their own suffixes.
        if (qEnvironmentVariableIsSet("TAVONA_FENSTER_AUSGABE")) {
            fenster().grab().save(qEnvironmentVariable("TAVONA_FENSTER_AUSGABE"));
            wahl->grab().save(qEnvironmentVariable("TAVONA_FENSTER_AUSGABE") + ".wahl.png");
            kurz->grab().save(qEnvironmentVariable("TAVONA_FENSTER_AUSGABE") + ".kurz.png");
        }
    }

    void Tagesprotokoll_zeigt_den_Tag_des_Fensters() {
        // The session's current day value; Datum_dekodieren splits it into day, month and year for
        // the expected heading.
        const double tag = platz->anwendung->sitzung.aktuelles_Datum;
        const Datum d = Datum_dekodieren(tag);
        const auto werte = Werte(fenster().Messwerte().eingabe().Aktsatz());
        QVERIFY(werte.size() >= 3);
        bericht::Aufzeichnung blatt(297, 210);
        // Set up before the trigger that opens the protocol window; the handler draws the view
        // into `blatt` and rejects the window, and the checks after the trigger read `blatt`.
        test::wenn_offen<bericht::TFo_TaPrt>([&](bericht::TFo_TaPrt& protokoll) {
            protokoll.Ansicht()->zeichnen_auf(blatt);
            if (qEnvironmentVariableIsSet("TAVONA_TAPRT_AUSGABE"))
                protokoll.grab().save(qEnvironmentVariable("TAVONA_TAPRT_AUSGABE"));
            protokoll.reject();
        });
        Eintrag(Menue(fenster().Bt_Berichte(), "Berichte_kurz"), QStringLiteral("Tagesprotokoll"))
            ->trigger();
        // The heading has two spaces after "den"; day 5 of month 3 of 2024 is looked for as
        // "Tagesprotokoll für den  5. " plus Monatsname(3) plus " 2024".
        QVERIFY(blatt.finde("Tagesprotokoll für den  " + std::to_string(d.tag) + ". " +
                            Monatsname(d.monat) + " " + std::to_string(d.jahr)));
        for (double w : werte)
            QVERIFY2(blatt.finde(Zahl_formatieren(w, 1, ',')), qPrintable(QString::number(w)));
    }

    void Neues_Tagesprotokoll_durch_die_Berichtsmaschine() {
        const double tag = platz->anwendung->sitzung.aktuelles_Datum;
        const auto werte = Werte(fenster().Messwerte().eingabe().Aktsatz());
        std::vector<bericht::Gezeichneter_Text> texte;
        // The start-date dialog is confirmed with its preset date, then the preview collects the
        // texts of all its pages before it is accepted.
        test::wenn_offen<bericht::TFo_SDat>([](bericht::TFo_SDat& d) { d.Bt_Ok()->click(); });
        test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau& vorschau) {
            for (const auto& seite : vorschau.Job().Seiten())
                texte.insert(texte.end(), seite.Texte.begin(), seite.Texte.end());
            vorschau.accept();
        });
        // Cleared so that the first recorded text is the notice this command shows.
        platz->dialoge.texte.clear();
        platz->dialoge.antworten = {true}; // print even when not all are selected
        Eintrag(Menue(fenster().Bt_Berichte(), "Berichtsauswahl"),
                QStringLiteral("Neues Tagesprotokoll"))
            ->trigger();
        QVERIFY(!platz->dialoge.texte.empty());
        QCOMPARE(platz->dialoge.texte.front(),
                 std::string("Das Tagesprotokoll wird gedruckt.\r\nWählen Sie im nächsten Dialog "
                             "das Datum."));
        // Zeile_1 builds the expected first line for the day; one of the engine's texts must equal
        // it exactly.
        QVERIFY(enthaelt(texte, bericht::Zeile_1(tag)));
        for (double w : werte)
            QVERIFY2(enthaelt(texte, Zahl_formatieren(w, 2, ',')), qPrintable(QString::number(w)));
    }

    void Vorlage_bearbeiten_nur_mit_Designer() {
        QMenu* vordrucke = nullptr;
        // Searches all menus below the menu bar by title; if several match, the last one is kept.
        for (QMenu* m : fenster().menuBar()->findChildren<QMenu*>())
            if (m->title() == QStringLiteral("Vordrucke"))
                vordrucke = m;
        QVERIFY(vordrucke);
        QAction* vorlage = Eintrag(vordrucke, QStringLiteral("Vorlage (2-spaltig) bearbeiten"));
        QVERIFY(vorlage);
        auto& ini = platz->anwendung->tavona_ini;
        // aboutToShow is emitted by hand so the menu reads the LL_Designer setting again; the
        // entry must be disabled with it off and enabled with it on.
        for (bool designer : {false, true}) {
            ini.schreibe(tavona_ini::LL_Designer, designer);
            emit vordrucke->aboutToShow();
            QCOMPARE(vorlage->isEnabled(), designer);
        }

        // The shipped template with the plant's groups and parameters.
        int seiten = 0;
        QString fehler = QStringLiteral("nicht geöffnet");
        test::wenn_offen<bericht::TFo_Vorlagendesigner>([&](bericht::TFo_Vorlagendesigner& d) {
            seiten = d.Job().Seitenzahl();
            fehler = d.Fehleranzeige()->text();
            if (qEnvironmentVariableIsSet("TAVONA_DESIGNER_AUSGABE"))
                d.grab().save(qEnvironmentVariable("TAVONA_DESIGNER_AUSGABE"));
        });
        vorlage->trigger();
        QCOMPARE(fehler, QString());
        QVERIFY(seiten >= 1);
        // Switched back off so the tests after this one start without the designer.
        ini.schreibe(tavona_ini::LL_Designer, false);
    }

    // "Statistik": the period of the date-range dialog joined from its months
    // and shown in the statistics window.
    void Statistik_ueber_den_gewaehlten_Zeitraum() {
        // End date January 31 of the session's year; the expected 31 days follow from the dialog's
        // preset start together with this end.
        const int jahr = Datum_dekodieren(platz->anwendung->sitzung.aktuelles_Datum).jahr;
        int tage = 0;
        bool gueltig = false;
        test::wenn_offen<statistik::TFo_Datum>([&](statistik::TFo_Datum& d) {
            // Armed inside the date dialog's handler, so it waits only for the statistics window
            // that Bt_Ausgewaehlt opens.
            test::wenn_offen<statistik::TFo_Stat>([&](statistik::TFo_Stat& s) {
                gueltig = s.Statistik().gueltig;
                tage = s.Statistik().Tage;
                if (qEnvironmentVariableIsSet("TAVONA_STATISTIK_AUSGABE"))
                    s.grab().save(qEnvironmentVariable("TAVONA_STATISTIK_AUSGABE"));
            });
            emit d.Cal_EndeDatum()->clicked(QDate(jahr, 1, 31));
            d.Bt_Ausgewaehlt()->click();
        });
        Eintrag(Menue(fenster().Bt_Berichte(), "Berichtsauswahl"), QStringLiteral("Statistik"))
            ->trigger();
        QVERIFY(gueltig);
        QCOMPARE(tage, 31);
    }

    // "Einstellungen" / "Berichte" / "Summenhäufigkeit": both input boxes
    // store their value and show it in the entry's caption.
    void Summenhaeufigkeit_einstellen() {
        auto& d = platz->dialoge;
        // Two scripted inputs, used in turn: 20 for the number of intervals, 120 for the
        // percentile.
        d.eingaben = {std::string("20"), std::string("120")};
        QAction* intervalle = test::Menueeintrag(fenster(), "Anzahl der Intervalle");
        QAction* percentil = test::Menueeintrag(fenster(), "Percentil 1");
        QVERIFY(intervalle && percentil && intervalle->isEnabled());
        intervalle->trigger();
        percentil->trigger();
        QCOMPARE(intervalle->text(), QStringLiteral("Anzahl der Intervalle = 20"));
        // 120 is refused: the last message sets the limit to 90, and both the caption and
        // TAVONA.INI carry 90 instead of the typed value.
        QCOMPARE(percentil->text(), QStringLiteral("Percentil 1 = 90 %"));
        QCOMPARE(d.texte.back(), std::string("Fehlerhafter Wert. Grenze wird auf 90 gesetzt."));
        auto& ini = platz->anwendung->tavona_ini;
        QCOMPARE(ini.lies(tavona_ini::SummenIntervalle), 20);
        QCOMPARE(ini.lies(tavona_ini::SummenGrenze), 90);
    }

    void Bearbeitung_sperrt_den_Knopf() {
        auto& messwerte = fenster().Messwerte();
        // The signal is emitted directly, as if the day view began editing and then ended it.
        emit messwerte.Bearbeitung_geaendert(true);
        QVERIFY(!fenster().Bt_Berichte()->isEnabled());
        emit messwerte.Bearbeitung_geaendert(false);
        QVERIFY(fenster().Bt_Berichte()->isEnabled());
    }

    void cleanupTestCase() {
        // With Schnellstop set, the single close below ends the program without asking.
        platz->anwendung->sitzung.Schnellstop = true;
        fenster().close();
        // The workstation goes while the server still runs; the server is released with the test
        // object afterwards.
        platz.reset();
    }
};

QTEST_MAIN(BerichteKnopfTest)
#include "berichte_knopf_test.moc"
