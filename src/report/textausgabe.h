#pragma once
// The two ways a report draws one text: with a font made for this one text
// from height and style bits, or with the font of a screen font slot.

#include "report/leinwand.h"

#include <functional>
#include <string>

namespace tavona::bericht {

class Schrifttabelle;

// Anchored at the bottom left, or the bottom right with `rechtsbuendig`; the
// face is the canvas's font name. False (nothing drawn) when the canvas has
// no font name.
bool DC_Textausgabe(Leinwand& leinwand, int x, int y, const std::string& text, int hoehe,
                    bool rechtsbuendig, Farbe farbe, int stil);

// `ausrichtung` 0 bottom left, 1 bottom right, 2 bottom centre. False when
// the alignment is unknown or the slot holds no font; both are logged.
bool New_TextAusgabe(Leinwand& leinwand, int x, int y, const std::string& text, int ausrichtung,
                     Farbe farbe, const Schrifttabelle& schriften, int slot,
                     const std::function<void(const std::string&)>& melden);

} // namespace tavona::bericht
