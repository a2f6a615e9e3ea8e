/*
 * Simulates the pump station one day at a time. A single Pumpwerk carries its random stream, the
 * decaying rain wave, the groundwater store and the energy meter from one call to the next, so
 * Tage_Talweg passes the weather days through one instance in date order. Each call writes the
 * weather, the pumped volume, both running times and the meter reading.
 */
#include "server/demo_pumpwerk.h"

#include "server/demo_anlagen.h"
#include "server/demo_tageswerte.h"
#include "server/demo_zufall.h"

#include <algorithm>
#include <cmath>

namespace tavona::server::demo {
namespace {

using namespace talweg;

constexpr std::uint64_t kSaat = 0x54414C574547ULL;
constexpr double kSchmutzwasser_je_Einwohner = 0.13; // m³/d
constexpr double kFoerderstrom = 125.0;              // m³/h of one pump
constexpr double kStunden = 24.0;

class Pumpwerk {
public:
    void messen(const Wettertag& w, Messtag& m);

private:
    Zufall z_{kSaat};
    double welle_ = 0.0, grundwasser_ = 0.0; // m³/d
    double zaehler_ = 48210.0;               // kWh
};

void Pumpwerk::messen(const Wettertag& w, Messtag& m) {
    m.setze(Wetter, w.schluessel);
    m.setze(Niederschlag, w.niederschlag);
    // Groundwater keeps 95 % of yesterday's value and gains twice today's runoff, so wet spells
    // raise the base inflow for a long time.
    grundwasser_ = 0.95 * grundwasser_ + 2.0 * w.abfluss;
    // The rain wave keeps only 35 % per day, so it runs off within a few days.
    welle_ = 0.35 * welle_ + 70.0 * w.abfluss;
    const double trocken = kEinwohner * kSchmutzwasser_je_Einwohner * Wochenfaktor(w.tag) + 120.0 +
                           80.0 * Jahresgang(w.tag, 75) + grundwasser_;
    // The volume is capped at both pumps running all day: 2 × 125 m³/h × 24 h = 6000 m³.
    const double menge =
        std::min((trocken + welle_) * (1.0 + 0.04 * z_.normal()), 2.0 * kFoerderstrom * kStunden);
    const double laufzeit = menge / kFoerderstrom;
    // Example: 1500 m³ gives 12 h of running time; pump 1 takes about half, about 6 h, and pump 2
    // the rest, each at most 24 h.
    const double pumpe1 = std::min(kStunden, laufzeit * (0.5 + 0.05 * z_.normal()));
    m.setze(Foerdermenge, menge);
    m.setze(Laufzeit_Pumpe1, pumpe1);
    m.setze(Laufzeit_Pumpe2, std::min(kStunden, laufzeit - pumpe1));
    // The meter advances by whole kWh, for 1500 m³ about 165 + 4 = 169 kWh plus noise.
    zaehler_ += std::round(0.11 * menge + 4.0 + 1.5 * z_.normal());
    m.setze(Stromzaehler, zaehler_);
}

} // namespace

std::vector<Tagessatz> Tage_Talweg(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                   std::span<const Wettertag> wetter) {
    Pumpwerk werk;
    return Tage_erzeugen(katalog, formeln, wetter,
                         [&](const Wettertag& w, Messtag& m) { werk.messen(w, m); });
}

} // namespace tavona::server::demo
