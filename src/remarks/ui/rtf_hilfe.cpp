/*
 * Parses rich-text bytes with Rtf_lesen and fills a newly created Qt text document with the result
 * through In_Textdokument.
 */
#include "remarks/ui/rtf_hilfe.h"

#include "remarks/qt/textdokument.h"
#include "remarks/rtf.h"

namespace tavona::hilfe {

std::unique_ptr<QTextDocument> Rtf_als_Textdokument(std::string_view bytes) {
    auto dokument = std::make_unique<QTextDocument>();
    bemerkung::In_Textdokument(*dokument, bemerkung::Rtf_lesen(bytes));
    return dokument;
}

} // namespace tavona::hilfe
