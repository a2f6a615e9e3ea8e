/*
 * Builds the formula texts of the demo catalogues and, for the kinds that need one, their
 * LIMITS.INI option. Arithmetic formulas name parameters as "W" plus five digits. Difference, sum,
 * comparison and presence formulas are one letter plus the same five digits. Only the kind decides
 * which option `option` returns.
 */
#include "server/demo_formeln.h"

#include "core/limits_ini.h"
#include "core/tagessatz.h"

#include <cstdio>

namespace tavona::server::demo {
namespace {

// The options of "D" and "S" formulas: a meter that starts again counts its
// reading; the running total starts again each month.
constexpr const char* kZaehlerNeustart = "1";
constexpr const char* kMonatlich = "1";

// Index 61 gives "W00061".
std::string W(int index) {
    char text[16];
    std::snprintf(text, sizeof text, "W%05d", index);
    return text;
}

// Swaps the leading W for the kind letter: Verweis('D', 70) gives "D00070".
std::string Verweis(char art, int index) {
    return art + W(index).substr(1);
}

} // namespace

// Fracht(34, 61) gives "W00034*W00061/1000"; mg/l times m³/d divided by 1000 is kg/d.
Demoformel Demoformel::Fracht(int konzentration, int menge) {
    return {Art::Rechnung, W(konzentration) + "*" + W(menge) + "/1000"};
}

Demoformel Demoformel::Abbau(int zulauf, int ablauf) {
    return {Art::Rechnung, "100-" + W(ablauf) + "*100/" + W(zulauf)};
}

Demoformel Demoformel::Quotient(int zaehler, int nenner) {
    return {Art::Rechnung, W(zaehler) + "/" + W(nenner)};
}

Demoformel Demoformel::Skaliert(int index, long long mal, long long durch) {
    return {Art::Rechnung, W(index) + "*" + std::to_string(mal) + "/" + std::to_string(durch)};
}

Demoformel Demoformel::Differenz(int zaehler) {
    return {Art::Differenz, Verweis('D', zaehler)};
}

Demoformel Demoformel::Monatssumme(int quelle) {
    return {Art::Summe, Verweis('S', quelle)};
}

Demoformel Demoformel::Ab_Grenze(int quelle, double grenze) {
    Demoformel f(Art::Vergleich, Verweis('V', quelle));
    f.grenze_ = grenze;
    return f;
}

Demoformel Demoformel::Vorhanden(int quelle) {
    return {Art::Logik, Verweis('J', quelle)};
}

std::optional<std::pair<TextSchluessel, std::string>> Demoformel::option(int ziel) const {
    switch (art_) {
    case Art::Differenz:
        return std::pair{limits_ini::Differenzberechnung(ziel), std::string(kZaehlerNeustart)};
    case Art::Summe:
        return std::pair{limits_ini::Summenberechnung(ziel), std::string(kMonatlich)};
    // The value joins the missing-value text and the bound with "|" and appends ":1/0", in the
    // order of the comment above.
    case Art::Vergleich:
        // missing | bound : at or above / below
        return std::pair{limits_ini::Vergleichsberechnung(ziel),
                         Dezimal_als_Text(kFehlwert) + "|" + Dezimal_als_Text(grenze_) + ":1/0"};
    // Arithmetic and presence formulas take no LIMITS.INI option and fall through to nothing.
    case Art::Rechnung:
    case Art::Logik:
        break;
    }
    return std::nullopt;
}

} // namespace tavona::server::demo
