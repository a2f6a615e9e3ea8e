#pragma once
// The formulas of the demo catalogues. Each knows the text the catalogue
// stores, the option the plant's LIMITS.INI gives it, and the value it yields
// for a day, so that the stored day values are what the formula gives.
//
// Arithmetic formulas have the form [k-]a[*b][/c] with values of the day and
// whole numbers as operands, evaluated from the left as written. Every
// intermediate result has five decimals in the formula evaluation; where every
// step is exact at five decimals the value is that decimal number, otherwise
// (a quotient that does not terminate) the unrounded quotient is stored.

#include "core/einstellungen.h"
#include "core/tagessatz.h"

#include <optional>
#include <string>
#include <utility>

namespace tavona::server::demo {

class Demoformel {
public:
    // Load in kg/d from a concentration in mg/l and a volume in m³/d.
    static Demoformel Fracht(int konzentration, int menge);
    // Removal in %: 100 - effluent * 100 / inflow.
    static Demoformel Abbau(int zulauf, int ablauf);
    static Demoformel Quotient(int zaehler, int nenner);
    // value * mal / durch
    static Demoformel Skaliert(int index, long long mal, long long durch);
    // Daily difference of a meter; a meter that starts again counts its reading.
    static Demoformel Differenz(int zaehler);
    // Running total of a value, starting again on the first of each month.
    static Demoformel Monatssumme(int quelle);
    // 1 from the bound on, 0 below it; a missing value stays missing.
    static Demoformel Ab_Grenze(int quelle, double grenze);
    // 1 when the value is there, 0 when it is missing.
    static Demoformel Vorhanden(int quelle);

    std::string text() const;
    // The LIMITS.INI key of the formula of parameter `ziel` and its value;
    // nothing for a formula that takes no option.
    std::optional<std::pair<TextSchluessel, std::string>> option(int ziel) const;
    // The value of parameter `ziel` on the day `heute`; `vortag` is the
    // record of the day before (all values missing before the first day).
    double wert(int ziel, const Tagessatz& heute, const Tagessatz& vortag) const;

private:
    enum class Art { Rechnung, Differenz, Summe, Vergleich, Logik };
    struct Operand {
        int index = 0;      // > 0: the day's value of that parameter
        long long zahl = 0; // otherwise this whole number
    };

    explicit Demoformel(Art art) : art_(art) {}
    double rechnen(const Tagessatz& heute) const;

    Art art_;
    std::optional<long long> minuend_;
    Operand a_;
    std::optional<Operand> mal_, durch_;
    double grenze_ = 0.0;
};

} // namespace tavona::server::demo
