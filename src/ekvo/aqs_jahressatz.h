#pragma once
// The older AQS year files up to 2013: the binary "AQS32_" + year + ".TVW"
// (one `AQSJahressatz` of 648 bytes) or the table as tab-separated text
// "AQS32_" + year + ".TXT", and one remark file per date column.

#include "exchange/tabelle.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::ekvo {

inline constexpr std::size_t kAQSJahressatzBytes = 648;
inline constexpr int kAQSDaten = 6;
// The binary format has room for 6 parameters (12 table rows per date).
inline constexpr int kAQSBinaerParameter = 6;
inline constexpr int kAQSTextParameter = 20;

struct AQSJahressatz {
    std::array<std::string, kAQSDaten> Datum{}; // 10 characters each
    std::array<double, 72> Werte{};
    friend bool operator==(const AQSJahressatz&, const AQSJahressatz&) = default;

    // Date column c (1..6), table row r (1..2·nPar): row 2i − 1 is the EM
    // value of parameter i, row 2i its LM value.
    static std::size_t Element(int spalte, int zeile, int nPar) {
        return std::size_t((spalte - 1) * 2 * nPar + zeile - 1);
    }
};

std::string AQSJahressatz_schreiben(const AQSJahressatz& s);
// Exactly 648 bytes, otherwise nothing.
std::optional<AQSJahressatz> AQSJahressatz_lesen(std::string_view bytes);

// "AQS32_" + year + ".TXT" or ".TVW".
std::string AQS32_Dateiname(int jahr, bool textdatei);
// "AQS" + year + "_" + date number (1..6) + ".TXT".
std::string AQS_Bemerkungsdatei(int jahr, int datum_nr);

// The table of the older window: row 0 the date headings in columns 2..7,
// rows 1..2·nPar the values, the last row "Bemerkungen".
austausch::Tabelle AQS_Tabelle_leer(const std::vector<std::string>& parameter);

// A value cell of the binary format: empty for 0.01 or less, else one
// decimal with the locale's separator.
std::string AQS_Wert_anzeigen(double wert, char trenner);

// What the binary format stores for a cell: the value as loaded while the
// cell still shows what loading put there (so one decimal on screen never
// replaces the stored digits), else the typed number, 0 for no number.
double AQS_Wert_speichern(const std::string& zelle, const std::string& geladen_text,
                          double geladen_wert, char trenner);

// The loaded values behind the table cells of the binary format.
struct AQS_Binaerjahr {
    AQSJahressatz satz;
    int nPar = kAQSBinaerParameter;

    // Puts date texts and values into the table (labels untouched).
    void in_Tabelle(austausch::Tabelle& t, char trenner) const;
    // The record from the table; unchanged cells keep their loaded value.
    AQSJahressatz aus_Tabelle(const austausch::Tabelle& t, char trenner) const;
};

// Reads the binary year file for `nPar` parameters; refuses (with a message)
// more parameters than the format holds and files of a wrong size.
std::optional<AQSJahressatz> AQS32_lesen(const std::filesystem::path& datei, int nPar,
                                         Dialoge& dialoge);
// The message for more parameters than the binary format holds.
std::string AQS_zu_viele_Parameter(int nPar);

} // namespace tavona::ekvo
