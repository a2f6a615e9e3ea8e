#pragma once
// What the graph windows work with: the month files and boxes of the
// current plant, its catalogue, where the main window stands, and how the
// sheet looks.

#include "month/monatsdatei.h"
#include "stats/grafikreihen.h"

#include <string>

namespace tavona::katalog {
class Katalog;
}

namespace tavona::statistik {

struct Grafikumgebung {
    monat::Monatsumgebung& mu;
    const katalog::Katalog& katalog;
    Grafikquelle quelle;
    // The sub-plant selected in the main window.
    std::string Klaeranlage;
    // Plant name + " / " + district, for the cumulative frequency report.
    std::string Betreiber;
    bool Pumpstation = false;
    // The main window shows the weather key on its page "Messwerte".
    bool Messwerteseite = false;
    // "Grafikhintergrund weiß".
    bool weiss = false;
};

// Name and unit of a parameter without the catalogue's padding.
std::string Parametername(const katalog::Katalog& katalog, int index);
std::string Parametereinheit(const katalog::Katalog& katalog, int index);

// The hint under the mouse: "dd.mm.yyyy: " + value + " " + unit, or "kein Wert".
std::string Tageshinweis(double datum, const std::string& name, double wert,
                         const std::string& einheit, char trenner);

} // namespace tavona::statistik
