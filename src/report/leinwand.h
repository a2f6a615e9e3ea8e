#pragma once
// The page every report draws on: positions in 0.1 mm from the top left
// corner of the paper, x to the right and y upward, so everything on the page
// has a negative y. The screen page view, the printer, a PDF file and the
// recording canvas of the tests all take the same drawing routines.

#include "core/einstellungen.h"

#include <string>

namespace tavona::bericht {

// Where (x, y) sits on the text: its bottom left, bottom right or bottom centre.
enum class Anker { unten_links, unten_rechts, unten_mitte };

// A font as the drawing routines ask for it; `hoehe` is the character cell
// height in page units (0.1 mm).
struct Schrift {
    std::string Name;
    int Hoehe = 0;
    int Gewicht = 400;
    bool kursiv = false;
    bool unterstrichen = false;
    friend bool operator==(const Schrift&, const Schrift&) = default;
};

// When the printer cannot be asked.
inline constexpr double kPapierbreite_mm = 284.0;
inline constexpr double kPapierhoehe_mm = 199.0;

class Leinwand {
public:
    virtual ~Leinwand() = default;

    virtual double Papierbreite_mm() const = 0;
    virtual double Papierhoehe_mm() const = 0;

    // The canvas font: its face names the font of every text drawn, its
    // point size sets the line height of the daily protocol.
    const std::string& Schriftname() const { return schriftname_; }
    void setze_Schriftname(std::string name) { schriftname_ = std::move(name); }
    int Schriftgroesse() const { return schriftgroesse_; }
    void setze_Schriftgroesse(int punkte) { schriftgroesse_ = punkte; }

    virtual void Text(int x, int y, const std::string& text, const Schrift& schrift, Anker anker,
                      Farbe farbe) = 0;
    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
    // The pen of the lines that follow: colour and width in page units.
    // Surfaces that draw only hairlines may ignore it.
    virtual void Stift(Farbe farbe, int breite) {
        (void)farbe;
        (void)breite;
    }
    // A filled round dot of `durchmesser` page units centred on (x, y).
    virtual void Punkt(int x, int y, int durchmesser, Farbe farbe) {
        Flaeche(x - durchmesser / 2, y + durchmesser / 2, durchmesser, durchmesser, farbe);
    }
    // Fills the rectangle whose top left corner is (x, y).
    virtual void Flaeche(int x, int y, int breite, int hoehe, Farbe farbe) = 0;
    // Width of a text in page units.
    virtual double Textbreite(const std::string& text, const Schrift& schrift) const = 0;
    // Ends the page and starts the next one; false when the surface has only one page.
    virtual bool neue_Seite() = 0;

private:
    std::string schriftname_ = "Arial";
    int schriftgroesse_ = 10;
};

} // namespace tavona::bericht
