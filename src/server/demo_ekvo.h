#pragma once
// The demo plant's configuration of the self-monitoring report: influent
// values as 24-hour composite samples, effluent values as qualified grab
// samples, electricity, precipitant and excess sludge.

#include <string>

namespace tavona::server::demo {

// The bytes of "EKVO_Hessen.TVW" for Musterstadt.
std::string EKVO_Musterstadt();

} // namespace tavona::server::demo
