/*
 * Counts the valid values of one series and gives their minimum, maximum and mean, skipping
 * missing values. The first valid value starts both extremes, and the mean stays untouched when no
 * value is valid.
 */
#include "stats/reihenzahlen.h"

#include "core/tagessatz.h"

#include <algorithm>

namespace tavona::statistik {

Bandzahlen Reihenzahlen(const std::vector<double>& werte) {
    Bandzahlen z;
    double summe = 0.0;
    for (double w : werte) {
        if (ist_Fehlwert(w))
            continue;
        z.Min = z.Anz == 0 ? w : std::min(z.Min, w);
        z.Max = z.Anz == 0 ? w : std::max(z.Max, w);
        summe += w;
        ++z.Anz;
    }
    if (z.Anz > 0)
        z.Mit = summe / z.Anz;
    return z;
}

} // namespace tavona::statistik
