#pragma once
// One record of "XNAM32.TVW", the plant's parameter catalogue: 178 packed
// little-endian bytes, no file header.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::katalog {

struct Katalogsatz {
    static constexpr std::size_t kBytes = 178;

    std::uint16_t Index = 0; // `Parameterindex`; 0 = empty record, 181..189 reserved
    std::int16_t Gruppe = 0; // 0 = in no group (not shown)
    std::string Name;        // up to 30 characters
    std::string Einheit;     // up to 8
    // Column headings of the monthly report, up to 10 characters each.
    std::array<std::string, 3> Kopftexte;
    double Eingabe_unten = 0.0;
    double Eingabe_oben = 0.0;
    // Warning limits, also the bounds for counting exceedances.
    double Warnung_unten = 0.0;
    double Warnung_oben = 0.0;
    bool mit_Fehlwerten = false; // the formula may be computed with missing operands
    std::uint8_t Stellen = 0;    // significant digits shown
    std::uint8_t Dezimalen = 0;
    std::uint8_t Berichtsoptionen = 0;
    std::string Formel; // up to 50 characters as entered; 0 or 1 character = none

    // Exactly 178 bytes, otherwise nothing.
    static std::optional<Katalogsatz> lesen(std::string_view bytes);
    // Unused bytes are written as 0.
    std::string schreiben() const;

    friend bool operator==(const Katalogsatz&, const Katalogsatz&) = default;
};

} // namespace tavona::katalog
