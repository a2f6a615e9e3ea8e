/*
 * Draws one print page. Page 0 is the overview drawn for paper; every other page goes to
 * `Details_2` with a paper layout that shows day values and statistics for the page's range.
 */
#include "month/monatsbericht_druck.h"

#include "month/monatsdetails.h"
#include "month/monatsuebersicht.h"

namespace tavona::monat {

void Druckseite_zeichnen(bericht::Leinwand& leinwand, const Uebersichtsinhalt& uebersicht,
                         const Monatsdetails_Inhalt& details, const Druckseite& seite, int seiten,
                         const std::function<void(const std::string&)>& fehler) {
    if (seite.Seite == 0) {
        Monats_Uebersicht(leinwand, uebersicht, true);
        return;
    }
    Wertseitenlayout layout;
    layout.Papier = true;
    layout.Tageswerte = true;
    layout.Statistik = true;
    // Page number and total go into the page head, where a total of 0 marks a single page.
    layout.Seite = seite.Seite;
    layout.Seiten = seiten;
    Details_2(leinwand, details, layout, seite.Bereich, fehler);
}

} // namespace tavona::monat
