/*
 * Finds, replaces and places the client's local files. Lookups fall back to a case-insensitive
 * match. Replacement writes a hidden sibling file and renames it over the target. The program
 * folder is chosen from a fixed order of sources, and each candidate is tested for writability by
 * creating and removing a probe file.
 */
#include "core/dateien.h"

#include "core/ini_datei.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tavona {
namespace {

// Creates the folder if needed, then proves it writable by opening a probe file and deleting it;
// errors are caught in `ec` instead of thrown.
bool beschreibbar(const std::filesystem::path& verzeichnis) {
    std::error_code ec;
    std::filesystem::create_directories(verzeichnis, ec);
    if (!std::filesystem::is_directory(verzeichnis, ec))
        return false;
    const auto probe = verzeichnis / ".tavona-schreibprobe";
    const bool ok = static_cast<bool>(std::ofstream(probe));
    std::filesystem::remove(probe, ec);
    return ok;
}

std::optional<std::string> umgebung(const char* name) {
    const char* wert = std::getenv(name);
    if (!wert || !*wert)
        return std::nullopt;
    return std::string(wert);
}

} // namespace

std::filesystem::path Datei_im_Verzeichnis(const std::filesystem::path& verzeichnis,
                                           const std::string& name) {
    std::error_code ec;
    const auto genau = verzeichnis / name;
    if (std::filesystem::exists(genau, ec))
        return genau;
    // The first entry in directory order that matches without regard to case is taken. An
    // unreadable folder ends the loop and gives the spelled path.
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, ec))
        if (gleich_ohne_gross_klein(eintrag.path().filename().string(), name))
            return eintrag.path();
    return genau;
}

bool Datei_ersetzen(const std::filesystem::path& pfad, std::string_view inhalt) {
    const std::string name = pfad.filename().string();
    // The temporary file sits in the same folder, hidden by its leading dot, so the rename stays
    // within one file system.
    const auto neu = pfad.parent_path() / ("." + name + ".neu");
    bool ok = false;
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus.write(inhalt.data(), std::streamsize(inhalt.size()));
        aus.close();
        // The state after `close` also catches errors that show only when the buffer is flushed.
        ok = static_cast<bool>(aus);
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(neu, pfad, ec);
        ok = !ec;
    }
    // On any failure the temporary file is removed and the old file stays untouched.
    if (!ok)
        std::filesystem::remove(neu, ec);
    return ok;
}

std::optional<std::filesystem::path>
Programmverzeichnis_bestimmen(const std::optional<std::string>& befehlszeile) {
    // A command-line folder beats the environment variable. A given folder that is not writable
    // yields nothing, with no fallback to the other sources.
    auto vorgabe = befehlszeile ? befehlszeile : umgebung("TAVONA_VERZEICHNIS");
    if (vorgabe) {
        const auto pfad = std::filesystem::absolute(*vorgabe);
        return beschreibbar(pfad) ? std::optional(pfad) : std::nullopt;
    }
    std::error_code ec;
    // The executable's path is read from Linux's /proc/self/exe.
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && beschreibbar(programm.parent_path()))
        return programm.parent_path();
    const auto xdg = umgebung("XDG_DATA_HOME");
    const auto home = umgebung("HOME");
    if (!xdg && !home)
        return std::nullopt;
    // $XDG_DATA_HOME wins over $HOME/.local/share; "tavona" is appended to either.
    const auto pfad =
        (xdg ? std::filesystem::path(*xdg) : std::filesystem::path(*home) / ".local" / "share") /
        "tavona";
    return beschreibbar(pfad) ? std::optional(pfad) : std::nullopt;
}

} // namespace tavona
