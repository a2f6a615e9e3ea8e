#pragma once
// The month statistics of one parameter and the table of all 253 of them
// (`PtStatRec`), addressed by `Parameterindex`. Slots 181..189 carry the
// inflow figures the evaluation fills itself.

#include "core/tagessatz.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavona::monat {

struct Parameterstatistik {
    double Min = 99999.0;
    std::uint8_t MinTag = 0;
    std::uint8_t MinMonat = 0;
    double Max = -99999.0;
    std::uint8_t MaxTag = 0;
    std::uint8_t MaxMonat = 0;
    double Summe = 0.0;
    double Mittel = 0.0;
    std::int32_t Anzahl = 0;
    std::int32_t Ueberschreitungen = 0;

    // A present value of the day `satz`: count, sum and the extremes with their
    // date. The first value sets both extremes whatever it is (a meter reading
    // above 99999 included); after it only a strictly smaller (larger) value
    // moves the minimum (maximum), so the earlier of two equal days keeps it.
    void aufnehmen(double wert, const Tagessatz& satz);

    friend bool operator==(const Parameterstatistik&, const Parameterstatistik&) = default;
};

// Packed size when stored: Min, MinTag, MinMonat, Max, MaxTag, MaxMonat,
// Summe, Mittel, Anzahl, Ueberschreitungen.
inline constexpr std::size_t kParameterstatistikBytes = 44;

void Parameterstatistik_schreiben(char* ziel, const Parameterstatistik& s);
Parameterstatistik Parameterstatistik_lesen(const char* quelle);

class PtStatRec {
public:
    // Index 1..253; any other throws std::out_of_range.
    Parameterstatistik& operator[](int index) { return werte_.at(Stelle(index)); }
    const Parameterstatistik& operator[](int index) const { return werte_.at(Stelle(index)); }

    friend bool operator==(const PtStatRec&, const PtStatRec&) = default;

private:
    static std::size_t Stelle(int index);
    std::array<Parameterstatistik, kSlotzahl> werte_{};
};

} // namespace tavona::monat
