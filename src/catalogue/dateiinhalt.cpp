/*
 * Reads and writes whole files as raw bytes, and splits or joins text lines that end in CR LF.
 */
#include "catalogue/dateiinhalt.h"

#include <fstream>
#include <sstream>

namespace tavona::katalog {

std::optional<std::string> Datei_einlesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return std::nullopt;
    std::ostringstream inhalt;
    inhalt << ein.rdbuf();
    // Only a hard read error counts as failure, so an empty file gives an empty string.
    if (ein.bad())
        return std::nullopt;
    return std::move(inhalt).str();
}

Schreibfehler Datei_schreiben(const std::filesystem::path& pfad, std::string_view bytes) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    if (!aus)
        return Schreibfehler::nicht_angelegt;
    aus.write(bytes.data(), std::streamsize(bytes.size()));
    aus.close();
    // close flushes the stream, so a failed write or flush shows up in the stream state checked
    // here.
    return aus ? Schreibfehler::keiner : Schreibfehler::nicht_geschrieben;
}

std::vector<std::string> Zeilen_trennen(std::string_view bytes) {
    std::vector<std::string> zeilen;
    while (!bytes.empty()) {
        const auto ende = bytes.find('\n');
        std::string_view zeile = bytes.substr(0, ende);
        // Accepts both LF and CR LF endings, and keeps a last line that has no newline. A trailing
        // newline adds no empty line: "a\r\nb\n" gives "a" and "b".
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
    }
    return zeilen;
}

std::string Zeilen_verbinden(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& zeile : zeilen)
        text += zeile + "\r\n";
    return text;
}

} // namespace tavona::katalog
