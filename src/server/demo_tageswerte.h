#pragma once
// The day records of a demo plant: measured values are rounded to their
// parameter's decimals and kept within its entry limits, as an entry would
// be; the formula engine then computes the formula parameters, as it does
// when a day is stored.

#include "catalogue/katalog.h"
#include "core/tagessatz.h"
#include "server/demo_katalog.h"
#include "server/demo_wetter.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tavona::server::demo {

class Messtag {
public:
    Messtag(const Demokatalog& katalog, std::int64_t tag);

    // A parameter not set stays missing (-999.0).
    void setze(int index, double wert);
    const Tagessatz& satz() const { return satz_; }

private:
    const Demokatalog& katalog_;
    Tagessatz satz_;
};

// Sets the measured values of one day.
using Messung = std::function<void(const Wettertag&, Messtag&)>;

// Wastewater follows the working week: less on Saturdays, least on Sundays.
double Wochenfaktor(std::int64_t tag);

// One record per day of the weather span, in date order. `formeln` is the
// catalogue as a workstation loads it from the plant's files.
std::vector<Tagessatz> Tage_erzeugen(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                     std::span<const Wettertag> wetter, const Messung& messen);

} // namespace tavona::server::demo
