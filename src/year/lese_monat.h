#pragma once
// One month of the annual evaluation: the month file read into the month
// buffer and its statistics built, with the dry-weather inflow figures of the
// month. A pump station gets statistics only (`Einfache_Statistik`).

#include "core/kalender.h"
#include "month/monat_einlesen.h"
#include "year/jahresbericht.h"
#include "year/jahresgrenzwerte.h"

#include <filesystem>

namespace tavona::jahr {

struct Jahresumgebung;

struct Monatsdaten {
    bool Fehler = false; // the year ends with the month before
    int TW_Tage = 0, Regentage = 0, ohne_Schluessel = 0;
    // Daily inflow (role Zulauf 3) of the dry-weather days.
    double TW_Summe = 0.0;
    int TW_Anzahl = 0;
    double TW_Max = 0.0;
};

// What the month reading updates besides its result.
struct Monatsstand {
    monat::MonBuf& tage;
    PtStatRec& statistik;
    std::array<Grenzwert, 254>& grenzwerte;
    FremdwasserMonat& fremdwasser; // its `Tag` receives the extra indices' values
    std::array<int, 3> zusatzindex;
};

// The local month file of the plant, found whatever the case of its name.
std::filesystem::path Monatsdatei(const Jahresumgebung& u, int monat, int jahr);

// Reads month `monat` of `jahr` up to `ende` (the caller has reset the
// statistics). A missing month file is reported and leaves the month empty.
Monatsdaten Lese_Monat(Jahresumgebung& u, int monat, int jahr, const Datum& ende,
                       const Ueberschreitungszaehler& zaehler, Monatsstand& stand);

// The pump-station variant: statistics of every parameter 1..249 only.
Monatsdaten Einfache_Statistik(Jahresumgebung& u, int monat, int jahr, const Datum& ende,
                               monat::MonBuf& tage, PtStatRec& statistik);

} // namespace tavona::jahr
