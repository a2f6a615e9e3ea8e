#pragma once
// The figures a graph shows for one series: count, extremes and mean of the
// valid values.

#include "stats/multigrafik_blatt.h"

#include <vector>

namespace tavona::statistik {

Bandzahlen Reihenzahlen(const std::vector<double>& werte);

} // namespace tavona::statistik
