#pragma once
// Which parameter a column of an import file holds, when its header is
// neither the parameter's index nor its catalogue name (e.g. the tag names a
// control system exports). A text file, one "Spaltenname=Index" per line;
// blank lines and lines starting with "#" are left out. Names are found
// without regard to case and blanks around them.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

class Spaltenzuordnung {
public:
    Spaltenzuordnung() = default;
    // Throws `Importfehler` naming the first line that is no "Name=Index".
    static Spaltenzuordnung lesen(std::string_view bytes);

    std::optional<int> index(std::string_view spaltenname) const;

private:
    std::map<std::string, int> indizes_;
};

// The key a name is found by: blanks around it dropped, upper case.
std::string Namensschluessel(std::string_view name);

} // namespace tavona::server
