/*
 * Turns a month text file into a grid of strings and picks out the figures the comparison needs.
 * Monatstext_lesen reads the bytes, and Monatstext_zerlegen converts them from Windows-1252 to
 * UTF-8, splits them into lines and cuts each line at every TAB. Monatstext_werte then reads fixed
 * lines at the columns Spalte gives. It fetches each cell through Zelle, so a short line or a
 * short file reads as a missing cell rather than an out-of-range access.
 */
#include "performance/leistungstext.h"

#include "catalogue/dateiinhalt.h"
#include "core/win1252.h"
#include "core/zahlen.h"

namespace tavona::leistung {
namespace {

// The parameter j (0..6) of a line stands in column 2 (j + 1).
constexpr std::size_t Spalte(std::size_t j) {
    // Example: j = 0 gives column 2 and j = 6 gives column 14, so the seven parameters take every
    // second column from 2 to 14.
    return 2 * (j + 1);
}

// Gives null for a line or column the text does not have, so callers treat a short line exactly
// like a cell that is no number.
const std::string* Zelle(const Textzellen& z, std::size_t zeile, std::size_t spalte) {
    if (zeile >= z.size() || spalte >= z[zeile].size())
        return nullptr;
    return &z[zeile][spalte];
}

} // namespace

Textzellen Monatstext_zerlegen(const std::string& bytes) {
    Textzellen zellen;
    for (const std::string& zeile : katalog::Zeilen_trennen(win1252_nach_utf8(bytes))) {
        std::vector<std::string> felder;
        // Each TAB ends a field: "a\t\tb" gives "a", "", "b", a line without a TAB gives one
        // field, and an empty line gives one empty field.
        for (std::size_t a = 0;;) {
            const auto tab = zeile.find('\t', a);
            // With npos as the length, substr takes the rest of the line for the last field.
            felder.push_back(zeile.substr(a, tab == std::string::npos ? tab : tab - a));
            if (tab == std::string::npos)
                break;
            a = tab + 1;
        }
        zellen.push_back(std::move(felder));
    }
    return zellen;
}

std::optional<Textzellen> Monatstext_lesen(const std::filesystem::path& pfad) {
    const auto bytes = katalog::Datei_einlesen(pfad);
    if (!bytes)
        return std::nullopt;
    return Monatstext_zerlegen(*bytes);
}

std::variant<Monatstextwerte, std::string> Monatstext_werte(const Textzellen& zellen,
                                                            const std::string& dateiname) {
    Monatstextwerte w;
    std::optional<std::string> fehler;
    // Only the first failing line sets the message; later failures leave it unchanged, and the
    // line is counted from 1 as the file shows it.
    const auto fehlerhaft = [&](std::size_t zeile) {
        if (!fehler)
            fehler = "Fehlerhafte Zahl in " + dateiname + ", Zeile " + std::to_string(zeile + 1);
    };
    const auto mittel = [&](std::size_t zeile, std::array<double, 7>& ziel) {
        for (std::size_t j = 0; j < 7; ++j) {
            const std::string* z = Zelle(zellen, zeile, Spalte(j));
            const auto wert = z ? Zahl_umwandeln(*z) : std::nullopt;
            // Stops this line at its first bad cell; cells filled before it do not matter, because
            // an error message is returned instead of the figures.
            if (!wert)
                return fehlerhaft(zeile);
            ziel[j] = *wert;
        }
    };
    const auto anzahl = [&](std::size_t zeile, std::array<int, 7>& ziel) {
        for (std::size_t j = 0; j < 7; ++j) {
            const std::string* z = Zelle(zellen, zeile, Spalte(j));
            const auto wert = z ? Ganzzahl_umwandeln(*z) : std::nullopt;
            // Counts outside 0..1,000,000 are refused, which also keeps the conversion to int
            // below in range.
            if (!wert || *wert < 0 || *wert > 1'000'000)
                return fehlerhaft(zeile);
            ziel[j] = int(*wert);
        }
    };
    mittel(0, w.Zulauf_Mittel);
    mittel(1, w.Vorklaerung_Mittel);
    anzahl(3, w.Zulauf_Anzahl);
    anzahl(4, w.Vorklaerung_Anzahl);
    if (fehler)
        return *fehler;
    // The energy line is read leniently and only after the means and counts passed: a missing or
    // non-numeric cell counts 0 and never produces an error.
    const auto strom = [&](std::size_t spalte) {
        const std::string* z = Zelle(zellen, 6, spalte);
        return z ? Zahl_umwandeln(*z).value_or(0.0) : 0.0;
    };
    w.Strom_Gesamt = strom(2);
    w.Strom_Bio = strom(4);
    return w;
}

} // namespace tavona::leistung
