/*
 * Stores a performance report in the encoding of a month result, with three per-parameter arrays
 * written over fixed byte offsets inside it. Reading parses the month result first and then takes
 * the arrays from the same offsets, so the read and write functions mirror each other.
 */
#include "performance/gesamtleistungsbericht.h"

#include "core/bytes.h"
#include "core/dateien.h"

namespace tavona::leistung {
namespace {

constexpr std::size_t kProbenart = 191;
constexpr std::size_t kGrenzwert = 338;
constexpr std::size_t kStufe = 422;

} // namespace

monat::Monatsergebnis Gesamtleistungsbericht::leer() {
    monat::Monatsergebnis e;
    // A month's statistics start at their extremes; the period has none.
    for (int i = 1; i <= kSlotzahl; ++i)
        e.Statistik[i] = monat::Parameterstatistik{0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, 0, 0};
    return e;
}

std::string Gesamtleistungsbericht_schreiben(const Gesamtleistungsbericht& g) {
    std::string bytes = monat::Monatsergebnis_schreiben(g.Werte);
    for (std::size_t i = 0; i < kAblaufparameter; ++i) {
        bytes[kProbenart + i] = char(g.Probenart[i]);
        // Grenzwert entry i sits at 338 + 8*i, so entry 2 is at 354; Probenart and Stufe take one
        // byte each per entry.
        schreibe_le(bytes.data() + kGrenzwert + i * sizeof(double), g.Grenzwert[i]);
        bytes[kStufe + i] = char(g.Stufe[i]);
    }
    return bytes;
}

std::optional<Gesamtleistungsbericht> Gesamtleistungsbericht_lesen(std::string_view bytes) {
    auto werte = monat::Monatsergebnis_lesen(bytes);
    // A buffer that the month parser rejects yields no report.
    if (!werte)
        return std::nullopt;
    Gesamtleistungsbericht g{*werte};
    for (std::size_t i = 0; i < kAblaufparameter; ++i) {
        g.Probenart[i] = std::uint8_t(bytes[kProbenart + i]);
        g.Grenzwert[i] = lese_le<double>(bytes.data() + kGrenzwert + i * sizeof(double));
        g.Stufe[i] = std::uint8_t(bytes[kStufe + i]);
    }
    return g;
}

bool Gesamtleistungsbericht_Datei_schreiben(const std::filesystem::path& pfad,
                                            const Gesamtleistungsbericht& g) {
    // False when the file could not be replaced.
    return Datei_ersetzen(pfad, Gesamtleistungsbericht_schreiben(g));
}

} // namespace tavona::leistung
