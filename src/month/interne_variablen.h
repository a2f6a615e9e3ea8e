#pragma once
// The internal variables of a month: 100 named values (`IntVarSatz`) that the
// self-monitoring export reads, kept per plant and month in
// "IntVarDat_" + plant + "_" + month + "_" + year + ".VNS". Names, units and
// decimals are edited elsewhere; the evaluation sets only the values it owns.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tavona {
struct Sitzung;
}
namespace tavona::katalog {
class Indexrollen;
}

namespace tavona::monat {

struct Monatsauswertung;
struct Variablenliste;

inline constexpr std::size_t kIntVarSatzBytes = 46;
inline constexpr int kInterneVariablen = 100;

struct IntVarSatz {
    std::string Name;    // UTF-8, at most 30 Windows-1252 characters stored
    std::string Einheit; // at most 5
    double Wert = 0.0;
    std::uint8_t NK = 0; // decimals
    friend bool operator==(const IntVarSatz&, const IntVarSatz&) = default;
};

std::string IntVarSatz_schreiben(const IntVarSatz& v);
// `bytes` holds at least 46 bytes.
IntVarSatz IntVarSatz_lesen(std::string_view bytes);

// Variable n (1..100) is element n - 1.
using InterneVariablen = std::array<IntVarSatz, kInterneVariablen>;

std::string IntVar_Dateiname(const std::string& anlagenkennung, int monat, int jahr);
// An empty table when the file is missing or not exactly 100 records.
InterneVariablen Interne_Variablen_lesen(const std::filesystem::path& pfad);

// Sets the values the month evaluation owns; the others keep theirs.
void Interne_Variablen_fuellen(InterneVariablen& v, const Monatsauswertung& m,
                               const katalog::Indexrollen& rollen);

// Reads the month's file, fills it and writes it back with the names, units
// and decimals of the server's variable list (values the evaluation does not
// own stay as the file had them); false when it could not be written.
bool Interne_Variablen_schreiben(const Sitzung& s, int monat, int jahr, const Monatsauswertung& m,
                                 const katalog::Indexrollen& rollen, const Variablenliste& liste);

} // namespace tavona::monat
