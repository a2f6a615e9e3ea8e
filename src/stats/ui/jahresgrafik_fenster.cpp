/*
 * `TFo_JGraf` reads the period's values only in `Monat_waehlen` and keeps them in `daten_` and the
 * sheet state `blatt_`. Scale, dot size and line checkboxes only copy their settings into `blatt_`
 * and repaint. Screen, printer, picture file and the logging probe all draw through `zeichnen`,
 * which passes a copy of `blatt_` to `Jahresgrafik_zeichnen` with the paper flag set. The mouse
 * hint maps a sheet point to a day via `Jahresgrafik_Lage` and `Tag_an` and lists every curve's
 * value for that day. `Jahresgrafik_zeigen` checks the parameter choice, selects the working month
 * and runs the dialog modally.
 */
#include "stats/ui/jahresgrafik_fenster.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "report/aufzeichnung.h"
#include "report/berichtsformat.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/drucker.h"
#include "report/ui/seitenweise_drucken.h"
#include "stats/ui/grafik_bild.h"
#include "stats/ui/grafikansicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace tavona::statistik {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Index of the "Alle" entry added after the twelve months.
constexpr int kAlle = 12;

} // namespace

TFo_JGraf::TFo_JGraf(Grafikumgebung umgebung, QWidget* eltern)
    : QDialog(eltern), u_(std::move(umgebung)) {
    setWindowTitle(QStringLiteral("Jahresgrafik"));
    // The graph's year is fixed at construction from the session's current date; the month box
    // then only chooses within it.
    jahr_ = Datum_dekodieren(u_.mu.sitzung.aktuelles_Datum).jahr;
    const auto skalierung =
        bericht::Skalierung_lesen(u_.mu.tavona_ini.lese_text("Jahresgrafik", "Skalierung", "1,0"));
    // The font size is 6 divided by the configured scaling, at least 1: a scaling of 1.5 gives 4;
    // an unreadable or non-positive scaling keeps 6.
    if (skalierung && *skalierung > 0)
        schriftgroesse_ = std::max(1, int(std::lround(6.0 / *skalierung)));

    panel_ = new QWidget(this);
    auto* reihe = new QHBoxLayout(panel_);
    monat_ = new QComboBox(panel_);
    for (int m = 1; m <= 12; ++m)
        monat_->addItem(q(Monatsname(m)));
    monat_->addItem(QStringLiteral("Alle"));
    monat_->setToolTip(QStringLiteral("Wählen Sie einen Monat oder das ganze Jahr"));
    reihe->addWidget(monat_);
    drucken_ = new QPushButton(QStringLiteral("Drucken"), panel_);
    reihe->addWidget(drucken_);
    auto* bild = new QPushButton(QStringLiteral("Als Bild speichern"), panel_);
    reihe->addWidget(bild);
    auto* zurueck = new QPushButton(QStringLiteral(" &Zurück"), panel_);
    reihe->addWidget(zurueck);
    skala_ = new QCheckBox(QStringLiteral("Skala ein"), panel_);
    skala_->setChecked(true);
    reihe->addWidget(skala_);
    reihe->addWidget(new QLabel(QStringLiteral("Punktstärke"), panel_));
    punkt_ = new QSpinBox(panel_);
    punkt_->setRange(2, 50);
    punkt_->setValue(10);
    reihe->addWidget(punkt_);
    linien_ = new QCheckBox(QStringLiteral("Liniengrafik"), panel_);
    linien_->setChecked(true);
    reihe->addWidget(linien_);
    reihe->addStretch();
    legende_ = new QMenu(this);
    legende_->setObjectName(QStringLiteral("Legende"));

    ansicht_ = new Grafikansicht(this);
    ansicht_->setze_Zeichnen([this](bericht::Leinwand& l) { zeichnen(l, false); });
    ansicht_->setze_Hinweis([this](int x, int y) { return Hinweis(x, y); });
    const bericht::Papier papier = bericht::Papier_quer();
    ansicht_->setze_Papier(papier.breite_mm, papier.hoehe_mm);
    ansicht_->setze_Schrift("Arial", schriftgroesse_);
    ansicht_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the sheet opens the legend menu at the mouse position.
    connect(ansicht_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { legende_->popup(ansicht_->mapToGlobal(p)); });

    connect(monat_, &QComboBox::activated, this, &TFo_JGraf::Monat_waehlen);
    connect(skala_, &QCheckBox::toggled, this, &TFo_JGraf::Ansicht_aendern);
    connect(linien_, &QCheckBox::toggled, this, &TFo_JGraf::Ansicht_aendern);
    connect(punkt_, &QSpinBox::valueChanged, this, &TFo_JGraf::Ansicht_aendern);
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(bild, &QPushButton::clicked, this, [this] {
        // The file name proposal uses the month currently shown, so "Alle" produces a name without
        // a month part if `kGanzesJahr` lies outside 1 to 12.
        const int monat = blatt_.Monat;
        Grafik_speichern_unter(
            this, bericht::Pdf_Vorschlag(u_.mu.tavona_ini, Bildname("Jahresgrafik", jahr_, monat)),
            ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm(),
            [this](bericht::Leinwand& l) { zeichnen(l, false); },
            [this](const std::string& t) { u_.mu.dialoge.meldung(t); });
    });
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 800);
}

void TFo_JGraf::Monat_waehlen(int eintrag) {
    // Entries outside 0 to 12 are ignored before anything is read.
    if (eintrag < 0 || eintrag > kAlle)
        return;
    // Keeps the box in step when called from code, as `Jahresgrafik_zeigen` does.
    if (monat_->currentIndex() != eintrag)
        monat_->setCurrentIndex(eintrag);
    // Entry 0 is January, so entry n stands for month n + 1.
    const int monat = eintrag == kAlle ? kGanzesJahr : eintrag + 1;
    const auto& fenster = u_.mu.server.daten().DataInfo;
    Grafikauftrag auftrag{jahr_,
                          monat,
                          Grafikparameter_waehlen(u_.katalog, u_.quelle),
                          fenster.MinDatum,
                          fenster.MaxDatum,
                          "Jahresgrafik"};
    // The reading can take a while; the wait cursor is restored right after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    daten_ = WertGrafik(u_.mu, auftrag);
    QApplication::restoreOverrideCursor();
    ++ladevorgaenge_;
    // The sheet is rebuilt from scratch, so curves of the previous choice never remain; without
    // data it keeps only the header settings and no curves.
    blatt_ = {};
    blatt_.Jahr = jahr_;
    blatt_.Monat = monat;
    blatt_.Pumpstation = u_.Pumpstation;
    blatt_.weiss = u_.weiss;
    blatt_.Schriftgroesse = schriftgroesse_;
    blatt_.Trenner = u_.mu.sitzung.Dezimaltrenner;
    if (daten_) {
        blatt_.Wetter = daten_->Wetter;
        for (std::size_t g = 0; g < daten_->Indizes.size(); ++g) {
            Jahreskurve k;
            k.Index = daten_->Indizes[g];
            k.Name = Parametername(u_.katalog, k.Index);
            k.Einheit = Parametereinheit(u_.katalog, k.Index);
            k.Werte = daten_->Werte[g];
            // Each curve gets its figures computed against the period's weather before it joins
            // the sheet.
            Kurvenzahlen_berechnen(k, blatt_.Wetter);
            blatt_.Kurven.push_back(std::move(k));
        }
        // The weather-key variant applies only on the "Messwerte" page and when parameter 1 is the
        // sole index.
        blatt_.Wetterparameter = u_.Messwerteseite && daten_->Indizes == std::vector<int>{1};
    }
    // Legend and view settings follow the new curves before the repaint.
    Legende_fuellen();
    Ansicht_aendern();
    // What the sheet cannot show is logged once per reading, not per repaint.
    bericht::Aufzeichnung probe(ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm());
    // The probe drawing serves only to collect the messages, which go to the log.
    for (const auto& zeile : Jahresgrafik_zeichnen(probe, blatt_))
        u_.mu.protokoll.Meldung(zeile);
}

void TFo_JGraf::Legende_fuellen() {
    legende_->clear();
    std::vector<std::string> namen;
    for (const auto& k : blatt_.Kurven)
        namen.push_back(k.Name);
    // Without curves the legend menu stays empty.
    if (namen.empty())
        return;
    for (const auto& eintrag : Jahresgrafik_Legende(namen))
        legende_->addAction(q(eintrag));
}

void TFo_JGraf::Ansicht_aendern() {
    // Only copies the controls into the sheet and repaints; nothing is read again.
    blatt_.Skala = skala_->isChecked();
    blatt_.Linien = linien_->isChecked();
    blatt_.Punktstaerke = punkt_->value();
    ansicht_->update();
}

void TFo_JGraf::zeichnen(bericht::Leinwand& leinwand, bool papier) const {
    // Works on a copy so the paper flag never changes the sheet shown on screen.
    Jahresgrafik_Blatt blatt = blatt_;
    blatt.Papier = papier;
    Jahresgrafik_zeichnen(leinwand, blatt);
}

std::optional<std::string> TFo_JGraf::Hinweis(int x, int y) const {
    if (!daten_)
        return std::nullopt;
    // The layout is computed for the screen sheet, not the printed one, and for the number of days
    // read.
    const Jahreslage lage =
        Jahresgrafik_Lage(ansicht_->Papierbreite_mm(), false, blatt_.Monat, daten_->Tage());
    const auto tag = Tag_an(lage, x, y);
    if (!tag)
        return std::nullopt;
    std::string text;
    // One line per curve, joined by line breaks, each with the same date and its own value and
    // unit.
    for (const auto& k : blatt_.Kurven)
        text += (text.empty() ? "" : "\n") + Tageshinweis(daten_->Start + *tag, k.Name,
                                                          k.Werte[std::size_t(*tag)], k.Einheit,
                                                          blatt_.Trenner);
    return text;
}

bool TFo_JGraf::Drucken(const QString& datei) {
    // A second call while printing returns false at once, so printing cannot start twice.
    if (druckt_)
        return false;
    druckt_ = true;
    const bericht::Seitenauftrag auftrag{u_.mu.tavona_ini.lies(tavona_ini::Schriftart), 6, datei};
    const int seiten = bericht::Seitenweise_drucken(
        u_.mu.tavona_ini, auftrag,
        [this](bericht::Leinwand& l, int) {
            zeichnen(l, true);
            return false;
        },
        this);
    druckt_ = false;
    // Success only when exactly one page was printed.
    return seiten == 1;
}

bool TFo_JGraf::Bild_speichern(const QString& datei) const {
    return Grafik_speichern(datei, ansicht_->Papierbreite_mm(), ansicht_->Papierhoehe_mm(),
                            [this](bericht::Leinwand& l) { zeichnen(l, false); });
}

void TFo_JGraf::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    // During printing the view is not refitted; otherwise it fills the space below the control
    // panel.
    if (!druckt_)
        ansicht_->einpassen(panel_->height());
}

void Jahresgrafik_zeigen(const Grafikumgebung& umgebung, QWidget* eltern) {
    if (Grafikparameter_waehlen(umgebung.katalog, umgebung.quelle).empty()) {
        umgebung.mu.dialoge.meldung("Auswahl für Grafik nicht korrekt !");
        return;
    }
    TFo_JGraf fenster(umgebung, eltern);
    // The working month becomes the box entry: March, month 3, is entry 2.
    fenster.Monat_waehlen(Datum_dekodieren(umgebung.mu.sitzung.aktuelles_Datum).monat - 1);
    fenster.exec();
}

} // namespace tavona::statistik
