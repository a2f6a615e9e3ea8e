/*
 * Reads ZIP members from a byte view without copying the archive. The constructor finds the
 * end-of-central-directory record and keeps the entry count and the directory offset. lesen then
 * walks the central directory comparing names, jumps to the member's local header to find its
 * data, and returns it as stored or inflated. The viewed bytes must outlive the Zipdatei. Every
 * out-of-range read goes through zahl and throws Importfehler.
 */
#include "server/zipdatei.h"

#include <zlib.h>

#include <cstdint>

namespace tavona::server {
namespace {

constexpr std::uint32_t kEndeKennung = 0x06054b50;
constexpr std::uint32_t kVerzeichnisKennung = 0x02014b50;
constexpr std::uint32_t kLokalKennung = 0x04034b50;
constexpr std::size_t kEndeGroesse = 22;
constexpr std::size_t kVerzeichnisGroesse = 46;
constexpr std::size_t kLokalGroesse = 30;
// A workbook member larger than this is no table of day values but a bomb.
constexpr std::size_t kMaxEntpackt = 64 * 1024 * 1024;

[[noreturn]] void kaputt() {
    throw Importfehler("Die Datei ist keine lesbare XLSX-Arbeitsmappe.");
}

// Little-endian read with a bounds check: bytes 50 4B 03 04 give 0x04034b50.
std::uint32_t zahl(std::string_view b, std::size_t pos, int bytes) {
    if (pos + std::size_t(bytes) > b.size())
        kaputt();
    std::uint32_t wert = 0;
    for (int i = bytes - 1; i >= 0; --i)
        wert = (wert << 8) | static_cast<unsigned char>(b[pos + std::size_t(i)]);
    return wert;
}

// Raw deflate, with negative window bits and so no zlib header, inflated in one call into a buffer
// of the declared size. It fails unless the stream ends at exactly `groesse` bytes, so a wrong
// declared size is refused.
std::string entpacken(std::string_view gepackt, std::size_t groesse) {
    if (groesse > kMaxEntpackt)
        throw Importfehler("Ein Teil der Arbeitsmappe ist zu groß.");
    std::string aus(groesse, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        kaputt();
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gepackt.data()));
    z.avail_in = uInt(gepackt.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = uInt(aus.size());
    const int status = inflate(&z, Z_FINISH);
    const bool ganz = status == Z_STREAM_END && z.total_out == groesse;
    inflateEnd(&z);
    if (!ganz)
        kaputt();
    return aus;
}

} // namespace

Zipdatei::Zipdatei(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() < kEndeGroesse)
        kaputt();
    // The end record sits at the end, behind a comment of at most 65535 bytes.
    std::size_t pos = bytes.size() - kEndeGroesse;
    // The scan goes backwards from the last possible start and stops 65535 bytes earlier, which is
    // the maximum comment length.
    const std::size_t grenze = pos > 0xFFFF ? pos - 0xFFFF : 0;
    while (zahl(bytes, pos, 4) != kEndeKennung) {
        if (pos == grenze)
            kaputt();
        --pos;
    }
    // Offsets 10 and 16 of the end record hold the total entry count and the central directory's
    // offset.
    eintraege_ = zahl(bytes, pos + 10, 2);
    verzeichnis_ = zahl(bytes, pos + 16, 4);
}

std::optional<std::string> Zipdatei::lesen(std::string_view name) const {
    std::size_t pos = verzeichnis_;
    for (std::size_t i = 0; i < eintraege_; ++i) {
        if (zahl(bytes_, pos, 4) != kVerzeichnisKennung)
            kaputt();
        const auto methode = zahl(bytes_, pos + 10, 2);
        const std::size_t gepackt = zahl(bytes_, pos + 20, 4);
        const std::size_t groesse = zahl(bytes_, pos + 24, 4);
        const std::size_t namenslaenge = zahl(bytes_, pos + 28, 2);
        // The next entry lies past the fixed 46 bytes plus the name, extra-field and comment
        // lengths.
        const std::size_t naechster = pos + kVerzeichnisGroesse + namenslaenge +
                                      zahl(bytes_, pos + 30, 2) + zahl(bytes_, pos + 32, 2);
        const std::size_t lokal = zahl(bytes_, pos + 42, 4);
        if (pos + kVerzeichnisGroesse + namenslaenge > bytes_.size())
            kaputt();
        // Names are compared byte for byte, so case matters.
        if (bytes_.substr(pos + kVerzeichnisGroesse, namenslaenge) != name) {
            pos = naechster;
            continue;
        }
        if (zahl(bytes_, lokal, 4) != kLokalKennung)
            kaputt();
        // Data starts after the local header's own name and extra lengths, which may differ from
        // those in the central directory.
        const std::size_t daten =
            lokal + kLokalGroesse + zahl(bytes_, lokal + 26, 2) + zahl(bytes_, lokal + 28, 2);
        if (daten + gepackt > bytes_.size())
            kaputt();
        const std::string_view inhalt = bytes_.substr(daten, gepackt);
        // A stored member is accepted only when its packed and unpacked sizes agree.
        if (methode == 0 && gepackt == groesse)
            return std::string(inhalt);
        if (methode == Z_DEFLATED)
            return entpacken(inhalt, groesse);
        throw Importfehler("Die Arbeitsmappe ist mit einem unbekannten Verfahren gepackt.");
    }
    return std::nullopt;
}

} // namespace tavona::server
