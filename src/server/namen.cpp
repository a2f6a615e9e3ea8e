/*
 * Helpers for names: plant identifiers are parsed and formed, UTF-8 names are upper-cased
 * character by character, file names from workstations are checked, and remark file names and
 * count phrases are built.
 */
#include "server/namen.h"

#include "core/sitzung.h"
#include "core/zahlen.h"

#include <QString>

#include <cstdio>

namespace tavona::server {
namespace {

constexpr std::string_view kPraefix = "@_ANL";

} // namespace

std::optional<int> Anlagennummer(std::string_view kennung) {
    if (!kennung.starts_with(kPraefix))
        return std::nullopt;
    // Only one or two digits may follow the prefix: "@_ANL12" gives 12, while "@_ANL123" gives
    // nothing.
    const std::string_view ziffern = kennung.substr(kPraefix.size());
    const auto nummer = Ziffern_lesen(ziffern);
    if (ziffern.size() > 2 || !nummer)
        return std::nullopt;
    return int(*nummer);
}

std::string Anlagenkennung(int nummer) {
    return Sitzung::Kennung_fuer_Anlage(nummer);
}

std::string Grossschreibung(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // Per character, so that "ß" stays one letter as on Windows.
    for (QChar& c : text)
        c = c.toUpper();
    return text.toStdString();
}

bool Dateiname_gueltig(std::string_view name) {
    // ".." anywhere is refused, not only as a whole component, so "a..b" fails as well.
    if (name.empty() || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes from 0x80 upward pass, so Windows-1252 letters are allowed.
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}

std::string Bemerkungsdatei(const Datum& tag, int anlage) {
    char teil[16];
    // The month is padded to two digits and the year to four; the buffer leaves room for larger
    // numbers.
    std::snprintf(teil, sizeof teil, "%02d%04d", tag.monat, tag.jahr);
    return "B_" + std::string(teil) + Anlagenkennung(anlage) + ".TVW";
}

std::string Anzahl(int n, const char* einzahl, const char* mehrzahl) {
    return std::to_string(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

} // namespace tavona::server
