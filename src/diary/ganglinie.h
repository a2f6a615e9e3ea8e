#pragma once
// A hydrograph: timed values of one series (a gauge level, a flow) that the
// operator types in and the separate hydrograph program draws.
//
// The file is text, Windows-1252, lines ended by CR LF (LF alone is read too):
//
//   #Name=Pegel Vorfluter
//   #Einheit=cm
//   01.03.2025;06:00;12,5
//   01.03.2025;12:00;
//
// "#Name=" and "#Einheit=" name the series; other lines starting with "#" are
// comments, empty lines are skipped. Each value line is date (TT.MM.JJJJ),
// time (hh:mm) and value, separated by ";". The value is written with the
// decimal comma; a point is read as well. An empty value is a gap (the
// diary's missing value -999.0).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::tagebuch {

struct Gangwert {
    double datum = 0; // day count since 30.12.1899, whole days
    int minute = 0;   // minute of the day, 0..1439
    double wert = -999.0;
    friend bool operator==(const Gangwert&, const Gangwert&) = default;
};

struct Ganglinie {
    std::string name;
    std::string einheit;
    std::vector<Gangwert> werte;
    friend bool operator==(const Ganglinie&, const Ganglinie&) = default;
};

// A line of a file that could not be read and was left out.
struct Gangfehler {
    int zeile = 0; // 1-based
    std::string text;
};

struct Ganglinie_gelesen {
    Ganglinie ganglinie;
    std::vector<Gangfehler> fehler;
};

// The three fields of a value line, as typed or as in the file. Each reader
// gives nothing for a text it cannot take; the matching message says why.
std::optional<double> Gangdatum_lesen(std::string_view text);
std::optional<int> Gangzeit_lesen(std::string_view text);
// Empty text is the gap (-999.0).
std::optional<double> Gangwert_lesen(std::string_view text);

std::string Gangdatum_Fehler(std::string_view text);
std::string Gangzeit_Fehler(std::string_view text);
std::string Gangwert_Fehler(std::string_view text);

std::string Gangdatum_als_Text(double datum);
std::string Gangzeit_als_Text(int minute);
// Up to 15 significant digits with the decimal comma; empty for a gap.
std::string Gangwert_als_Text(double wert);

// The columns of a value line, in file order.
enum class Gangfeld { Datum, Uhrzeit, Wert };
// Takes a typed field into the value; the message when the text cannot be
// read, and the value stays as it was.
std::optional<std::string> Gangfeld_setzen(Gangwert& gangwert, Gangfeld feld,
                                           std::string_view text);
std::string Gangfeld_als_Text(const Gangwert& gangwert, Gangfeld feld);

// Bytes of a file (Windows-1252) into the series; unreadable lines are
// reported with their number and left out.
Ganglinie_gelesen Ganglinie_lesen(std::string_view bytes);
// The series as file bytes (Windows-1252, CR LF).
std::string Ganglinie_schreiben(const Ganglinie& ganglinie);

// Oldest first; values of the same time keep their order.
void Gangwerte_sortieren(std::vector<Gangwert>& werte);

// Nothing when the file cannot be opened.
std::optional<Ganglinie_gelesen> Ganglinie_laden(const std::filesystem::path& pfad);
// Replaces the file as a whole; false when it could not be written.
bool Ganglinie_speichern(const std::filesystem::path& pfad, const Ganglinie& ganglinie);

} // namespace tavona::tagebuch
