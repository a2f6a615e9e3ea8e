/*
 * Keeps each draw call in lists instead of drawing. Text stores the current page number with the
 * text, and Linie stores the pen that Stift set last.
 */
#include "report/aufzeichnung.h"

#include "catalogue/textbreite.h"

namespace tavona::bericht {

void Aufzeichnung::Text(int x, int y, const std::string& text, const Schrift& schrift, Anker anker,
                        Farbe farbe) {
    texte_.push_back({seite_, x, y, text, schrift, anker, farbe});
}

void Aufzeichnung::Linie(int x1, int y1, int x2, int y2) {
    linien_.push_back({x1, y1, x2, y2, stiftfarbe_, stiftbreite_});
}

double Aufzeichnung::Textbreite(const std::string& text, const Schrift& schrift) const {
    // The width is the character count times half the font height. For example, five characters at
    // height 40 give 100.
    return double(katalog::Zeichenzahl(text)) * schrift.Hoehe / 2.0;
}

bool Aufzeichnung::neue_Seite() {
    // Only the page counter changes, so the pen that was set stays in use on the new page.
    ++seite_;
    return true;
}

// Searches every page from the start, so the earliest matching text is returned.
const Gezeichneter_Text* Aufzeichnung::finde(const std::string& text) const {
    for (const auto& t : texte_) {
        if (t.Text == text) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace tavona::bericht
