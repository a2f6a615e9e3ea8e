/*
 * Renders a report job into a PDF the size of its template's sheet, draws only once the file is
 * open, and returns whether the file was completed.
 */
#include "report/qt/bericht_pdf.h"

#include "report/qt/pdf_ausgabe.h"

namespace tavona::bericht {

bool Bericht_pdf(const Berichtsjob& job, const QString& datei) {
    PdfAusgabe pdf(datei, job.Vorlage().Breite_mm, job.Vorlage().Hoehe_mm);
    if (!pdf.bereit()) {
        return false;
    }
    job.Ausgeben(pdf.leinwand());
    return pdf.abschliessen();
}

} // namespace tavona::bericht
