#pragma once
// The topics of the help window as "hilfe.ini" names them: section [files]
// with "number" and "index", the titles "entry1".."entryN" in [list] and the
// documents "entry1".."entryN" in [files]. A topic needs both a title and a
// document; topics without one are left out and the others close up.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::hilfe {

inline constexpr const char* kHilfeIni = "hilfe.ini";
// More topics than this are not read, whatever "number" says.
inline constexpr int kMaxThemen = 20;

struct Hilfethema {
    std::string Titel;
    // Where the document is looked for: a relative name from "hilfe.ini" is
    // taken from the folder that holds "hilfe.ini".
    std::filesystem::path Dokument;
};

struct Hilfethemen {
    std::vector<Hilfethema> Themen;
    // The topic selected when the window opens; nothing when there is none.
    std::optional<std::size_t> Start;
};

// The first of the folders that holds "hilfe.ini" (the workstation's own
// folder before the one the program was installed to); nothing when none does.
std::optional<std::filesystem::path>
Hilfeordner(const std::vector<std::filesystem::path>& kandidaten);

// The topics of "hilfe.ini" in `ordner`; none when the file is missing. An
// "index" outside the list selects the first topic.
Hilfethemen Hilfethemen_lesen(const std::filesystem::path& ordner);

// The topic whose document has this file name (without regard to case).
std::optional<std::size_t> Thema_mit_Dokument(const Hilfethemen& themen,
                                              std::string_view dateiname);

} // namespace tavona::hilfe
