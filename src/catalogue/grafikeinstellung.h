#pragma once
// The graph settings of one parameter (`Grafikeinstellung`), 28 packed bytes:
// whether it is selected for graphs and exports, and how its y-scale is made.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::katalog {

struct Grafikeinstellung {
    static constexpr std::size_t kBytes = 28;

    // -1 = not selected; 0 = scale from zero; 1 = minimum to maximum; 2 = the bounds below.
    std::int32_t Anzeige = -1;
    double Unten = 0.0;
    double Oben = 0.0;
    double Schritt = 0.0;

    bool ausgewaehlt() const { return Anzeige >= 0; }

    // Exactly 28 bytes, otherwise nothing.
    static std::optional<Grafikeinstellung> lesen(std::string_view bytes);
    std::string schreiben() const;

    friend bool operator==(const Grafikeinstellung&, const Grafikeinstellung&) = default;
};

} // namespace tavona::katalog
