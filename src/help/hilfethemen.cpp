/*
 * Reads the help topics from "hilfe.ini". Hilfeordner picks the first candidate folder that holds
 * the file. Hilfethemen_lesen turns the numbered title and document keys into topics with resolved
 * paths, plus a start topic. Thema_mit_Dokument maps a document's file name back to its position
 * in that list.
 */
#include "help/hilfethemen.h"

#include "core/dateien.h"
#include "core/ini_datei.h"

#include <algorithm>

namespace tavona::hilfe {
namespace {

// Trims spaces, tabs and carriage returns at both ends; a value made only of these becomes empty,
// which the caller treats like a missing key.
std::string ohne_Leerraum(std::string text) {
    const auto leer = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && leer(text.back()))
        text.pop_back();
    const auto anfang = std::find_if_not(text.begin(), text.end(), leer);
    return std::string(anfang, text.end());
}

// A name written on another system may use "\" between folders; every part
// is found without regard to case, as the names were made for such systems.
std::filesystem::path Dokumentpfad(const std::filesystem::path& ordner, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::filesystem::path angegeben(name);
    // An absolute name is used as it stands, without the part-by-part lookup.
    if (angegeben.is_absolute())
        return angegeben;
    std::filesystem::path pfad = ordner;
    // Each part is resolved inside the one before, so for "sub\doc.htm" the folder "sub" is found
    // first and then "doc.htm" inside it.
    for (const auto& teil : angegeben)
        pfad = Datei_im_Verzeichnis(pfad, teil.string());
    return pfad;
}

} // namespace

std::optional<std::filesystem::path>
Hilfeordner(const std::vector<std::filesystem::path>& kandidaten) {
    // With ec, is_regular_file does not throw; a folder that cannot be checked counts as having no
    // "hilfe.ini", and the search goes on.
    std::error_code ec;
    for (const auto& ordner : kandidaten)
        if (!ordner.empty() &&
            std::filesystem::is_regular_file(Datei_im_Verzeichnis(ordner, kHilfeIni), ec))
            return ordner;
    return std::nullopt;
}

Hilfethemen Hilfethemen_lesen(const std::filesystem::path& ordner) {
    Hilfethemen ergebnis;
    const IniDatei ini(Datei_im_Verzeichnis(ordner, kHilfeIni));
    // A missing, zero or negative "number" gives no topics; "number=25" reads only
    // entry1..entry20.
    const long long anzahl =
        std::min<long long>(ini.lese_ganzzahl("files", "number", 0), kMaxThemen);
    for (long long i = 1; i <= anzahl; ++i) {
        const std::string schluessel = "entry" + std::to_string(i);
        std::string titel = ohne_Leerraum(ini.lese_text("list", schluessel, ""));
        const std::string dokument = ohne_Leerraum(ini.lese_text("files", schluessel, ""));
        // A topic missing either key is dropped and the rest close up: if entry2 has no title,
        // entry3 becomes position 1.
        if (!titel.empty() && !dokument.empty())
            ergebnis.Themen.push_back({std::move(titel), Dokumentpfad(ordner, dokument)});
    }
    if (ergebnis.Themen.empty())
        return ergebnis;
    const long long index = ini.lese_ganzzahl("files", "index", 0);
    // "index" counts from 0 in the kept list, not in the entry numbers: with three topics kept, 2
    // selects the third, and -1 or 5 selects the first.
    const bool in_der_Liste = index >= 0 && index < static_cast<long long>(ergebnis.Themen.size());
    ergebnis.Start = in_der_Liste ? static_cast<std::size_t>(index) : 0;
    return ergebnis;
}

std::optional<std::size_t> Thema_mit_Dokument(const Hilfethemen& themen,
                                              std::string_view dateiname) {
    // Only the file name of each path is compared; the first matching topic wins.
    for (std::size_t i = 0; i < themen.Themen.size(); ++i)
        if (gleich_ohne_gross_klein(themen.Themen[i].Dokument.filename().string(),
                                    std::string(dateiname)))
            return i;
    return std::nullopt;
}

} // namespace tavona::hilfe
