// The start-up, plant switching and closing of the main window against the
// real data server with its demo installation.

#include "app/hauptfenster_arbeitsplatz.h"
#include "app/info_fenster.h"
#include "app/neuigkeiten_fenster.h"
#include "app/systemparameter_seite.h"
#include "catalogue/ui/auswahl_seite.h"
#include "catalogue/ui/indizes_fenster.h"
#include "core/tavona_ini.h"
#include "core/ui/passwort_dialog.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/serverprozess.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace tavona;

namespace {

// The menu entry with this caption.
QAction* Menueeintrag(const QWidget& fenster, const char* titel) {
    for (auto* aktion : fenster.findChildren<QAction*>())
        if (aktion->text() == QString::fromUtf8(titel))
            return aktion;
    return nullptr;
}

using test::anmelden_als;
using test::Arbeitsplatz;
using test::enthaelt;

} // namespace

class HauptfensterTest : public QObject {
    Q_OBJECT

    test::TempVerzeichnis daten;
    std::unique_ptr<test::Serverprozess> server;

    std::string server_datei(int anlage, const std::string& name) {
        const auto ziel = daten / ("geholt_" + name);
        test::tavona_server({"--daten", daten.pfad().string(), "datei-holen", "--anlage",
                             std::to_string(anlage), name, ziel.string()});
        return test::datei_lesen(ziel);
    }

private slots:
    void initTestCase() {
        server =
            std::make_unique<test::Serverprozess>(daten.pfad(), std::vector<std::string>{"--demo"});
    }

    void startZeigtDieDemoanlage() {
        Arbeitsplatz a(server->port());
        // Cached working copies go at every start, whatever the case of their names.
        for (const char* name : {"localhost_@_ANL1_DATA_7_2024.ZZZ", "limits2.ini",
                                 "b_1_2024_1.tvw", "AQS_2024.txt", "bleibt.txt"})
            test::datei_schreiben(a.ordner / name, "alt");
        a.starten();
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        // The figure for the start-up to the first day shown; not a timed assertion.
        qInfo("Start bis zum ersten Tag: %lld ms", uhr.elapsed());
        QCOMPARE(a.fenster->CB_Anlage()->count(), 2);
        QCOMPARE(a.fenster->CB_Anlage()->itemText(0), QStringLiteral("Musterstadt"));
        QVERIFY(a.fenster->Messnam()->count() >= 40);
        QVERIFY(!a.fenster->Panel_Date()->text().isEmpty());
        // "Startverschiebung" 1: yesterday is shown.
        QCOMPARE(a.anwendung->sitzung.aktuelles_Datum, a.anwendung->uhr.heute() - 1);
        QVERIFY(test::protokolliert(a.anwendung->protokoll, "Verbunden."));
        QCOMPARE(a.anwendung->sitzung.Anlagenkennung, std::string("@_ANL1"));
        for (const char* name :
             {"localhost_@_ANL1_DATA_7_2024.ZZZ", "limits2.ini", "b_1_2024_1.tvw", "AQS_2024.txt"})
            QVERIFY2(!std::filesystem::exists(a.ordner / name), name);
        QVERIFY(std::filesystem::exists(a.ordner / "bleibt.txt"));

        // The page "Systemparameter" shows the chosen settings file as text.
        a.fenster->Notebook()->setCurrentIndex(1);
        auto* text = a.fenster->findChild<QPlainTextEdit*>();
        QVERIFY(text->toPlainText().contains(QStringLiteral("[TCP/IP]")));
        QVERIFY(text->isReadOnly());

        // Notifications of the server are acted on by the one-second timer.
        auto rechte_geladen = [&] {
            const auto& z = a.anwendung->protokoll.zeilen();
            return std::count(z.begin(), z.end(), std::string("*Info* : Benutzer-Rechte :"));
        };
        const auto vorher = rechte_geladen();
        auto& nachrichten = a.fenster->verbindung().daten().Nachrichten;
        nachrichten.Nachricht = true;
        nachrichten.Text = "Wartung um 18 Uhr";
        nachrichten.Benutzer_geaendert = true;
        QTRY_VERIFY_WITH_TIMEOUT(!nachrichten.Nachricht && !nachrichten.Benutzer_geaendert, 3000);
        QVERIFY(enthaelt(a.dialoge.texte, "Nachricht vom Server : Wartung um 18 Uhr"));
        QCOMPARE(rechte_geladen(), vorher + 1); // "USER": the rights are loaded again

        // Switching sends this plant's settings back and loads the other catalogue.
        Einstellungsdatei limits(a.ordner / "LIMITS.INI");
        limits.schreibe("Test", "Marke", "vor dem Wechsel");
        const int zeilen = a.fenster->Messnam()->count();
        a.fenster->Anlage_wechseln(1);
        QCOMPARE(a.anwendung->sitzung.Anlagenkennung, std::string("@_ANL2"));
        QVERIFY(server_datei(1, "LIMITS.INI").find("Marke=vor dem Wechsel") != std::string::npos);
        QVERIFY(a.fenster->Messnam()->count() > 0);
        QVERIFY(a.fenster->Messnam()->count() < zeilen);

        // The first close logs the user off and keeps the window; the second ends it.
        a.anwendung->sitzung.angemeldet = true;
        a.anwendung->sitzung.Benutzername = "MEISTER";
        QVERIFY(!a.fenster->close());
        QVERIFY(a.fenster->isVisible());
        QVERIFY(enthaelt(a.dialoge.texte, "Benutzer MEISTER wurde abgemeldet."));
        QCOMPARE(a.anwendung->sitzung.Rechtestufe, 4);
        QVERIFY(a.fenster->close());
    }

    void zweiteInstanzAufDemselbenOrdnerEndet() {
        Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        test::SkriptDialoge dialoge2;
        app::Anwendung zweite(a.ordner.pfad(), dialoge2);
        TFo_Meldungen meldungen2(zweite.protokoll);
        app::TForm1 fenster2(zweite, meldungen2);
        QVERIFY(!fenster2.FormCreate());
        QCOMPARE(zweite.sitzung.Stoppstatus, 5);
        QCOMPARE(dialoge2.texte.size(), std::size_t(1));
        QVERIFY(dialoge2.texte[0].starts_with("Das Tagebuch ist scheinbar schon gestartet ! Falls "
                                              "nicht :\r\nLöschen Sie die Datei "));
        QVERIFY(dialoge2.texte[0].ends_with("$aktiv"));
        QVERIFY(!test::protokolliert(zweite.protokoll, "Verbunden."));
        QVERIFY(fenster2.close());
        // The marker of the first instance stays.
        QVERIFY(std::filesystem::exists(a.ordner / "$aktiv"));
    }

    void ersterStart() {
        {
            Arbeitsplatz a(server->port(), false);
            a.dialoge.antworten = {true}; // "Tavona beenden ?" - Ja
            a.starten();
            QVERIFY(!a.fenster->FormCreate());
            QVERIFY(test::protokolliert(a.anwendung->protokoll, "STOP. Erster Start."));
            QVERIFY(!test::protokolliert(a.anwendung->protokoll, "Mit dem Server verbinden..."));
        }
        Arbeitsplatz a(server->port(), false);
        a.dialoge.antworten = {false};
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        QCOMPARE(a.anwendung->tavona_ini.lies(tavona_ini::PASS1), std::string("OK"));
        a.fenster->close();
        // The next start on the same workstation does not ask again.
        a.fenster.reset();
        a.meldungen.reset();
        a.anwendung.reset();
        a.dialoge.texte.clear();
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        QVERIFY(std::none_of(a.dialoge.texte.begin(), a.dialoge.texte.end(),
                             [](const std::string& t) { return t.starts_with("Erster Start"); }));
    }

    // The offscreen screen is 800 pixels wide: the window is scaled by
    // 800/1024, placed at 5, 5, and everything fits on the screen.
    void kleinerBildschirm() {
        Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        QCOMPARE(a.fenster->Bildschirmfaktor(), 800.0 / 1024.0);
        QCOMPARE(a.fenster->pos(), QPoint(5, 5));
        QCOMPARE(a.fenster->width(), 800);
        a.fenster->show();
        QCOMPARE(a.fenster->pos(), QPoint(5, 5));
        QVERIFY(a.fenster->width() <= 800);
        QVERIFY(a.fenster->minimumSizeHint().width() <= 800);
    }

    // "Grenzwerte ändern" is a right of level 1 in a new installation.
    void systemparameterMitUndOhneRecht_data() {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("Betriebsleiter") << "BETRIEBSLEITER"
                                        << "LEITUNG" << true;
        QTest::newRow("Meister") << "MEISTER"
                                 << "MEISTER" << false;
        QTest::newRow("Gast") << "GAST"
                              << "GAST" << false;
    }
    void systemparameterMitUndOhneRecht() {
        QFETCH(QString, benutzer);
        QFETCH(QString, kennwort);
        QFETCH(bool, erlaubt);
        Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        auto* seite = a.fenster->findChild<app::Systemparameter_Seite*>();
        a.fenster->Notebook()->setCurrentWidget(seite);
        const std::string b = benutzer.toStdString(), k = kennwort.toStdString();
        anmelden_als(b.c_str(), k.c_str());
        seite->Aendern_erlauben()->click();
        QCOMPARE(a.anwendung->sitzung.angemeldet, benutzer != QStringLiteral("GAST"));
        QCOMPARE(seite->Aendern_erlauben()->isChecked(), erlaubt);
        QCOMPARE(seite->Text()->isReadOnly(), !erlaubt);
        QCOMPARE(enthaelt(a.dialoge.texte, "Sie haben keine ausreichenden Rechte !"), !erlaubt);
        if (!erlaubt)
            return;
        // Switching the check off again writes the edited settings file.
        seite->Text()->appendPlainText(QStringLiteral("[Test]\nZeile=vom Betriebsleiter"));
        seite->Aendern_erlauben()->click();
        QVERIFY(seite->Text()->isReadOnly());
        QVERIFY(test::datei_lesen(a.ordner / "TAVONA.INI").find("\r\nZeile=vom Betriebsleiter") !=
                std::string::npos);
    }

    void infoUndVersionen() {
        Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        QAction* info = Menueeintrag(*a.fenster, "Info");
        QVERIFY(info && info->isEnabled());
        info->trigger();
        auto* fenster = a.fenster->findChild<app::Info_Fenster*>();
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Information"));
        const QString text = fenster->Text()->text();
        QVERIFY(text.contains(QStringLiteral("Anlage : Musterstadt (@_ANL1)")));
        QVERIFY(text.contains(QStringLiteral("Server : 127.0.0.1 : %1").arg(server->port())));
        QVERIFY(text.contains(QStringLiteral("Benutzer : nicht angemeldet")));
        QVERIFY(fenster->Zeitgeber().isActive());
        QCOMPARE(fenster->Zeitgeber().interval(), 10000);

        // Asked again while it shows: the same window, its time runs on.
        const int zeitgeber = fenster->Zeitgeber().timerId();
        info->trigger();
        QCOMPARE(a.fenster->findChildren<app::Info_Fenster*>().size(), 1);
        QCOMPARE(fenster->Zeitgeber().timerId(), zeitgeber);
        // It closes itself when its time is up (shortened here).
        fenster->Zeitgeber().setInterval(50);
        QTRY_VERIFY_WITH_TIMEOUT(!fenster->isVisible(), 2000);
        info->trigger();
        QVERIFY(fenster->isVisible());

        QAction* versionen = Menueeintrag(*a.fenster, "Versionen");
        QVERIFY(versionen && versionen->isEnabled());
        versionen->trigger();
        auto* neu = a.fenster->findChild<app::Neuigkeiten_Fenster*>();
        QVERIFY(neu && neu->isVisible());
        QCOMPARE(neu->windowTitle(), QStringLiteral("  Was ist neu ?"));
        QVERIFY(neu->Text()->isReadOnly());
        QVERIFY(neu->Text()->toPlainText().startsWith(QStringLiteral("Version 8.16")));
    }

    // The page "Auswahl" and the index dialogs from the menu; the index
    // dialog stores into LIMITS.INI and sends it. "Beenden ohne Rückfrage"
    // acts at once.
    void auswahlIndizesUndSchnellstop() {
        Arbeitsplatz a(server->port());
        a.starten();
        QVERIFY(a.fenster->FormCreate());
        a.fenster->show();
        auto* notebook = a.fenster->Notebook();
        const int auswahl = notebook->indexOf(&a.fenster->Auswahl());
        QCOMPARE(notebook->tabText(auswahl), QStringLiteral("Auswahl"));
        QVERIFY(notebook->isTabEnabled(auswahl));
        QVERIFY(a.fenster->Auswahl().RB_Berichte()->isChecked());
        QVERIFY(a.fenster->Auswahl().CB_Vorlagen()->findText(QStringLiteral("Ablaufwerte")) >= 0);

        QAction* messungen = Menueeintrag(*a.fenster, "Messungen");
        QVERIFY(messungen && messungen->isEnabled());
        QVERIFY(Menueeintrag(*a.fenster, "Fracht, Zulauf && Wirkgrad")->isEnabled());
        std::string index;
        test::wenn_offen<katalog::TFo_Indizes>([&](katalog::TFo_Indizes& d) {
            anmelden_als("BETRIEBSLEITER", "LEITUNG");
            d.Bt_Aendern()->click();
            QVERIFY(!d.Felder()[11]->isReadOnly());
            index = d.Felder()[0]->text().toStdString();
            d.Felder()[11]->setText(QString::fromStdString(index));
            d.Bt_Speichern()->click();
        });
        messungen->trigger();
        QVERIFY(!index.empty());
        QCOMPARE(a.fenster->katalog().rollen.konfiguriert(limits_ini::Rollengruppe::MesZul, 12),
                 std::stoi(index));
        QVERIFY(server_datei(1, "LIMITS.INI").find("MesZul12=" + index + "\r\n") !=
                std::string::npos);

        // Logged on as administrator: switched on, the first close ends the program.
        a.dialoge.antworten = {true};
        QAction* schnell = Menueeintrag(*a.fenster, "Beenden ohne Rückfrage");
        schnell->trigger();
        QVERIFY(a.anwendung->sitzung.Schnellstop);
        QVERIFY(schnell->isChecked());
        QVERIFY(Einstellungsdatei(a.ordner / "TAVONA.INI").lies(tavona_ini::Schnellstop));
        QVERIFY(a.anwendung->sitzung.angemeldet);
        QVERIFY(a.fenster->close());
    }
};

QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
