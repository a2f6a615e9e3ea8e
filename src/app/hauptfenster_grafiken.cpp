// The button "Grafiken": a click opens the chooser "   Art der Grafik
// wählen", a right click the short menu; the window's own right-click menu
// offers both graphs too.

#include "app/ganglinienprogramm.h"
#include "app/hauptfenster.h"
#include "app/menueeintrag.h"

#include "catalogue/katalogumgebung.h"
#include "catalogue/ui/auswahl_seite.h"
#include "core/server_ini.h"
#include "diary/ui/messwerte_seite.h"
#include "month/monatsdatei.h"
#include "stats/ui/jahresgrafik_fenster.h"
#include "stats/ui/multigrafik_fenster.h"
#include "stats/ui/statistik_start.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tavona::app {

// Builds three menus that lead to the same graph functions: the chooser on a click, the short menu
// on a right click on the button, and a menu for right clicks on the main window itself.
// Grafik_oeffnen reads at click time which notebook page is showing, which parameter is current
// and the plant labels. It passes them to the multi-graph or the annual value graph. The remaining
// chooser entries start statistics or the hydrograph program, or show a hint.
void TForm1::Grafikknopf_bauen(QPushButton* knopf) {
    auto* wahl = new QMenu(knopf);
    wahl->setObjectName(QStringLiteral("Grafikauswahl"));
    wahl->addSection(QStringLiteral("   Art der Grafik wählen"));
    eintrag(wahl, "Einzelwert-Grafik", [this] { Grafik_oeffnen(false); });
    eintrag(wahl, "Multi-Grafik", [this] { Grafik_oeffnen(true); });
    eintrag(wahl, "Statistik", [this] {
        statistik::Statistik_starten(Katalogumgebung_bauen(), katalog_.katalog,
                                     a_.sitzung.Grafikhintergrund_weiss, this);
    });
    eintrag(wahl, "Percentil", [this] {
        // This entry opens no graph. It only explains how to reach the cumulative frequency from
        // the multi-graph.
        a_.dialoge.meldung("Diese Funktion erreichen Sie über die Multi-Grafik.\r\nWählen Sie "
                           "einen oder mehrere Parameter und zeigen\r\nSie die Grafik an. Wählen "
                           "Sie im Grafikfenster dann\r\nden Menüpunkt <Summenhäufigkeit>.");
    });
    eintrag(wahl, "Ganglinien-Grafik", [this] {
        Ganglinienprogramm_starten(a_.sitzung.Programmverzeichnis, a_.tavona_ini, a_.protokoll);
    });

    auto* kurz = new QMenu(knopf);
    kurz->setObjectName(QStringLiteral("Grafiken_kurz"));
    eintrag(kurz, "Einzelgrafik", [this] { Grafik_oeffnen(false); });
    eintrag(kurz, "Multigrafik", [this] { Grafik_oeffnen(true); });

    connect(knopf, &QPushButton::clicked, this,
            [knopf, wahl] { wahl->exec(knopf->mapToGlobal(QPoint(knopf->width(), 0))); });
    knopf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(knopf, &QWidget::customContextMenuRequested, this,
            [knopf, kurz](const QPoint& p) { kurz->exec(knopf->mapToGlobal(p)); });

    // Parented to the main window rather than the button. With the window's own policy set below,
    // right clicks handled by the window open this menu at the cursor.
    auto* fenstermenue = new QMenu(this);
    fenstermenue->setObjectName(QStringLiteral("Fenstermenue"));
    eintrag(fenstermenue, "Einzelwert-Grafik", [this] { Grafik_oeffnen(false); });
    eintrag(fenstermenue, "Multi-Grafik", [this] { Grafik_oeffnen(true); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, fenstermenue](const QPoint& p) { fenstermenue->exec(mapToGlobal(p)); });
}

// The graphs read the month files of the current plant as the evaluations
// do; which parameters they show depends on the page the window shows.
void TForm1::Grafik_oeffnen(bool multi) {
    monat::Monatsumgebung mu{a_.sitzung,   *verbindung_,  a_.dialoge,
                             a_.protokoll, a_.tavona_ini, a_.uhr};
    // True only while the selection page is in front. Together with the selection kind and the
    // current parameter index, it lets the graph pick its parameters.
    const bool auswahl = notebook_->currentWidget() == auswahl_;
    // Both graph kinds get the same bundle; only the function called below differs.
    const statistik::Grafikumgebung u{
        mu,
        katalog_.katalog,
        {auswahl, auswahl_->Art() == katalog::Auswahlart::Grafik, messwerte_->eingabe().AktInd()},
        labelAnlage_->text().toStdString(),
        a_.server_ini.lies(server_ini::Klaerwerk) + " / " +
            server_ini::Landkreis_lesen(a_.server_ini),
        katalog_.anlage.Pumpstation,
        notebook_->currentWidget() == messwerte_,
        a_.sitzung.Grafikhintergrund_weiss};
    if (multi)
        statistik::Multigrafik_zeigen(u, this);
    else
        statistik::Jahresgrafik_zeigen(u, this);
}

} // namespace tavona::app
