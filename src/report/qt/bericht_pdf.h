#pragma once
// A laid-out report of the engine as one PDF file.

#include "report/berichtsjob.h"

#include <QString>

namespace tavona::bericht {

// False when the file could not be written.
bool Bericht_pdf(const Berichtsjob& job, const QString& datei);

} // namespace tavona::bericht
