#pragma once
// The months of the temporary annual file summed into the annual values, and
// the values the report shows and stores of the year.

#include "year/jahresbericht.h"

namespace tavona::jahr {

struct Jahresumgebung;

// Aggregates "_TEMP1.TVW" into `Jahreswerte` and `Fehlmonate`; sets
// `ausgewertet` when every month was read. Derived means are divided by the
// months evaluated (less the months without a value for 185 and 186).
void Jahresauswertung(Jahresumgebung& u, Jahresbericht& b);

// `Jahreswerte` completed for display and storage: 182's sum is the total of
// the month results (with the inflow extrapolation), 183's sum the JSW,
// 185's mean the annual extraneous-water share, 186's sum takes its mean and
// its mean becomes the dry-weather inflow per dry-weather day (187's sum /
// 181's count), -999 in a year without dry-weather days.
PtStatRec Anzeigewerte(const Jahresbericht& b);

// This year minus the previous year, field by field; -999 where either side
// has no value (an extreme in its start state, a missing mark).
PtStatRec Differenz_bilden(const PtStatRec& jahr, const PtStatRec& vorjahr);

} // namespace tavona::jahr
