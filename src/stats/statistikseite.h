#pragma once
// The statistics page: one line per listed parameter with count, mean,
// minimum, maximum, sum and both percentiles, grouped under the group names,
// drawn on the screen page view or a printed sheet. The lines are built once
// (`Statistikzeilen`) so the window and tavona-cli show the same numbers.

#include "report/eintragsliste.h"
#include "stats/periodenstatistik.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavona::bericht {
class Leinwand;
}

namespace tavona::statistik {

inline constexpr const char* kKeinWert = "----";
inline constexpr const char* kNichtsGewaehlt = "Sie haben keine Parameter ausgewählt !";

struct Statistikzeile {
    int Gruppe = 0;
    int Index = 0;
    std::string Gruppenname;
    std::string Name;
    std::string Einheit;
    int Anzahl = 0;
    int Dezimalen = 0;
    // The catalogue marks the sum as meaningful (option bit 8).
    bool mit_Summe = false;
    double Mittel = 0.0, Min = 0.0, Max = 0.0, Summe = 0.0, P50 = 0.0, P2 = 0.0;

    // Mean, minimum, maximum, sum, P50 and the second percentile as the page
    // shows them: nothing for "----" (no values) and for a sum left blank.
    std::array<std::optional<double>, 6> Werte() const;
    // The seven column texts: count, then the six values ("----", blank).
    std::array<std::string, 7> Spalten(char trenner) const;
};

// The decimals of the six values of `Werte`: the parameter's, percentiles 2.
std::array<int, 6> Wertdezimalen(const Statistikzeile& z);

std::vector<Statistikzeile> Statistikzeilen(const Periodenstatistik& s,
                                            const katalog::Katalog& katalog,
                                            const std::vector<bericht::Protokolleintrag>& liste);

struct Statistikblatt {
    const std::vector<Statistikzeile>& Zeilen;
    const Periodenstatistik& Statistik;
    // Entries `Erster` .. `Letzter` (1-based; the last is cut to the list).
    int Erster = 1;
    int Letzter = 1;
    bool Papier = false;
    // The weather lines: parameter 1 is selected.
    bool Wetter = false;
    // Screen only: "Grafikhintergrund weiß".
    bool weiss = false;
    // Printed sheets: the plant line, the page and the page count.
    std::string Anlagenzeile = {};
    int Seite = 1;
    int Seiten = 1;
    char Dezimaltrenner = ',';
};

// Line height: the canvas font size times 8 (0.1 mm). Messages go to `melden`.
void Statistik_anzeigen(bericht::Leinwand& leinwand, const Statistikblatt& blatt,
                        const std::function<void(const std::string&)>& melden);

// "Statistik für den Zeitraum vom 1.3.2024 bis 31.3.2024".
std::string Statistiktitel(const Zeitraum& z);

// The range of page `seite` (1-based) with `zeilen` entries each; past the
// end it shows the last `zeilen` entries. Nothing for an empty list.
struct Bereich {
    int Erster;
    int Letzter;
    friend bool operator==(const Bereich&, const Bereich&) = default;
};
std::optional<Bereich> Seitenbereich(int seite, int zeilen, int eintraege);
// Pages needed for `eintraege` entries of `zeilen` each, at least 1.
int Seitenzahl(int eintraege, int zeilen);

} // namespace tavona::statistik
