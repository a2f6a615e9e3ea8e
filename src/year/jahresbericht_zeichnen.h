#pragma once
// One page of the drawn annual report, the same routine on screen, on the
// printer and in a PDF file: title, plant line, page line, discharge number
// and inhabitants, the column heads, one row per month, the statistics,
// previous-year and difference rows; page 1 carries the footnotes and, when
// printed, the signature block; page 2 the important effluent values; a page
// before the last ends with the continuation line.

#include "year/jahresblatt.h"
#include "year/jahresseiten.h"

#include <functional>
#include <string>

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::jahr {

struct Jahresseitenlayout {
    bool Papier = false;     // printer or PDF: page 1 gets the signature block
    double Skalierung = 1.0; // screen only: positions and sizes divided by it
    bool weiss = false;      // screen: the sheet filled white first
    int Seite = 1;
    int Seiten = 1; // total pages: 1 while viewing, the printed pages of "Gesamtausdruck"
};

inline constexpr const char* kKeinJahresbericht = "Kein Jahresbericht möglich !";

// Draws the columns `bereich` of `blatt`. A report without months draws
// nothing and tells `fehler` "Kein Jahresbericht möglich !" (false). The
// canvas font size sets the line height.
bool Jahresseite_zeichnen(bericht::Leinwand& leinwand, const Jahresblatt& blatt,
                          const Jahresanlage& anlage, Seitenbereich bereich,
                          const Jahresseitenlayout& layout,
                          const std::function<void(const std::string&)>& fehler);

// Every page of "Gesamtausdruck" at `druckspalten` columns, each after the
// first on a new page of the canvas (a PDF file, the printer).
bool Jahresbericht_drucken(bericht::Leinwand& leinwand, const Jahresblatt& blatt,
                           const Jahresanlage& anlage, int druckspalten,
                           const std::function<void(const std::string&)>& fehler);

} // namespace tavona::jahr
