/*
 * Holds the fixed command table and looks codes up in it by linear search. Both the date-window
 * rule and the reply checksum kind are decided from the two-letter code alone.
 */
#include "net/protokoll/befehle.h"

#include <array>

namespace tavona::net {
namespace {

using A = Befehl::Anfrage;

// Each entry holds the code, the date-window flag and the kind of request payload.
constexpr std::array<Befehl, 24> kBefehle = {{
    {"CA", false, A::Nichts},         {"DI", false, A::Nichts},   {"DR", true, A::Nichts},
    {"HR", true, A::Nichts},          {"DW", true, A::Tagessatz}, {"DZ", true, A::Tagessatz},
    {"PP", false, A::Passwort},       {"CN", true, A::Nichts},    {"CG", true, A::Nichts},
    {"CJ", true, A::Nichts},          {"C1", true, A::Nichts},    {"C2", true, A::Nichts},
    {"CX", false, A::Nichts},         {"WX", false, A::Datei},    {"RB", true, A::Nichts},
    {"WB", true, A::Datei},           {"RX", true, A::Nichts},    {"RJ", false, A::Nichts},
    {"WJ", true, A::Jahresstatistik}, {"RM", true, A::Nichts},    {"WM", true, A::Monatsergebnis},
    {"DE", true, A::Nichts},          {"DK", true, A::Nichts},    {"XX", false, A::Nichts},
}};

} // namespace

const Befehl* Befehl_suchen(std::string_view code) {
    for (const auto& b : kBefehle)
        if (code == b.code)
            return &b;
    return nullptr;
}

bool unterliegt_Datumsfenster(std::string_view code, std::string_view anlage) {
    // Commands to the server itself skip the window whatever their code.
    if (anlage == kServerKennung)
        return false;
    const Befehl* b = Befehl_suchen(code);
    // An unknown code is not windowed, so it is sent for any date.
    return b && b->datumsfenster;
}

Pruefsummenart Antwort_Pruefsummenart(std::string_view code) {
    return code == "DR" || code == "HR" ? Pruefsummenart::Wertsumme : Pruefsummenart::Bytesumme;
}

} // namespace tavona::net
