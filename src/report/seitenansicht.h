#pragma once
// Where the page view sits in a report window: below the button panel, the
// whole sheet visible, in pixels rounded halves to even.

#include <optional>

namespace tavona::bericht {

struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// A wide window fits the sheet by height and centres it across; a tall one
// fits it by width and centres it down, 8 pixels lower.
Rechteck Seitenansicht_einpassen(int fensterbreite, int fensterhoehe, int panelhoehe,
                                 double papierbreite_mm, double papierhoehe_mm);

// The statistics window does not fit: its view fills the window.
Rechteck Statistikansicht(int fensterbreite, int fensterhoehe, int panelhoehe);
// The statistics sheet is 50 mm taller than the printer's; the fallback sheet is not.
double Statistik_Papierhoehe(std::optional<double> druckerhoehe_mm);

} // namespace tavona::bericht
