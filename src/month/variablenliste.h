#pragma once
// The plant installation's list of internal variables ("TAVONA_VARIABLE.TVW",
// server-wide): 100 text lines name TAB unit TAB index TAB decimals. Line k
// is row k of every table that shows the variables, so the list also gives
// their display order.

#include "month/interne_variablen.h"

#include <array>
#include <filesystem>

namespace tavona::monat {

struct Variablenliste {
    // Names, units and decimals; the values stay 0.
    InterneVariablen Variablen{};
    // Row k (element k - 1) shows variable number Folge[k - 1]; 0: the row
    // names no variable (an index that is no number or outside 1..100).
    std::array<int, kInterneVariablen> Folge{};
};

// Without the file every row shows the variable of its number, and every
// variable has no name.
Variablenliste Variablenliste_lesen(const std::filesystem::path& datei);

// The month's internal variables: names, units and decimals of the list with
// the values the evaluation owns.
InterneVariablen Monatswerte(const Variablenliste& liste, const Monatsauswertung& m,
                             const katalog::Indexrollen& rollen);

} // namespace tavona::monat
