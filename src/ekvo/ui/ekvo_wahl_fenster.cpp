/*
 * A chooser for a year and a federal state. Each year button uses the year itself as its id, and
 * each state button its Bundesland value. "Erstellen" can therefore copy the checked ids straight
 * into jahr_ and land_, where -1 from checkedId stands for no choice.
 */
#include "ekvo/ui/ekvo_wahl_fenster.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavona::ekvo {

TFo_EKVO_Wahl::TFo_EKVO_Wahl(int erstes_Jahr, int letztes_Jahr, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QStringLiteral("EKVO wählen"));
    auto* jahr_box = new QGroupBox(QStringLiteral(" Jahr "), this);
    auto* raster = new QGridLayout(jahr_box);
    jahre_ = new QButtonGroup(this);
    for (int j = erstes_Jahr; j <= letztes_Jahr; ++j) {
        auto* knopf = new QRadioButton(QString::number(j), jahr_box);
        const int n = j - erstes_Jahr;
        // Years fill rows of three: with erstes_Jahr 2019, year 2023 has n = 4 and goes to row 1,
        // column 1.
        raster->addWidget(knopf, n / 3, n % 3);
        jahre_->addButton(knopf, j);
    }
    // The height grows 30 per row after the first; for 2019..2025 it is (6 / 3) * 30 + 50 = 110.
    jahr_box->setMinimumHeight((letztes_Jahr - erstes_Jahr) / 3 * 30 + 50);

    auto* land_box = new QGroupBox(QStringLiteral(" Bundesland "), this);
    auto* laender = new QVBoxLayout(land_box);
    laender_ = new QButtonGroup(this);
    const char* namen[] = {"Hessen -  Eigenkontrollverordnung",
                           "Rheinland-Pfalz -  Eigenüberwachung Online", "Bayern  - DABay "};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(namen[i]), land_box);
        laender->addWidget(knopf);
        // Ids 0, 1 and 2 match kHessen, kRheinland_Pfalz and kBayern.
        laender_->addButton(knopf, i);
    }

    erstellen_ = new QPushButton(QStringLiteral("Erstellen"), this);
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    connect(erstellen_, &QPushButton::clicked, this, [this] {
        jahr_ = jahre_->checkedId();
        land_ = laender_->checkedId();
        accept();
    });
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(erstellen_);
    knoepfe->addWidget(abbrechen_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jahr_box);
    layout->addWidget(land_box);
    layout->addLayout(knoepfe);
}

} // namespace tavona::ekvo
