/*
 * The preview holds a job it does not own, by reference, so the job must outlive the dialog. The
 * page view inside a scroll area draws page seite_ of the job through a callback; Blaettern clamps
 * the page number and scrolls to the top, and each resize rescales the sheet to the width. Drucken
 * prints all pages into one document with paper sized from the template; the PDF button hands the
 * job to Bericht_pdf.
 */
#include "report/ui/vorschau_fenster.h"

#include "core/ui/dateidialoge.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/drucker.h"
#include "report/qt/seitendruck.h"
#include "report/ui/fenstergroesse.h"
#include "report/ui/seitenansicht.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tavona::bericht {

TFo_Vorschau::TFo_Vorschau(const Berichtsjob& job, const QString& titel, QWidget* eltern)
    : QDialog(eltern), job_(job) {
    setWindowTitle(titel);
    auto* spalte = new QVBoxLayout(this);
    auto* knoepfe = new QHBoxLayout;
    auto* zurueck = new QPushButton(QStringLiteral("<"), this);
    auto* vor = new QPushButton(QStringLiteral(">"), this);
    seitenlabel_ = new QLabel(this);
    drucken_ = new QPushButton(QStringLiteral("Drucken"), this);
    pdf_ = new QPushButton(QStringLiteral("Als PDF speichern"), this);
    auto* schliessen = new QPushButton(QStringLiteral("Zurück"), this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{zurueck, vor, seitenlabel_, drucken_, pdf_, schliessen}) {
        knoepfe->addWidget(w);
    }
    knoepfe->addStretch();
    spalte->addLayout(knoepfe);
    // Without installed printers only printing is disabled; saving as PDF still works.
    if (Installierte_Drucker().isEmpty()) {
        drucken_->setEnabled(false);
        drucken_->setToolTip(QStringLiteral("Es ist kein Drucker vorhanden ! Der Bericht kann als "
                                            "PDF-Datei gespeichert werden."));
    }
    rollen_ = new QScrollArea(this);
    rollen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollen_->setAlignment(Qt::AlignHCenter);
    // Created without a parent; setWidget below gives the scroll area ownership.
    ansicht_ = new Seitenansicht;
    // The sheet stands out white against the grey around it.
    QPalette weiss = ansicht_->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    ansicht_->setPalette(weiss);
    ansicht_->setze_Papier(job.Vorlage().Breite_mm, job.Vorlage().Hoehe_mm);
    ansicht_->setze_Zeichnen([this](Leinwand& l) { job_.Seite_ausgeben(l, seite_); });
    rollen_->setWidget(ansicht_);
    spalte->addWidget(rollen_, 1);
    connect(zurueck, &QPushButton::clicked, this, [this] { Blaettern(-1); });
    connect(vor, &QPushButton::clicked, this, [this] { Blaettern(1); });
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(pdf_, &QPushButton::clicked, this, &TFo_Vorschau::Pdf_speichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    Groesse_begrenzen(*this, QSize(800, 900));
    // Step 0 fills the page label and shows page 1 before the first display.
    Blaettern(0);
}

void TFo_Vorschau::Blaettern(int schritt) {
    // The upper bound is at least 1, so a job without pages still shows page 1 ("Seite 1 von 0");
    // ">" on page 3 of 3 stays on 3.
    seite_ = std::clamp(seite_ + schritt, 1, std::max(1, job_.Seitenzahl()));
    seitenlabel_->setText(QStringLiteral("Seite %1 von %2").arg(seite_).arg(job_.Seitenzahl()));
    rollen_->verticalScrollBar()->setValue(0);
    ansicht_->update();
}

// The sheet as wide as the visible area (less the vertical scroll bar), as
// high as its proportions ask.
void TFo_Vorschau::Seite_anpassen() {
    // With an 800-pixel area, a frame of 1 and a 17-pixel scroll bar the sheet gets 781 pixels;
    // max keeps it at least 1.
    const int breite = std::max(1, rollen_->width() - 2 * rollen_->frameWidth() -
                                       rollen_->verticalScrollBar()->sizeHint().width());
    // For A4 upright, 781 × 297 / 210 = 1104.56, rounded to 1105 pixels.
    const double hoehe = breite * ansicht_->Papierhoehe_mm() / ansicht_->Papierbreite_mm();
    ansicht_->resize(breite, int(std::lround(hoehe)));
}

void TFo_Vorschau::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    Seite_anpassen();
}

bool TFo_Vorschau::Drucken(const QString& datei) {
    QPrinter drucker(QPrinter::HighResolution);
    Drucker_vorbereiten(drucker, datei);
    // The paper upright; the orientation turns it for a landscape template
    // (a landscape size turned once more would print upright).
    const double breite = job_.Vorlage().Breite_mm, hoehe = job_.Vorlage().Hoehe_mm;
    // A 297 × 210 template gets a 210 × 297 page turned to landscape; a 210 × 297 one stays
    // upright.
    const QPageSize format(QSizeF(std::min(breite, hoehe), std::max(breite, hoehe)),
                           QPageSize::Millimeter);
    drucker.setPageOrientation(breite > hoehe ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setPageSize(format);
    Seitendruck dokument(drucker);
    // A printer that cannot start yields false with nothing printed.
    if (!dokument.bereit()) {
        return false;
    }
    job_.Ausgeben(dokument.leinwand());
    // The result of finishing the document is the result of the print.
    return dokument.beenden();
}

void TFo_Vorschau::Pdf_speichern() {
    const std::filesystem::path vorschlag =
        pdf_vorschlag_.empty() ? std::filesystem::path(windowTitle().toStdString() + ".pdf")
                               : pdf_vorschlag_;
    const QString datei = Speichern_unter(this, QStringLiteral("Als PDF speichern"), vorschlag,
                                          QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty name means the save dialog was cancelled.
    if (!datei.isEmpty()) {
        Bericht_pdf(job_, datei);
    }
}

} // namespace tavona::bericht
