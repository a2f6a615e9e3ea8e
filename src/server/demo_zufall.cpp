#include "server/demo_zufall.h"

namespace tavona::server::demo {

// SplitMix64: small, fast and well mixed for any seed.
std::uint64_t Zufall::naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Zufall::gleich() {
    return double(naechste() >> 11) * 0x1.0p-53;
}

// The sum of twelve uniform numbers has mean 6 and variance 1.
double Zufall::normal() {
    double summe = 0.0;
    for (int i = 0; i < 12; ++i)
        summe += gleich();
    return summe - 6.0;
}

} // namespace tavona::server::demo
