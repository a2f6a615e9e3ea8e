#pragma once
// "CxP.TXT" and "CxG.TXT": the names of the stored report templates and of
// the graph and export templates, one per line. The server keeps them.

#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {

struct Vorlagenliste {
    std::vector<std::string> Namen; // in file order

    // Empty lines name no template and are left out.
    static Vorlagenliste lesen(std::string_view bytes);
    std::string schreiben() const;
};

} // namespace tavona::katalog
