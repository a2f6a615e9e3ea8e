/*
 * Turns a typed decimal into its stored form with the decimal comma and checks settings that must
 * be at least 0. `Nicht_negativ` reads the text through `Dezimaltext` and returns either that text
 * or a refusal message, never both; `Nachtzufluss_pruefen` only supplies the night-inflow
 * messages.
 */
#include "month/einstellungen_dezimal.h"

#include "core/zahlen.h"

namespace tavona::monat {

std::string ohne_Leerzeichen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return {};
    // Only spaces are trimmed, not tabs; a text of blanks alone gives an empty string.
    return std::string(text.substr(anfang, text.find_last_not_of(' ') - anfang + 1));
}

std::optional<std::string> Dezimaltext(std::string_view text) {
    std::string t = ohne_Leerzeichen(text);
    // Every "." becomes ",", so "1.234,5" turns into "1,234,5" and is refused.
    for (char& c : t)
        if (c == '.')
            c = ',';
    if (!Zahl_umwandeln(t))
        return std::nullopt;
    return t;
}

Dezimalpruefung Nicht_negativ(std::string_view text, const std::string& unlesbar,
                              const std::string& was) {
    auto t = Dezimaltext(text);
    if (!t)
        return {std::nullopt, unlesbar};
    // Dezimaltext has already parsed this text, so the dereference holds; 0 itself passes.
    if (*Zahl_umwandeln(*t) < 0.0)
        return {std::nullopt, was + " darf nicht negativ sein !"};
    return {std::move(t), {}};
}

Dezimalpruefung Nachtzufluss_pruefen(std::string_view text) {
    return Nicht_negativ(text, "Fehlerhafter Wert für den geschätzten Nachtzufluß !",
                         "Der geschätzte Nachtzufluß");
}

} // namespace tavona::monat
