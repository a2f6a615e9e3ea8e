#pragma once
// Files of fixed-size records without a header: a file holds whole records
// or it is not such a file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {

template <typename Satz> std::optional<std::vector<Satz>> Saetze_lesen(std::string_view bytes) {
    if (bytes.size() % Satz::kBytes != 0)
        return std::nullopt;
    std::vector<Satz> saetze;
    saetze.reserve(bytes.size() / Satz::kBytes);
    for (std::size_t pos = 0; pos < bytes.size(); pos += Satz::kBytes)
        saetze.push_back(*Satz::lesen(bytes.substr(pos, Satz::kBytes)));
    return saetze;
}

template <typename Satz> std::string Saetze_schreiben(const std::vector<Satz>& saetze) {
    std::string bytes;
    bytes.reserve(saetze.size() * Satz::kBytes);
    for (const auto& satz : saetze)
        bytes += satz.schreiben();
    return bytes;
}

} // namespace tavona::katalog
