#pragma once
// The sheet of the multi-graph: up to seven parameters as stacked bands, each
// with its caption, figures, grid and curve coloured by the day's weather,
// or their cumulative-frequency curves. One drawing routine for the screen,
// the printer, PDF and picture files.

#include "catalogue/grafikeinstellung.h"
#include "stats/grafikregeln.h"
#include "stats/summenhaeufigkeit.h"

#include <optional>
#include <string>
#include <vector>

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::statistik {

struct Multigrafik_Band {
    std::string Name;
    std::string Einheit;
    // One value per position (-999.0 = missing); the cumulative view holds
    // the cumulative percentages of the intervals.
    std::vector<double> Werte;
    // Shown beside the caption; the cumulative view shows those of the series.
    Statistics Zahlen;
    katalog::Grafikeinstellung Einstellung;
};

struct Multigrafik_Blatt {
    std::string Klaeranlage;  // the sub-plant selected in the main window
    std::string Zeitraumtext; // "März 2024" or "2024"
    bool kumuliert = false;
    std::vector<Multigrafik_Band> Baender;
    // Weather key per position (the cumulative view ignores it).
    std::vector<int> Wetter;
    // Axis label per position; an empty one is not drawn.
    std::vector<std::string> Skala;
    double Gitterabstand = 50.0; // page units between grid lines
    std::optional<Handskala> Hand;
    int Schriftgroesse = 5;
    char Trenner = ',';
};

// Where a band sits on the sheet, in page units (y negative, `oben` > `unten`).
struct Bandlage {
    int links = 0;
    int rechts = 0;
    int oben = 0;
    int unten = 0;
};

std::vector<Bandlage> Multigrafik_Baender(double breite_mm, double hoehe_mm, int baender);
// The x of position `i` of `n`: evenly from 50 inside the left edge to 50
// inside the right one.
int Position_x(const Bandlage& band, int i, int n);
// The position nearest to `x`, when `x` lies over the band.
std::optional<int> Position_an(const Bandlage& band, int x, int n);

// Draws the sheet. Returns the grid of each band: with automatic scaling
// its lower bound and step are what "Skala ändern" proposes.
std::vector<Gitter> Multigrafik_zeichnen(bericht::Leinwand& leinwand,
                                         const Multigrafik_Blatt& blatt);

// The axis labels: day numbers of a month, or the month names at the first
// day of each month for a year starting on 1 January.
std::vector<std::string> Tagesskala(int jahr, int monat, int tage);

} // namespace tavona::statistik
