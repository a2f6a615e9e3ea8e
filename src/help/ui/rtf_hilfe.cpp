/*
 * Turns the bytes of a rich-text help file into a QTextDocument, using the remarks' rich-text
 * reader and keeping only its plain text.
 */
#include "help/ui/rtf_hilfe.h"

#include "remarks/rtf.h"

namespace tavona::hilfe {

std::unique_ptr<QTextDocument> Rtf_als_Textdokument(std::string_view bytes) {
    auto dokument = std::make_unique<QTextDocument>();
    const std::string text = bemerkung::Klartext(bemerkung::Rtf_lesen(bytes));
    dokument->setPlainText(QString::fromStdString(text));
    return dokument;
}

} // namespace tavona::hilfe
