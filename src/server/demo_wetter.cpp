/*
 * Generates the shared demo weather from one Zufall. Each day first draws the air temperature,
 * then whether it is wet, depending on yesterday, then the rain or dry details. Zustand carries
 * the wet flag, the temperature anomaly and the snow cover between days. The order of draws fixes
 * the series for a seed, so adding or moving a draw changes every later day.
 */
#include "server/demo_wetter.h"

#include "core/kalender.h"
#include "server/demo_zufall.h"

#include <cmath>
#include <numbers>

namespace tavona::server::demo {
namespace {

// Central European figures: about 40 % wet days and 650 mm of rain a year.
constexpr double kNassNachTrocken = 0.28, kNassNachNass = 0.6;
// Before the anomaly this gives about 18.5 °C on the warmest day and 0.5 °C half a year later.
constexpr double kMittelTemperatur = 9.5, kTemperaturHub = 9.0;
constexpr int kWaermsterTag = 196; // mid-July

struct Zustand {
    bool nass = false;
    double anomalie = 0.0; // °C, decays over a few days
    double schneedecke = 0.0;
};

double Lufttemperatur(Zufall& z, Zustand& s, std::int64_t tag) {
    // The anomaly keeps three quarters of yesterday's value plus fresh noise.
    s.anomalie = 0.75 * s.anomalie + 2.2 * z.normal();
    return kMittelTemperatur + kTemperaturHub * Jahresgang(tag, kWaermsterTag) + s.anomalie;
}

// Mostly light rain; summer thunderstorms bring the heavy days.
void Niederschlag(Zufall& z, Zustand& s, bool war_nass, Wettertag& w) {
    const double u = z.gleich();
    // Squaring the uniform number makes light rain common: 0.2 to 10.2 mm, with a median of 2.7 mm
    // at u = 0.5.
    w.niederschlag = 0.2 + 10.0 * u * u;
    // The chance is drawn only where the season curve exceeds 0.4, so winter days consume one
    // random number fewer.
    const bool gewitter = Jahresgang(w.tag, kWaermsterTag) > 0.4 && z.chance(0.12);
    if (gewitter)
        w.niederschlag += z.gleich(5.0, 25.0);
    // Below 0.5 °C the precipitation lies as snow and the runoff stays 0.
    if (w.lufttemperatur < 0.5) {
        w.schluessel = kSchnee;
        s.schneedecke += w.niederschlag;
        return;
    }
    w.schluessel = gewitter ? kGewitter : war_nass && w.niederschlag >= 6.0 ? kDauerregen : kRegen;
    // Rain on snow takes the snow with it.
    w.abfluss = w.niederschlag + (w.lufttemperatur > 2.0 ? s.schneedecke : 0.0);
    // Between 0.5 and 2 °C rain leaves the snow cover in place.
    if (w.lufttemperatur > 2.0)
        s.schneedecke = 0.0;
}

void Trocken(Zufall& z, Zustand& s, Wettertag& w) {
    // A dry day above 2 °C melts the whole snow cover at once.
    if (s.schneedecke > 0.0 && w.lufttemperatur > 2.0) {
        w.schluessel = kTauwetter;
        w.abfluss = s.schneedecke;
        s.schneedecke = 0.0;
        return;
    }
    w.schluessel = z.chance(0.55) ? kTrocken : kBewoelkt;
}

} // namespace

std::string Wetteralias() {
    return "-|trocken|bewölkt|Regen|Dauerregen|Schnee|Tauwetter|Gewitter";
}

double Jahresgang(std::int64_t tag, int gipfeltag) {
    const Datum d = Datum_dekodieren(double(tag));
    const double tag_im_jahr = double(tag) - Datum_kodieren(d.jahr, 1, 1) + 1.0;
    return std::cos(2.0 * std::numbers::pi * (tag_im_jahr - gipfeltag) / 365.25);
}

std::vector<Wettertag> Wetterreihe(std::int64_t von, std::int64_t bis, std::uint64_t saat) {
    Zufall z(saat);
    Zustand s;
    std::vector<Wettertag> reihe;
    for (std::int64_t tag = von; tag <= bis; ++tag) {
        Wettertag w;
        w.tag = tag;
        w.lufttemperatur = Lufttemperatur(z, s, tag);
        const bool war_nass = s.nass;
        // Yesterday's state chooses the probability of a wet day: 0.6 after a wet day, 0.28 after
        // a dry one.
        s.nass = z.chance(war_nass ? kNassNachNass : kNassNachTrocken);
        if (s.nass)
            Niederschlag(z, s, war_nass, w);
        else
            Trocken(z, s, w);
        reihe.push_back(w);
    }
    return reihe;
}

} // namespace tavona::server::demo
