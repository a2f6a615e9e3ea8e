// The start-up of the main window and what happens when it is first shown.

#include "app/hauptfenster.h"

#include "app/lokaler_server.h"
#include "app/programmversion.h"
#include "app/temp_dateien.h"
#include "app/tips_fenster.h"
#include "catalogue/ui/auswahl_seite.h"
#include "core/kalender.h"
#include "core/server_ini.h"
#include "core/tavona_ini.h"
#include "core/ui/formposition.h"
#include "core/ui/programmschrift.h"
#include "month/variablenliste_holen.h"
#include "month/variablenliste_pruefen.h"
#include "net/client/verbindungsaufbau.h"
#include "report/qt/drucker.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <cmath>
#include <exception>

namespace tavona::app {

// Runs the window's start-up and its first show. The session's Stoppstatus is the shared abort
// flag: any step that sets it above zero leads abbrechen_wenn_gestoppt to log a line and allow
// closing, and FormCreate then returns false. showEvent checks the same flag so an abandoned start
// never reaches FormShow. FormShow runs once, on the first show, and fills the plant box, sets the
// printer, ensures the export folder and then loads the server's internal variables. Several steps
// catch exceptions and only log an error line.
bool TForm1::FormCreate() {
    try {
        // Puts the session into a logged-off, uninitialised state before any step that might read
        // it.
        a_.sitzung.Stoppstatus = 0;
        a_.sitzung.initialisiert = false;
        a_.sitzung.Rechtestufe = kStufeAbgemeldet;
        a_.sitzung.angemeldet = false;
        a_.sitzung.Anlagenkennung = "@_ANL0";
        a_.sitzung.aktuelles_Datum = a_.uhr.jetzt();

        // If the instance marker cannot be taken, another instance is assumed. Stoppstatus 5 then
        // ends the start at the next check.
        if (!marke_.erwerben()) {
            a_.dialoge.meldung("Das Tagebuch ist scheinbar schon gestartet ! Falls nicht :\r\n"
                               "Löschen Sie die Datei " +
                               marke_.pfad().toStdString());
            a_.sitzung.Stoppstatus = 5;
            a_.protokoll.Meldung(" STOP-AKTIV ");
        }
        if (abbrechen_wenn_gestoppt(" STOP aktiv "))
            return false;
        // Temporary files are removed only after the marker is held, so a running instance's files
        // are left alone.
        for (const char* muster : kTempMuster)
            RemoveTempFiles(a_.sitzung.Programmverzeichnis, muster, a_.protokoll);
        a_.sitzung.Schnellstop = a_.tavona_ini.lies(tavona_ini::Schnellstop);
        if (a_.sitzung.Schnellstop)
            a_.protokoll.Meldung("Schnell-Stop eingeschaltet !");

        // serverstart lives on this stack frame. The Startserver step captures it by reference,
        // which holds only while ConnectToServer runs here.
        Serverstart serverstart(a_.sitzung, a_.tavona_ini, a_.protokoll, a_.dialoge);
        serverstart.Startserver(1);
        if (!Erster_Start_pruefen())
            return false;
        Arbeitsverzeichnis_pruefen();
        Fenster_platzieren();

        a_.protokoll.InfoMeldung("Mit dem Server verbinden...");
        net::Startschritte schritte;
        schritte.Startserver = [&serverstart](int versuch) { serverstart.Startserver(versuch); };
        schritte.Rechte_senden = [this] { return Rechte_laden(); };
        // Releasing the marker when the start is given up lets a later start take it.
        schritte.Start_aufgeben = [this] { marke_.freigeben(); };
        schritte.Netzwerkeinstellungen = [this] {
            Netzwerkeinstellungen n = Netzwerkeinstellungen_bauen();
            n.Server_Adresse();
            n.Server_Port();
        };
        net::ConnectToServer(*verbindung_, {a_.sitzung, a_.protokoll, a_.dialoge, a_.tavona_ini},
                             a_.uhr, schritte);
        // The connection attempt can itself set Stoppstatus, so the flag is checked again.
        if (abbrechen_wenn_gestoppt("TERMINATE "))
            return false;
        a_.protokoll.InfoMeldung("Verbunden.");

        // Storing kVerbunden means the first-start question is not asked on later starts.
        a_.tavona_ini.schreibe(tavona_ini::PASS1, tavona_ini::kVerbunden);
        a_.sitzung.Anlagenkennung = Sitzung::Kennung_fuer_Anlage(1);
        Init_Vars_2();
        heute_ = a_.uhr.heute();
        // With a bad date the start returns true early: the plant is not loaded, initialisiert
        // stays false and Timer1_ is not started.
        if (heute_ <= 0) {
            a_.dialoge.meldung("Datum ist falsch gestellt !");
            return true;
        }
        Aktualisiere_DATA();
        if (!Anlage_laden())
            return false;
        a_.sitzung.initialisiert = true;
        Starttag_zeigen();
        Timer1_.start();
        return true;
    } catch (const std::exception&) {
        a_.protokoll.InfoMeldung("Fehler ! FormCreate");
        // An exception keeps the program running unless the start had already been stopped.
        return a_.sitzung.Stoppstatus == 0;
    }
}

// With the start abandoned only the STOP line is written.
bool TForm1::abbrechen_wenn_gestoppt(const char* zeile) {
    if (a_.sitzung.Stoppstatus <= 0)
        return false;
    a_.protokoll.Meldung(zeile);
    // Marks closing as allowed, so the window can be shut after an abandoned start.
    schliessen_erlaubt_ = true;
    return true;
}

bool TForm1::Erster_Start_pruefen() {
    // Only the value kNochNieVerbunden counts as a first start.
    if (a_.tavona_ini.lies(tavona_ini::PASS1) != tavona_ini::kNochNieVerbunden)
        return true;
    // Answering yes to "end Tavona?" stops the start with status 5.
    if (a_.dialoge.frage("Erster Start von TAVONA für Windows.\r\nIst Ihre Systemzeit (Datum !) "
                         "richtig eingestellt ?\r\nWenn nicht, beenden Sie Tavona jetzt !\r\n"
                         "Tavona beenden ?")) {
        a_.sitzung.Stoppstatus = 5;
        a_.protokoll.Meldung("STOP. Erster Start.");
    }
    return !abbrechen_wenn_gestoppt("STOP-1.");
}

void TForm1::Arbeitsverzeichnis_pruefen() {
    // The stored form ends with a slash: "/opt/tavona" is compared and saved as "/opt/tavona/".
    const std::string hier = a_.sitzung.Programmverzeichnis.string() + "/";
    const std::string bisher = a_.tavona_ini.lies(tavona_ini::Verzeichnis);
    // An empty stored value is a first run and is recorded silently; only a real change is
    // announced.
    if (!bisher.empty() && bisher != hier)
        a_.dialoge.meldung("Sie haben das Startverzeichnis gewechselt !\r\n"
                           "Das Verzeichnis wird aktualisiert.");
    if (bisher != hier)
        a_.tavona_ini.schreibe(tavona_ini::Verzeichnis, hier);
    // The value read here is discarded.
    a_.tavona_ini.lies(tavona_ini::Startverschiebung);
}

// Small screens get a scaled window at 5, 5.
void TForm1::Fenster_platzieren() {
    move(0, 0);
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QSize groesse = bildschirm->size();
    if (groesse.width() >= 1024 && groesse.height() >= 768)
        return;
    // The factor comes from the width alone, though a low height also triggers it. For example, an
    // 800x600 screen gives 0.78125, and a 1000x700 window becomes 781x546 because int() truncates.
    // A 1280x720 screen gives 1.25 and enlarges the window.
    bildschirmfaktor_ = groesse.width() / 1024.0;
    resize(int(width() * bildschirmfaktor_), int(height() * bildschirmfaktor_));
    move(5, 5);
}

void TForm1::Init_Vars_2() {
    labelKlaerwerk_->setText(
        QString::fromStdString(server_ini::Klaerwerk_Bezeichnung(a_.server_ini)));
}

// The day "Startverschiebung" days before today; 0 shows today.
void TForm1::Starttag_zeigen() {
    const long long verschiebung = a_.tavona_ini.lies(tavona_ini::Startverschiebung);
    // Negative shifts count as 0. With a shift of 3 the day shown is heute_ − 3.
    Tag_anzeigen(heute_ - double(std::max(0LL, verschiebung)));
}

void TForm1::showEvent(QShowEvent* ereignis) {
    // The base class runs first. gezeigt_ limits the start work to the first show of this window.
    QMainWindow::showEvent(ereignis);
    if (gezeigt_)
        return;
    gezeigt_ = true;
    // gezeigt_ is already set, so a stopped start is not retried on a later show.
    if (a_.sitzung.Stoppstatus > 0) {
        a_.protokoll.Meldung("STOP-SHOW");
        return;
    }
    FormShow();
}

void TForm1::FormShow() {
    Formposition_lesen(*this, "Form1_v5", a_.tavona_ini);
    farben_anwenden();
    setFont(Programmschrift(a_.tavona_ini, font()));
    Anlagen_eintragen();
    versionLabel_->setText(QString::fromUtf8(kVersion));
    // A printer that cannot be set is only logged, and the show continues.
    if (!bericht::Drucker_einstellen(
            int(a_.tavona_ini.lies(tavona_ini::Drucker)),
            QString::fromStdString(a_.tavona_ini.lies(tavona_ini::Druckername))))
        a_.protokoll.InfoMeldung("Fehler ! FormShow_1");
    // Without an export folder the tips and the internal variables are skipped.
    if (!Exportverzeichnis_anlegen())
        return;
    Tips_beim_Start(a_.tavona_ini, this);
    Interne_Variablen_laden();
}

// The server's list of internal variables, fetched fresh; what is wrong with
// it is told now, before a report relies on it.
void TForm1::Interne_Variablen_laden() {
    try {
        const auto liste = monat::Variablenliste_holen(*verbindung_, a_.sitzung, a_.server_ini);
        // Each problem found is shown in its own message dialog.
        for (const auto& meldung : monat::Variablenliste_pruefen(liste))
            a_.dialoge.meldung(meldung);
    } catch (const std::exception&) {
        a_.protokoll.InfoMeldung("Fehler ! FormShow_2");
    }
}

void TForm1::Anlagen_eintragen() {
    try {
        const auto anlagen = server_ini::Anlagen(a_.server_ini);
        // An empty list is only reported. The box stays empty, setCurrentIndex(0) leaves it at -1,
        // and the label gets an empty text.
        if (anlagen.empty())
            a_.dialoge.meldung("Fehler : Basisanlage ist nicht eingetragen !");
        // Blocks the box's signals while it is rebuilt, so clearing, adding and selecting emit no
        // change signals. Blocking ends when stumm leaves the scope.
        const QSignalBlocker stumm(cbAnlage_);
        cbAnlage_->clear();
        for (const auto& name : anlagen)
            cbAnlage_->addItem(QString::fromStdString(name));
        cbAnlage_->setCurrentIndex(0);
        labelAnlage_->setText(cbAnlage_->currentText());
        Messnam()->setCurrentRow(0);
        Messnam()->setFocus();
    } catch (const std::exception&) {
        a_.protokoll.InfoMeldung("Fehler ! Anlagen_eintragen");
    }
}

bool TForm1::Exportverzeichnis_anlegen() {
    const std::string ordner = a_.tavona_ini.lies(tavona_ini::Exportverzeichnis());
    // An existing folder is accepted without a log line.
    if (QDir(QString::fromStdString(ordner)).exists())
        return true;
    a_.protokoll.InfoMeldung("Export-Verzeichnis " + ordner + " wird erstellt.");
    // mkpath also creates any missing parent folders.
    if (QDir().mkpath(QString::fromStdString(ordner)))
        return true;
    a_.dialoge.meldung("Export-Verzeichnis  > " + ordner + " <  kann nicht erstellt werden !");
    return false;
}

} // namespace tavona::app
