#pragma once
// Remarks as a PDF file on A4 pages, for printing and for archives.

#include "remarks/rtf.h"

#include <QString>

namespace tavona::bemerkung {

// False when the file could not be written.
bool Bemerkungen_pdf(const QString& datei, const Rtf_Dokument& dokument, const QString& titel);

} // namespace tavona::bemerkung
