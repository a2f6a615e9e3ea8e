#pragma once
// "XGRUP.TVW", the group names of the plant: text, one group per line, the
// group number, a comma and the name ("3,Zulauf").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {

struct Gruppenzeile {
    // The part before the first comma; nothing when it is no whole number or
    // the line has no comma.
    std::optional<long long> Nummer;
    std::string Name; // everything after the first comma
    std::string Text; // the line as read, for messages
};

struct Gruppendatei {
    // Only the first 40 characters of a line count.
    static constexpr std::size_t kZeilenlaenge = 40;

    std::vector<Gruppenzeile> Zeilen;

    // Empty lines are left out.
    static Gruppendatei lesen(std::string_view bytes);
    // "Nummer,Name" per line; a line without a number is written as its text.
    std::string schreiben() const;
};

} // namespace tavona::katalog
