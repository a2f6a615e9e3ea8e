#pragma once
// The drawn monthly report as one landscape PDF file, as "Alles drucken"
// puts it on paper: the overview, then every value page with day values and
// statistics. Works without a display.

#include "report/qt/tagesprotokoll_pdf.h"

#include <QString>

namespace tavona {
class Einstellungsdatei;
class IniDatei;
class Protokoll;
struct Sitzung;
} // namespace tavona
namespace tavona::katalog {
struct Anlagenkatalog;
}
namespace tavona::monat {
struct Berichtslauf;
struct Monatsauswertung;
struct Monatsdetails_Inhalt;
struct Uebersichtsinhalt;
} // namespace tavona::monat

namespace tavona::bericht {

// `format`: font, "Druckgroesse" and "Druckspalten". False when the file
// could not be written.
bool Monatsbericht_pdf(const QString& datei, const monat::Uebersichtsinhalt& uebersicht,
                       const monat::Monatsdetails_Inhalt& details, const Druckformat& format,
                       double breite_mm, double hoehe_mm);

// The same from the workstation's settings files and the report list of the
// catalogue, on the current printer's landscape sheet. `protokoll` takes the
// hidden groups; without one they are not logged.
bool Monatsbericht_pdf(const QString& datei, const Sitzung& sitzung, Einstellungsdatei& tavona_ini,
                       Einstellungsdatei& limits_ini, const IniDatei& server_ini,
                       const katalog::Anlagenkatalog& anlage, const monat::Berichtslauf& lauf,
                       const monat::Monatsauswertung& m, Protokoll* protokoll = nullptr);

} // namespace tavona::bericht
