#pragma once
// The month result record: one month's evaluation as the server stores it
// ("WM"/"RM") and the annual report reads it, 11881 packed little-endian
// bytes. Its local copy is the file "LEIST_" + month + "_" + year + ".zzz".

#include "month/parameterstatistik.h"
#include "net/protokoll/befehle.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::monat {

inline constexpr std::size_t kMonatsergebnisBytes = 11881;

struct Monatsergebnis {
    std::int32_t TW_Tage = 0;         // 0 when estimates replaced missing dry-weather days
    double Tages_TW_Mittel = 0.0;     // m³/d
    double TW_Max_Zulauf2 = 0.0;      // l/s
    double TW_Max_Zulauf3 = 0.0;      // m³/d
    double Min_TW_Zulauf = 0.0;       // l/s, of the decisive day
    double Gesamtzulauf = 0.0;        // m³, after extrapolation
    double Monatsschmutzwasser = 0.0; // m³; -1 without dry-weather days and estimates
    double Fremdwasseranteil = 0.0;   // %
    double Nachtzufluss = 0.0;        // l/s
    double Einwohnerwerte = 0.0;
    double Auslastung = 0.0; // %
    std::int32_t TW_Zulauf3_Anzahl = 0;
    std::int32_t FraZul1_Anzahl = 0; // at offsets 88 and 111
    std::uint8_t Tag_TW_Max_Zulauf2 = 0;
    std::uint8_t Tag_TW_Max_Zulauf3 = 0;
    std::uint8_t Tag_TW_Minimum = 0;
    double BSB_Fracht = 0.0;
    double FraZulBio1_Mittel = 0.0;
    std::int32_t FraZulBio1_Anzahl = 0;
    std::array<double, 6> Messung_Mittel{};
    std::array<std::int32_t, 6> Messung_Anzahl{};
    // Effluent roles MesAbl1..7: BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges, N-ges.
    std::array<std::int32_t, 7> Ablauf_Anzahl{};
    std::array<double, 7> Ablauf_Max{};
    std::array<double, 7> Ablauf_Mittel{};
    std::array<std::int32_t, 7> Ablauf_Ueberschreitungen{};
    std::array<double, 4> FraAbl_Mittel{}; // FraAbl1..4
    std::array<std::int32_t, 4> FraAbl_Anzahl{};
    std::array<double, 4> Abbau_Mittel{};
    std::array<std::int32_t, 4> Abbau_Anzahl{};
    double Fremdwasservolumen = 0.0; // m³/d
    double GeZuBeiMin = 0.0;         // m³/d
    double TW_Zulauf3_Summe = 0.0;   // m³
    std::array<double, 7> Zulauf3_bei_Ablauf_Max{};
    std::int32_t klassifizierte_Tage = 0;
    std::int32_t Tag_entscheidend = 0;
    PtStatRec Statistik;
    std::array<double, 4> SB_Stufen{}; // BSB, CSB, NH4-N, total
    std::array<double, 3> NB_Stufen{}; // N-ges, P-ges, total

    friend bool operator==(const Monatsergebnis&, const Monatsergebnis&) = default;
};

static_assert(kMonatsergebnisBytes == net::kMonatsergebnisBytes);

// Every byte the record does not own is written as 0: a record never carries
// bytes of another month.
std::string Monatsergebnis_schreiben(const Monatsergebnis& e);
// Exactly 11881 bytes, otherwise nothing.
std::optional<Monatsergebnis> Monatsergebnis_lesen(std::string_view bytes);

// "LEIST_" + month + "_" + year + ".zzz".
std::string Monatsergebnis_Dateiname(int monat, int jahr);
// Nothing when the file is missing or not exactly one record.
std::optional<Monatsergebnis> Monatsergebnis_Datei_lesen(const std::filesystem::path& pfad);

} // namespace tavona::monat
