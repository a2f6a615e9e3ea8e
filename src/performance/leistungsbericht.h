#pragma once
// The report of the performance comparison through the report engine: the
// row table `Leistungszeilen` (text, unit, limit, value, count of each
// printed row), the variables of the template and its six tables. The
// content is gathered first (`Leistungsbericht_bauen`), so that the window,
// the template designer and the command-line front end lay out the same
// report with `Leistungsbericht_drucken`.

#include "performance/leistungsvergleich.h"
#include "performance/leistungsvorgaben.h"
#include "performance/leistungszeitraum.h"
#include "report/berichtsjob.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavona {
class IniDatei;
}
namespace tavona::katalog {
struct Anlagenwerte;
}

namespace tavona::leistung {

class Leistungstexte;

struct resource {
    std::string txt;  // row text
    std::string einh; // unit
    std::string slim; // limit as printed
    double rlim = 0.0;
    double rwert = 0.0;
    std::int32_t anz = 0;
};
// Entries 1..100; entry 0 stays unused.
using Leistungszeilen = std::array<resource, 101>;

using Textfelder = std::vector<std::pair<std::string, std::string>>;

// One row of a table: text fields, and numeric fields ("Zulauf_1_Messwerte",
// "Zulauf_3_Messwerte") handed over as numbers.
struct Tabellenzeile {
    Textfelder Texte;
    std::vector<std::pair<std::string, double>> Zahlen;
};

struct Leistungstabelle {
    std::string Name; // ":T_Zulauf_3", ...
    std::vector<Tabellenzeile> Zeilen;
};

struct Leistungsberichtinhalt {
    Textfelder Variablen; // plain text variables
    std::vector<std::pair<std::string, long long>> Ganzzahlen;
    std::vector<std::pair<std::string, bool>> Wahrheitswerte;
    Leistungszeilen Zeilen;
    // ":T_Zulauf_3", ":T_Zulauf_1", ":T_Zulauf_2", ":T_SB", ":T_NB", ":T_Ablauf_1".
    std::vector<Leistungstabelle> Tabellen;
    char Trenner = ','; // of the numeric fields
};

struct Berichtsquellen {
    const IniDatei& server_ini;
    const IniDatei& limits_ini;
    const katalog::Anlagenwerte& anlage;
    const Leistungsvergleich& vergleich;
    const Zeitraum& zeitraum;
    const Leistungsoptionen& optionen;
    const Leistungstexte& texte;
    char trenner = ',';
};

// The row table with texts, units, limits, values and counts.
Leistungszeilen Leistungszeilen_fuellen(const Berichtsquellen& q);
Leistungsberichtinhalt Leistungsbericht_bauen(const Berichtsquellen& q);

// Phase 1: the variables with the sample fields, as the designer needs them.
void Leistungsbericht_definieren(bericht::Berichtsjob& job, const Leistungsberichtinhalt& inhalt,
                                 const bericht::Fehlermeldung& melden);
// Both phases on a job whose template is set, then the six tables one after
// another. A row the engine does not take even on a new page is told to
// `melden`; false then.
bool Leistungsbericht_drucken(bericht::Berichtsjob& job, const Leistungsberichtinhalt& inhalt,
                              const bericht::Fehlermeldung& melden);

} // namespace tavona::leistung
