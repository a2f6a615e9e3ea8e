#pragma once
// The password block of the log-on command "PP": the first 30 characters of a
// password are shifted by their position for transport, the rest travels as is.
// A change request appends the byte 255 and the new password.

#include <optional>
#include <string>
#include <string_view>

namespace tavona::net {

// Character at position p (1-based, p <= 30) becomes c + p - 18.
std::string Passwort_kodieren(std::string_view passwort);
std::string Passwort_dekodieren(std::string_view kodiert);

inline constexpr char kPasswortTrenner = char(255);
// The reserved new password that travels unencoded.
inline constexpr const char* kFernPasswort = "@fern";

struct Passwortblock {
    std::string passwort;                      // decoded
    std::optional<std::string> neues_passwort; // decoded; "@fern" as sent
};
Passwortblock Passwortblock_lesen(std::string_view block);

} // namespace tavona::net
