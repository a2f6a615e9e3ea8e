#pragma once
// One printed page of the drawn monthly report, the same on the printer and
// in a PDF file: page 0 the overview, page k the value page with day values
// and statistics.

#include "month/monatsbericht_seiten.h"

#include <functional>
#include <string>

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::monat {

struct Monatsdetails_Inhalt;
struct Uebersichtsinhalt;

// `seiten`: the printed value pages of a whole-report print (the head
// then reads "Seite k von Q"), 0 for a single page.
void Druckseite_zeichnen(bericht::Leinwand& leinwand, const Uebersichtsinhalt& uebersicht,
                         const Monatsdetails_Inhalt& details, const Druckseite& seite, int seiten,
                         const std::function<void(const std::string&)>& fehler);

} // namespace tavona::monat
