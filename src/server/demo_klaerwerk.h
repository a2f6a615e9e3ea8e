#pragma once
// The day values of the demo treatment plant "Musterstadt".

#include "catalogue/katalog.h"
#include "core/tagessatz.h"
#include "server/demo_katalog.h"
#include "server/demo_wetter.h"

#include <span>
#include <vector>

namespace tavona::server::demo {

// One record per day of the weather span. Inflow rises on wet days and falls
// back slowly, concentrations are diluted by rain, the wastewater temperature
// follows the seasons, effluent values stay inside the permit limits except
// on a few disturbed days, laboratory values are missing now and then, and
// the energy meters count on.
std::vector<Tagessatz> Tage_Musterstadt(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                        std::span<const Wettertag> wetter);

} // namespace tavona::server::demo
