#pragma once
// The file a command writes (a PDF, a workbook): written beside the target
// and renamed, so the file appears under its name only when it is complete.

#include <QString>

#include <filesystem>
#include <functional>

namespace tavona::cli {

// `schreiben` writes the content to the file it is given and tells whether
// that worked; a failure is a `Befehlsfehler` and leaves no file. Success is
// announced on stderr.
void Datei_schreiben(const std::filesystem::path& ziel,
                     const std::function<bool(const QString&)>& schreiben);

} // namespace tavona::cli
