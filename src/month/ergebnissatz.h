#pragma once
// The month result record from the figures of a finished evaluation.

#include "month/monatsergebnis.h"

namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::monat {

struct Monatsauswertung;

// Built from zero: no field of an earlier record survives. The stage values
// are the caller's (they come from `SBNB_Stufen`).
Monatsergebnis Ergebnissatz_bilden(const Monatsauswertung& m, const katalog::Indexrollen& rollen);

// The other way round, for a month shown from its stored record: the
// dry-weather and extraneous-water working values from `m.Ergebnis` and its
// statistics, as far as the record holds them. The overall dry-weather
// minimum is the smallest dry-weather minimum inflow of the month unless the
// stored minimum replaced it (no extraneous water, estimates, an entry).
void Trockenwetter_aus_Ergebnis(Monatsauswertung& m);

} // namespace tavona::monat
