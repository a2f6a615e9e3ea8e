/*
 * Shortens a text one character per round, as Zeichenzahl counts characters, until the canvas
 * measures it within platz; the result may be empty.
 */
#include "report/passend.h"

#include "catalogue/textbreite.h"

namespace tavona::bericht {

std::string passend(const Leinwand& leinwand, std::string text, const Schrift& schrift, int platz) {
    while (!text.empty() && leinwand.Textbreite(text, schrift) > platz) {
        text = katalog::Zeichen_kuerzen(text, katalog::Zeichenzahl(text) - 1);
    }
    return text;
}

} // namespace tavona::bericht
