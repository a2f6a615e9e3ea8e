#pragma once
// Reads the members of a ZIP archive in memory (stored or deflated, no
// ZIP64, no encryption): enough for the workbooks spreadsheet programs write.

#include "server/importtabelle.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

class Zipdatei {
public:
    // Throws `Importfehler` when the bytes are no ZIP archive.
    explicit Zipdatei(std::string_view bytes);

    // The unpacked member, nothing when the archive has none of that name.
    // Throws `Importfehler` for a member that cannot be unpacked.
    std::optional<std::string> lesen(std::string_view name) const;

private:
    std::string_view bytes_;
    std::size_t verzeichnis_ = 0; // offset of the central directory
    std::size_t eintraege_ = 0;
};

} // namespace tavona::server
