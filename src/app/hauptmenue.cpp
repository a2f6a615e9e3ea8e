// The menu of the main window. Entries whose function is not built yet are
// shown disabled; the entries that only point to the data server show their
// message.

#include "app/ganglinienprogramm.h"
#include "app/hauptfenster.h"
#include "app/menueeintrag.h"

#include "catalogue/indexdialog.h"
#include "catalogue/ui/auswahl_seite.h"
#include "core/kalender.h"
#include "core/netzwerk_einstellungen.h"
#include "core/online_daten.h"
#include "core/tavona_ini.h"
#include "core/ui/meldungen_fenster.h"
#include "core/ui/passwort_dialog.h"
#include "diary/ui/gangwerte_fenster.h"
#include "diary/ui/messwerte_seite.h"
#include "ekvo/aqs_druck.h"
#include "ekvo/ui/ekvo_start.h"
#include "ekvo/ui/tfo_aqs.h"
#include "ekvo/ui/tfo_aqs_2015.h"
#include "ekvo/ui/tfo_internevariablen.h"
#include "exchange/ui/export_start.h"
#include "month/ui/einstellungen_bearbeiten.h"
#include "remarks/ui/bemerkungen_zeigen.h"
#include "remarks/ui/hilfeaufruf.h"
#include "report/protokolltag.h"
#include "report/ui/drucker_dialog.h"
#include "report/ui/formate_dialog.h"
#include "report/ui/tagesformulare_lauf.h"
#include "report/ui/tagesvordrucke_drucken.h"
#include "report/ui/vorlagen_designer.h"
#include "stats/summen_einstellungen.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

namespace tavona::app {
namespace {

// Adds a submenu with a UTF-8 title to the given menu and returns it; the parent menu owns it.
QMenu* untermenue(QMenu* menue, const char* titel) {
    return menue->addMenu(QString::fromUtf8(titel));
}

} // namespace

// Menus are added in the order Programm, Einstellungen, Aktionen. Bearbeitung_sperrt finds the
// last two by these exact titles.
void TForm1::menue_bauen() {
    // A factory that builds a closure which shows a fixed text. The pointer is kept, not the text,
    // so only string literals are passed.
    auto meldung = [this](const char* text) { return [this, text] { a_.dialoge.meldung(text); }; };

    QMenu* programm = menuBar()->addMenu(QStringLiteral("Programm"));
    eintrag(programm, "Info", [this] { Info_zeigen(); });
    eintrag(programm, "Versionen", [this] { Versionen_zeigen(); });
    // The help caller is parented to the main window and lives as long as it does; the entry
    // captures only the pointer.
    auto* hilfeaufruf = new hilfe::Hilfeaufruf(a_.dialoge, a_.sitzung.Programmverzeichnis, this);
    eintrag(programm, "Hilfe", [hilfeaufruf] { hilfeaufruf->oeffnen(); });
    // show and raise open the message window, or bring it to the front if it is already open.
    eintrag(programm, "Meldungen", [this] {
        meldungen_.show();
        meldungen_.raise();
    });
    programm->addSeparator();
    eintrag(programm, "Beenden", [this] { close(); });

    QMenu* einstellungen = menuBar()->addMenu(QStringLiteral("Einstellungen"));
    QMenu* grund = untermenue(einstellungen, "Grundeinstellungen");
    QMenu* darstellung = untermenue(grund, "Darstellung");
    // Starts ticked; each toggle is passed to Laufleisten_zeigen.
    QAction* laufleisten = darstellung->addAction(QStringLiteral("Laufleisten"));
    laufleisten->setCheckable(true);
    laufleisten->setChecked(true);
    connect(laufleisten, &QAction::toggled, this, &TForm1::Laufleisten_zeigen);
    // Off after start; every drawn page opened afterwards fills its sheet white.
    QAction* weiss = darstellung->addAction(QStringLiteral("Grafikhintergrund weiß"));
    weiss->setCheckable(true);
    connect(weiss, &QAction::toggled, this,
            [this](bool an) { a_.sitzung.Grafikhintergrund_weiss = an; });
    QMenu* farbe = untermenue(grund, "Farbe");
    // Each menu title is paired with the tavona_ini key that stores that colour.
    const std::pair<const char*, const FarbSchluessel*> farben[] = {
        {"Formular", &tavona_ini::Farbe},
        {"Obere Leiste", &tavona_ini::FarbeP4},
        {"Linkes Datums-Panel", &tavona_ini::FarbeP2},
        {"Hauptfenster", &tavona_ini::FarbeP5},
        {"Klärwerk", &tavona_ini::FarbeLabel},
        {"Schrift", &tavona_ini::FarbeSchrift},
        {"Liste Block1", &tavona_ini::Block1},
        {"Liste Block2", &tavona_ini::Block2},
    };
    for (const auto& [titel, schluessel] : farben)
        eintrag(farbe, titel, [this, k = schluessel] {
            // The dialog starts at white. A cancel returns an invalid colour, and then nothing is
            // written. Otherwise the key is written and farben_anwenden applies the colours.
            const QColor neu = QColorDialog::getColor(Qt::white, this);
            if (!neu.isValid())
                return;
            a_.tavona_ini.schreibe(*k, Farbe_aus_rgb(neu.red(), neu.green(), neu.blue()));
            farben_anwenden();
        });
    eintrag(grund, "Drucker",
            [this] { bericht::Drucker_waehlen(a_.tavona_ini, a_.dialoge, this); });
    eintrag(grund, "Passwort ändern", [this] { passwortDlg_->Passwort_aendern(); });
    // Both handlers run on triggered in the order they were connected. Schnellstop_umschalten runs
    // first, then schnell_zeigen sets the tick from the session flag, overriding Qt's own toggle.
    QAction* schnell =
        eintrag(grund, "Beenden ohne Rückfrage", [this] { Schnellstop_umschalten(); });
    schnell->setCheckable(true);
    auto schnell_zeigen = [this, schnell] { schnell->setChecked(a_.sitzung.Schnellstop); };
    connect(schnell, &QAction::triggered, this, schnell_zeigen);
    // The tick is also reread each time the submenu opens.
    connect(grund, &QMenu::aboutToShow, this, schnell_zeigen);

    QMenu* ka = untermenue(einstellungen, "KA-Parameter");
    // Every call builds a new settings-editing object, so each dialog starts from the current
    // state.
    auto bearbeitung = [this] { return Einstellungsbearbeitung_bauen(); };
    eintrag(ka, "Fremdwasser / Ablaufwerte / Betriebsparameter",
            [bearbeitung] { monat::Anlageneinstellungen_bearbeiten(bearbeitung()); });
    eintrag(ka, "Interne variable Parameter", [this] {
        // The dialog is built with an empty brace-initialised argument and runs modally.
        ekvo::TFo_InterneVariablen(*verbindung_, a_.sitzung, a_.dialoge, a_.server_ini, {}, this)
            .exec();
    });
    QMenu* berichte = untermenue(einstellungen, "Berichte");
    eintrag(berichte, "Schriftart && Größe",
            [this] { bericht::TFo_Formate(a_.tavona_ini, a_.dialoge, this).exec(); });
    eintrag(berichte, "Monatsbericht",
            [bearbeitung] { monat::Monatsberichtoptionen_bearbeiten(bearbeitung()); });
    QMenu* summen = untermenue(berichte, "Summenhäufigkeit");
    // The title keeps "Anzahl der Intervalle" until the first use; after that it shows the count
    // that was set.
    QAction* intervalle = summen->addAction(QStringLiteral("Anzahl der Intervalle"));
    connect(intervalle, &QAction::triggered, this, [this, intervalle] {
        const int n = statistik::Intervalle_einstellen(a_.dialoge, a_.tavona_ini);
        intervalle->setText(QString::fromStdString(statistik::Intervalle_Titel(n)));
    });
    QAction* percentil = summen->addAction(QStringLiteral("Percentil 1"));
    // The same pattern as the intervals: the title changes to the limit returned by
    // Grenze_einstellen.
    connect(percentil, &QAction::triggered, this, [this, percentil] {
        const int g =
            statistik::Grenze_einstellen(a_.dialoge, a_.tavona_ini, statistik::kFrageGrenze);
        percentil->setText(QString::fromStdString(statistik::Percentil_Titel(g)));
    });
    // The "Eigenkontrollbericht" submenu has a single entry, "Hessen".
    eintrag(untermenue(berichte, "Eigenkontrollbericht"), "Hessen",
            [this] { ekvo::EKVO_einstellen(EKVO_Start_bauen()); });
    eintrag(berichte, "Exportverzeichnis", [this] {
        Exportverzeichnis_waehlen(a_.tavona_ini, a_.dialoge, a_.sitzung.Programmverzeichnis);
    });
    QMenu* indizes = untermenue(einstellungen, "Parameter-Indizes");
    eintrag(indizes, "Messungen", [this] { Indizes_einstellen(katalog::Indexdialog::Messungen); });
    eintrag(indizes, "Fracht, Zulauf && Wirkgrad",
            [this] { Indizes_einstellen(katalog::Indexdialog::Fracht_Zulauf_Wirkgrad); });
    QMenu* netz = untermenue(einstellungen, "Netzwerk");
    // A factory over a bool-returning member of Netzwerkeinstellungen. Each click builds a fresh
    // settings object and calls that member; the bool is ignored.
    auto netzwerk = [this](bool (Netzwerkeinstellungen::*frage)()) {
        return [this, frage] {
            Netzwerkeinstellungen n = Netzwerkeinstellungen_bauen();
            (n.*frage)();
        };
    };
    eintrag(netz, "Server-Adresse", netzwerk(&Netzwerkeinstellungen::Server_Adresse));
    eintrag(netz, "Server-Port", netzwerk(&Netzwerkeinstellungen::Server_Port));
    eintrag(netz, "Max. Wartezeit", netzwerk(&Netzwerkeinstellungen::Max_Wartezeit));
    eintrag(netz, "Aktualisierung der Monatsdaten",
            netzwerk(&Netzwerkeinstellungen::Aktualisierung));
    // Only a message; no server change takes place.
    eintrag(netz, "Server wechseln", meldung("Diese Funktion wurde nicht eingebunden !"));

    QMenu* aktionen = menuBar()->addMenu(QStringLiteral("Aktionen"));
    // Unlike the mode button, this entry does not switch to the Messwerte tab first.
    eintrag(aktionen, "Schnelleingabe",
            [this] { messwerte_->Schnelleingabe(labelAnlage_->text()); });
    QMenu* vordrucke = untermenue(aktionen, "Vordrucke");
    eintrag(vordrucke, "Tagesprotokoll", [this] {
        // All three Vordrucke entries pass the same brace-built environment from the session,
        // connection, dialogs, ini and catalogue.
        bericht::Tagesvordrucke_drucken(
            {a_.sitzung, *verbindung_, a_.dialoge, a_.tavona_ini, katalog_},
            bericht::Anlagenzeile_lesen(a_.server_ini, a_.limits_ini), this);
    });
    eintrag(vordrucke, "Tagesprotokoll aus 2-spaltiger Vorlage", [this] {
        bericht::Tagesprotokoll_LL({a_.sitzung, *verbindung_, a_.dialoge, a_.tavona_ini, katalog_},
                                   bericht::Formularart::Vordruck, this);
    });
    QAction* vorlage = eintrag(vordrucke, "Vorlage (2-spaltig) bearbeiten", [this] {
        bericht::Vordruckvorlage_bearbeiten(
            {a_.sitzung, *verbindung_, a_.dialoge, a_.tavona_ini, katalog_}, this);
    });
    // The template editor is for those whose workstation enables the designer.
    auto designer_erlaubt = [this, vorlage] {
        // The entry is enabled only when the ini value LL_Designer reads true.
        vorlage->setEnabled(a_.tavona_ini.lies(tavona_ini::LL_Designer));
    };
    // It is called once now and again each time the submenu opens, so an ini change takes effect
    // the next time the menu opens.
    designer_erlaubt();
    connect(vordrucke, &QMenu::aboutToShow, this, designer_erlaubt);
    eintrag(aktionen, "Übersicht der Bemerkungen", [this] {
        bemerkung::Uebersicht_zeigen({a_.sitzung, *verbindung_, a_.dialoge}, this);
    });
    QMenu* aqs = untermenue(aktionen, "AQS-Werte eingeben");
    // Built at click time, so both years are current: the year of the session's date and the year
    // of today's clock.
    auto aqs_umgebung = [this] {
        return ekvo::AQS_Umgebung{*verbindung_,
                                  a_.sitzung,
                                  a_.dialoge,
                                  a_.tavona_ini,
                                  ekvo::AQS_Anlagenzeile(a_.server_ini, a_.limits_ini),
                                  Datum_dekodieren(a_.sitzung.aktuelles_Datum).jahr,
                                  Datum_dekodieren(a_.uhr.heute()).jahr};
    };
    eintrag(aqs, "Ab 2014", [this, aqs_umgebung] {
        // If the right is not granted, no dialog opens. Both AQS entries require the same right.
        if (Recht_anfordern(Recht::AQS_Werte_eingeben))
            ekvo::TFo_AQS_2015(aqs_umgebung(), this).exec();
    });
    eintrag(aqs, "bis 2013", [this, aqs_umgebung] {
        if (Recht_anfordern(Recht::AQS_Werte_eingeben))
            ekvo::TFo_AQS(aqs_umgebung(), this).exec();
    });
    QMenu* pegel = untermenue(aktionen, "Ganglinien");
    eintrag(pegel, "Eingabe der Werte", [this] {
        // The pegel input dialog receives today's date from the application clock.
        tagebuch::TFo_Gangwerte(a_.dialoge, a_.sitzung.Programmverzeichnis, a_.uhr.heute(), this)
            .exec();
    });
    eintrag(pegel, "Grafik anzeigen", [this] {
        Ganglinienprogramm_starten(a_.sitzung.Programmverzeichnis, a_.tavona_ini, a_.protokoll);
    });
    eintrag(aktionen, "Export von Daten", [this] {
        // The export is told whether the Auswahl tab is showing at the moment of the click. It
        // also gets a callback that switches to that tab and clicks its export radio button.
        austausch::Export_starten({{a_.sitzung, *verbindung_, a_.dialoge, a_.protokoll},
                                   a_.uhr,
                                   katalog_.katalog,
                                   a_.tavona_ini.lies(tavona_ini::Exportverzeichnis()),
                                   notebook_->currentWidget() == auswahl_,
                                   [this] {
                                       notebook_->setCurrentWidget(auswahl_);
                                       auswahl_->RB_Export()->click();
                                   }},
                                  this);
    });
    QMenu* extern_ = untermenue(aktionen, "Externer Datenabruf");
    // One closure per source. Each passes the login dialog as the callback for logging on.
    auto online = [this](Onlinequelle quelle) {
        return [this, quelle] {
            Online_Daten_anfordern(quelle, *verbindung_, a_.sitzung, rechte_, a_.dialoge,
                                   [this] { Anmeldedialog(); });
        };
    };
    eintrag(extern_, "AQASYS-Daten anfordern", online(Onlinequelle::AQASYS));
    eintrag(extern_, "Kanaldaten anfordern", online(Onlinequelle::Kanal));
    QMenu* alt = untermenue(aktionen, "Alte Funktionen");
    // These entries only show a message, with \r\n line breaks, that points to the Multi-Grafik or
    // to a data-server command.
    eintrag(alt, "Percentil (Summenhäufigkeit)",
            meldung("Diese Funktion erreichen Sie über die Multi-Grafik.\r\nWählen Sie einen oder "
                    "mehrere Parameter und zeigen\r\nSie die Grafik an. Wählen Sie im "
                    "Grafikfenster dann\r\nden Menüpunkt <Summenhäufigkeit>."));
    eintrag(
        alt, "Datensicherung",
        meldung("Die automatische Datensicherung richten Sie auf dem TAVONA-Datenserver ein "
                ":\r\ntavona-server --daten VERZEICHNIS --sicherung ZIELVERZEICHNIS "
                "[--behalten N]\r\n(täglich eine Kopie, die N neuesten bleiben, Vorgabe "
                "7).\r\nEinmalige Kopie : tavona-server --daten VERZEICHNIS sichern ZIELDATEI"));
    eintrag(alt, "Import von Daten",
            meldung("Der Import wird mit dem TAVONA-Datenserver vorgenommen !\r\nAufruf : "
                    "tavona-server --daten VERZEICHNIS import --anlage N DATEI [--format "
                    "csv|xlsx] [--zuordnung DATEI]"));
    QMenu* tagebuch = untermenue(alt, "Tagebuchdatei");
    eintrag(tagebuch, "Überprüfen",
            meldung("Die Datenprüfung ist nur auf dem Server möglich.\r\nAufruf : tavona-server "
                    "--daten VERZEICHNIS pruefen --anlage N [--von TT.MM.JJJJ] [--bis "
                    "TT.MM.JJJJ]"));
    eintrag(tagebuch, "Neuberechnung",
            meldung("Die Neuberechnung ist nur auf dem Server möglich.\r\nAufruf : tavona-server "
                    "--daten VERZEICHNIS neuberechnung --anlage N [--von TT.MM.JJJJ] [--bis "
                    "TT.MM.JJJJ]"));
}

} // namespace tavona::app
