/*
 * Shows the period statistics of the parameters selected for reports in a page view below a button
 * panel. The heavy work runs once in `einstellen` on the first show: it reads the format, computes
 * the statistics and their rows, fills the page list and installs the drawing callback. The screen
 * shows `Bildzeilen` rows per page via `bereich_`, while printing lays out `Druckzeilen` rows per
 * portrait sheet, independently of the screen pages. The last page-list entry prints everything
 * after a question.
 */
#include "stats/ui/statistik_fenster.h"

#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "month/monatsdatei.h"
#include "report/protokolltag.h"
#include "report/qt/drucker.h"
#include "report/seitenansicht.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"
#include "report/ui/seitenweise_drucken.h"
#include "stats/statistikdatei.h"
#include "stats/summen_einstellungen.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tavona::statistik {

namespace {

constexpr const char* kAlle = "Alle";

// Its result goes to `Statistik_Papierhoehe`. It passes no height when the paper equals the
// fallback constants, and the real height otherwise.
std::optional<double> Druckerhoehe(const bericht::Papier& papier) {
    // The landscape sheet of the fallback is no printer's.
    if (papier.breite_mm == bericht::kPapierbreite_mm &&
        papier.hoehe_mm == bericht::kPapierhoehe_mm)
        return std::nullopt;
    return papier.hoehe_mm;
}

} // namespace

// The constructor builds only widgets and connections. The catalogue is kept by reference and must
// outlive the dialog. The panel has no layout on the dialog and is placed by `ansicht_legen`.
TFo_Stat::TFo_Stat(katalog::Katalogumgebung u, const katalog::Katalog& katalog, Zeitraum periode,
                   bool weiss, QWidget* eltern)
    : QDialog(eltern), u_(u), katalog_(katalog), periode_(periode), weiss_(weiss) {
    setWindowTitle(QStringLiteral("Statistik"));
    bericht::Groesse_begrenzen(*this, QSize(1100, 760));
    panel_ = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(panel_);
    seite_ = new QComboBox(panel_);
    ansicht_knopf_ = new QPushButton(QStringLiteral("Ansicht"), panel_);
    drucken_ = new QPushButton(QStringLiteral("Drucken"), panel_);
    zurueck_ = new QPushButton(QStringLiteral("Zurück"), panel_);
    knoepfe->addWidget(new QLabel(QStringLiteral("Seite"), panel_));
    knoepfe->addWidget(seite_);
    for (QPushButton* k : {ansicht_knopf_, drucken_, zurueck_})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    ansicht_ = new bericht::Seitenansicht(this);
    // `activated` fires only on user choice, so the `setCurrentIndex` calls in this class never
    // re-enter `Seitenwahl`.
    connect(seite_, &QComboBox::activated, this, &TFo_Stat::Seitenwahl);
    connect(ansicht_knopf_, &QPushButton::clicked, this, &TFo_Stat::AnsichtClick);
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
}

TFo_Stat::~TFo_Stat() = default;

void TFo_Stat::showEvent(QShowEvent* ereignis) {
    // The guard makes the computation run once, before the base class shows the window.
    if (!eingestellt_) {
        eingestellt_ = true;
        einstellen();
    }
    QDialog::showEvent(ereignis);
}

void TFo_Stat::einstellen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    format_ = bericht::Berichtsformat_lesen(u_.tavona_ini, bericht::Berichtsart::Statistik);
    const int grenze = Summengrenze(u_.tavona_ini);
    monat::Monatsumgebung mu{u_.sitzung,   u_.server,     u_.dialoge,
                             u_.protokoll, u_.tavona_ini, u_.uhr};
    // The statistics use the stored frequency limit, and the rows are capped at the catalogue's
    // entry count.
    statistik_ = Periodenstatistik_rechnen(mu, periode_, Berichtswahl(katalog_), grenze);
    zeilen_ = Statistikzeilen(statistik_, katalog_, Statistik_Anzahl(katalog_).Eintraege);
    bereich_ = {1, format_.Bildzeilen};
    // The page list is filled even when the statistics are invalid.
    Seitenliste_fuellen();
    QApplication::restoreOverrideCursor();
    // For invalid statistics the page view is hidden and no drawing callback is installed.
    if (!statistik_.gueltig) {
        ansicht_->hide();
        return;
    }
    const bericht::Papier papier = bericht::Papier_quer();
    ansicht_->setze_Papier(papier.breite_mm, bericht::Statistik_Papierhoehe(Druckerhoehe(papier)));
    ansicht_->setze_Schrift(u_.tavona_ini.lies(tavona_ini::Schriftart), format_.Schriftgroesse);
    // An empty list is told once here, not on every repaint.
    if (zeilen_.empty())
        melden(kNichtsGewaehlt);
    // Each paint draws the entries `bereich_.Erster` to `bereich_.Letzter`, taking the weather
    // selection from the second report choice.
    ansicht_->setze_Zeichnen([this](bericht::Leinwand& l) {
        if (zeilen_.empty())
            return;
        Statistik_anzeigen(l,
                           {.Zeilen = zeilen_,
                            .Statistik = statistik_,
                            .Erster = bereich_.Erster,
                            .Letzter = bereich_.Letzter,
                            .Wetter = Berichtswahl(katalog_)[1],
                            .weiss = weiss_,
                            .Dezimaltrenner = u_.sitzung.Dezimaltrenner},
                           [this](const std::string& t) { melden(t); });
    });
    // This places the panel and view for the current size now that the view has its paper and
    // font.
    ansicht_legen();
}

// Every page the list needs, then "Alle".
void TFo_Stat::Seitenliste_fuellen() {
    seite_->clear();
    // If `Seitenzahl` gives 3, the entries are "1", "2", "3" and "Alle".
    const int seiten = Seitenzahl(int(zeilen_.size()), format_.Bildzeilen);
    for (int n = 1; n <= seiten; ++n)
        seite_->addItem(QString::number(n));
    seite_->addItem(QString::fromUtf8(kAlle));
    seite_->setCurrentIndex(0);
}

void TFo_Stat::Seitenwahl(int eintrag) {
    // With entries 1, 2, 3 and "Alle", index 3 prints everything and index 1 shows page 2.
    if (eintrag == seite_->count() - 1)
        Alle_drucken();
    else
        Seite_waehlen(eintrag + 1);
}

void TFo_Stat::Seite_waehlen(int n) {
    const auto b = Seitenbereich(n, format_.Bildzeilen, int(zeilen_.size()));
    // A page with no range keeps the current range and only shows a message. On success the combo
    // is set back to that page, which also leaves "Alle".
    if (!b) {
        u_.dialoge.meldung("Keine Werte für Statistik ausgewählt !");
        return;
    }
    bereich_ = *b;
    seite_->setCurrentIndex(n - 1);
    ansicht_->update();
}

void TFo_Stat::AnsichtClick() {
    if (zeilen_.empty()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
        return;
    }
    ansicht_->update();
}

// The sheet starts at the first entry on screen but holds `Druckzeilen` rows, which may differ
// from `Bildzeilen`.
void TFo_Stat::Drucken(const QString& dateimuster) {
    if (zeilen_.empty()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
        return;
    }
    drucken(bereich_.Erster, 1, dateimuster);
}

void TFo_Stat::Alle_drucken(const QString& dateimuster) {
    if (zeilen_.empty()) {
        u_.dialoge.meldung(kNichtsGewaehlt);
        return;
    }
    // The sheet count uses print lines, not screen lines.
    const int seiten = Seitenzahl(int(zeilen_.size()), format_.Druckzeilen);
    const bool ja =
        u_.dialoge.frage("Die gesamte Statistik wird jetzt gedruckt.\r\n" + std::to_string(seiten) +
                         " Seiten mit " + std::to_string(format_.Druckzeilen) + " Werten/Seite ?");
    if (ja)
        drucken(1, seiten, dateimuster);
    // The screen returns to page 1 whether or not the user printed, which also replaces "Alle" in
    // the combo.
    Seite_waehlen(1);
}

// Sheets of `Druckzeilen` lines from entry `erster`; with one sheet only
// that one, with several the whole list.
void TFo_Stat::drucken(int erster, int seiten, const QString& dateimuster) {
    bericht::Seitenauftrag auftrag{u_.tavona_ini.lies(tavona_ini::Schriftart), format_.Druckgroesse,
                                   dateimuster};
    auftrag.hochkant = true;
    // The plant line is read once per job and shared by all sheets.
    const std::string anlage = bericht::Anlagenzeile_lesen(u_.server_ini, u_.limits_ini);
    bericht::Seitenweise_drucken(
        u_.tavona_ini, auftrag,
        [&](bericht::Leinwand& l, int seite) {
            // Pages are 1-based. For example, with `erster` 1 and 50 lines, page 3 holds entries
            // 101 to 150.
            const int von = erster + (seite - 1) * format_.Druckzeilen;
            Statistik_anzeigen(l,
                               {.Zeilen = zeilen_,
                                .Statistik = statistik_,
                                .Erster = von,
                                .Letzter = von + format_.Druckzeilen - 1,
                                .Papier = true,
                                .Wetter = Berichtswahl(katalog_)[1],
                                .Anlagenzeile = anlage,
                                .Seite = seite,
                                .Seiten = seiten,
                                .Dezimaltrenner = u_.sitzung.Dezimaltrenner},
                               [this](const std::string& t) { melden(t); });
            // Returning true asks for another page until `seiten` pages are done.
            return seite < seiten;
        },
        this);
    ansicht_->update();
}

void TFo_Stat::melden(const std::string& text) {
    u_.dialoge.meldung(text);
}

void TFo_Stat::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    ansicht_legen();
}

void TFo_Stat::ansicht_legen() {
    // The panel spans the full width at its preferred height. The view gets the rest from
    // `Statistikansicht`, with negative sizes clamped to 0 for tiny windows.
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    const bericht::Rechteck r = bericht::Statistikansicht(width(), height(), panel_->height());
    ansicht_->setGeometry(r.links, r.oben, std::max(0, r.breite), std::max(0, r.hoehe));
}

} // namespace tavona::statistik
