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
#include "diary/ui/messwerte_seite.h"
#include "gemeinsam/modal.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/serverprozess.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTcpServer>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace tavona;

namespace {

using test::Menueeintrag;

// A port the network settings accept (1000..28160) that is free now.
std::uint16_t freier_Port_im_Bereich() {
    for (std::uint16_t port = 27000; port < 28160; ++port) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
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
    // The server listens on a port a user could type into the network settings.
    void initTestCase() {
        const std::uint16_t port = freier_Port_im_Bereich();
        QVERIFY(port != 0);
        server = std::make_unique<test::Serverprozess>(
            daten.pfad(), std::vector<std::string>{"--demo", "--port", std::to_string(port)});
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

        // Switching sends this plant's changed settings back, after a log-on
        // (the server takes them only from a user with the right), and loads
        // the other catalogue.
        Einstellungsdatei limits(a.ordner / "LIMITS.INI");
        limits.schreibe("Test", "Marke", "vor dem Wechsel");
        const int zeilen = a.fenster->Messnam()->count();
        anmelden_als("MEISTER", "MEISTER");
        a.fenster->Anlage_wechseln(1);
        QCOMPARE(a.anwendung->sitzung.Anlagenkennung, std::string("@_ANL2"));
        QVERIFY(enthaelt(a.dialoge.texte,
                         "Zum Speichern der Einstellungen auf dem Server bitte anmelden."));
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
        // Settings that did not change since the load do not go back.
        QVERIFY(test::protokolliert(a.anwendung->protokoll, "LIMITS.INI unverändert."));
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

    // A start that finds no server offers the network settings, on a new
    // workstation and on one that was connected before (an address typed
    // wrongly since must not lock it out). What is typed there is stored and
    // the next attempt of the same start uses it.
    void startOhneServerBietetNetzwerkeinstellungen_data() {
        QTest::addColumn<bool>("schon_verbunden");
        QTest::newRow("neuer Arbeitsplatz") << false;
        QTest::newRow("falsche Adresse eingetragen") << true;
    }
    void startOhneServerBietetNetzwerkeinstellungen() {
        QFETCH(bool, schon_verbunden);
        const std::uint16_t zu = freier_Port_im_Bereich();
        Arbeitsplatz a(zu, schon_verbunden);
        if (!schon_verbunden)
            a.dialoge.antworten.push_back(false); // "Tavona beenden ?" - Nein
        a.dialoge.antworten.push_back(true);      // "Netzwerkeinstellungen überprüfen ?" - Ja
        a.dialoge.eingaben = {"localhost x", "127.0.0.1", "99999", std::to_string(server->port())};
        QString suche;
        test::wenn_offen<QFileDialog>([&suche](QFileDialog& d) { suche = d.windowTitle(); });
        a.starten();
        QVERIFY(a.fenster->FormCreate());

        const auto& t = a.dialoge.texte;
        QVERIFY(enthaelt(t, "Der Server antwortet nicht ! Netzwerkeinstellungen überprüfen ?"));
        QVERIFY(enthaelt(t, "Netzwerk: IP-Adresse des Servers"));
        QVERIFY(enthaelt(t, "Netzwerk: TCP-Portnummer (1000..28160) ?"));
        QVERIFY(enthaelt(t, "Nur Werte von 1000 bis 28160 sind erlaubt !"));
        QVERIFY(enthaelt(t, "Sie müssen TAVONA jetzt evtl. neu starten."));
        QCOMPARE(suche, QStringLiteral("TavonaServer suchen"));
        auto& ini = a.anwendung->tavona_ini;
        QCOMPARE(ini.lies(tavona_ini::Server), std::string("127.0.0.1"));
        QCOMPARE(ini.lies(tavona_ini::Port), (long long)server->port());
        QCOMPARE(ini.lies(tavona_ini::PASS1), std::string("OK"));
        QVERIFY(a.anwendung->sitzung.initialisiert); // the first plant is loaded
    }

    // Values the next start could not connect with are refused where they are
    // typed; TAVONA.INI keeps what it had.
    void netzwerkmenueLehntUnbrauchbaresAb() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.oeffnen());
        auto& ini = a.anwendung->tavona_ini;
        const struct {
            const char* eintrag;
            const char* eingabe;
            const char* meldung;
        } faelle[] = {
            {"Server-Adresse", "klär werk", "Die Adresse ist weder ein Rechnername"},
            {"Server-Port", "80", "Nur Werte von 1000 bis 28160 sind erlaubt !"},
            {"Max. Wartezeit", "0", "Nur Werte von 10 bis 60 sind erlaubt !"},
            {"Aktualisierung der Monatsdaten", "60", "Nur Werte von 0 bis 5 sind erlaubt !"},
        };
        const std::string vorher = test::datei_lesen(a.ordner / "TAVONA.INI");
        for (const auto& f : faelle) {
            a.dialoge.texte.clear();
            a.dialoge.eingaben = {std::string(f.eingabe), std::nullopt};
            auto* aktion = Menueeintrag(*a.fenster, f.eintrag);
            QVERIFY2(aktion && aktion->isEnabled(), f.eintrag);
            aktion->trigger();
            QCOMPARE(a.dialoge.texte.size(), std::size_t(3));
            QVERIFY2(a.dialoge.texte[1].starts_with(f.meldung), a.dialoge.texte[1].c_str());
        }
        QCOMPARE(test::datei_lesen(a.ordner / "TAVONA.INI"), vorher);
        QCOMPARE(ini.lies(tavona_ini::Server), std::string("127.0.0.1"));
    }

    // Every wait on the server shows on the activity bar, up to the time-out.
    void aktivitaetsleisteZeigtDieWartezeit() {
        Arbeitsplatz a(server->port());
        QVERIFY(a.oeffnen());
        QProgressBar* bar = a.fenster->BarNet();
        QCOMPARE(bar->toolTip(), QStringLiteral("Aktivität"));
        QCOMPARE(bar->maximum(), 5);
        emit a.fenster->verbindung().Wartezeit(3, 5);
        QCOMPARE(bar->value(), 3);
        QVERIFY(a.fenster->verbindung().ServerBefehl("DI", "@_ANL1",
                                                     a.anwendung->sitzung.aktuelles_Datum));
        QCOMPARE(bar->value(), 0);
    }

    // Program font, the day view's panel colour and the scroll bars.
    void darstellungNachTavonaIni() {
        Arbeitsplatz a(server->port());
        {
            Einstellungsdatei ini(a.ordner / "TAVONA.INI");
            ini.schreibe(tavona_ini::Schriftart, "DejaVu Sans");
            ini.schreibe(tavona_ini::Schriftgroesse, 11);
            ini.schreibe(tavona_ini::FarbeP5, Farbe_aus_rgb(10, 20, 30));
        }
        QVERIFY(a.oeffnen());
        QCOMPARE(a.fenster->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(a.fenster->font().pointSize(), 11);
        QCOMPARE(a.fenster->Messwerte().palette().color(QPalette::Window), QColor(10, 20, 30));

        auto* bereich = qobject_cast<QScrollArea*>(a.fenster->centralWidget());
        QVERIFY(bereich);
        QCOMPARE(bereich->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        auto* laufleisten = Menueeintrag(*a.fenster, "Laufleisten");
        QVERIFY(laufleisten && laufleisten->isChecked());
        laufleisten->trigger();
        QCOMPARE(bereich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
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
