#pragma once
// Local files of the client. Names keep the spelling the program uses; a
// lookup finds a file whatever the case of its name on disk, because the
// names were made for a file system that ignores case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavona {

// The existing file of that name in the folder, matched without regard to
// case; the folder + name as spelled when there is none.
std::filesystem::path Datei_im_Verzeichnis(const std::filesystem::path& verzeichnis,
                                           const std::string& name);

// Writes the whole content beside the file and renames it over the file: a
// reader never sees half a file, and a failed write leaves the old one as it
// was. False when it could not be written.
bool Datei_ersetzen(const std::filesystem::path& pfad, std::string_view inhalt);

// The folder of every local file of the client: the folder given on the
// command line, else $TAVONA_VERZEICHNIS, else the executable's folder when it
// is writable, else $XDG_DATA_HOME/tavona (~/.local/share/tavona). Created
// when missing; nothing when no folder can be created.
std::optional<std::filesystem::path>
Programmverzeichnis_bestimmen(const std::optional<std::string>& befehlszeile);

} // namespace tavona
