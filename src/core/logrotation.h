#pragma once
// Log files that must not fill the disk: past a size limit the file becomes
// "name.1", the older generations move up ("name.1" → "name.2", ...), and
// the oldest beyond the number kept is dropped.

#include <filesystem>

namespace tavona {

inline constexpr int kProtokollgenerationen = 3;

// Moves the generations up; `datei` itself is gone afterwards (the writer
// starts a new one). Files that are missing are skipped; a rename that fails
// leaves the files as they are.
void Protokoll_rotieren(const std::filesystem::path& datei,
                        int generationen = kProtokollgenerationen);

} // namespace tavona
