#pragma once
// A help document as its file holds it: a web page (".htm"), rich text (the
// file starts with "{\rtf") or plain text. Pages and plain text are handed on
// as UTF-8 (a file that is no valid UTF-8 is read as Windows-1252); rich text
// keeps its bytes for the rich-text reader.

#include <filesystem>
#include <optional>
#include <string>

namespace tavona::hilfe {

enum class Dokumentart { Html, Rtf, Text };

struct Hilfedokument {
    Dokumentart Art = Dokumentart::Text;
    std::string Inhalt;
};

// Larger files are no help document; they are refused instead of filling the
// memory of the workstation.
inline constexpr std::uintmax_t kGroesstesDokument = 8 * 1024 * 1024;

// Nothing when the file is missing, is no regular file, cannot be read or is
// too large.
std::optional<Hilfedokument> Hilfedokument_lesen(const std::filesystem::path& pfad);

// The text as UTF-8: valid UTF-8 stays (without a leading byte order mark),
// anything else is taken as Windows-1252.
std::string Text_als_utf8(std::string bytes);

} // namespace tavona::hilfe
