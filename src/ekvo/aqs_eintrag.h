#pragma once
// The AQS values of one year from 2014 on: "AQS_" + year + ".VNS", a plain
// sequence of at most nine `AQSEintrag` records of 1792 bytes, one per dated
// comparison of the plant's own measurement (EM) with the laboratory's (LM).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::ekvo {

inline constexpr std::size_t kAQSEintragBytes = 1792;
inline constexpr std::size_t kAQSZeileBytes = 84;
inline constexpr int kAQSZeilen = 15;
inline constexpr int kAQSBemerkungen = 10;
inline constexpr int kAQSEintraege = 9;

// One parameter of one entry; texts are UTF-8 and cut to their field widths
// (in file characters) when written.
struct AQSZeile {
    std::int32_t Nr = 0;
    std::string Name;      // 30
    std::string Einheit;   // 8
    std::string EM_Wert;   // 10
    std::string LM_Wert;   // 10
    std::string EM_Zusatz; // 5
    std::string LM_Zusatz; // 5
    friend bool operator==(const AQSZeile&, const AQSZeile&) = default;
};

struct AQSEintrag {
    std::int32_t Position = 0; // tab index when it was last saved
    double Datum = 0.0;        // whole days since 30.12.1899
    std::array<AQSZeile, kAQSZeilen> Zeilen{};
    std::array<std::string, kAQSBemerkungen> Bemerkungen{}; // 50 each
    friend bool operator==(const AQSEintrag&, const AQSEintrag&) = default;
};

std::string AQSEintrag_schreiben(const AQSEintrag& e);
// `bytes` holds at least 1792 bytes.
AQSEintrag AQSEintrag_lesen(std::string_view bytes);

std::string AQS_Dateiname(int jahr);

// The entries of a year file; a file whose size is no whole number of
// records, or that holds more than nine, is refused with a message naming it.
std::optional<std::vector<AQSEintrag>> AQS_Jahr_lesen(const std::filesystem::path& datei,
                                                      Dialoge& dialoge);
// At most nine entries, each with its slot as position; false when it could
// not be written (the old file then stays).
bool AQS_Jahr_schreiben(const std::filesystem::path& datei, const std::vector<AQSEintrag>& e);

// A qualifier as stored (5 characters): "nicht nachweisbar" becomes "nicht".
std::string Zusatz_speichern(const std::string& angezeigt);
// And back: a stored "nicht" is shown as "nicht nachweisbar".
std::string Zusatz_anzeigen(const std::string& gespeichert);

// The remark lines of an entry: at most ten (more: a message, the rest is
// dropped), each cut to 50 characters.
std::array<std::string, kAQSBemerkungen>
Bemerkungen_uebernehmen(const std::vector<std::string>& zeilen, Dialoge& dialoge);

// The first `n` characters of a UTF-8 text as the files count them.
std::string Zeichen_vorne(const std::string& utf8, std::size_t n);

} // namespace tavona::ekvo
