#pragma once
// The table report of one month on paper: the month's internal variables,
// one row per named variable with its unit and value, laid out by the report
// engine with the template "Monatstabelle_2016.lst" (table ":TT_Variablen").

#include "exchange/tabelle.h"
#include "report/berichtsjob.h"

#include <string>

namespace tavona::monat {

inline constexpr const char* kMonatstabelle_Vorlage = "Monatstabelle_2016.lst";

struct Tabellenkopf {
    std::string Zeitraum;     // "Juli 2024"
    std::string Anlagenzeile; // "Klärwerk ..." as on every printed page
};

// Variables "Zeitraum" and "Betreiber_Klärwerk"; per row of the table with a
// name "Var_Name", "Var_Einheit" and "Var_Wert" (the month's column). The
// engine's refusals go to `melden`.
void Monatstabelle_drucken(bericht::Berichtsjob& job, const austausch::Tabelle& tabelle, int monat,
                           const Tabellenkopf& kopf, const bericht::Fehlermeldung& melden);

} // namespace tavona::monat
