/*
 * A modal dialog in which the user picks a report year and six run options, all held in the shared
 * Jahreseinstellungen. The constructor builds the year group and the check box column. Each
 * showing reloads the boxes from the settings, sets Jahr to -1 and rebuilds one radio button per
 * year of the date window. "Erstellen" writes the chosen year and the boxes back, runs
 * Methode_pruefen and accepts. Every rejection leaves Jahr at -1, which the caller reads as "no
 * report".
 */
#include "year/ui/jahresbericht_einstellen_fenster.h"

#include "core/kalender.h"
#include "year/jahresbericht_vorbereiten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavona::jahr {
namespace {

// Radio buttons per row of the year grid.
constexpr int kJahresspalten = 3;

// An indented plain-text line that carries on the caption of the check box above it.
QLabel* beschriftung(const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text));
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(20, 0, 0, 0);
    return l;
}

// The options in the order of the check boxes.
std::array<bool*, 6> Optionen(Jahreseinstellungen& e) {
    // Index i here must match schalter_[i] in Schalter_bauen. showEvent and ErstellenClick copy
    // values both ways by index alone.
    return {&e.Aktualisieren,
            &e.Monatsmittel_mit_Null,
            &e.Fehlende_Monatsberichte_ignorieren,
            &e.Gleitendes_Minimum,
            &e.Designer,
            &e.Kompatibilitaet};
}

} // namespace

TFo_Jahresbericht_einstellen::TFo_Jahresbericht_einstellen(Jahreseinstellungskontext kontext,
                                                           QWidget* eltern)
    : QDialog(eltern), k_(std::move(kontext)),
      jahr_box_(new QGroupBox(QStringLiteral(" Jahr "), this)), jahre_(new QButtonGroup(this)),
      erstellen_(new QPushButton(QStringLiteral("Erstellen"), this)),
      abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setWindowTitle(QStringLiteral("  Jahresbericht einstellen"));
    setModal(true);
    // The grid takes the group as its parent. Jahre_fuellen later fetches it with layout() and
    // static_casts it to QGridLayout, so this must stay a grid layout.
    new QGridLayout(jahr_box_);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Schalter_bauen());
    rechts->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(erstellen_);
    knoepfe->addWidget(abbrechen_);
    rechts->addLayout(knoepfe);

    auto* reihe = new QHBoxLayout(this);
    reihe->addWidget(jahr_box_, 0, Qt::AlignTop);
    reihe->addLayout(rechts, 1);
    // The form's height follows the year group's.
    reihe->setSizeConstraint(QLayout::SetFixedSize);

    connect(erstellen_, &QPushButton::clicked, this, &TFo_Jahresbericht_einstellen::ErstellenClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TFo_Jahresbericht_einstellen::reject);
}

QWidget* TFo_Jahresbericht_einstellen::Schalter_bauen() {
    auto* flaeche = new QWidget;
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(0, 0, 0, 0);
    const auto schalter = [&](const char* text) {
        auto* k = new QCheckBox(QString::fromUtf8(text));
        spalte->addWidget(k);
        return k;
    };
    // Indexes 0 to 5 match Optionen and the CB_ getters. The beschriftung lines between the boxes
    // are plain labels and hold no options.
    schalter_[0] = schalter(" Vorhandenen Jahresbericht aktualisieren");
    spalte->addWidget(beschriftung("(falls schon vorhanden)"));
    schalter_[1] = schalter(" Monatsmittel mit Wert 0 im Jahresmittel");
    schalter_[2] = schalter(" Fehlende Monatsberichte ignorieren");
    spalte->addWidget(beschriftung("berücksichtigen "));
    spalte->addWidget(beschriftung("(Fremdwasserberechnung)"));
    schalter_[3] = schalter(" Jahresschmutzwasser nach der Methode");
    spalte->addWidget(beschriftung(" des gleitenden Minimums berechnen"));
    schalter_[4] = schalter(" Formular-Designer starten");
    schalter_[4]->setToolTip(QStringLiteral("Nur für Spezialisten !"));
    // The designer box stays in the array even when it is hidden, so its option is still loaded
    // and stored.
    schalter_[4]->setVisible(k_.Designer_sichtbar);
    schalter_[4]->setEnabled(k_.Designer_erlaubt);
    schalter_[5] = schalter("Kompatibilität zu alten Versionen");
    schalter_[5]->setToolTip(QStringLiteral("Für den Jahresbericht"));
    return flaeche;
}

// The stored options; the years of the diary, none chosen.
void TFo_Jahresbericht_einstellen::showEvent(QShowEvent* ereignis) {
    const auto optionen = Optionen(k_.einstellungen);
    for (std::size_t i = 0; i < schalter_.size(); ++i)
        schalter_[i]->setChecked(*optionen[i]);
    // The moving-minimum box is enabled again on each showing.
    CB_Gleitend()->setEnabled(true);
    // Jahr stays -1 unless "Erstellen" is pressed with a year checked.
    k_.einstellungen.Jahr = -1;
    Jahre_fuellen();
    QDialog::showEvent(ereignis);
}

void TFo_Jahresbericht_einstellen::Jahre_fuellen() {
    // showEvent calls this on every showing. The buttons of the last showing are deleted first,
    // which takes them out of the group and out of the grid.
    for (auto* knopf : jahre_->buttons())
        delete knopf;
    const int aeltestes = Datum_dekodieren(k_.Datumsfenster.MinDatum).jahr;
    const int neuestes = Datum_dekodieren(k_.Datumsfenster.MaxDatum).jahr;
    auto* raster = static_cast<QGridLayout*>(jahr_box_->layout());
    // Example: years 2015 to 2021 give i from 0 to 6, placed at row i/3 and column i%3, so three
    // rows. The height is then (6/3)*30+50 = 110.
    for (int j = aeltestes; j <= neuestes; ++j) {
        const int i = j - aeltestes;
        auto* knopf = new QRadioButton(QString::number(j), jahr_box_);
        jahre_->addButton(knopf, j);
        raster->addWidget(knopf, i / kJahresspalten, i % kJahresspalten);
    }
    jahr_box_->setFixedHeight((neuestes - aeltestes) / kJahresspalten * 30 + 50);
}

void TFo_Jahresbericht_einstellen::ErstellenClick() {
    auto& e = k_.einstellungen;
    // checkedId is -1 when no button is checked. The button ids are the years themselves, so any
    // id above 0 is a chosen year.
    e.Jahr = jahre_->checkedId() > 0 ? jahre_->checkedId() : -1;
    const auto optionen = Optionen(e);
    for (std::size_t i = 0; i < schalter_.size(); ++i)
        *optionen[i] = schalter_[i]->isChecked();
    // The method check runs against LIMITS.INI and may talk through dialoge. The dialog accepts
    // afterwards in every case.
    Methode_pruefen(e, k_.limits, k_.dialoge);
    accept();
}

void TFo_Jahresbericht_einstellen::reject() {
    // Jahr set to -1 makes the caller skip the report, whatever the user checked before
    // cancelling.
    k_.einstellungen.Jahr = -1;
    QDialog::reject();
}

} // namespace tavona::jahr
