#include "net/client/transferdatei.h"

#include "core/ini_datei.h"

#include <fstream>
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
    for (const auto& eintrag : std::filesystem::directory_iterator(verzeichnis, ec)) {
        const std::string vorhanden = eintrag.path().filename().string();
        if (gleich_ohne_gross_klein(vorhanden, name) && !(behalten && vorhanden == name) &&
            !eintrag.is_directory(ec))
            weg.push_back(eintrag.path());
    }
    for (const auto& pfad : weg)
        std::filesystem::remove(pfad, ec);
}

bool schreiben(const std::filesystem::path& pfad, std::string_view inhalt) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), std::streamsize(inhalt.size()));
    aus.close();
    return static_cast<bool>(aus);
}

} // namespace

std::optional<std::string> Transfername(std::string_view name) {
    const auto trenner = name.find_last_of("/\\");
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
    const auto ziel = verzeichnis / name;
    const auto teil = verzeichnis / ("." + name + ".teil");
    std::error_code ec;
    bool ok = schreiben(teil, inhalt);
    if (ok) {
        std::filesystem::rename(teil, ziel, ec);
        ok = !ec;
    }
    if (!ok)
        std::filesystem::remove(teil, ec);
    Namensvettern_entfernen(verzeichnis, name, ok);
    return ok;
}

} // namespace tavona::net
