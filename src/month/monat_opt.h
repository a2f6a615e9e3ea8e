#pragma once
// "Monat_Opt_1.tvw": the additional parameters of the month overview. One
// line per parameter: `Parameterindex` "=" name ";" type digit, lines ended
// by CR LF, Windows-1252. An empty list is no file at all.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::monat {

inline constexpr const char* kMonatOptDatei = "Monat_Opt_1.tvw";

// The statistic a line shows: 0 minimum, 1 maximum, 2 count, 3 sum, 4 mean.
inline constexpr int kZusatztypen = 5;
// "Min.", "Max.", "Anz.", "Sum.", "Mit."; any other type reads "Max.".
const char* Typwort(int typ);

struct Zusatzparameter {
    int Index = 0;          // 0 when the line has no number before "="
    std::string Name;       // between "=" and ";"
    std::optional<int> Typ; // the number after ";"; nothing without ";" or digits
};

// The parts of one line.
Zusatzparameter Zusatzzeile_zerlegen(std::string_view zeile);
// A new line of the list, without type yet: "12=Name".
std::string Zusatzzeile(int index, std::string_view name);
// The line with the type: whatever stands from its ";" on (at most five
// characters) gives way to ";" + the type digit.
std::string Typ_setzen(std::string zeile, int typ);
// The type the dialog shows for a line: 0..4, else nothing.
std::optional<int> Typ_der_Zeile(std::string_view zeile);

// The lines of the file's bytes (UTF-8; empty lines dropped) and back.
std::vector<std::string> Monat_Opt_lesen(std::string_view inhalt);
std::string Monat_Opt_schreiben(const std::vector<std::string>& zeilen);

// The local file in the program folder; nothing when there is none.
std::optional<std::vector<std::string>> Monat_Opt_laden(const std::filesystem::path& verzeichnis);
// Writes the lines; an empty list removes the file. False when that failed.
bool Monat_Opt_speichern(const std::filesystem::path& verzeichnis,
                         const std::vector<std::string>& zeilen);

// "Sichern" of the list: every line needs its type. The message when one
// lacks it, nothing when the list may be stored.
std::optional<std::string> Zusatzliste_pruefen(const std::vector<std::string>& zeilen);

} // namespace tavona::monat
