#include "report/ui/vorschau_fenster.h"

#include "report/qt/bericht_pdf.h"
#include "report/qt/drucker.h"
#include "report/qt/seitendruck.h"
#include "report/ui/seitenansicht.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

namespace tavona::bericht {

TFo_Vorschau::TFo_Vorschau(const Berichtsjob& job, const QString& titel, QWidget* eltern)
    : QDialog(eltern), job_(job) {
    setWindowTitle(titel);
    resize(800, 900);
    panel_ = new QWidget(this);
    auto* knoepfe = new QHBoxLayout(panel_);
    auto* zurueck = new QPushButton(QStringLiteral("<"), panel_);
    auto* vor = new QPushButton(QStringLiteral(">"), panel_);
    seitenlabel_ = new QLabel(panel_);
    auto* drucken = new QPushButton(QStringLiteral("Drucken"), panel_);
    pdf_ = new QPushButton(QStringLiteral("Als PDF speichern"), panel_);
    auto* schliessen = new QPushButton(QStringLiteral("Zurück"), panel_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{zurueck, vor, seitenlabel_, drucken, pdf_, schliessen}) {
        knoepfe->addWidget(w);
    }
    knoepfe->addStretch();
    ansicht_ = new Seitenansicht(this);
    ansicht_->setze_Papier(job.Vorlage().Breite_mm, job.Vorlage().Hoehe_mm);
    ansicht_->setze_Zeichnen([this](Leinwand& l) { job_.Seite_ausgeben(l, seite_); });
    connect(zurueck, &QPushButton::clicked, this, [this] { Blaettern(-1); });
    connect(vor, &QPushButton::clicked, this, [this] { Blaettern(1); });
    connect(drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(pdf_, &QPushButton::clicked, this, &TFo_Vorschau::Pdf_speichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    Blaettern(0);
}

void TFo_Vorschau::Blaettern(int schritt) {
    seite_ = std::clamp(seite_ + schritt, 1, std::max(1, job_.Seitenzahl()));
    seitenlabel_->setText(QStringLiteral("Seite %1 von %2").arg(seite_).arg(job_.Seitenzahl()));
    ansicht_->update();
}

void TFo_Vorschau::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    panel_->setGeometry(0, 0, width(), panel_->sizeHint().height());
    ansicht_->einpassen(panel_->height());
}

bool TFo_Vorschau::Drucken(const QString& datei) {
    QPrinter drucker(QPrinter::HighResolution);
    Drucker_vorbereiten(drucker, datei);
    const QPageSize format(QSizeF(job_.Vorlage().Breite_mm, job_.Vorlage().Hoehe_mm),
                           QPageSize::Millimeter);
    drucker.setPageOrientation(job_.Vorlage().Breite_mm > job_.Vorlage().Hoehe_mm
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    drucker.setPageSize(format);
    Seitendruck dokument(drucker);
    if (!dokument.bereit()) {
        return false;
    }
    job_.Ausgeben(dokument.leinwand());
    return dokument.beenden();
}

void TFo_Vorschau::Pdf_speichern() {
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                       windowTitle() + QStringLiteral(".pdf"),
                                                       QStringLiteral("PDF (*.pdf)"));
    if (!datei.isEmpty()) {
        Bericht_pdf(job_, datei);
    }
}

} // namespace tavona::bericht
