#pragma once
// The statistics of a freely chosen period: per selected parameter count,
// mean, extremes with their day, sum, the 50 % value and a second
// percentile, and the days by weather class. The days come from the period
// container "STATDAT.ZZZ" (the month files of the period joined), which must
// hold every day of the period in date order.

#include "month/parameterstatistik.h"
#include "report/eintragsliste.h"
#include "stats/zeitraum.h"

#include <array>
#include <filesystem>
#include <vector>

namespace tavona {
class Dialoge;
class Protokoll;
} // namespace tavona
namespace tavona::katalog {
class Katalog;
}

namespace tavona::statistik {

// Parameters 1..249 carry day values; element 0 is unused.
inline constexpr int kWertindizes = 249;
using Parameterwahl = std::array<bool, kWertindizes + 1>;

// The parameters selected for reports in the main window.
Parameterwahl Berichtswahl(const katalog::Katalog& katalog);
// Exactly the given indices; indices outside 1..249 are left out.
Parameterwahl Wahl_aus(const std::vector<int>& indizes);

// The day values of the selected parameters, one row per parameter, day k of
// the period at element k; a row is created on demand with every value missing.
class WertSpeicher {
public:
    explicit WertSpeicher(std::size_t tage = 0) : tage_(tage) {}
    std::size_t Tage() const { return tage_; }
    std::vector<double>& zeile(int index);
    // Empty for a parameter that has no row.
    const std::vector<double>& zeile(int index) const;

private:
    std::size_t tage_;
    std::array<std::vector<double>, kWertindizes + 1> zeilen_;
};

// The period statistics are kept in the monthly report's record; a parameter
// without values keeps the start values (`Min` 100000, `Max` -100000).
inline constexpr double kStartMin = 100000.0;
inline constexpr double kStartMax = -100000.0;

struct Periodenstatistik {
    // False after any message: the window then shows no page.
    bool gueltig = false;
    Zeitraum Periode;
    int Tage = 0;    // days read
    int TW_Tage = 0; // weather key 1..2
    int MW_Tage = 0; // weather key 3..7
    monat::PtStatRec Statistik;
    WertSpeicher Werte;
    // Per `Parameterindex`: the 50 % value and the value at `Grenze` %.
    std::array<double, kWertindizes + 1> WertLimit1{};
    std::array<double, kWertindizes + 1> WertLimit2{};
    int Grenze = 90;
};

inline constexpr int kStatistikIntervalle = 30;

// Reads the days `periode.Von` .. `periode.Bis` of the container `datei`:
// records before the start are skipped, then every record must carry the
// next day of the period. The weather classes are counted when parameter 1
// is selected. Messages go to `dialoge`, the note on days without a weather
// key to the log.
Periodenstatistik Statistik_berechnen(const std::filesystem::path& datei, const Zeitraum& periode,
                                      const Parameterwahl& gewaehlt, Dialoge& dialoge,
                                      Protokoll& protokoll);

// The two percentiles of every selected parameter from a table of 30
// intervals; `grenze` is the second percentage.
void SumHauf(Periodenstatistik& s, const Parameterwahl& gewaehlt, int grenze, Dialoge& dialoge);

// The entries of the statistics page: the groups in display order from the
// second one on, in each the parameters selected for reports.
bericht::Eintragsliste Statistik_Anzahl(const katalog::Katalog& katalog);

} // namespace tavona::statistik
