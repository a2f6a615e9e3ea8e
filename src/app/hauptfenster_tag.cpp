// The plant, its rights and the page "Messwerte" with the mode commands.

#include "app/hauptfenster.h"

#include "app/systemparameter_seite.h"
#include "catalogue/katalog_laden.h"
#include "catalogue/katalogumgebung.h"
#include "catalogue/ui/auswahl_seite.h"
#include "core/kalender.h"
#include "core/rechte_senden.h"
#include "core/tavona_ini.h"
#include "core/ui/passwort_dialog.h"
#include "diary/ui/messwerte_seite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tavona::app {
// The user-changed flag is cleared before the rights are sent. The result is whatever
// Rechte_senden returns for this connection, session, log and dialogs.
int TForm1::Rechte_laden() {
    verbindung_->daten().Nachrichten.Benutzer_geaendert = false;
    return Rechte_senden(rechte_, *verbindung_, a_.sitzung, a_.protokoll, a_.dialoge);
}

// Runs the password dialog modally. It is the login callback handed to Recht_anfordern, to the
// Messwerte page and to the online data requests.
void TForm1::Anmeldedialog() {
    passwortDlg_->exec();
}

// Delegates to the free function of the same name and hands it Anmeldedialog as the callback for
// logging on.
bool TForm1::Recht_anfordern(Recht recht) {
    return tavona::Recht_anfordern(recht, rechte_, a_.sitzung, a_.dialoge,
                                   [this] { Anmeldedialog(); });
}

// The load of a plant; a catalogue that cannot be used is reported with its
// status (at start-up the program then ends).
bool TForm1::Anlage_laden() {
    // The counts, the limits comparison and both pages are refreshed before the status is checked.
    // Even a failed load therefore leaves the display matching whatever katalog_ now holds.
    // messwerte_ and auswahl_ must already exist.
    auto u = Katalogumgebung_bauen();
    const auto status = katalog::Init_Names_und_Groups(u, katalog_);
    limits_abgeglichen_ = Limitsinhalt();
    Katalogzahlen_zeigen();
    messwerte_->Anlage_geladen();
    auswahl_->Anlage_geladen();
    if (status == katalog::Ladestatus::Erfolg)
        return true;
    // On failure the status number is shown, and the result is the session's initialised flag. So
    // the load fails only while the session is not yet initialised; a later failed load still
    // returns true.
    a_.dialoge.meldung("Fehler bei Initialisierung !  Status=" + std::to_string(int(status)));
    return a_.sitzung.initialisiert;
}

void TForm1::Katalogzahlen_zeigen() {
    const auto& z = katalog_.zaehler;
    // For example, Werte()=120, Gruppen=14, Gruppe0=2 and reserviert=3 give the four lines "120
    // Wert(e)", "14 Gruppe(n)", "2 unsichtbar (Index 0)" and "3 unsichtbar (181..189)".
    systemparameter_->setze_Katalogzahlen(QStringLiteral("%1 Wert(e)\n%2 Gruppe(n)\n"
                                                         "%3 unsichtbar (Index 0)\n"
                                                         "%4 unsichtbar (181..189)")
                                              .arg(z.Werte())
                                              .arg(z.Gruppen)
                                              .arg(z.Gruppe0)
                                              .arg(z.reserviert));
}

// Forwards to the page, so it may only be called after Messwerte_bauen.
QListWidget* TForm1::Messnam() const {
    return messwerte_->Messnam();
}

QLabel* TForm1::Panel_Date() const {
    return messwerte_->Panel_Date();
}

void TForm1::Messwerte_bauen() {
    // The two lambdas are evaluated when the page calls them. The page can then open the login,
    // and it reads the system warnings of systemparameter_ as they are at that moment.
    tagebuch::Eingabeumgebung u{a_.sitzung,
                                *verbindung_,
                                a_.dialoge,
                                a_.protokoll,
                                a_.tavona_ini,
                                a_.limits_ini,
                                katalog_,
                                rechte_,
                                [this] { Anmeldedialog(); },
                                [this] { return systemparameter_->Systemwarnungen(); }};
    messwerte_ = new tagebuch::Messwerte_Seite(u, notebook_);
    notebook_->addTab(messwerte_, QStringLiteral("Messwerte"));
    // The day arrives as a serial number counted from 30.12.1899: tag 2.0 becomes 01.01.1900, and
    // a fraction is cut off by the cast. The blocker keeps the calendar's change signals silent,
    // so nothing connected to kalender_ reacts to this update.
    connect(messwerte_, &tagebuch::Messwerte_Seite::Tag_gezeigt, this, [this](double tag) {
        const QSignalBlocker stumm(kalender_);
        kalender_->setDate(QDate(1899, 12, 30).addDays(qint64(tag)));
    });
    connect(messwerte_, &tagebuch::Messwerte_Seite::Bearbeitung_geaendert, this,
            &TForm1::Bearbeitung_sperrt);
    // Before a logoff, the page ends any editing in progress.
    anmeldung_.vor_Abmeldung = [this] { messwerte_->Bearbeitung_beenden(); };
}

// The button "Modus": a click opens the chooser, a right click the short menu.
void TForm1::Modusknopf_bauen(QPushButton* knopf) {
    // Each mode has a long label for the chooser, a short label for the right-click menu, and the
    // member of the page that carries it out.
    struct Eintrag {
        const char* wahl;
        const char* kurz;
        void (tagebuch::Messwerte_Seite::*befehl)();
    };
    static constexpr Eintrag kModi[] = {
        {"Nur Lesen", "Lesen", &tagebuch::Messwerte_Seite::Lesen1},
        {"Daten ändern", "Ändern", &tagebuch::Messwerte_Seite::Aendern1Click},
        {"Neueingabe", "Neueingabe", &tagebuch::Messwerte_Seite::Neueingabe1Click},
        {"Speichern", "Speichern", &tagebuch::Messwerte_Seite::Speichern},
    };
    auto* wahl = new QMenu(knopf);
    wahl->addSection(QStringLiteral("   Bearbeitungs-Modus wählen"));
    auto* kurz = new QMenu(knopf);
    for (const auto& m : kModi) {
        // The Messwerte tab is made current first, so the mode change happens on the visible page.
        auto befehl = [this, b = m.befehl] {
            notebook_->setCurrentWidget(messwerte_);
            (messwerte_->*b)();
        };
        connect(wahl->addAction(QString::fromUtf8(m.wahl)), &QAction::triggered, this, befehl);
        connect(kurz->addAction(QString::fromUtf8(m.kurz)), &QAction::triggered, this, befehl);
    }
    // Schnelleingabe is added separately because it needs the plant label's text, which the
    // argument-less member pointers of kModi cannot pass.
    auto schnell = [this] {
        notebook_->setCurrentWidget(messwerte_);
        messwerte_->Schnelleingabe(labelAnlage_->text());
    };
    connect(wahl->addAction(QStringLiteral("Schnelleingabe")), &QAction::triggered, this, schnell);
    connect(kurz->addAction(QStringLiteral("Schnelleingabe")), &QAction::triggered, this, schnell);
    // The chooser opens at the button's top-right corner in screen coordinates.
    connect(knopf, &QPushButton::clicked, this,
            [knopf, wahl] { wahl->exec(knopf->mapToGlobal(QPoint(knopf->width(), 0))); });
    // Without CustomContextMenu the button would not emit customContextMenuRequested. The point p
    // is in button coordinates, hence the mapToGlobal call.
    knopf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(knopf, &QWidget::customContextMenuRequested, this,
            [knopf, kurz](const QPoint& p) { kurz->exec(knopf->mapToGlobal(p)); });
}

// While values are entered the plant, the settings, the actions, the graphs
// and the reports wait.
void TForm1::Bearbeitung_sperrt(bool bearbeitung) {
    // The two menus are found by their titles, so renaming "Aktionen" or "Einstellungen" in
    // menue_bauen would stop them from being locked here.
    cbAnlage_->setEnabled(!bearbeitung);
    berichte_->setEnabled(!bearbeitung);
    grafiken_->setEnabled(!bearbeitung);
    for (QAction* a : menuBar()->actions())
        if (a->text() == QStringLiteral("Aktionen") || a->text() == QStringLiteral("Einstellungen"))
            a->setEnabled(!bearbeitung);
    // While editing, the window's context menu is suppressed; otherwise it goes back to the custom
    // policy.
    setContextMenuPolicy(bearbeitung ? Qt::PreventContextMenu : Qt::CustomContextMenu);
}

} // namespace tavona::app
