#pragma once
// Decimals typed into the plant settings. LIMITS.INI is shared by the
// workstations of every locale, so a decimal goes into it with the decimal
// comma, whichever separator was typed.

#include <optional>
#include <string>
#include <string_view>

namespace tavona::monat {

// The text without surrounding blanks and with "," for "."; nothing when it
// is no number ("1.234,5" has two separators and is none).
std::optional<std::string> Dezimaltext(std::string_view text);

std::string ohne_Leerzeichen(std::string_view text);

// A setting that must be a number of at least 0 (the estimated night inflow,
// the dry-weather estimates, permit and declared limits): its text as
// `Dezimaltext` gives it, or the German message that refuses it, where
// `unlesbar` is the message of a text that is no number and `was` names the
// setting in the message about a negative value. Every dialog that edits
// such a setting checks it with this before anything is stored.
struct Dezimalpruefung {
    std::optional<std::string> Text;
    std::string Meldung;
};
Dezimalpruefung Nicht_negativ(std::string_view text, const std::string& unlesbar,
                              const std::string& was);

// The estimated night inflow of inhabitants and industry ("Nachtzufluss").
Dezimalpruefung Nachtzufluss_pruefen(std::string_view text);

} // namespace tavona::monat
