/*
 * Reads the server's list of internal variables from a tab-separated file into a Variablenliste.
 * Line k of the file becomes row k of Folge, and the index field says which variable takes that
 * line's name, unit and decimals. Monatswerte copies these descriptions and fills in the month's
 * values.
 */
#include "month/variablenliste.h"

#include "core/win1252.h"
#include "core/zahlen.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <vector>

namespace tavona::monat {
namespace {

// Splits at every TAB, so "a\tb\t3" gives "a", "b", "3". The result is padded with empty strings
// to at least four fields, so callers can always read f[0] to f[3]; a line without any TAB gives
// the whole line plus three empty fields.
std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (auto tab = zeile.find('\t'); tab != std::string::npos; tab = zeile.find('\t', anfang)) {
        felder.push_back(zeile.substr(anfang, tab - anfang));
        anfang = tab + 1;
    }
    felder.push_back(zeile.substr(anfang));
    felder.resize(std::max<std::size_t>(felder.size(), 4));
    return felder;
}

// The first `n` characters as the file counts them (single-byte).
std::string vorne(const std::string& win1252, std::size_t n) {
    return win1252_nach_utf8(win1252.substr(0, n));
}

} // namespace

Variablenliste Variablenliste_lesen(const std::filesystem::path& datei) {
    Variablenliste liste;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        // Without the file, row k shows variable k: iota fills Folge with 1, 2, 3, and so on.
        std::iota(liste.Folge.begin(), liste.Folge.end(), 1);
        return liste;
    }
    std::string zeile;
    // Reads at most as many lines as Folge has rows. A line whose index is not a number or lies
    // outside 1..kInterneVariablen leaves its row at 0. If two lines give the same index, the
    // later line overwrites that variable's name, unit and decimals.
    for (std::size_t k = 0; k < liste.Folge.size() && std::getline(ein, zeile); ++k) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        const auto f = Felder(zeile);
        const long long index = Ganzzahl_umwandeln(f[2]).value_or(0);
        if (index < 1 || index > kInterneVariablen)
            continue;
        liste.Folge[k] = int(index);
        IntVarSatz& v = liste.Variablen[std::size_t(index - 1)];
        v.Name = vorne(f[0], 30);
        v.Einheit = vorne(f[1], 5);
        // Missing or non-numeric decimals default to 1. The value is clamped to 0..255 so it fits
        // the uint8_t; for example, 300 becomes 255.
        v.NK = std::uint8_t(std::clamp<long long>(Ganzzahl_umwandeln(f[3]).value_or(1), 0, 255));
    }
    return liste;
}

InterneVariablen Monatswerte(const Variablenliste& liste, const Monatsauswertung& m,
                             const katalog::Indexrollen& rollen) {
    InterneVariablen werte = liste.Variablen;
    Interne_Variablen_fuellen(werte, m, rollen);
    return werte;
}

} // namespace tavona::monat
