/*
 * The dialog lists the parameters marked for graphs and edits one parameter's scale at a time.
 * Choosing a row loads its stored setting into the radio buttons and limit fields; any user edit
 * opens a pending state that shows "Speichern" and "Abbrechen" and locks the list and the group
 * button. "Speichern" checks the input through Einstellung_uebernehmen and writes it to the
 * catalogue, while "Abbrechen" reloads the stored setting. "Gruppe speichern" checks the name,
 * keeps it and accepts the dialog, and closing it tries the same.
 */
#include "catalogue/ui/grafikeinstellungen_fenster.h"

#include "catalogue/grafikauswahl_bearbeiten.h"
#include "catalogue/katalog.h"
#include "catalogue/katalogumgebung.h"
#include "core/einstellungen.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavona::katalog {
namespace {

// Radio position of "selbstdefinierte Grenzen", the only mode that shows the limit fields.
constexpr int kGrenzen = 2;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFo_Grafikeinstellungen::TFo_Grafikeinstellungen(Katalogumgebung& umgebung, Katalog& katalog,
                                                 const std::string& gruppe, QWidget* eltern)
    : QDialog(eltern), u_(umgebung), katalog_(katalog), parameter_(new QListWidget(this)),
      grenzen_(new QGroupBox(QStringLiteral(" Selbstdefinierte Grenzen "), this)),
      oben_(new QLineEdit(this)), unten_(new QLineEdit(this)), schritt_(new QLineEdit(this)),
      speichern_(new QPushButton(QStringLiteral("Speichern"), this)),
      abbrechen_(new QPushButton(QStringLiteral("Abbrechen"), this)),
      gruppe_(new QLineEdit(q(gruppe), this)),
      gruppeSpeichern_(new QPushButton(QStringLiteral("Gruppe speichern"), this)) {
    setWindowTitle(QStringLiteral("Grafikeinstellungen"));
    setModal(true);
    // Each row keeps its catalogue index under Qt::UserRole, which gewaehlter_Index reads back.
    for (int index : Grafikparameter(katalog_)) {
        auto* element = new QListWidgetItem(q(katalog_.eintrag_von(index)->Name).trimmed());
        element->setData(Qt::UserRole, index);
        parameter_->addItem(element);
    }

    auto* oben = new QHBoxLayout;
    oben->addWidget(parameter_, 1);
    oben->addWidget(Skala_bauen());
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("Gruppe"), this));
    gruppe_->setPlaceholderText(QStringLiteral("Regenwetter"));
    unten->addWidget(gruppe_, 1);
    unten->addWidget(gruppeSpeichern_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addLayout(unten);

    // The slot takes no argument; Qt drops the row number the signal passes.
    connect(parameter_, &QListWidget::currentRowChanged, this,
            &TFo_Grafikeinstellungen::Parameter_zeigen);
    connect(speichern_, &QPushButton::clicked, this, &TFo_Grafikeinstellungen::SpeichernClick);
    // "Abbrechen" only reloads the stored record, which also ends the pending state.
    connect(abbrechen_, &QPushButton::clicked, this, &TFo_Grafikeinstellungen::Parameter_zeigen);
    connect(gruppeSpeichern_, &QPushButton::clicked, this,
            &TFo_Grafikeinstellungen::Gruppe_speichernClick);
    // The explicit call covers an empty list, where no row change fires; the display then uses
    // index 0 and the radio buttons are disabled.
    parameter_->setCurrentRow(0);
    Parameter_zeigen();
    resize(620, 340);
}

QWidget* TFo_Grafikeinstellungen::Skala_bauen() {
    auto* rechts = new QWidget(this);
    auto* spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* art = new QGroupBox(QStringLiteral(" Grafik anzeigen "), rechts);
    auto* knoepfe = new QVBoxLayout(art);
    // The array position matches the stored `Anzeige` values 0..2.
    const char* titel[] = {"bezogen auf Null", "relativ (Min./Max.)", "selbstdefinierte Grenzen"};
    for (int i = 0; i < 3; ++i) {
        anzeige_[i] = new QRadioButton(QString::fromUtf8(titel[i]), art);
        knoepfe->addWidget(anzeige_[i]);
        // clicked, not toggled, so setChecked in Parameter_zeigen opens no pending change.
        connect(anzeige_[i], &QRadioButton::clicked, this, &TFo_Grafikeinstellungen::geaendert);
    }
    spalte->addWidget(art);

    auto* felder = new QFormLayout(grenzen_);
    felder->addRow(QStringLiteral("Obere Grenze"), oben_);
    felder->addRow(QStringLiteral("Untere Grenze"), unten_);
    felder->addRow(QStringLiteral("Schrittweite"), schritt_);
    for (auto* feld : {oben_, unten_, schritt_})
        connect(feld, &QLineEdit::textEdited, this, &TFo_Grafikeinstellungen::geaendert);
    spalte->addWidget(grenzen_);

    auto* knopfreihe = new QHBoxLayout;
    knopfreihe->addWidget(speichern_);
    knopfreihe->addWidget(abbrechen_);
    spalte->addLayout(knopfreihe);
    spalte->addStretch();
    rechts->setMinimumWidth(260);
    return rechts;
}

int TFo_Grafikeinstellungen::gewaehlter_Index() const {
    const auto* element = parameter_->currentItem();
    // 0 when no row is current, as in an empty list.
    return element ? element->data(Qt::UserRole).toInt() : 0;
}

int TFo_Grafikeinstellungen::gewaehlte_Anzeige() const {
    for (int i = 0; i < 3; ++i)
        if (anzeige_[i]->isChecked())
            return i;
    return 0;
}

// The chosen parameter's record as it is stored; also what "Abbrechen" restores.
void TFo_Grafikeinstellungen::Parameter_zeigen() {
    const Grafikeinstellung& e = katalog_.parameter(gewaehlter_Index()).Grafik;
    // A stored mode outside 0..2, such as 5, is shown as 0 "bezogen auf Null".
    const int anzeige = e.Anzeige >= 0 && e.Anzeige <= kGrenzen ? e.Anzeige : 0;
    anzeige_[anzeige]->setChecked(true);
    // The limit texts are formatted with the session's decimal separator.
    const Grenzentexte texte = Grenzen_zeigen(e, u_.sitzung.Dezimaltrenner);
    oben_->setText(q(texte.Oben));
    unten_->setText(q(texte.Unten));
    schritt_->setText(q(texte.Schritt));
    grenzen_->setVisible(anzeige == kGrenzen);
    // Loading the stored values ends any pending change.
    Aenderung_zeigen(false);
    for (auto* knopf : anzeige_)
        knopf->setEnabled(parameter_->count() > 0);
}

// A pending change locks the choice of another parameter and the saving of the group.
void TFo_Grafikeinstellungen::geaendert() {
    // The limit fields appear or hide as soon as the mode is clicked, before anything is stored.
    grenzen_->setVisible(gewaehlte_Anzeige() == kGrenzen);
    Aenderung_zeigen(true);
}

void TFo_Grafikeinstellungen::Aenderung_zeigen(bool offen) {
    // reject reads this to close without saving the group while a change is pending.
    aendern_ = offen;
    speichern_->setVisible(offen);
    abbrechen_->setVisible(offen);
    parameter_->setEnabled(!offen);
    gruppeSpeichern_->setEnabled(!offen);
}

void TFo_Grafikeinstellungen::SpeichernClick() {
    const int index = gewaehlter_Index();
    // If the stored record, mode, texts or warning setting are refused, nothing is stored and the
    // pending state stays, so the input can be corrected.
    const auto neu = Einstellung_uebernehmen(
        katalog_.parameter(index).Grafik, gewaehlte_Anzeige(),
        {oben_->text().toStdString(), unten_->text().toStdString(), schritt_->text().toStdString()},
        u_.dialoge, u_.tavona_ini.lies(tavona_ini::Warnungen));
    if (!neu)
        return;
    katalog_.Grafik_setzen(index, *neu);
    // Reloading shows the stored record as it is formatted and ends the pending state.
    Parameter_zeigen();
}

void TFo_Grafikeinstellungen::Gruppe_speichernClick() {
    const auto name = Gruppenname_pruefen(gruppe_->text().toStdString(), u_.dialoge);
    // A refused name keeps the dialog open.
    if (!name)
        return;
    gruppenname_ = *name;
    // accept makes exec return Accepted, the only case in which the caller takes the name.
    accept();
}

void TFo_Grafikeinstellungen::reject() {
    // Escape and the close button end here; if the name check refuses, Gruppe_speichernClick does
    // not accept and the dialog stays open.
    if (aendern_ || gruppe_->text().trimmed().isEmpty())
        return QDialog::reject();
    Gruppe_speichernClick();
}

} // namespace tavona::katalog
