#pragma once
// Where a report template of a given name is read from.

#include <filesystem>
#include <string>

namespace tavona {
struct Sitzung;
}

namespace tavona::bericht {

// The template file of that name: the plant's own copy in the program folder
// wins over the one that ships beside the programs.
std::filesystem::path Vorlagendatei(const Sitzung& sitzung, const std::string& name);

} // namespace tavona::bericht
