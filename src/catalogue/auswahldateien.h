#pragma once
// The two kinds of selection template, one entry per `Parameterindex` 1..253:
// name + ".CxP" (reports) and name + ".CxG" (graphs and exports).

#include "catalogue/grafikeinstellung.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::katalog {

inline constexpr int kIndexzahl = 253;

// ".CxP": 253 bytes, byte i - 1 is 1 when index i is selected, else 0.
struct Berichtsauswahl {
    static constexpr std::size_t kBytes = kIndexzahl;

    std::array<bool, kIndexzahl> gewaehlt{}; // element i - 1 for index i

    // Exactly 253 bytes, otherwise nothing.
    static std::optional<Berichtsauswahl> lesen(std::string_view bytes);
    std::string schreiben() const;
};

// ".CxG": 253 graph settings records of 28 bytes, record i - 1 for index i.
struct Grafikauswahl {
    static constexpr std::size_t kBytes = kIndexzahl * Grafikeinstellung::kBytes;

    std::array<Grafikeinstellung, kIndexzahl> einstellungen;

    // Exactly 253 records, otherwise nothing.
    static std::optional<Grafikauswahl> lesen(std::string_view bytes);
    std::string schreiben() const;
};

} // namespace tavona::katalog
