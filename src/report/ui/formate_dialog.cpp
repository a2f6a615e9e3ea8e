/*
 * Edits the stored format settings of one of four report kinds at a time. Choosing a radio button
 * reads that kind's settings into seven spin boxes and a scale field, and Übernehmen writes what
 * the controls show back, but only after the scale text reads as a number above 0. The button id
 * is cast to Berichtsart, so the order of the names fixes which kind each button edits.
 */
#include "report/ui/formate_dialog.h"

#include "core/dialoge.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavona::bericht {

namespace {

constexpr const char* kSkalierung_falsch =
    "Die Skalierung muss eine Zahl größer als 0 sein (z. B. 1,0) !\nEs wurde nichts gespeichert.";

// Spin box limited to the given range; a value from the file outside it is clamped by QSpinBox
// when set.
QSpinBox* Drehfeld(Bereich bereich, QWidget* eltern) {
    auto* feld = new QSpinBox(eltern);
    feld->setRange(bereich.min, bereich.max);
    return feld;
}

} // namespace

TFo_Formate::TFo_Formate(IniDatei& tavona_ini, Dialoge& dialoge, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowStaysOnTopHint), ini_(tavona_ini), dialoge_(dialoge) {
    setWindowTitle(QStringLiteral(" Berichtsformate einstellen"));
    auto* haupt = new QHBoxLayout(this);

    auto* gruppe = new QGroupBox(QStringLiteral(" Auswahl "), this);
    auto* knoepfe = new QVBoxLayout(gruppe);
    auswahl_ = new QButtonGroup(this);
    const char* const namen[] = {"Tagesprotokoll", "Statistik", "Monatsbericht", "Jahresbericht"};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(namen[i]), gruppe);
        // The id i is read back by checkedId and in waehlen, and cast to Berichtsart there.
        auswahl_->addButton(knopf, i);
        knoepfe->addWidget(knopf);
    }
    haupt->addWidget(gruppe);

    auto* rechts = new QVBoxLayout;
    auto* schrift = new QGroupBox(QStringLiteral("Schriftgröße"), this);
    auto* bild = new QGroupBox(QStringLiteral("Bildschirm"), this);
    auto* druck = new QGroupBox(QStringLiteral("Druck"), this);
    auto* fs = new QFormLayout(schrift);
    auto* fb = new QFormLayout(bild);
    auto* fd = new QFormLayout(druck);
    // This order is the index order shared by waehlen, Eingestellt and Feld: font sizes of
    // overview and table, screen columns and rows, print font size, columns and rows.
    felder_ = {Drehfeld(kSchriftgroessen, this), Drehfeld(kSchriftgroessen, this),
               Drehfeld(kSpalten, this),         Drehfeld(kZeilen, this),
               Drehfeld(kSchriftgroessen, this), Drehfeld(kSpalten, this),
               Drehfeld(kZeilen, this)};
    fs->addRow(QStringLiteral("Übersicht"), felder_[0]);
    fs->addRow(QStringLiteral("Tabelle"), felder_[1]);
    fb->addRow(QStringLiteral("Spalten"), felder_[2]);
    fb->addRow(QStringLiteral("Zeilen"), felder_[3]);
    fd->addRow(QStringLiteral("Schriftgrösse"), felder_[4]);
    fd->addRow(QStringLiteral("Spalten"), felder_[5]);
    fd->addRow(QStringLiteral("Zeilen"), felder_[6]);
    skalierung_ = new QLineEdit(this);
    fd->addRow(QStringLiteral("Skalierung"), skalierung_);
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    for (QWidget* w :
         {static_cast<QWidget*>(schrift), static_cast<QWidget*>(bild), static_cast<QWidget*>(druck),
          static_cast<QWidget*>(uebernehmen_), static_cast<QWidget*>(schliessen)}) {
        rechts->addWidget(w);
    }
    haupt->addLayout(rechts);

    connect(auswahl_, &QButtonGroup::idClicked, this, &TFo_Formate::waehlen);
    connect(uebernehmen_, &QPushButton::clicked, this, &TFo_Formate::Uebernehmen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

void TFo_Formate::showEvent(QShowEvent* ereignis) {
    // Exclusivity is lifted for a moment because an exclusive group does not let its checked
    // button be unchecked; each show thus starts with no kind chosen and Übernehmen disabled until
    // one is picked.
    auswahl_->setExclusive(false);
    for (auto* knopf : auswahl_->buttons()) {
        knopf->setChecked(false);
    }
    auswahl_->setExclusive(true);
    uebernehmen_->setEnabled(false);
    QDialog::showEvent(ereignis);
}

void TFo_Formate::waehlen(int art) {
    const Berichtsformat f = Dialogformat_lesen(ini_, Berichtsart(art));
    // Same order as felder_, so werte[i] lands in felder_[i].
    const int werte[] = {f.Schriftgroesse, f.Schriftgroesse2, f.Bildspalten, f.Bildzeilen,
                         f.Druckgroesse,   f.Druckspalten,    f.Druckzeilen};
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i]->setValue(werte[i]);
    }
    // The scale is kept as text, so what the file holds is shown unchanged, even text that is no
    // number.
    skalierung_->setText(QString::fromStdString(f.Skalierung));
    uebernehmen_->setEnabled(true);
}

Berichtsformat TFo_Formate::Eingestellt() const {
    return {felder_[0]->value(), felder_[1]->value(),
            felder_[2]->value(), felder_[3]->value(),
            felder_[4]->value(), felder_[5]->value(),
            felder_[6]->value(), skalierung_->text().toStdString()};
}

void TFo_Formate::Uebernehmen() {
    // Übernehmen is disabled until a kind is chosen, so -1, none checked, is only a guard.
    const int art = auswahl_->checkedId();
    if (art < 0) {
        return;
    }
    // Every position and font size is divided by the scale: a text that is
    // no number above 0 would only be found when a report is drawn.
    if (!Skalierung_lesen(skalierung_->text().toStdString())) {
        dialoge_.meldung(kSkalierung_falsch);
        skalierung_->setFocus();
        return;
    }
    // Writes all eight values of the chosen kind, the scale as the typed text.
    Berichtsformat_schreiben(ini_, Berichtsart(art), Eingestellt());
}

} // namespace tavona::bericht
