#pragma once
// Passwords are never stored: only a random salt and a key derived from salt
// and password (PBKDF2 with SHA-256), with the number of rounds used, so that
// a later version can raise it for new passwords.

#include <string>
#include <string_view>

namespace tavona::server {

inline constexpr int kKennwortRunden = 20000;

struct Kennwortpruefwert {
    std::string salz;
    std::string schluessel;
    int runden = kKennwortRunden;
};

Kennwortpruefwert Kennwort_ableiten(std::string_view kennwort);
bool Kennwort_passt(std::string_view kennwort, const Kennwortpruefwert& wert);
// A check value no password matches, with the rounds of a real one: checking
// an unknown user costs as much as a known one, so the time of a refusal does
// not tell whether the name exists.
const Kennwortpruefwert& Kennwort_attrappe();

} // namespace tavona::server
