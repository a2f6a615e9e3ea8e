/*
 * Sets up a PDF writer with the given resolution and an exact custom page of the sheet size
 * without margins, then wraps the writer in a Seitendruck that supplies the page canvas.
 */
#include "report/qt/pdf_ausgabe.h"

#include "report/qt/tagesprotokoll_pdf.h"

#include <QPageLayout>
#include <QPageSize>

namespace tavona::bericht {

PdfAusgabe::PdfAusgabe(const QString& datei, double breite_mm, double hoehe_mm, int aufloesung)
    : schreiber_(datei) {
    schreiber_.setResolution(aufloesung);
    schreiber_.setCreator(QStringLiteral("TAVONA"));
    const QPageSize format(QSizeF(breite_mm, hoehe_mm), QPageSize::Millimeter, QString(),
                           QPageSize::ExactMatch);
    schreiber_.setPageLayout(QPageLayout(format, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Built last, once the resolution and page layout are in place.
    seite_.emplace(schreiber_);
}

Leinwand& PdfAusgabe::leinwand(const Druckformat& format) {
    Leinwand& l = leinwand();
    l.setze_Schriftname(format.Schriftname);
    l.setze_Schriftgroesse(format.Druckgroesse);
    return l;
}

} // namespace tavona::bericht
