/*
 * Converts a month result between its in-memory form and its fixed-size little-endian byte record,
 * and reads that record from a LEIST file. A single field list, Felder, maps each member to its
 * byte offset. Passing it a Schreiber or a Leser gives the write and read directions from the same
 * table, so the two cannot drift apart. The per-parameter statistics follow in slots of
 * kParameterstatistikBytes, starting at kStatistik. SB_Stufen and NB_Stufen close the record:
 * 11825 + 4 × 8 = 11857, and 11857 + 3 × 8 = 11881 bytes.
 */
#include "month/monatsergebnis.h"

#include "core/bytes.h"

#include <fstream>
#include <iterator>

namespace tavona::monat {
namespace {

constexpr std::size_t kStatistik = 693;
constexpr std::size_t kSB = 11825;
constexpr std::size_t kNB = 11857;

// One pass over the fields in layout order, for writing and for reading alike.
template <typename Feld> void Felder(Feld&& f, auto& e) {
    f(0, e.TW_Tage);
    f(4, e.Tages_TW_Mittel);
    f(12, e.TW_Max_Zulauf2);
    f(20, e.TW_Max_Zulauf3);
    f(28, e.Min_TW_Zulauf);
    f(36, e.Gesamtzulauf);
    f(44, e.Monatsschmutzwasser);
    f(52, e.Fremdwasseranteil);
    f(60, e.Nachtzufluss);
    f(68, e.Einwohnerwerte);
    f(76, e.Auslastung);
    f(84, e.TW_Zulauf3_Anzahl);
    f(88, e.FraZul1_Anzahl);
    f(92, e.Tag_TW_Max_Zulauf2);
    f(93, e.Tag_TW_Max_Zulauf3);
    f(94, e.Tag_TW_Minimum);
    f(95, e.BSB_Fracht);
    f(103, e.FraZulBio1_Mittel);
    f(115, e.FraZulBio1_Anzahl);
    f(119, e.Messung_Mittel);
    f(167, e.Messung_Anzahl);
    f(198, e.Ablauf_Anzahl);
    f(226, e.Ablauf_Max);
    f(282, e.Ablauf_Mittel);
    f(394, e.Ablauf_Ueberschreitungen);
    f(429, e.FraAbl_Mittel[0]);
    f(437, e.FraAbl_Mittel[2]);
    f(445, e.FraAbl_Mittel[3]);
    f(453, e.FraAbl_Anzahl[0]);
    f(457, e.FraAbl_Anzahl[2]);
    f(461, e.FraAbl_Anzahl[3]);
    f(465, e.Abbau_Mittel);
    f(497, e.Abbau_Anzahl);
    f(513, e.Fremdwasservolumen);
    f(521, e.GeZuBeiMin);
    f(529, e.TW_Zulauf3_Summe);
    f(537, e.Zulauf3_bei_Ablauf_Max);
    f(625, e.FraAbl_Mittel[1]);
    f(633, e.klassifizierte_Tage);
    f(637, e.Tag_entscheidend);
    f(689, e.FraAbl_Anzahl[1]);
    f(kSB, e.SB_Stufen);
    f(kNB, e.NB_Stufen);
}

struct Schreiber {
    char* p;
    // Scalar fields are written at their offset; the array overload below stores its elements back
    // to back, sizeof(T) apart.
    template <typename T> void operator()(std::size_t o, const T& wert) const {
        schreibe_le(p + o, wert);
    }
    template <typename T, std::size_t N>
    void operator()(std::size_t o, const std::array<T, N>& werte) const {
        for (std::size_t i = 0; i < N; ++i)
            schreibe_le(p + o + i * sizeof(T), werte[i]);
    }
};

struct Leser {
    const char* p;
    template <typename T> void operator()(std::size_t o, T& wert) const {
        wert = lese_le<T>(p + o);
    }
    template <typename T, std::size_t N>
    void operator()(std::size_t o, std::array<T, N>& werte) const {
        for (std::size_t i = 0; i < N; ++i)
            werte[i] = lese_le<T>(p + o + i * sizeof(T));
    }
};

} // namespace

std::string Monatsergebnis_schreiben(const Monatsergebnis& e) {
    // The buffer starts as all zeros, so any byte no field covers is written as 0.
    std::string bytes(kMonatsergebnisBytes, '\0');
    Felder(Schreiber{bytes.data()}, e);
    // FraZul1_Anzahl is stored a second time at offset 111. Reading takes it only from offset 88.
    schreibe_le(bytes.data() + 111, e.FraZul1_Anzahl);
    // Statistics slots are numbered from 1, and slot i lies at kStatistik + (i − 1) ×
    // kParameterstatistikBytes.
    for (int i = 1; i <= kSlotzahl; ++i)
        Parameterstatistik_schreiben(bytes.data() + kStatistik +
                                         std::size_t(i - 1) * kParameterstatistikBytes,
                                     e.Statistik[i]);
    return bytes;
}

std::optional<Monatsergebnis> Monatsergebnis_lesen(std::string_view bytes) {
    // Any other length, shorter or longer, is rejected before a field is read. This check is what
    // keeps Leser inside the buffer.
    if (bytes.size() != kMonatsergebnisBytes)
        return std::nullopt;
    Monatsergebnis e;
    Felder(Leser{bytes.data()}, e);
    for (int i = 1; i <= kSlotzahl; ++i)
        e.Statistik[i] = Parameterstatistik_lesen(bytes.data() + kStatistik +
                                                  std::size_t(i - 1) * kParameterstatistikBytes);
    return e;
}

std::string Monatsergebnis_Dateiname(int monat, int jahr) {
    return "LEIST_" + std::to_string(monat) + "_" + std::to_string(jahr) + ".zzz";
}

std::optional<Monatsergebnis> Monatsergebnis_Datei_lesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein)
        return std::nullopt;
    // The whole file is read as bytes, so a file that is not exactly one record fails the size
    // check in Monatsergebnis_lesen.
    const std::string bytes{std::istreambuf_iterator<char>(ein), {}};
    return Monatsergebnis_lesen(bytes);
}

} // namespace tavona::monat
