#pragma once
// The self-monitoring report of one calendar year: the annual statistics of
// every parameter over the year's day records, the year values the authority
// asks for (volumes, largest inflow, population equivalents), both
// percentiles of every daily series, and the report table built from the
// plant's configuration.

#include "ekvo/ekvo_konfiguration.h"
#include "exchange/tabelle.h"
#include "stats/periodenstatistik.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tavona {
class Dialoge;
class Protokoll;
} // namespace tavona
namespace tavona::katalog {
struct Anlagenkatalog;
}

namespace tavona::ekvo {

struct EKVO_Jahreswerte {
    int tage = 0;                            // 365 or 366
    double max_zulauf = 0.0;                 // largest `Zulauf2` of any day (l/s)
    std::optional<double> tw_schmutzwasser;  // none without a dry-weather `Zulauf3`
    double min_zulaufmenge = 0.0;            // mean `Zulauf1` x 86.4 x days (m³/a)
    double jahreszulauf = 0.0;               // sum of `Zulauf3` (m³/a)
    std::optional<double> ew_mittel, ew_max; // only with `FraZul1` configured
};

struct EKVO_Auswertung {
    int Jahr = 0;
    statistik::Periodenstatistik Statistik; // WertLimit1/2 of every parameter
    EKVO_Jahreswerte Werte;
};

// The year's figures from the period container `datei` (1 January .. 31
// December), percentiles from `intervalle` intervals with the second
// percentage `grenze`. Nothing after a message of the statistics step.
std::optional<EKVO_Auswertung> EKVO_auswerten(const std::filesystem::path& datei, int jahr,
                                              const katalog::Anlagenkatalog& anlage, int intervalle,
                                              int grenze, Dialoge& dialoge, Protokoll& protokoll);

// The report's head: the plant's texts.
struct EKVO_Kopf {
    std::string Teilanlage;
    std::string Klaerwerk;
    std::string Abgabenummer;
    std::string Qmax;      // LIMITS.INI text, shown when a whole number > 0
    std::string Einwohner; // the same
};

inline constexpr int kTabellenzeilen = 100;
inline constexpr int kTabellenspalten = 100;

// The report table of 100 x 100 cells; numbers with the separator `trenner`.
austausch::Tabelle EKVO_Tabelle(const EKVO_Auswertung& a, const EKVO_Konfiguration& k,
                                const katalog::Anlagenkatalog& anlage, const EKVO_Kopf& kopf,
                                char trenner);

} // namespace tavona::ekvo
