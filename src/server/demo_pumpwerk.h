#pragma once
// The day values of the demo pump station "Pumpwerk Talweg".

#include "catalogue/katalog.h"
#include "core/tagessatz.h"
#include "server/demo_katalog.h"
#include "server/demo_wetter.h"

#include <span>
#include <vector>

namespace tavona::server::demo {

// One record per day of the weather span: the pumped volume rises with the
// rain, two alternating pumps share the running time, the meter counts on.
std::vector<Tagessatz> Tage_Talweg(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                   std::span<const Wettertag> wetter);

} // namespace tavona::server::demo
