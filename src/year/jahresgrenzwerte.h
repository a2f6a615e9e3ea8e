#pragma once
// Permit and declared limits of the annual report and the counting of the
// day values above them. The nitrogen values (NH4-N, N-ges) count only inside
// the seasonal window: by months (May..October by default) or by the water
// temperature of the day.

#include "year/jahresbericht.h"

#include <array>

namespace tavona {
class Einstellungsdatei;
class Protokoll;
class Tagessatz;
} // namespace tavona

namespace tavona::katalog {
class Katalog;
struct Anlagenkatalog;
} // namespace tavona::katalog

namespace tavona::jahr {

// LIMITS.INI [Jahresbericht] UebStart, UebEnde, UeberZeit, TempIndex, UeberTemp.
struct Ueberschreitungsfenster {
    int UebStart = 5;
    int UebEnde = 10;
    bool UeberZeit = true; // false: by water temperature
    int TempIndex = 5;
    double UeberTemp = 12.0;
};

// A temperature parameter the catalogue does not use makes the window one
// of months.
Ueberschreitungsfenster Fenster_lesen(Einstellungsdatei& limits, const katalog::Katalog& katalog);

// The day of `satz` lies inside the window (a missing temperature does not).
bool im_Fenster(const Ueberschreitungsfenster& f, const Tagessatz& satz);

// "Bescheidsgrenzwerte_" n and "Erklärte_Grenzwerte_" n (n = 1..5: BSB,
// CSB, Nges, NH4, P) into the entries of their effluent roles; a wrong role
// or text is logged and leaves the limit at 999.
void Grenzwerte_lesen(Einstellungsdatei& limits, const katalog::Anlagenkatalog& anlage,
                      Protokoll& protokoll, std::array<Grenzwert, 254>& grenzwerte);

// Counts a present day value `wert` of parameter `index` against the month
// statistics' limits (the month-report limits for the five effluent roles,
// the catalogue's warning limits otherwise) and against the limit table.
class Ueberschreitungszaehler {
public:
    Ueberschreitungszaehler(const katalog::Anlagenkatalog& anlage,
                            const Ueberschreitungsfenster& fenster);

    void zaehlen(int index, double wert, const Tagessatz& satz, Parameterstatistik& statistik,
                 Grenzwert& grenzwert) const;

private:
    enum class Art { normal, Ablauf, Stickstoff };
    const Ueberschreitungsfenster& fenster_;
    std::array<Art, 254> art_{};
    std::array<double, 254> unten_{}, oben_{};
};

} // namespace tavona::jahr
