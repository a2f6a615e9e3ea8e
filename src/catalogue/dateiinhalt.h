#pragma once
// Local files read whole, and text files split into lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {

// The bytes of the file; nothing when it cannot be opened or read.
std::optional<std::string> Datei_einlesen(const std::filesystem::path& pfad);
// Writes the file anew; false when it could not be created or written.
enum class Schreibfehler { keiner, nicht_angelegt, nicht_geschrieben };
Schreibfehler Datei_schreiben(const std::filesystem::path& pfad, std::string_view bytes);

// Lines without their line end (CR LF or LF); a last line without line end counts.
std::vector<std::string> Zeilen_trennen(std::string_view bytes);
// Every line followed by CR LF.
std::string Zeilen_verbinden(const std::vector<std::string>& zeilen);

} // namespace tavona::katalog
