#pragma once
// The remarks as Qt's text document, the form the editor works on, and back.
// Indents are twips in the file and pixels (96 per inch) in the editor; a
// line break inside a paragraph is "\n" in the file and U+2028 in Qt.

#include "remarks/rtf.h"

class QTextDocument;

namespace tavona::bemerkung {

inline constexpr double kTwipsJePixel = 15.0;

// Replaces what `ziel` holds; the result counts as unchanged and cannot be undone.
void In_Textdokument(QTextDocument& ziel, const Rtf_Dokument& dokument);
Rtf_Dokument Aus_Textdokument(const QTextDocument& quelle);

} // namespace tavona::bemerkung
