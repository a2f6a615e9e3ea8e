#pragma once
// "SELEKTION" + `Anlagenkennung` + ".TVW", the plant's selective display
// list: text, one `Parameterindex` per line, in display order.

#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {

struct Selektionsdatei {
    std::vector<std::string> Zeilen; // as read, without line ends

    static std::string Dateiname(const std::string& anlagenkennung);
    static Selektionsdatei lesen(std::string_view bytes);
    std::string schreiben() const;
};

} // namespace tavona::katalog
