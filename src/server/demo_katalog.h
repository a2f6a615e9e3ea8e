#pragma once
// The catalogues of the demo plants: the parameter records ("XNAM32.TVW")
// with the formulas behind them, the groups ("XGRUP.TVW") and the columns of
// the annual report ("JPARM32.TVW").

#include "catalogue/jahresspalte.h"
#include "catalogue/katalogsatz.h"
#include "server/demo_formeln.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavona::server::demo {

struct Demoparameter {
    katalog::Katalogsatz satz;
    // The formula whose text the record carries.
    std::optional<Demoformel> formel;
};

struct Demokatalog {
    std::vector<Demoparameter> parameter; // in file order, reserved annual records included
    std::vector<std::pair<int, std::string>> gruppen;
    std::vector<katalog::Jahresspalte> jahresspalten;

    // The record of a parameter; throws std::out_of_range for an index not in the catalogue.
    const katalog::Katalogsatz& satz(int index) const;

    std::string XNAM32() const;
    std::string XGRUP() const;
    std::string JPARM32() const;
};

// The statistic key of an annual report column: the code ("Anz", "Sum",
// "Ueb", "Mit", "Max", "Min") followed by the three-digit `Parameterindex`.
std::string Jahresstatistik(const char* code, int index);

Demokatalog Katalog_Musterstadt();
Demokatalog Katalog_Talweg();

} // namespace tavona::server::demo
