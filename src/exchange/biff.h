#pragma once
// The spreadsheet stream the program writes itself: a bare worksheet of
// BIFF records (BOF, cells, EOF), every integer little-endian. Texts come in
// as UTF-8 and are stored in Windows-1252.

#include "core/bytes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavona::austausch {

// Whole numbers the 30 bits of an RK cell hold.
inline constexpr long long kRkMinimum = -(1LL << 29);
inline constexpr long long kRkMaximum = (1LL << 29) - 1;
// Characters of one text cell.
inline constexpr std::size_t kMaxZelltext = 65527;

class Biff_Strom {
public:
    // Starts with the BOF record.
    Biff_Strom();

    void Text(int zeile, int spalte, std::string_view utf8);
    void Zahl(int zeile, int spalte, double wert);
    // RK inside its range, NUMBER outside it.
    void Ganzzahl(int zeile, int spalte, long long wert);
    void Ende();

    // The records written since the last call; the stream goes on from there.
    std::string abholen();

private:
    void Kopf(std::uint16_t typ, std::uint16_t laenge);
    void Zelle(std::uint16_t typ, std::uint16_t laenge, int zeile, int spalte);
    template <typename T> void anhaengen(T wert) {
        char b[sizeof(T)];
        schreibe_le(b, wert);
        bytes_.append(b, sizeof(T));
    }

    std::string bytes_;
};

} // namespace tavona::austausch
