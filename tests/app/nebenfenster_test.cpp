// The windows around the day view: the splash at program start, the tips of
// the first start, the hydrograph table and the separate hydrograph program
// from the menu "Aktionen" -> "Ganglinien".

#include "app/ganglinienprogramm.h"
#include "app/hauptfenster_arbeitsplatz.h"
#include "app/info_fenster.h"
#include "app/tips_fenster.h"
#include "core/kalender.h"
#include "core/tavona_ini.h"
#include "core/uhr.h"
#include "diary/ui/gangwerte_fenster.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/serverprozess.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>

using namespace tavona;

namespace {

using test::Menueeintrag;

// A stand-in for the hydrograph program: it leaves a marker in its working folder.
void programm_schreiben(const std::filesystem::path& pfad) {
    test::datei_schreiben(pfad, "#!/bin/sh\ntouch gestartet.marke\n");
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_all);
}

} // namespace

class NebenfensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    // The splash goes when the main window becomes active or after its time.
    void startbildSchliesstBeimAktivierenOderNachAblauf() {
        app::Info_Fenster startbild;
        startbild.Start_zeigen();
        QVERIFY(startbild.isVisible());
        QCOMPARE(startbild.windowTitle(), QStringLiteral("Information"));
        QWidget hauptfenster;
        startbild.Start_beenden(&hauptfenster, 60000);
        QVERIFY(startbild.isVisible());
        hauptfenster.show();
        hauptfenster.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!startbild.isVisible(), 3000);

        app::Info_Fenster zweites;
        zweites.Start_zeigen();
        QWidget nie_aktiv;
        zweites.Start_beenden(&nie_aktiv, 50);
        QTRY_VERIFY_WITH_TIMEOUT(!zweites.isVisible(), 3000);
    }

    void tipsSchreibenIhreEinstellungSofort() {
        test::TempVerzeichnis ordner;
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        app::Tips_Fenster tips(ini);
        QCOMPARE(tips.windowTitle(), QStringLiteral("Wichtige Tips zum ersten Start !"));
        QVERIFY(tips.CB_Beim_Start()->isChecked()); // "Tips" is "Ja" until changed
        const QString text = tips.Text()->toPlainText();
        for (const char* thema : {"Abmelden / Beenden", "Daten ändern", "Exportverzeichnis",
                                  "Server-Adresse", "tavona-server sichern"})
            QVERIFY2(text.contains(QString::fromUtf8(thema)), thema);
        tips.CB_Beim_Start()->click();
        QCOMPARE(Einstellungsdatei(ordner / "TAVONA.INI").lies(tavona_ini::Tips), "Nein");
        tips.CB_Beim_Start()->click();
        QCOMPARE(Einstellungsdatei(ordner / "TAVONA.INI").lies(tavona_ini::Tips), "Ja");
    }

    // A new workstation shows the tips when the main window first shows;
    // switched off there, the next start does not.
    void tipsBeimErstenZeigenDesHauptfensters() {
        test::Arbeitsplatz a(server->port());
        Einstellungsdatei(a.ordner / "TAVONA.INI").schreibe(tavona_ini::Tips, "Ja");
        bool gezeigt = false;
        test::wenn_offen<app::Tips_Fenster>([&](app::Tips_Fenster& tips) {
            gezeigt = true;
            tips.CB_Beim_Start()->click();
            tips.Bt_OK()->click();
        });
        QVERIFY(a.oeffnen());
        QVERIFY(gezeigt);
        QCOMPARE(a.anwendung->tavona_ini.lies(tavona_ini::Tips), "Nein");

        // "Nein": nothing opens.
        bool wieder = false;
        test::wenn_offen<app::Tips_Fenster>([&](app::Tips_Fenster&) { wieder = true; }, 300);
        app::Tips_beim_Start(a.anwendung->tavona_ini, a.fenster.get());
        QTest::qWait(400);
        QVERIFY(!wieder);
    }

    void ganglinienAusDemMenue() {
        test::Arbeitsplatz a(server->port());
        QVERIFY(a.oeffnen());
        const auto& ordner = a.ordner.pfad();

        // "Eingabe der Werte": the table, with files in the program folder.
        QAction* eingabe = Menueeintrag(*a.fenster, "Eingabe der Werte");
        QVERIFY(eingabe && eingabe->isEnabled());
        bool offen = false;
        test::wenn_offen<tagebuch::TFo_Gangwerte>([&](tagebuch::TFo_Gangwerte& f) {
            offen = true;
            f.Bt_Einfuegen()->click();
            QCOMPARE(f.Tabelle()->item(0, 0)->text(),
                     QString::fromStdString(Datum_formatieren(a.anwendung->uhr.heute())));
            QVERIFY(f.Datei_speichern(QString::fromStdString((ordner / "PEGEL.GNG").string())));
            f.Bt_Schliessen()->click();
        });
        eingabe->trigger();
        QVERIFY(offen);
        QVERIFY(std::filesystem::exists(ordner / "PEGEL.GNG"));

        // "Grafik anzeigen" without the program: the default path is written
        // back and the missing program logged.
        QAction* grafik = Menueeintrag(*a.fenster, "Grafik anzeigen");
        QVERIFY(grafik && grafik->isEnabled());
        grafik->trigger();
        const std::string pfad = (ordner / "pegelview").string();
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        QVERIFY(ini.hat("Programm", "Pegelview-Pfad"));
        QCOMPARE(ini.lies(tavona_ini::Pegelview_Pfad(ordner)), pfad);
        QVERIFY(test::protokolliert(a.anwendung->protokoll,
                                    "Programm " + pfad + " wurde nicht gefunden !"));

        // With the program in place it is started in the program folder.
        programm_schreiben(ordner / "pegelview");
        grafik->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(ordner / "gestartet.marke"), 5000);
    }

    // A configured path that exists but cannot be run: the system's reason is logged.
    void startfehlerWirdMitGrundProtokolliert() {
        test::TempVerzeichnis ordner;
        FesteUhr uhr(Datum_kodieren(2025, 3, 1));
        Protokoll protokoll(ordner.pfad(), uhr);
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        const auto kein_programm = ordner / "grafik.txt";
        test::datei_schreiben(kein_programm, "kein Programm");
        ini.schreibe(tavona_ini::Pegelview_Pfad(ordner.pfad()), kein_programm.string());
        QVERIFY(!app::Ganglinienprogramm_starten(ordner.pfad(), ini, protokoll));
        QCOMPARE(protokoll.zeilen().size(), std::size_t(1));
        const std::string zeile = protokoll.zeilen()[0];
        const std::string anfang =
            "*Info* : Fehler beim Starten von " + kein_programm.string() + " : ";
        QVERIFY2(zeile.starts_with(anfang) && zeile.size() > anfang.size(), zeile.c_str());
    }
};

QTEST_MAIN(NebenfensterTest)
#include "nebenfenster_test.moc"
