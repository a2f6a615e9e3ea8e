#pragma once
// Catalogue names and units are padded to their column width; reports print
// them without the padding.

#include <string>

namespace tavona::bericht {

inline std::string ohne_Randleer(const std::string& text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

} // namespace tavona::bericht
