#pragma once
// Blank daily forms: the plant's selected parameters with an underlined
// blank for the value, one form per day, written by hand before the values
// are entered.

#include "report/eintragsliste.h"
#include "report/leinwand.h"

#include <string>

namespace tavona {
class IniDatei;
}
namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

struct Vordruckformat {
    int Druckspalten = 3;
    int Druckgroesse = 5;
    double Skalierung = 1.0;
};

// Section "Tagesvordruck"; the three keys are written back at once, and a
// scale that is no number above 0 counts as 1.
Vordruckformat Vordruckformat_lesen(IniDatei& ini);

// "Dienstag, 30. Januar 2024".
std::string Datum_lang(double datum);

// One form for `datum`; starts a new page of the canvas when the column
// blocks of a page are full. The canvas font name is the face.
void Tagesvordruck_zeichnen(Leinwand& leinwand, const katalog::Katalog& katalog,
                            const Eintragsliste& liste, double datum,
                            const std::string& anlagenzeile, const Vordruckformat& format);

} // namespace tavona::bericht
