#pragma once
// The rules both graphs draw by, as pure functions: the y-range and grid of
// a band of the multi-graph, the scale of the annual value graph, and the
// colours of segments and dots by the day's weather key.

#include "core/einstellungen.h"

#include <optional>
#include <vector>

namespace tavona::katalog {
struct Grafikeinstellung;
}

namespace tavona::statistik {

inline constexpr Farbe kGruen = 65280;       // dry-weather days
inline constexpr Farbe kBlau = 16711680;     // rain days
inline constexpr Farbe kSchwarz = 0;         // gaps, cumulative view
inline constexpr Farbe kRot = 255;           // no weather key, missing value
inline constexpr Farbe kTuerkis = 16776960;  // curve 2 of several
inline constexpr Farbe kGelb = 65535;        // curve 4
inline constexpr Farbe kLila = 8388736;      // curve 6
inline constexpr Farbe kSilber = 12632256;   // grid lines
inline constexpr Farbe kGrau = 8421504;      // grid labels
inline constexpr Farbe kDunkelgruen = 32768; // the zero line

// Weather key 1..2 is dry weather, 3..7 rain; anything else is no key.
bool ist_Regentag(int wetter);
bool ist_Trockentag(int wetter);
// Keys outside 0..7 are kept as 0.
int Wetterschluessel(double wert);

struct Wertebereich {
    double Unten = 0.0;
    double Oben = 1.0;
    double Spanne() const { return Oben - Unten; }
};

// The y-range of one band of the multi-graph. `min`/`max` are the series'
// extremes (nothing without a valid value). The cumulative view is 0..100 %;
// otherwise by the parameter's scale: from zero, minimum to maximum, or its
// own bounds. A range without span becomes 0..value, value..0 or 0..1; scales
// from the values get 10 % room, half below and half above.
Wertebereich Multigrafik_Bereich(std::optional<double> min, std::optional<double> max,
                                 const katalog::Grafikeinstellung& einstellung, bool kumuliert);

// "Skala ändern": the lower bound and step the user typed.
struct Handskala {
    double Unten = 0.0;
    double Schritt = 1.0;
};

struct Gitter {
    int Teilungen = 1;
    double Schritt = 1.0;       // value between two grid lines
    std::vector<double> Linien; // values of the lines strictly inside the band
    Wertebereich Bereich;       // the range the band shows
};

// The horizontal grid of a band `bandhoehe` page units high with lines
// `abstand` apart (the cumulative view: 10 divisions, 5 with six or more
// graphs). A step above 1 is cut to its whole part. Lines lie on multiples of
// the step; a hand-set scale replaces lower bound and step and counts from 0.
// A step of 0, a negative one or one too fine for the band falls back to the
// computed step, so the grid always ends.
Gitter Multigrafik_Gitter(const Wertebereich& bereich, int bandhoehe, double abstand,
                          bool kumuliert, int graphen, const std::optional<Handskala>& hand);

// The y-scale of the annual value graph.
struct Jahresskala {
    double Unten = 0.0; // the axis starts at 0, or at a negative minimum
    double Spanne = 0.0;
    double Schritt = 1.0;
    int Linien = 0;
};

// From the curve's extremes; the weather key itself (`wetter`) has 1..7 with
// seven divisions, every other parameter ten. Nothing when the span stays
// below 0.001 (all values 0): nothing can be drawn.
std::optional<Jahresskala> Jahresgrafik_Skala(double min, double max, bool wetter);

// Segment of the multi-graph ending on a day with this key: green on dry or
// unmarked days, blue on rain days; black in the cumulative view and for a
// series with gaps.
Farbe Multigrafik_Segmentfarbe(int wetter, bool schwarz);

// Dot of the annual value graph. `kurve` 0 for a single curve, else 1..7;
// `wetterfarben`: a single curve at a plant that is no pump station.
Farbe Jahresgrafik_Punktfarbe(int kurve, int wetter, bool wetterfarben, bool fehlt);

} // namespace tavona::statistik
