#pragma once
// The drawn daily protocol: the values of one day, group by group, in column
// blocks, sheet by sheet. The same routine draws the screen view and the
// printed sheets; only the line and block counts and the head differ.

#include "core/tagessatz.h"
#include "report/eintragsliste.h"
#include "report/leinwand.h"

#include <functional>
#include <string>

namespace tavona::katalog {
class Katalog;
}

namespace tavona::bericht {

struct Protokollinhalt {
    const katalog::Katalog& katalog;
    const Eintragsliste& liste;
    const Tagessatz& satz;
    double datum = 0.0;
    // "Klärwerk " + plant + " / " + district + " -- Teilanlage : " + sub-plant.
    std::string Anlagenzeile;
    char Dezimaltrenner = ',';
    // The log (`Meldung`) and the message box.
    std::function<void(const std::string&)> Meldung{};
    std::function<void(const std::string&)> Fehler{};
};

struct Protokollblatt {
    bool Papier = false;
    int Zeilen = 20; // lines per column block
    int Spalten = 2; // column blocks per sheet
    double Skalierung = 1.0;
    bool weiss = false; // screen: fill the sheet white first
};

// "Klärwerk " + name + " / " + district + " -- Teilanlage : " + sub-plant.
std::string Anlagenzeile(const std::string& name, const std::string& kreis,
                         const std::string& teilanlage);

// Sheets for the whole list on paper; 2 when the layout holds no line.
int Blattzahl(const Eintragsliste& liste, int druckzeilen, int druckspalten);

// Draws one sheet from entry `erster` (0-based) and returns the entry the
// next sheet starts with (the list's size when everything is drawn). The
// canvas font size sets the line height. `blatt` and `blaetter` number the
// printed sheet.
int Tagesprotokoll_Blatt(Leinwand& leinwand, const Protokollinhalt& inhalt,
                         const Protokollblatt& layout, int erster, int blatt, int blaetter);

} // namespace tavona::bericht
