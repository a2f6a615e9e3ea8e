#pragma once
// A formula of the catalogue made ready when the catalogue is loaded: upper
// case, the plant's options of difference, sum and comparison formulas
// appended, and wrapped in the stored form "$F" + text + "$" that the formula
// engine looks for.

#include <optional>
#include <string>
#include <string_view>

namespace tavona {
class IniDatei;
}

namespace tavona::katalog {

inline constexpr std::size_t kMaxFormeltext = 50;
inline constexpr std::size_t kMaxFormelform = 60;

// The stored form of the formula text of `index`; empty for a text of 0 or 1
// character (no formula). Nothing when the text carries a "#": a formula of
// the outdated format that can no longer be computed.
std::optional<std::string> Formel_vorbereiten(std::string_view text, int index,
                                              const IniDatei& limits);

} // namespace tavona::katalog
