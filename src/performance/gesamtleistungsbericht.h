#pragma once
// The period record of the performance comparison: the month result record's
// 11881-byte layout holding the values of one to twelve months, plus the
// three blocks a month result leaves unwritten (sampling types, permit
// limits, stages). Every other byte is 0. Each run leaves it in
// "LEISTUNG32.TVW", a file of this one record.

#include "month/monatsergebnis.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::leistung {

inline constexpr const char* kLeistungsdatei = "LEISTUNG32.TVW";

// The seven effluent parameters in the order of every table of the report.
inline constexpr int kAblaufparameter = 7;
enum Ablauf { BSB, CSB, NH4, NO3, NO2, Pges, Nges };

// NO3-N and NO2-N have no permit limit, exceedances or stage.
constexpr bool ohne_Grenzwert(std::size_t ablauf) {
    return ablauf == NO3 || ablauf == NO2;
}
// Residual loads (`FraAbl`) and efficiencies (`Abbau`) exist for BSB, CSB,
// P-ges and N-ges: their slot 0..3; nothing for the others.
constexpr std::optional<std::size_t> Frachtstelle(std::size_t ablauf) {
    switch (ablauf) {
    case BSB:
        return 0;
    case CSB:
        return 1;
    case Pges:
        return 2;
    case Nges:
        return 3;
    default:
        return std::nullopt;
    }
}

struct Gesamtleistungsbericht {
    // The fields of the month layout that the period fills; every statistic
    // and stage of the month layout stays 0.
    monat::Monatsergebnis Werte = leer();
    // Offset 191: 2 = 2-hour, 24 = 24-hour sample, 0 = grab sample.
    std::array<std::uint8_t, kAblaufparameter> Probenart{};
    // Offset 338: BSB, CSB, NH4-N, -, -, P-ges, N-ges (NO3-N and NO2-N 0).
    std::array<double, kAblaufparameter> Grenzwert{};
    // Offset 422: demand stage of the same; NO3-N and NO2-N 0.
    std::array<std::uint8_t, kAblaufparameter> Stufe{};

    static monat::Monatsergebnis leer();
    friend bool operator==(const Gesamtleistungsbericht&, const Gesamtleistungsbericht&) = default;
};

// Written with the month result's codec, then the three period blocks.
std::string Gesamtleistungsbericht_schreiben(const Gesamtleistungsbericht& g);
// Exactly 11881 bytes, otherwise nothing.
std::optional<Gesamtleistungsbericht> Gesamtleistungsbericht_lesen(std::string_view bytes);
// A new file of the one record; false when it could not be written.
bool Gesamtleistungsbericht_Datei_schreiben(const std::filesystem::path& pfad,
                                            const Gesamtleistungsbericht& g);

} // namespace tavona::leistung
