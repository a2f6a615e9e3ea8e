/*
 * Main client window: builds the left panel, the plant bar and the tabbed pages, and routes the
 * connection's waiting and wait-time signals to the cursor and activity bar. Day changes from the
 * arrows, the date field and the plant box go through the measured-values page after being clamped
 * into the diary's date window. LIMITS.INI is uploaded with "WX" only when its bytes differ from
 * the last successful upload, before a plant change and on closing. A one-second timer takes up
 * server notifications between commands, and closing runs FormCloseQuery, then FormClose.
 */
#include "app/hauptfenster.h"

#include "app/systemparameter_seite.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/ui/auswahl_seite.h"
#include "core/dateien.h"
#include "core/kalender.h"
#include "core/server_ini.h"
#include "core/tavona_ini.h"
#include "core/ui/delay.h"
#include "core/ui/formposition.h"
#include "core/ui/meldungen_fenster.h"
#include "core/ui/passwort_dialog.h"
#include "diary/datumsfenster.h"
#include "diary/ui/messwerte_seite.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>

namespace tavona::app {
namespace {

// Name under which Formposition_speichern stores the window position in TAVONA.INI.
constexpr const char* kFensterName = "Form1_v5";

// The two special values mean "use the system colour"; any other is packed red in the low byte,
// then green, then blue, so 0x0000FF gives QColor(255, 0, 0).
QColor farbe(Farbe wert, const QColor& system) {
    if (wert == kFarbeSchaltflaeche || wert == kFarbeFenster)
        return system;
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

// Without auto-fill, a plain widget does not paint its palette's Window colour.
void hintergrund(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QDate qdatum(double datum) {
    const Datum d = Datum_dekodieren(datum);
    return QDate(d.jahr, d.monat, d.tag);
}

} // namespace

// anmeldung_ takes *verbindung_ and the password dialog takes anmeldung_, so both must already be
// constructed when they are passed on.
TForm1::TForm1(Anwendung& anwendung, TFo_Meldungen& meldungen, QWidget* eltern)
    : QMainWindow(eltern), a_(anwendung), meldungen_(meldungen),
      marke_(anwendung.sitzung.Programmverzeichnis),
      verbindung_(std::make_unique<net::ServerVerbindung>(
          Clientumgebung{a_.sitzung, a_.protokoll, a_.dialoge, a_.tavona_ini}, this)),
      anmeldung_(a_.sitzung, *verbindung_, rechte_, a_.protokoll, a_.dialoge, a_.uhr),
      passwortDlg_(std::make_unique<TPasswordDlg>(anmeldung_, this)) {
    setWindowTitle(QStringLiteral("TAVONA - Betriebstagebuch für Kläranlagen"));
    oberflaeche_bauen();
    menue_bauen();
    // The limits page asks for the right each time it wants to change something, so a later log-on
    // takes effect.
    systemparameter_->darf_aendern = [this] { return Recht_anfordern(Recht::Grenzwerte_aendern); };
    // Override cursors stack in Qt, so every true must be followed by a false, or the wait cursor
    // stays.
    connect(verbindung_.get(), &net::ServerVerbindung::Wartet, this, [this](bool aktiv) {
        setEnabled(!aktiv);
        if (aktiv)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // Once started, Timer1Timer runs once per second.
    Timer1_.setInterval(1000);
    connect(&Timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

TForm1::~TForm1() = default;

void TForm1::oberflaeche_bauen() {
    auto* zentrum = new QWidget(this);
    zentrum->setObjectName(QStringLiteral("Zentrum"));
    auto* reihe = new QHBoxLayout(zentrum);
    reihe->addWidget(linkes_Panel_bauen());
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(obere_Leiste_bauen());
    labelAnlage_ = new QLabel(zentrum);
    rechts->addWidget(labelAnlage_);
    notebook_ = new QTabWidget(zentrum);

    // Messwerte_bauen is called once notebook_ exists.
    Messwerte_bauen();

    systemparameter_ = new Systemparameter_Seite(a_, notebook_);
    notebook_->addTab(systemparameter_, QStringLiteral("Systemparameter"));
    auswahl_ = new katalog::Auswahl_Seite(Katalogumgebung_bauen(), katalog_, notebook_);
    notebook_->addTab(auswahl_, QStringLiteral("Auswahl"));
    // Tells the limits page whether it has just become the shown tab or was left.
    connect(notebook_, &QTabWidget::currentChanged, this, [this](int i) {
        systemparameter_->Seitenwechsel(notebook_->widget(i) == systemparameter_);
    });
    rechts->addWidget(notebook_);
    reihe->addLayout(rechts, 1);
    // "Laufleisten": on a screen too small for the window its content scrolls.
    laufleisten_ = new QScrollArea(this);
    laufleisten_->setFrameShape(QFrame::NoFrame);
    // The content grows with the viewport and scrolls only when the window is smaller than its
    // minimum size.
    laufleisten_->setWidgetResizable(true);
    laufleisten_->setWidget(zentrum);
    setCentralWidget(laufleisten_);
    resize(1024, 720);
}

QWidget* TForm1::linkes_Panel_bauen() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto* spalte = new QVBoxLayout(panel);
    auto* produkt = new QLabel(QStringLiteral("TAVONA"), panel);
    QFont gross = produkt->font();
    gross.setPointSize(20);
    gross.setBold(true);
    produkt->setFont(gross);
    spalte->addWidget(produkt);
    versionLabel_ = new QLabel(panel);
    spalte->addWidget(versionLabel_);

    auto* datum = new QHBoxLayout;
    auto* zurueck = new QPushButton(QStringLiteral("<"), panel);
    zurueck->setToolTip(QStringLiteral("Vorheriger Tag"));
    zurueck->setFixedWidth(32);
    kalender_ = new QDateEdit(panel);
    kalender_->setCalendarPopup(true);
    kalender_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* vor = new QPushButton(QStringLiteral(">"), panel);
    vor->setToolTip(QStringLiteral("Nächster Tag"));
    vor->setFixedWidth(32);
    datum->addWidget(zurueck);
    datum->addWidget(kalender_, 1);
    datum->addWidget(vor);
    spalte->addLayout(datum);
    // The arrows only delegate; the measured-values page decides the next day.
    connect(zurueck, &QPushButton::clicked, this, [this] { messwerte_->Vorheriger_Tag(); });
    connect(vor, &QPushButton::clicked, this, [this] { messwerte_->Naechster_Tag(); });
    // A typed date counts on Enter (or when the field is left), a picked one at once.
    connect(kalender_, &QDateEdit::editingFinished, this,
            [this] { Datum_eingegeben(kalender_->date()); });
    connect(kalender_->calendarWidget(), &QCalendarWidget::clicked, this,
            &TForm1::Datum_eingegeben);

    auto* modus = new QPushButton(QStringLiteral("Modus"), panel);
    modus->setMinimumHeight(48);
    Modusknopf_bauen(modus);
    spalte->addWidget(modus);
    grafiken_ = new QPushButton(QStringLiteral("Grafiken"), panel);
    grafiken_->setMinimumHeight(48);
    Grafikknopf_bauen(grafiken_);
    spalte->addWidget(grafiken_);
    berichte_ = new QPushButton(QStringLiteral("Berichte"), panel);
    berichte_->setMinimumHeight(48);
    Berichteknopf_bauen(berichte_);
    spalte->addWidget(berichte_);
    auto* ende = new QPushButton(QStringLiteral("  Abmelden / Beenden"), panel);
    ende->setMinimumHeight(48);
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    spalte->addWidget(ende);
    spalte->addStretch();
    // The stretch above keeps the activity bar at the bottom of the panel.
    spalte->addWidget(BarNet_bauen(panel));
    panel->setFixedWidth(230);
    return panel;
}

// The activity bar: the seconds waited for the server's reply, up to the time-out.
QProgressBar* TForm1::BarNet_bauen(QWidget* panel) {
    barNet_ = new QProgressBar(panel);
    barNet_->setObjectName(QStringLiteral("BarNet"));
    barNet_->setToolTip(QStringLiteral("Aktivität"));
    barNet_->setTextVisible(false);
    barNet_->setMaximumHeight(10);
    // The first range comes from TAVONA.INI's TimeOut; each Wartezeit signal replaces it with the
    // connection's own time-out.
    barNet_->setRange(0, int(a_.tavona_ini.lies(tavona_ini::TimeOut)));
    barNet_->setValue(0);
    connect(verbindung_.get(), &net::ServerVerbindung::Wartezeit, barNet_,
            [this](int sekunden, int timeout) {
                // At least 1 keeps the range non-empty for a time-out of 0, and the value is
                // capped, so 12 seconds with a time-out of 10 shows a full bar.
                barNet_->setMaximum(std::max(1, timeout));
                barNet_->setValue(std::min(sekunden, barNet_->maximum()));
            });
    return barNet_;
}

QWidget* TForm1::obere_Leiste_bauen() {
    auto* leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Panel4"));
    auto* reihe = new QHBoxLayout(leiste);
    cbAnlage_ = new QComboBox(leiste);
    cbAnlage_->setMinimumWidth(220);
    // activated fires only on the user's choice, not when the box is filled or set in code.
    connect(cbAnlage_, &QComboBox::activated, this, &TForm1::Anlage_wechseln);
    labelKlaerwerk_ = new QLabel(leiste);
    QFont f = labelKlaerwerk_->font();
    f.setPointSize(14);
    f.setBold(true);
    labelKlaerwerk_->setFont(f);
    reihe->addWidget(cbAnlage_);
    reihe->addStretch();
    reihe->addWidget(labelKlaerwerk_);
    return leiste;
}

// Off hides the scroll bars even when the content does not fit.
void TForm1::Laufleisten_zeigen(bool an) {
    const auto art = an ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    laufleisten_->setHorizontalScrollBarPolicy(art);
    laufleisten_->setVerticalScrollBarPolicy(art);
}

void TForm1::farben_anwenden() {
    const QColor system = QApplication::palette().color(QPalette::Window);
    const QColor formular = farbe(a_.tavona_ini.lies(tavona_ini::Farbe), system);
    hintergrund(this, formular);
    hintergrund(laufleisten_->widget(), formular);
    // These object names must match the ones set in linkes_Panel_bauen and obere_Leiste_bauen, or
    // findChild finds no widget.
    hintergrund(findChild<QWidget*>(QStringLiteral("Panel4")),
                farbe(a_.tavona_ini.lies(tavona_ini::FarbeP4), system));
    hintergrund(findChild<QWidget*>(QStringLiteral("Panel2")),
                farbe(a_.tavona_ini.lies(tavona_ini::FarbeP2), system));
    const QColor label = farbe(a_.tavona_ini.lies(tavona_ini::FarbeLabel), system);
    for (QLabel* l : {labelKlaerwerk_, labelAnlage_})
        hintergrund(l, label);
    QPalette schrift = palette();
    // For a special value the font colour falls back to black, not to a system colour.
    schrift.setColor(QPalette::WindowText,
                     farbe(a_.tavona_ini.lies(tavona_ini::FarbeSchrift), Qt::black));
    setPalette(schrift);
    messwerte_->Farben_setzen();
}

bool TForm1::Aktualisiere_DATA() {
    return tagebuch::Aktualisiere_DATA(*verbindung_, a_.sitzung, a_.dialoge, a_.protokoll);
}

// Drops the time of day and, only when the diary has records, clamps into MinDatum..MaxDatum, so a
// day before the first record becomes MinDatum; an empty diary keeps any day.
void TForm1::Tag_im_Fenster_halten() {
    const auto& fenster = verbindung_->daten().DataInfo;
    double datum = std::floor(a_.sitzung.aktuelles_Datum);
    if (fenster.Satzzahl > 0)
        datum = std::clamp(datum, fenster.MinDatum, fenster.MaxDatum);
    a_.sitzung.aktuelles_Datum = datum;
}

// A day outside the diary is told, and the field shows the shown day again.
void TForm1::Datum_eingegeben(const QDate& d) {
    const double tag = Datum_kodieren(d.year(), d.month(), d.day());
    // editingFinished also fires when the field is merely left, so an unchanged day does nothing.
    if (tag == std::floor(a_.sitzung.aktuelles_Datum))
        return;
    const auto& fenster = verbindung_->daten().DataInfo;
    if (fenster.Satzzahl > 0 && (tag < fenster.MinDatum || tag > fenster.MaxDatum)) {
        a_.dialoge.meldung("Der " + Datum_formatieren(tag) +
                           " liegt außerhalb des Tagebuchs !\r\n" + "Es enthält die Tage vom " +
                           Datum_formatieren(fenster.MinDatum) + " bis zum " +
                           Datum_formatieren(fenster.MaxDatum) + ".");
        // The field's signals are blocked while it is set back to the shown day.
        const QSignalBlocker stumm(kalender_);
        kalender_->setDate(qdatum(a_.sitzung.aktuelles_Datum));
        return;
    }
    messwerte_->Tag_waehlen(tag);
}

// Order matters: the day is clamped before the field shows it and before the list reloads it.
void TForm1::Tag_anzeigen(double datum) {
    a_.sitzung.aktuelles_Datum = datum;
    Tag_im_Fenster_halten();
    {
        const QSignalBlocker stumm(kalender_);
        kalender_->setDate(qdatum(a_.sitzung.aktuelles_Datum));
    }
    messwerte_->Lies_und_aktualisiere_ListBox();
}

// Reads the whole file as raw bytes; nullopt when it cannot be opened, which then compares equal
// to a remembered nullopt.
std::optional<std::string> TForm1::Limitsinhalt() const {
    std::ifstream ein(Datei_im_Verzeichnis(a_.sitzung.Programmverzeichnis, "LIMITS.INI"),
                      std::ios::binary);
    if (!ein)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

void TForm1::Limits_sichern() {
    const auto inhalt = Limitsinhalt();
    // limits_abgeglichen_ holds the content of the last successful upload, so an unchanged file
    // causes no server traffic.
    if (inhalt == limits_abgeglichen_) {
        a_.protokoll.Meldung("LIMITS.INI unverändert.");
        return;
    }
    // After the log-on dialog the upload is attempted whatever its outcome.
    if (!a_.sitzung.angemeldet) {
        a_.dialoge.meldung("Zum Speichern der Einstellungen auf dem Server bitte anmelden.");
        Anmeldedialog();
    }
    verbindung_->daten().Transferdatei = "LIMITS.INI";
    a_.protokoll.Meldung("Limits_sichern..");
    Delay(500);
    if (a_.tavona_ini.lies(tavona_ini::QuittiereWechsel)) {
        a_.dialoge.meldung("Einstellungen werden gesichert.");
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Ten waits of 200 ms, about two seconds in all, under a wait cursor.
        for (int i = 0; i < 10; ++i)
            Delay(200);
        QApplication::restoreOverrideCursor();
    }
    // "WX" sends the file named in Transferdatei for the current plant; only success updates the
    // remembered content, so a failed upload is tried again next time.
    if (verbindung_->ServerBefehl("WX", a_.sitzung.Anlagenkennung, a_.sitzung.aktuelles_Datum)) {
        limits_abgeglichen_ = inhalt;
        return;
    }
    const std::string text = "Fehler ! LIMITS.INI wurde nicht gesichert.";
    // Quick stop only suppresses the box; the failure is still logged.
    if (!a_.sitzung.Schnellstop)
        a_.dialoge.meldung(text);
    a_.protokoll.Meldung(text);
}

void TForm1::Anlage_wechseln(int position) {
    try {
        // Box positions count from 0 and plant numbers from 1.
        if (Sitzung::Kennung_fuer_Anlage(position + 1) == a_.sitzung.Anlagenkennung)
            return;
        if (!messwerte_->eingabe().Aenderungen_abfragen())
            return;
        // Runs while Anlagenkennung still names the old plant, so its limits go to the old plant's
        // server record.
        Limits_sichern();
        a_.sitzung.Anlagenkennung = Sitzung::Kennung_fuer_Anlage(position + 1);
        // initialisiert stays false while the new plant's diary window and catalogue are loaded.
        a_.sitzung.initialisiert = false;
        labelAnlage_->setText(cbAnlage_->itemText(position));
        // The catalogue files are day commands: the shown day must lie in the new diary.
        Aktualisiere_DATA();
        Tag_im_Fenster_halten();
        Anlage_laden();
        a_.sitzung.initialisiert = true;
        Tag_anzeigen(a_.sitzung.aktuelles_Datum);
        Messnam()->setFocus();
    } catch (const std::exception&) {
        a_.protokoll.InfoMeldung("Fehler ! Anlage_wechseln");
    }
}

void TForm1::Timer1Timer() {
    // A notification that came during a command is taken up after it, never
    // inside its wait.
    if (verbindung_->beschaeftigt())
        return;
    auto& n = verbindung_->daten().Nachrichten;
    if (n.Nachricht) {
        n.Nachricht = false;
        a_.dialoge.meldung("Nachricht vom Server : " + n.Text);
    }
    // New online data reload the shown day only while nobody edits it.
    if (n.neue_Onlinedaten && notebook_->currentWidget() == messwerte_ &&
        !messwerte_->eingabe().Bearbeitung()) {
        // The flag is cleared only when the day is reloaded, so new data wait while the day is
        // being edited or another tab is shown.
        n.neue_Onlinedaten = false;
        a_.protokoll.Meldung("Neue AQASYS-Daten wurden abgerufen.");
        a_.dialoge.meldung("Neue AQASYS-Daten wurden abgerufen.");
        messwerte_->Lies_und_aktualisiere_ListBox();
    }
    if (n.Benutzer_geaendert)
        Rechte_laden();
    if (n.Datumsfenster_geaendert)
        Aktualisiere_DATA();
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    // schliessen_erlaubt_ skips the query, for a close that is already decided.
    if (!schliessen_erlaubt_ && !FormCloseQuery()) {
        ereignis->ignore();
        return;
    }
    FormClose();
    ereignis->accept();
}

// True lets the window close; false keeps it open.
bool TForm1::FormCloseQuery() {
    // With a positive stop status the window closes at once, without saving anything.
    if (a_.sitzung.Stoppstatus > 0) {
        a_.protokoll.Meldung("STOP-CLOSE_QUERY.");
        return true;
    }
    // Unsaved values are offered for saving first; a save that failed keeps the window.
    if (!messwerte_->eingabe().Aenderungen_abfragen())
        return false;
    const bool schnell = a_.sitzung.Schnellstop;
    a_.protokoll.Meldung(std::string("FormCloseQuery / quick_stop=") + (schnell ? "-1" : "0"));
    try {
        Limits_sichern();
    } catch (const std::exception&) {
        a_.dialoge.meldung("* limits.ini nicht gesichert. Wird beendet.");
        return true;
    }
    if (schnell) {
        // Quick stop marks the user as logged off directly, skipping the log-off step that would
        // keep the window.
        a_.sitzung.Rechtestufe = kStufeAbgemeldet;
        return true;
    }
    // The first close logs a logged-on user off; the next one ends the program.
    return !anmeldung_.Abmelden();
}

void TForm1::Schnellstop_umschalten() {
    if (!Recht_anfordern(Recht::Parameter_Indizes_einstellen))
        return;
    const bool an = !a_.sitzung.Schnellstop;
    // Only turning quick stop on needs confirmation; turning it off is immediate, and both are
    // written to TAVONA.INI at once.
    if (an) {
        if (!a_.dialoge.frage("Achtung ! Wollen Sie das Tagebuch wirklich immer ohne Rückfrage "
                              "beenden ?"))
            return;
        a_.dialoge.meldung("Achten Sie darauf, ihre Daten nach der Eingabe immer zu Speichern !");
        a_.protokoll.Meldung("Schnell-Stop eingeschaltet !");
    }
    a_.sitzung.Schnellstop = an;
    a_.tavona_ini.schreibe(tavona_ini::Schnellstop, an);
}

void TForm1::FormClose() {
    if (a_.sitzung.Stoppstatus > 0) {
        a_.protokoll.Meldung("STOP-CLOSE.");
        return;
    }
    try {
        // The timer stops before the connection is cut, so no later tick reads the connection's
        // notifications.
        Timer1_.stop();
        verbindung_->trennen();
        // With quick stop on, the window position is left as last saved.
        if (!a_.sitzung.Schnellstop)
            Formposition_speichern(*this, kFensterName, a_.tavona_ini);
        a_.tavona_ini.schreibe(tavona_ini::Warnungen, systemparameter_->Systemwarnungen());
        a_.tavona_ini.schreibe(tavona_ini::Schnellstop, a_.sitzung.Schnellstop);
    } catch (const std::exception&) {
        a_.protokoll.InfoMeldung("Fehler ! FormClose");
    }
}

} // namespace tavona::app
