#pragma once
// The annual report as one PDF file in each of its three forms: the drawn
// report as "Gesamtausdruck" prints it, the grid as a table, and the
// template report. Works without a display; window and tavona-cli share it.

#include "report/qt/tagesprotokoll_pdf.h"
#include "year/jahresblatt.h"

#include <QString>

#include <functional>
#include <string>

namespace tavona {
class Einstellungsdatei;
struct Sitzung;
} // namespace tavona

namespace tavona::bericht {

enum class Jahresform { Monatswerte, Tabellarisch, Kurz };

// The drawn report: `format` gives the font, "Druckgroesse" and
// "Druckspalten" (of TAVONA.INI [Jahresbericht]).
bool Jahresbericht_pdf(const QString& datei, const jahr::Jahresblatt& blatt,
                       const jahr::Jahresanlage& anlage, const Druckformat& format,
                       double breite_mm, double hoehe_mm);

// The grid, its columns spread over as many landscape pages as they need,
// the row labels repeated on each.
bool Jahrestabelle_pdf(const QString& datei, const jahr::Jahresblatt& blatt,
                       const std::string& schriftname);

// Any form from the workstation's settings: the report format, the current
// printer's landscape sheet and, for the template report, TAVONA.INI
// [ListLabel] "Vorlage_Jahr" (the plant's copy in the program folder first).
// False with the reason told to `fehler` when nothing was written.
bool Jahresbericht_pdf(const QString& datei, Jahresform form, const Sitzung& sitzung,
                       Einstellungsdatei& tavona_ini, const jahr::Jahresblattquellen& q,
                       const std::function<void(const std::string&)>& fehler);

} // namespace tavona::bericht
