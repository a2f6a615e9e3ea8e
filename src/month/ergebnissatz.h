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

} // namespace tavona::monat
