#pragma once
// The random numbers of the demo values: a fixed seed gives the same numbers
// on every platform, as only integer and plain floating-point arithmetic is
// used (the standard distributions differ between libraries).

#include <cstdint>

namespace tavona::server::demo {

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

    // Uniform in [0, 1).
    double gleich();
    double gleich(double von, double bis) { return von + (bis - von) * gleich(); }
    // Close to the standard normal distribution (mean 0, deviation 1, within ±6).
    double normal();
    bool chance(double p) { return gleich() < p; }

private:
    std::uint64_t naechste();

    std::uint64_t zustand_;
};

} // namespace tavona::server::demo
