#pragma once
// One day of one plant: 253 little-endian doubles (2024 bytes), slots 1..253.
// Slot 1 is the weather key, 2..249 parameter values, 250 the lock mark,
// 251..253 day, month and year of the record.

#include "core/kalender.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavona {

inline constexpr int kSlotzahl = 253;
inline constexpr std::size_t kTagessatzBytes = kSlotzahl * 8;
inline constexpr int kSlotSperre = 250;
inline constexpr int kSlotTag = 251;
inline constexpr int kSlotMonat = 252;
inline constexpr int kSlotJahr = 253;
inline constexpr double kGesperrt = 999999.0;

// The stored mark of a missing value.
inline constexpr double kFehlwert = -999.0;

// Evaluations and stores compare for the exact mark.
inline bool ist_Fehlwert(double wert) {
    return wert == kFehlwert;
}

// Formulas treat everything close to the mark as missing.
inline bool fehlt_fuer_Formel(double wert) {
    return wert > -999.01 && wert < -998.99;
}

class Tagessatz {
public:
    // Every slot missing (-999.0), date slots 0.
    Tagessatz();
    // A day without values: every slot -999.0, the date in slots 251..253.
    static Tagessatz leer(const Datum& datum);

    // Exactly 2024 bytes, otherwise nothing.
    static std::optional<Tagessatz> lesen(std::string_view bytes);
    std::string schreiben() const;

    // Slots are 1-based as everywhere in the diary; outside 1..253 reads -999.0
    // and writes nothing.
    double wert(int slot) const;
    void setze(int slot, double wert);

    // The date of slots 251..253, truncated to whole numbers.
    Datum datum() const;
    // Locked when the whole part of slot 250 is 999999.
    bool gesperrt() const;

    friend bool operator==(const Tagessatz&, const Tagessatz&) = default;

private:
    std::array<double, kSlotzahl> werte_;
};

} // namespace tavona
