#pragma once
// One column of the annual report, a record of "JPARM32.TVW": 53 packed
// bytes of short strings, no file header.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::katalog {

struct Jahresspalte {
    static constexpr std::size_t kBytes = 53;

    std::array<std::string, 3> Kopfzeilen; // up to 10 characters each
    std::string Einheit;                   // up to 10
    std::string Statistik;                 // up to 8: which annual figure the column shows

    // Exactly 53 bytes, otherwise nothing.
    static std::optional<Jahresspalte> lesen(std::string_view bytes);
    std::string schreiben() const;

    friend bool operator==(const Jahresspalte&, const Jahresspalte&) = default;
};

} // namespace tavona::katalog
