#pragma once
// Local copies of transfer files. Whatever folder a transfer name carries,
// the file lives in the program folder under the name's file-name part.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::net {

// The file-name part of a transfer name ("/" and "\\" both end a folder);
// nothing when there is none ("", "ordner/", ".", "..") or it holds control
// characters.
std::optional<std::string> Transfername(std::string_view name);

// Writes the file completely or not at all, so nobody reads half a file; files
// whose names differ only in case are replaced by it. False when it could not
// be written; then no file of that name is left.
bool Transferdatei_schreiben(const std::filesystem::path& verzeichnis, const std::string& name,
                             std::string_view inhalt);

} // namespace tavona::net
