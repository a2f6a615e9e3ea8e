/*
 * Keeps local copies of transfer files. Transfername reduces a received name to its last path
 * part, and Transferdatei_schreiben writes the content through Datei_ersetzen and then clears out
 * files in that folder whose names differ only in case.
 */
#include "net/client/transferdatei.h"

#include "core/dateien.h"
#include "core/ini_datei.h"

#include <system_error>
#include <vector>

namespace tavona::net {
namespace {

// Removes every file of that name in another spelling of case, and the
// file itself unless `behalten`; folders stay.
void Namensvettern_entfernen(const std::filesystem::path& verzeichnis, const std::string& name,
                             bool behalten) {
    std::error_code ec;
    std::vector<std::filesystem::path> weg;
    // If the folder cannot be read, ec is set and the loop sees no entries, so nothing is removed.
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, ec)) {
        const std::string vorhanden = eintrag.path().filename().string();
        if (gleich_ohne_gross_klein(vorhanden, name) && !(behalten && vorhanden == name) &&
            !eintrag.is_directory(ec))
            weg.push_back(eintrag.path());
    }
    // Removal waits until the scan is done, because deleting while a directory is being iterated
    // leaves it unspecified which entries are seen.
    for (const auto& pfad : weg)
        std::filesystem::remove(pfad, ec);
}

} // namespace

std::optional<std::string> Transfername(std::string_view name) {
    const auto trenner = name.find_last_of("/\\");
    // Example: "in/ABC.TXT" gives "ABC.TXT", while "in/" leaves an empty part and gives nothing.
    const std::string_view teil =
        trenner == std::string_view::npos ? name : name.substr(trenner + 1);
    if (teil.empty() || teil == "." || teil == "..")
        return std::nullopt;
    for (char c : teil)
        if (static_cast<unsigned char>(c) < 0x20)
            return std::nullopt;
    return std::string(teil);
}

bool Transferdatei_schreiben(const std::filesystem::path& verzeichnis, const std::string& name,
                             std::string_view inhalt) {
    const bool ok = Datei_ersetzen(verzeichnis / name, inhalt);
    // On success the new file stays and only its case variants go; on failure the exact name is
    // removed as well.
    Namensvettern_entfernen(verzeichnis, name, ok);
    return ok;
}

} // namespace tavona::net
