/*
 * Loads a help document of bounded size as raw bytes. RTF is kept unchanged. Other content is
 * marked as HTML, by file extension or leading tag, or else as plain text, and is converted to
 * UTF-8.
 */
#include "help/hilfedokument.h"

#include "core/grossbuchstaben.h"
#include "core/win1252.h"
#include "remarks/rtf.h"

#include <fstream>
#include <iterator>

namespace tavona::hilfe {
namespace {

bool gueltiges_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // Bytes below 0x80 are ASCII and skip the decoder.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t zeichen = 0;
        const std::size_t laenge = utf8_dekodieren(text, pos, zeichen);
        // A decoded length of 0 marks a sequence the decoder rejects, and one such sequence makes
        // the whole file count as Windows-1252.
        if (laenge == 0)
            return false;
        pos += laenge;
    }
    return true;
}

bool ist_Webseite(const std::filesystem::path& pfad, std::string_view inhalt) {
    // Upper-casing the extension makes ".htm" and ".Html" match.
    const std::string endung = Grossbuchstaben_1252(pfad.extension().string());
    if (endung == ".HTM" || endung == ".HTML")
        return true;
    const auto anfang = inhalt.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return false;
    // Fourteen characters are exactly enough for "<!DOCTYPE HTML".
    const std::string kopf = Grossbuchstaben_1252(std::string(inhalt.substr(anfang, 14)));
    return kopf.starts_with("<!DOCTYPE HTML") || kopf.starts_with("<HTML");
}

} // namespace

std::string Text_als_utf8(std::string bytes) {
    if (!gueltiges_utf8(bytes))
        return win1252_nach_utf8(bytes);
    // The byte-order mark is removed only from text that already is UTF-8.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    return bytes;
}

std::optional<Hilfedokument> Hilfedokument_lesen(const std::filesystem::path& pfad) {
    std::error_code ec;
    // The `error_code` overloads turn file-system failures into nothing instead of exceptions.
    if (!std::filesystem::is_regular_file(pfad, ec))
        return std::nullopt;
    const auto groesse = std::filesystem::file_size(pfad, ec);
    // The size is checked before reading, so an oversized file is never loaded.
    if (ec || groesse > kGroesstesDokument)
        return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad())
        return std::nullopt;
    // RTF is recognised before the HTML test, so its bytes never go through the Windows-1252
    // conversion.
    if (bemerkung::ist_Rtf(bytes))
        return Hilfedokument{Dokumentart::Rtf, std::move(bytes)};
    const Dokumentart art = ist_Webseite(pfad, bytes) ? Dokumentart::Html : Dokumentart::Text;
    return Hilfedokument{art, Text_als_utf8(std::move(bytes))};
}

} // namespace tavona::hilfe
