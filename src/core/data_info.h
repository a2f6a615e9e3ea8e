#pragma once
// `MyDataInfo`: the date window of a plant, 21 packed bytes (payload of "DI").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::net {

inline constexpr std::size_t kDataInfoBytes = 21;

struct MyDataInfo {
    double MinDatum = 0.0; // first day record (day count since 30.12.1899)
    double MaxDatum = 0.0; // last day record
    bool Pumpstation = false;
    std::int32_t Satzzahl = 0;

    static std::optional<MyDataInfo> lesen(std::string_view bytes);
    std::string schreiben() const;
    // Satzzahl = MaxDatum - MinDatum + 1.
    bool stimmig() const;
    friend bool operator==(const MyDataInfo&, const MyDataInfo&) = default;
};

} // namespace tavona::net
