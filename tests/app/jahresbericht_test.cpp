// The road of an annual report from the main window against a real demo
// server: the months of the last full year stored as "Alle Monate" stores
// them, the annual report dialog, the drawn report with its paging, the
// statistics of the year stored with "WJ" when a user holding the right
// closes the window, and nothing stored for a guest.

#include "hauptfenster_arbeitsplatz.h"

#include "core/kalender.h"
#include "core/protokoll.h"
#include "gemeinsam/serverprozess.h"
#include "month/monat_erstellen.h"
#include "month/monatstabelle.h"
#include "month/variablenliste_holen.h"
#include "month_ui/monatsplatz.h"
#include "report/aufzeichnung.h"
#include "report/berichtsjob.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/vorschau_fenster.h"
#include "year/jahresbericht_vorbereiten.h"
#include "year/jahresseiten.h"
#include "year/ui/jahresbericht_einstellen_fenster.h"
#include "year/ui/jahresbericht_fenster.h"
#include "year/ui/jahresexport_fenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using namespace tavona;

namespace {

// "Alle Monate" of `jahr` from a second workstation, as the table report stores them.
void Monate_speichern(std::uint16_t port, int jahr) {
    test::Monatsplatz p(port);
    QVERIFY(p.laden(1, jahr));
    p.au.unbeaufsichtigt = true;
    const auto variablen = monat::Variablenliste_holen(p.a.verbindung, p.a.sitzung, p.a.server_ini);
    austausch::Tabelle tabelle = monat::Monatstabelle_anlegen();
    std::vector<std::string> zeilen;
    monat::Monatserstellung e{
        p.au, variablen, tabelle, zeilen, [](const std::string&) {}, [] { return true; }};
    monat::Alle_Monate_erstellen(e, p.lauf, jahr, [](int, const monat::Monatsauswertung&) {});
}

bool geloggt(const Protokoll& p, const std::string& text) {
    for (const auto& zeile : p.zeilen())
        if (zeile.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

class JahresberichtTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;
    std::unique_ptr<test::Arbeitsplatz> platz;
    // The last full year of the demo diary.
    int jahr = QDate::currentDate().year() - 1;

    app::TForm1& fenster() { return *platz->fenster; }

    jahr::Jahresstatistik_Abruf Gespeichert() {
        return jahr::Jahresstatistik_holen(fenster().verbindung(), platz->anwendung->sitzung, jahr);
    }

    // The dialog answered with the year and the update option as given.
    void Jahr_waehlen(bool aktualisieren) {
        test::wenn_offen<jahr::TFo_Jahresbericht_einstellen>(
            [this, aktualisieren](jahr::TFo_Jahresbericht_einstellen& d) {
                QVERIFY(d.Jahre()->button(jahr));
                d.Jahre()->button(jahr)->click();
                if (d.CB_Aktualisieren()->isChecked() != aktualisieren)
                    d.CB_Aktualisieren()->click();
                d.Bt_Erstellen()->click();
            });
    }

    void waehlen(const char* menue, const char* eintrag) {
        test::Eintrag(test::Menue(fenster().Bt_Berichte(), menue), QString::fromUtf8(eintrag))
            ->trigger();
    }

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
        Monate_speichern(server->port(), jahr);
        platz = std::make_unique<test::Arbeitsplatz>(server->port());
        QVERIFY(platz->oeffnen());
    }

    // The chooser's report with month values: drawn, paged, and stored when
    // its window closes, after the log-on of a user with the right.
    void Bericht_mit_Monatswerten_wird_gespeichert() {
        QVERIFY(!Gespeichert().Statistik);
        bericht::Aufzeichnung seite1(297, 210), seite2(297, 210);
        bool gezeigt = false;
        std::vector<int> seiten;
        Jahr_waehlen(false);
        test::wenn_offen<jahr::TFo_PRT4>([&](jahr::TFo_PRT4& f) {
            gezeigt = true;
            QCOMPARE(f.windowTitle(), QStringLiteral("Jahresbericht für %1").arg(jahr));
            QVERIFY(f.ausgewertet());
            QCOMPARE(f.CB_Seite()->itemText(0), QStringLiteral("Gesamtausdruck"));
            QCOMPARE(f.CB_Seite()->count(), 21);
            f.Ansicht()->zeichnen_auf(seite1);
            if (qEnvironmentVariableIsSet("TAVONA_PRT4_AUSGABE"))
                f.grab().save(qEnvironmentVariable("TAVONA_PRT4_AUSGABE"));
            seiten.push_back(f.Seiten()->Seite());
            f.Bt_Naechste()->click();
            seiten.push_back(f.Seiten()->Seite());
            QCOMPARE(f.CB_Seite()->currentText(), QStringLiteral("2"));
            f.Ansicht()->zeichnen_auf(seite2);
            f.Bt_Vorherige()->click();
            f.Bt_Vorherige()->click();
            seiten.push_back(f.Seiten()->Seite());
            f.Seite_waehlen(20);
            f.Bt_Naechste()->click();
            seiten.push_back(f.Seiten()->Seite());
            // Storing asks for a log-on with the right "Jahresbericht speichern".
            test::anmelden_als("BETRIEBSLEITER", "LEITUNG");
            f.Bt_Zurueck()->click();
            QVERIFY(!f.ausgewertet());
        });
        waehlen("Berichtsauswahl", "Jahresbericht mit Monatswerten");
        QVERIFY(gezeigt);
        QCOMPARE(seiten, (std::vector<int>{1, 2, 1, 1}));
        QVERIFY(seite1.finde("J a h r e s b e r i c h t   für  " + std::to_string(jahr)));
        QVERIFY(seite1.finde(Monatsname(12) + " :"));
        QVERIFY(seite2.finde("Wichtige Ablaufwerte :"));

        const auto abruf = Gespeichert();
        QVERIFY(abruf.Statistik);
        // The months were stored with their extraneous water: the year has a share.
        QVERIFY((*abruf.Statistik)[185].Mittel > 0.0);
        QVERIFY((*abruf.Statistik)[183].Summe > 0.0);
        QVERIFY(std::filesystem::exists(platz->ordner /
                                        ("DABAY_ALLSTAT_@_ANL1_" + std::to_string(jahr) + ".VNS")));
    }

    // A guest may look at the grid, but closing stores nothing, even with
    // the update option set.
    void Gast_speichert_nichts() {
        auto& dialoge = platz->dialoge;
        dialoge.texte.clear();
        platz->anwendung->protokoll.Meldungen_speichern();
        bool gezeigt = false;
        int zeilen = 0;
        QString titel;
        test::Knopf(fenster(), "  Abmelden / Beenden")->click();
        QVERIFY(!platz->anwendung->sitzung.angemeldet);
        dialoge.texte.clear();
        Jahr_waehlen(true);
        test::wenn_offen<jahr::TFo_JahrExport>([&](jahr::TFo_JahrExport& f) {
            gezeigt = true;
            QVERIFY(!f.SE_Jahr()->isEnabled());
            QCOMPARE(f.SE_Jahr()->value(), jahr);
            QVERIFY(f.Bericht_erstellen());
            zeilen = f.Tabelle()->rowCount();
            titel = f.Tabelle()->item(0, 0)->text();
            if (qEnvironmentVariableIsSet("TAVONA_JAHREXPORT_AUSGABE"))
                f.grab().save(qEnvironmentVariable("TAVONA_JAHREXPORT_AUSGABE"));
            // Storing asks for a log-on; the guest does not hold the right.
            test::anmelden_als("GAST", "GAST");
            f.reject();
        });
        waehlen("Berichte_kurz", "Jahresbericht tabellarisch");
        QVERIFY(gezeigt);
        QVERIFY(zeilen > 20);
        QCOMPARE(titel, QStringLiteral("Jahresbericht für %1").arg(jahr));
        QVERIFY(test::enthaelt(dialoge.texte, "Sie haben keine ausreichenden Rechte !"));
        QVERIFY(!geloggt(platz->anwendung->protokoll, "Jahresbericht wird gespeichert."));
    }

    // The drawn report printed page by page and as a whole (into PDF files
    // here), the short form through the report engine, the grid as
    // spreadsheet files.
    void Drucken_Kurzform_und_Tabelle() {
        test::TempVerzeichnis ablage;
        auto& dialoge = platz->dialoge;
        const auto muster = [&](const char* name) {
            return QString::fromStdString((ablage / name).string());
        };
        int druckseiten = 0;
        bool einzeln = false, alle = false;
        Jahr_waehlen(false);
        test::wenn_offen<jahr::TFo_PRT4>([&](jahr::TFo_PRT4& f) {
            f.Bt_Naechste()->click();
            einzeln = f.Drucken(muster("seite_%1.pdf"));
            druckseiten = f.Seiten()->Druckseiten();
            dialoge.texte.clear();
            dialoge.antworten = {true};
            alle = f.Gesamtausdruck(muster("alle_%1.pdf"));
            QCOMPARE(f.Seiten()->Seite(), 1);
            QCOMPARE(f.CB_Seite()->currentText(), QStringLiteral("1"));
            f.reject();
        });
        waehlen("Berichtsauswahl", "Jahresbericht mit Monatswerten");
        QVERIFY(einzeln && alle);
        QVERIFY(druckseiten >= 1);
        QVERIFY(std::filesystem::exists(ablage / "seite_1.pdf"));
        for (int n = 1; n <= druckseiten; ++n)
            QVERIFY(std::filesystem::exists(ablage / ("alle_" + std::to_string(n) + ".pdf")));
        QVERIFY(!dialoge.texte.empty());
        const std::string frage = dialoge.texte.front();
        const std::string anfang = "Der gesamte Jahresbericht wird jetzt gedruckt.\r\n" +
                                   std::to_string(druckseiten) + " Seiten mit ";
        QCOMPARE(frage.substr(0, anfang.size()), anfang);
        QVERIFY(frage.ends_with("(max.=13) Werten/Seite ?"));

        std::vector<std::string> texte;
        bool excel = false;
        Jahr_waehlen(false);
        test::wenn_offen<bericht::TFo_Vorschau>([&](bericht::TFo_Vorschau& v) {
            for (const auto& seite : v.Job().Seiten())
                for (const auto& t : seite.Texte)
                    texte.push_back(t.Text);
            v.accept();
        });
        test::wenn_offen<jahr::TFo_JahrExport>([&](jahr::TFo_JahrExport& f) {
            excel = f.Excel_speichern(ablage / "JAHRESBERICHT.XLS");
            f.reject();
        });
        waehlen("Berichtsauswahl", "Jahresbericht in Kurzform");
        QVERIFY(!texte.empty());
        QVERIFY(excel);
        QVERIFY(std::filesystem::exists(ablage / "JAHRESBERICHT.XLS"));
        QVERIFY(std::filesystem::exists(ablage / "JAHRESBERICHT.xlsx"));
    }

    void cleanupTestCase() {
        platz->anwendung->sitzung.Schnellstop = true;
        fenster().close();
        platz.reset();
    }
};

QTEST_MAIN(JahresberichtTest)
#include "jahresbericht_test.moc"
