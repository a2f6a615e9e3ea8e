#pragma once
// Text aliases ("Textausgabe"): a parameter whose LIMITS.INI key "Alias_" +
// index holds a list such as "trocken|Regen|Schnee" shows texts, not numbers.

#include <string>
#include <string_view>
#include <vector>

namespace tavona {
class IniDatei;
}

namespace tavona::katalog {

// The texts of a list separated by "|"; none for an empty list.
std::vector<std::string> Alias_texte(std::string_view liste);
std::vector<std::string> Alias_lesen(const IniDatei& limits, int index);

// The text shown for a value: its whole part counts the texts from 0; beyond
// the last text the last one; a negative value (the missing value among them)
// shows nothing.
std::string Alias_text(const std::vector<std::string>& texte, double wert);

} // namespace tavona::katalog
