#pragma once
// LIMITS.INI of the demo plants: operator data, report options, permit
// limits, index roles on the demo parameters, the weather alias, the
// options of the demo formulas and the stage tables.

#include "server/demo_katalog.h"

#include <string>

namespace tavona::server::demo {

std::string Limits_Musterstadt(const Demokatalog& katalog);
std::string Limits_Talweg(const Demokatalog& katalog);

} // namespace tavona::server::demo
