/*
 * Reads and writes the binding file that maps table rows to internal variables. Each line is split
 * into five TAB fields and turned into one row's record, with number fields checked and defaulted.
 * Reading converts Windows-1252 lines to UTF-8; writing refreshes each row's name from the table
 * and converts back.
 */
#include "ekvo/eigenueberwachung_bindung.h"

#include "catalogue/dateiinhalt.h"
#include "core/dateien.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "exchange/tabelle.h"

namespace tavona::ekvo {
namespace {

// The first four TABs split the line; the fifth field keeps any further TAB.
std::array<std::string, 5> Felder(const std::string& zeile) {
    // For example, "a\tb" gives "a" and "b" in the first two fields and leaves the other three
    // empty.
    std::array<std::string, 5> f;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto tab = zeile.find('\t', anfang);
        if (tab == std::string::npos) {
            f[i] = zeile.substr(anfang);
            return f;
        }
        f[i] = zeile.substr(anfang, tab - anfang);
        anfang = tab + 1;
    }
    f[4] = zeile.substr(anfang);
    return f;
}

int ganz(const std::string& text, int vorgabe) {
    const auto z = Ganzzahl_umwandeln(text);
    // Text that is not a whole number within ±1,000,000 yields the default instead.
    return z && *z >= -1000000 && *z <= 1000000 ? int(*z) : vorgabe;
}

} // namespace

EigenueberExport Bindung_aus_Zeile(const std::string& zeile, int k) {
    const auto f = Felder(zeile);
    EigenueberExport e;
    e.Name = f[0];
    e.Zeile = ganz(f[1], k);
    e.Spalte = ganz(f[2], k);
    e.ixIntern = ganz(f[3], 0);
    e.InternName = f[4];
    // The upper bound is the row count of 100.
    if (e.ixIntern < 0 || e.ixIntern > kEigenZeilen) {
        e.ixIntern = 0;
        e.InternName.clear();
    }
    return e;
}

std::optional<Bindungen> Bindung_lesen(const std::filesystem::path& datei) {
    const auto inhalt = katalog::Datei_einlesen(datei);
    if (!inhalt)
        return std::nullopt;
    const std::vector<std::string> zeilen = katalog::Zeilen_trennen(*inhalt);
    Bindungen b{};
    for (int k = 1; k <= kEigenZeilen; ++k) {
        const auto i = std::size_t(k - 1);
        // Lines past the hundredth are never read, and missing lines become empty rows with
        // defaults.
        b[i] = Bindung_aus_Zeile(i < zeilen.size() ? win1252_nach_utf8(zeilen[i]) : "", k);
    }
    return b;
}

bool Bindung_schreiben(const std::filesystem::path& datei, Bindungen& b,
                       const austausch::Tabelle& tabelle) {
    std::string text;
    for (int k = 1; k <= kEigenZeilen; ++k) {
        EigenueberExport& e = b[std::size_t(k - 1)];
        // The name is taken from the table only if the table has that row and column; otherwise
        // the stored name is written as it is. The names are also updated in `b` itself.
        if (k < tabelle.Zeilen() && kSpalteName < tabelle.Spalten())
            e.Name = tabelle.zelle(k, kSpalteName);
        text += e.Name + '\t' + std::to_string(e.Zeile) + '\t' + std::to_string(e.Spalte) + '\t' +
                std::to_string(e.ixIntern) + '\t' + e.InternName + "\r\n";
    }
    // The whole text is built first and then written in one replacement.
    return Datei_ersetzen(datei, utf8_nach_win1252(text));
}

} // namespace tavona::ekvo
