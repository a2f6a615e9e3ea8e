#pragma once
// What `monat-auswerten` prints of a month's evaluation, as figures that the
// JSON and the text output share: a figure that was not computed or has no
// data is empty.

#include "cli/json.h"

#include <optional>
#include <string>
#include <vector>

namespace tavona::katalog {
struct Anlagenkatalog;
}
namespace tavona::monat {
struct Monatsauswertung;
struct Parameterstatistik;
} // namespace tavona::monat

namespace tavona::cli {

struct Monatsausgabe {
    int Anlage = 0;
    int Monat = 0;
    int Jahr = 0;
    const katalog::Anlagenkatalog& anlage;
    const monat::Monatsauswertung& m;
};

// One figure of a block: JSON key, German caption, value, unit, decimals.
struct Kennzahl {
    std::string Schluessel;
    std::string Bezeichnung;
    std::optional<double> Wert;
    std::string Einheit;
    int Dezimalen = 2;
};

struct Block {
    std::string Schluessel;
    std::string Titel;
    std::vector<Kennzahl> Zahlen;
};

// Days, extraneous water, loads and stages; a pump station has none of them.
std::vector<Block> Bloecke(const Monatsausgabe& a);

// The fields of a parameter's month statistics.
enum Feld : unsigned {
    F_Min = 1,
    F_Max = 2,
    F_Summe = 4,
    F_Mittel = 8,
    F_Anzahl = 16,
    F_Ueberschreitungen = 32,
    F_alle = 63,
};

// A listed parameter: every catalogue index with values, and the evaluation's
// own figures 181..189 (not for a pump station) with the fields the
// evaluation fills for each.
struct Parameterangabe {
    int Index = 0;
    std::string Name, Einheit;
    int Dezimalen = 2;
    unsigned Felder = F_alle;
};
std::vector<Parameterangabe> Parameterliste(const Monatsausgabe& a);

// A field's value; nothing for a field the parameter does not fill and for
// an extreme that no value set.
std::optional<double> Feldwert(const Parameterangabe& p, const monat::Parameterstatistik& s,
                               Feld feld);

Json Monat_als_Json(const Monatsausgabe& a);
std::string Monat_als_Text(const Monatsausgabe& a);

} // namespace tavona::cli
