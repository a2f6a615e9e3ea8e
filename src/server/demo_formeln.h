#pragma once
// The formulas of the demo catalogues: the text the catalogue stores and the
// option the plant's LIMITS.INI gives it. The day values come from the
// formula engine, as in every diary.

#include "core/einstellungen.h"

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

    const std::string& text() const { return text_; }
    // The LIMITS.INI key of the formula of parameter `ziel` and its value;
    // nothing for a formula that takes no option.
    std::optional<std::pair<TextSchluessel, std::string>> option(int ziel) const;

private:
    enum class Art { Rechnung, Differenz, Summe, Vergleich, Logik };

    Demoformel(Art art, std::string text) : art_(art), text_(std::move(text)) {}

    Art art_;
    std::string text_;
    double grenze_ = 0.0;
};

} // namespace tavona::server::demo
