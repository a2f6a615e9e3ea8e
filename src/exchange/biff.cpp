/*
 * Builds a BIFF worksheet as a byte string in memory: the constructor puts the BOF record first,
 * the cell calls append LABEL, NUMBER or RK records, Ende appends EOF, and abholen hands over and
 * empties what was gathered. Each record is a type and a length word, then its payload; cell
 * payloads start with row, column and format index.
 */
#include "exchange/biff.h"

#include "core/win1252.h"

#include <stdexcept>

namespace tavona::austausch {
namespace {

constexpr std::uint16_t kBOF = 0x0809;
constexpr std::uint16_t kLABEL = 0x0204;
constexpr std::uint16_t kNUMBER = 0x0203;
constexpr std::uint16_t kRK = 0x027E;
constexpr std::uint16_t kEOF = 0x000A;
constexpr std::uint16_t kZellkopf = 6; // row, column, format index

// Rows and columns are 16 bits wide; a larger table cannot be stored.
std::uint16_t Koordinate(int wert) {
    // Negative or above 65535 throws std::out_of_range.
    if (wert < 0 || wert > 0xFFFF)
        throw std::out_of_range("Tabelle zu groß für das Tabellenformat");
    return std::uint16_t(wert);
}

} // namespace

Biff_Strom::Biff_Strom() {
    // Eight bytes of payload: the four 16-bit words below.
    Kopf(kBOF, 8);
    anhaengen<std::uint16_t>(0x0000); // version
    anhaengen<std::uint16_t>(0x0010); // worksheet
    anhaengen<std::uint16_t>(0x0000);
    anhaengen<std::uint16_t>(0x0000);
}

void Biff_Strom::Text(int zeile, int spalte, std::string_view utf8) {
    std::string text = utf8_nach_win1252(utf8);
    // The limit counts bytes of the converted text, and it keeps the record length within 16 bits:
    // 6 + 2 + 65527 = 65535.
    if (text.size() > kMaxZelltext)
        text.resize(kMaxZelltext);
    Zelle(kLABEL, std::uint16_t(kZellkopf + 2 + text.size()), zeile, spalte);
    anhaengen(std::uint16_t(text.size()));
    bytes_ += text;
}

void Biff_Strom::Zahl(int zeile, int spalte, double wert) {
    // Cell head plus one 8-byte double: 14 bytes.
    Zelle(kNUMBER, kZellkopf + 8, zeile, spalte);
    anhaengen(wert);
}

void Biff_Strom::Ganzzahl(int zeile, int spalte, long long wert) {
    if (wert < kRkMinimum || wert > kRkMaximum) {
        Zahl(zeile, spalte, double(wert));
        return;
    }
    Zelle(kRK, kZellkopf + 4, zeile, spalte);
    // In an RK value bit 1 marks an integer and bit 0 clear means no division by 100; e.g. 5
    // becomes (5 << 2) | 2 = 22. A negative value keeps its two's-complement bits in the upper 30
    // bits.
    anhaengen((std::uint32_t(wert) << 2) | 2U);
}

void Biff_Strom::Ende() {
    Kopf(kEOF, 0);
}

std::string Biff_Strom::abholen() {
    std::string fertig;
    // The swap leaves bytes_ empty, so the next call returns only newer records.
    fertig.swap(bytes_);
    return fertig;
}

void Biff_Strom::Kopf(std::uint16_t typ, std::uint16_t laenge) {
    anhaengen<std::uint16_t>(typ);
    anhaengen<std::uint16_t>(laenge);
}

void Biff_Strom::Zelle(std::uint16_t typ, std::uint16_t laenge, int zeile, int spalte) {
    // Both coordinates are checked before anything is appended, so a throw leaves no half record
    // in the buffer.
    const auto z = Koordinate(zeile);
    const auto s = Koordinate(spalte);
    Kopf(typ, laenge);
    anhaengen<std::uint16_t>(z);
    anhaengen<std::uint16_t>(s);
    anhaengen<std::uint16_t>(0); // format index
}

} // namespace tavona::austausch
