#pragma once
// The weather of the demo: one series for the whole demo period that both
// plants share (they lie in the same town). Dry and wet spells follow a
// two-state Markov chain; the air temperature follows the seasons with a
// persistent day-to-day anomaly; snow lies until a thaw or rain melts it.

#include <cstdint>
#include <string>
#include <vector>

namespace tavona::server::demo {

// The weather keys of the diary: 1..2 count as dry weather, 3..7 as wet.
enum Wetterschluessel {
    kTrocken = 1,
    kBewoelkt = 2,
    kRegen = 3,
    kDauerregen = 4,
    kSchnee = 5,
    kTauwetter = 6,
    kGewitter = 7,
};

// The text alias of the weather key: text n belongs to key n ("-" to 0).
std::string Wetteralias();

struct Wettertag {
    std::int64_t tag = 0; // day count since 30.12.1899
    int schluessel = kTrocken;
    double niederschlag = 0.0;   // mm, as the rain gauge measures it (snow as water)
    double abfluss = 0.0;        // mm that reach the sewers today: rain and melting snow
    double lufttemperatur = 0.0; // °C
};

// One entry per day from `von` to `bis` (inclusive); the same seed gives the same series.
std::vector<Wettertag> Wetterreihe(std::int64_t von, std::int64_t bis, std::uint64_t saat);

// -1 .. 1 over the year, 1 on the given day of the year (1 = 1 January).
double Jahresgang(std::int64_t tag, int gipfeltag);

} // namespace tavona::server::demo
