#pragma once
// The lists of selection templates, "CxP.TXT" (report templates "name.CxP")
// and "CxG.TXT" (graph and export templates "name.CxG"): one template name per
// line. The server keeps them; workstations only read them.

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

struct Listeneintrag {
    std::string liste;   // "CxP.TXT" or "CxG.TXT"
    std::string vorlage; // the template's name without its extension
};

// The list a stored file belongs to (extension matched without regard to
// case); nothing for any other file.
std::optional<Listeneintrag> Auswahlliste_fuer(std::string_view dateiname);

// The list (Windows-1252, CR LF) with the template as its last line, unless a
// line names it already in any case.
std::string Auswahlliste_ergaenzen(std::string_view liste, std::string_view vorlage);

// The list without the lines that name the template in any case.
std::string Auswahlliste_kuerzen(std::string_view liste, std::string_view vorlage);

} // namespace tavona::server
