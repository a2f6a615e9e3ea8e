/*
 * Converts one 53-byte record of the annual-report column file to and from a Jahresspalte. lesen
 * rejects any other length and copies the three headings, the unit and the statistic from fixed
 * offsets. schreiben writes them back into a zero-filled buffer of the same size.
 */
#include "catalogue/jahresspalte.h"

#include "catalogue/kurztext.h"

namespace tavona::katalog {
namespace {

constexpr std::size_t kTextlaenge = 10, kEinheit = 33, kStatistik = 44, kStatistiklaenge = 8;

// Each heading takes 11 bytes, so headings 0, 1 and 2 start at 0, 11 and 22, and the unit follows
// at 33.
std::size_t Kopfzeile(std::size_t i) {
    return i * (kTextlaenge + 1);
}

} // namespace

std::optional<Jahresspalte> Jahresspalte::lesen(std::string_view bytes) {
    if (bytes.size() != kBytes)
        return std::nullopt;
    const char* p = bytes.data();
    Jahresspalte s;
    for (std::size_t i = 0; i < s.Kopfzeilen.size(); ++i)
        s.Kopfzeilen[i] = lese_kurztext(p + Kopfzeile(i), kTextlaenge);
    s.Einheit = lese_kurztext(p + kEinheit, kTextlaenge);
    s.Statistik = lese_kurztext(p + kStatistik, kStatistiklaenge);
    return s;
}

std::string Jahresspalte::schreiben() const {
    std::string bytes(kBytes, '\0');
    char* p = bytes.data();
    for (std::size_t i = 0; i < Kopfzeilen.size(); ++i)
        schreibe_kurztext(p + Kopfzeile(i), kTextlaenge, Kopfzeilen[i]);
    schreibe_kurztext(p + kEinheit, kTextlaenge, Einheit);
    schreibe_kurztext(p + kStatistik, kStatistiklaenge, Statistik);
    return bytes;
}

} // namespace tavona::katalog
