/*
 * Offers, for one report run, a default entry followed by the installed printers and applies the
 * chosen one with Drucker_einstellen when OK is pressed; nothing is written to the settings. With
 * an empty printer list the list is hidden and only a hint is shown.
 */
#include "report/ui/druckoptionen_dialog.h"

#include "report/qt/drucker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavona::bericht {

namespace {
constexpr const char* kStandard = "Standarddrucker";
}

TFo_Druckoptionen::TFo_Druckoptionen(QStringList drucker, QWidget* eltern)
    : QDialog(eltern), drucker_(std::move(drucker)) {
    setWindowTitle(QStringLiteral("Drucker einstellen"));
    auto* spalte = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok_->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen_);
    spalte->addWidget(liste_);
    spalte->addWidget(hinweis_);
    spalte->addLayout(knoepfe);

    if (drucker_.isEmpty()) {
        liste_->hide();
        hinweis_->setText(QStringLiteral("Es ist kein Drucker vorhanden ! Die Vorschau kann den "
                                         "Bericht als PDF-Datei speichern."));
    } else {
        // Row 0 is the system default, row n the installed printer n - 1.
        liste_->addItem(QString::fromUtf8(kStandard));
        liste_->addItems(drucker_);
        // indexOf gives -1 when the current printer is not in the list, so the row becomes 0, the
        // default entry; otherwise the row is index + 1.
        const int aktuell = int(drucker_.indexOf(Aktueller_Drucker()));
        liste_->setCurrentRow(aktuell + 1);
        hinweis_->setText(QStringLiteral("Der Bericht wird in der Vorschau gezeigt und von dort "
                                         "auf diesem Drucker gedruckt."));
    }
    connect(ok_, &QPushButton::clicked, this, &TFo_Druckoptionen::OK);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);
}

TFo_Druckoptionen::TFo_Druckoptionen(QWidget* eltern)
    : TFo_Druckoptionen(Installierte_Drucker(), eltern) {}

void TFo_Druckoptionen::OK() {
    // Row 0 passes -1 and an empty name for the system default; with the hidden empty list the row
    // is -1, nothing is applied, yet the dialog still accepts.
    const int zeile = liste_->currentRow();
    if (zeile >= 0)
        Drucker_einstellen(zeile - 1, zeile > 0 ? drucker_.at(zeile - 1) : QString(), drucker_);
    accept();
}

bool Druckoptionen_waehlen(QWidget* eltern) {
    return TFo_Druckoptionen(eltern).exec() == QDialog::Accepted;
}

} // namespace tavona::bericht
