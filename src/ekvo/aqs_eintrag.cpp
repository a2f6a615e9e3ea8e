/*
 * Converts AQS entries to and from fixed 1792-byte records. Each record holds a little-endian
 * position at 0, the date as a double at 8, fifteen 84-byte parameter rows from 16, and ten remark
 * fields of 50 characters from 1276 at a stride of 51. Texts go from UTF-8 to Windows-1252 before
 * writing and back after reading. A year file is the records back to back: reading checks its size
 * and count, and writing replaces the file as a whole. Qualifier and remark helpers cut texts to
 * the stored widths.
 */
#include "ekvo/aqs_eintrag.h"

#include "core/bytes.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/win1252.h"

#include <fstream>
#include <iterator>

namespace tavona::ekvo {
namespace {

// 16 + 15·84 = 1276, so the remarks follow the rows directly. They end at 1276 + 10·51 = 1786,
// inside the 1792 bytes.
constexpr std::size_t kZeilenAnfang = 16, kBemerkungenAnfang = 1276, kBemerkungBreite = 50;

void kurz_schreiben(char* p, std::size_t breite, const std::string& utf8) {
    // Converting first makes the width count Windows-1252 bytes, which is one byte per character.
    schreibe_kurzstring(p, breite, utf8_nach_win1252(utf8));
}

std::string kurz_lesen(const char* p, std::size_t breite) {
    return win1252_nach_utf8(lese_kurzstring(p, breite));
}

void Zeile_schreiben(char* p, const AQSZeile& z) {
    schreibe_le(p, z.Nr);
    // Each text field takes its width plus one byte: Name is 30 at offset 4 and Einheit starts at
    // 35. The last field ends at 78, within the 84-byte row.
    kurz_schreiben(p + 4, 30, z.Name);
    kurz_schreiben(p + 35, 8, z.Einheit);
    kurz_schreiben(p + 44, 10, z.EM_Wert);
    kurz_schreiben(p + 55, 10, z.LM_Wert);
    kurz_schreiben(p + 66, 5, z.EM_Zusatz);
    kurz_schreiben(p + 72, 5, z.LM_Zusatz);
}

AQSZeile Zeile_lesen(const char* p) {
    AQSZeile z;
    z.Nr = lese_le<std::int32_t>(p);
    z.Name = kurz_lesen(p + 4, 30);
    z.Einheit = kurz_lesen(p + 35, 8);
    z.EM_Wert = kurz_lesen(p + 44, 10);
    z.LM_Wert = kurz_lesen(p + 55, 10);
    z.EM_Zusatz = kurz_lesen(p + 66, 5);
    z.LM_Zusatz = kurz_lesen(p + 72, 5);
    return z;
}

} // namespace

std::string AQSEintrag_schreiben(const AQSEintrag& e) {
    // The buffer is zero-filled, so bytes between and after the fields are written as zeros.
    std::string b(kAQSEintragBytes, '\0');
    schreibe_le(b.data(), e.Position);
    schreibe_le(b.data() + 8, e.Datum);
    for (std::size_t k = 0; k < e.Zeilen.size(); ++k)
        Zeile_schreiben(b.data() + kZeilenAnfang + kAQSZeileBytes * k, e.Zeilen[k]);
    for (std::size_t i = 0; i < e.Bemerkungen.size(); ++i)
        kurz_schreiben(b.data() + kBemerkungenAnfang + (kBemerkungBreite + 1) * i, kBemerkungBreite,
                       e.Bemerkungen[i]);
    return b;
}

AQSEintrag AQSEintrag_lesen(std::string_view bytes) {
    AQSEintrag e;
    // No size check here; AQS_Jahr_lesen only passes views that start on a record boundary of a
    // file whose size is a whole number of records.
    e.Position = lese_le<std::int32_t>(bytes.data());
    e.Datum = lese_le<double>(bytes.data() + 8);
    for (std::size_t k = 0; k < e.Zeilen.size(); ++k)
        e.Zeilen[k] = Zeile_lesen(bytes.data() + kZeilenAnfang + kAQSZeileBytes * k);
    for (std::size_t i = 0; i < e.Bemerkungen.size(); ++i)
        e.Bemerkungen[i] = kurz_lesen(
            bytes.data() + kBemerkungenAnfang + (kBemerkungBreite + 1) * i, kBemerkungBreite);
    return e;
}

std::string AQS_Dateiname(int jahr) {
    return "AQS_" + std::to_string(jahr) + ".VNS";
}

std::optional<std::vector<AQSEintrag>> AQS_Jahr_lesen(const std::filesystem::path& datei,
                                                      Dialoge& dialoge) {
    std::ifstream ein(datei, std::ios::binary);
    // A file that cannot be opened yields nothing, without a message.
    if (!ein)
        return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(ein), {}};
    const std::string name = datei.filename().string();
    if (bytes.size() % kAQSEintragBytes != 0) {
        dialoge.meldung("AQS-Datei " + name + " ist beschädigt (" + std::to_string(bytes.size()) +
                        " Bytes, kein Vielfaches von " + std::to_string(kAQSEintragBytes) + ") !");
        return std::nullopt;
    }
    // An empty file passes both checks and yields an empty list.
    if (bytes.size() / kAQSEintragBytes > std::size_t(kAQSEintraege)) {
        dialoge.meldung("AQS-Datei " + name + " enthält mehr als " + std::to_string(kAQSEintraege) +
                        " Einträge und wird nicht geladen !");
        return std::nullopt;
    }
    std::vector<AQSEintrag> eintraege;
    for (std::size_t p = 0; p < bytes.size(); p += kAQSEintragBytes)
        eintraege.push_back(AQSEintrag_lesen(std::string_view(bytes).substr(p)));
    return eintraege;
}

bool AQS_Jahr_schreiben(const std::filesystem::path& datei, const std::vector<AQSEintrag>& e) {
    // More than nine entries writes nothing and reports false.
    if (e.size() > std::size_t(kAQSEintraege))
        return false;
    std::string bytes;
    for (const auto& eintrag : e)
        bytes += AQSEintrag_schreiben(eintrag);
    return Datei_ersetzen(datei, bytes);
}

std::string Zusatz_speichern(const std::string& angezeigt) {
    if (angezeigt == "nicht nachweisbar")
        return "nicht";
    // Other qualifiers are just cut to their first five characters.
    return Zeichen_vorne(angezeigt, 5);
}

std::string Zusatz_anzeigen(const std::string& gespeichert) {
    return gespeichert == "nicht" ? "nicht nachweisbar" : gespeichert;
}

std::array<std::string, kAQSBemerkungen>
Bemerkungen_uebernehmen(const std::vector<std::string>& zeilen, Dialoge& dialoge) {
    if (zeilen.size() > std::size_t(kAQSBemerkungen))
        dialoge.meldung("Es werden maximal 10 Zeilen à 50 Zeichen gespeichert !");
    std::array<std::string, kAQSBemerkungen> b{};
    for (std::size_t i = 0; i < b.size() && i < zeilen.size(); ++i)
        b[i] = Zeichen_vorne(zeilen[i], kBemerkungBreite);
    return b;
}

std::string Zeichen_vorne(const std::string& utf8, std::size_t n) {
    // Cutting the single-byte Windows-1252 text counts each character once and cannot split a
    // multi-byte UTF-8 sequence.
    return win1252_nach_utf8(utf8_nach_win1252(utf8).substr(0, n));
}

} // namespace tavona::ekvo
