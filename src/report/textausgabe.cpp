/*
 * Draws one text on a canvas in either of two ways: DC_Textausgabe builds a font from the canvas
 * font name, a height and style bits, while New_TextAusgabe takes a ready font from a slot of a
 * font table and reports each failure through an optional callback before returning false.
 */
#include "report/textausgabe.h"

#include "report/schriftstil.h"
#include "report/schrifttabelle.h"

namespace tavona::bericht {

bool DC_Textausgabe(Leinwand& leinwand, int x, int y, const std::string& text, int hoehe,
                    bool rechtsbuendig, Farbe farbe, int stil) {
    if (leinwand.Schriftname().empty()) {
        return false;
    }
    leinwand.Text(x, y, text, Schrift_aus_Stil(leinwand.Schriftname(), hoehe, stil),
                  rechtsbuendig ? Anker::unten_rechts : Anker::unten_links, farbe);
    return true;
}

bool New_TextAusgabe(Leinwand& leinwand, int x, int y, const std::string& text, int ausrichtung,
                     Farbe farbe, const Schrifttabelle& schriften, int slot,
                     const std::function<void(const std::string&)>& melden) {
    auto fehler = [&](const char* meldung) {
        if (melden) {
            melden(meldung);
        }
        return false;
    };
    // Checked before the table lookup because the alignment indexes kAnker, so only 0 to 2 may
    // pass; a negative colour is refused as well.
    if (ausrichtung < 0 || ausrichtung > 2 || farbe < 0) {
        return fehler("Fehler 1 in New_Textausgabe");
    }
    const Schrift* schrift = schriften.Platz(slot);
    if (!schrift) {
        return fehler("Fehler 2 in New_Textausgabe");
    }
    static constexpr Anker kAnker[] = {Anker::unten_links, Anker::unten_rechts, Anker::unten_mitte};
    leinwand.Text(x, y, text, *schrift, kAnker[ausrichtung], farbe);
    return true;
}

} // namespace tavona::bericht
