#pragma once
// The plant keys of LIMITS.INI that are read once when a plant is loaded.

#include "core/limits_ini.h"

#include <array>
#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::katalog {

struct Anlagenwerte {
    // A pump station has no biological evaluation; a plant with missing
    // inflow indices is treated as one until the next load.
    bool Pumpstation = false;
    bool Ablaufwerte = true;
    long long Einwohner = 19999;
    long long Ausbaugroesse = 30000; // read only when not a pump station
    double Nachtzufluss = 16.0;
    limits_ini::Grenzwerte Grenzwerte;
    bool DaBay_AllStat = false;
    // "Monatsbericht" RGM1..RGM4 (element n - 1) and the inflow extrapolation,
    // read with the index roles.
    std::array<long long, 4> RGM{0, 1, 1, 1};
    bool Gesamtzulauf_hochrechnen = true;

    // Beside the mode label: "P" for a pump station, "xA" without effluent values.
    std::string Marker() const;
};

// "Anlage", "Monatsbericht"/"Nachtzufluss", the permit limits of
// "Jahresbericht" and "DaBay_AllStat", with the messages of their readers.
Anlagenwerte Anlagenwerte_lesen(Einstellungsdatei& limits, Dialoge& dialoge, bool warnungen);

} // namespace tavona::katalog
