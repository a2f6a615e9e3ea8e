#pragma once
// The sheet of the annual value graph ("Jahresgrafik"): the daily values of
// one to seven parameters over a month or a year as dots and lines coloured
// by the day's weather, with the period's figures and those of the
// dry-weather days. One drawing routine for screen, printer and files.

#include "stats/multigrafik_blatt.h"

#include <optional>
#include <string>
#include <vector>

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::statistik {

struct Jahreskurve {
    int Index = 0;
    std::string Name;
    std::string Einheit;
    std::vector<double> Werte; // one per day, -999.0 = missing
    Statistics Alle;           // over every valid value
    Statistics TW;             // over the dry-weather days (key 1..2)
};

// The figures of a curve from its values and the weather of each day.
void Kurvenzahlen_berechnen(Jahreskurve& kurve, const std::vector<int>& wetter);

struct Jahresgrafik_Blatt {
    bool Papier = false;
    bool weiss = false; // screen: "Grafikhintergrund weiß"
    int Punktstaerke = 10;
    bool Skala = true;
    bool Linien = true;
    bool Pumpstation = false;
    // The weather key itself is shown (index 1 from the day view).
    bool Wetterparameter = false;
    int Jahr = 0;
    int Monat = 1; // 1..12, or `kGanzesJahr`
    std::vector<Jahreskurve> Kurven;
    std::vector<int> Wetter;
    int Schriftgroesse = 6;
    char Trenner = ',';
};

struct Jahreslage {
    int x0 = 0;
    int oben = 0;  // top of the plot
    int unten = 0; // bottom of the plot, 1500 below
    double Tagesbreite = 0.0;
    int Tage = 0;
};

Jahreslage Jahresgrafik_Lage(double breite_mm, bool papier, int monat, int tage);
int Tag_x(const Jahreslage& lage, int tag);
// The day nearest to `x`, when `x` lies over the plot.
std::optional<int> Tag_an(const Jahreslage& lage, int x, int y);

// Draws the sheet; returns the lines for the log (a curve that cannot be
// shown, a label that overflows).
std::vector<std::string> Jahresgrafik_zeichnen(bericht::Leinwand& leinwand,
                                               const Jahresgrafik_Blatt& blatt);

// The legend entries of the pop-up: with several curves colour + " > " +
// name; with one the meaning of the colours.
std::vector<std::string> Jahresgrafik_Legende(const std::vector<std::string>& namen);

} // namespace tavona::statistik
