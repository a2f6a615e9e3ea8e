#pragma once
// The parameters of the AQS entries: "Parameterliste_AQS.txt", one line
// Nr;Einheit;Name per parameter, at most 15 (further lines are ignored).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavona::ekvo {

inline constexpr const char* kAQSParameterliste = "Parameterliste_AQS.txt";

struct AQSParameter {
    std::int32_t Nr = 0; // 0 when the line's number is no number
    std::string Einheit; // 8 characters
    std::string Name;    // 30 characters
    friend bool operator==(const AQSParameter&, const AQSParameter&) = default;
};

// One line of the list (UTF-8).
AQSParameter AQSParameter_aus_Zeile(const std::string& zeile);

// Nothing when the file is missing; the file is Windows-1252.
std::optional<std::vector<AQSParameter>>
AQS_Parameterliste_lesen(const std::filesystem::path& datei);

} // namespace tavona::ekvo
