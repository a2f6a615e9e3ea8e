#pragma once
// Blank daily forms drawn directly onto the printer: the start date and the
// number of days from `TFo_SDat`, one printer document per day.

#include "report/ui/tagesformulare_lauf.h"

#include <QString>

#include <string>

class QWidget;

namespace tavona::bericht {

// From the shown day on. Nothing selected is refused and fewer than all
// parameters asks first, as for the forms through the report engine.
// `dateimuster`: a PDF file per day instead of the printer ("%1" = the copy).
// Returns the number of forms printed.
int Tagesvordrucke_drucken(const Formularumgebung& u, const std::string& anlagenzeile,
                           QWidget* eltern, const QString& dateimuster = {});

} // namespace tavona::bericht
