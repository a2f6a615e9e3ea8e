#pragma once
// Blank daily forms drawn directly onto the printer: the start date and the
// number of days from `TFo_SDat`, one printer document per day.

#include <QString>

#include <string>

class QWidget;

namespace tavona {
class Einstellungsdatei;
}
namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

// `dateimuster`: a PDF file per day instead of the printer ("%1" = the copy).
// Returns the number of forms printed.
int Tagesvordrucke_drucken(Einstellungsdatei& tavona_ini, const katalog::Katalog& katalog,
                           const std::string& anlagenzeile, double datum, QWidget* eltern,
                           const QString& dateimuster = {});

} // namespace tavona::bericht
