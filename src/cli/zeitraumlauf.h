#pragma once
// What the commands `statistik` and `summenhaeufigkeit` share: the plant,
// the period inside the plant's diary, the parameters, and the period's
// day values read as the statistics window reads them.

#include "cli/arbeitsplatz.h"
#include "report/eintragsliste.h"
#include "stats/periodenstatistik.h"

#include <set>
#include <string>

namespace tavona::cli {

class Optionen;

// "--anlage", "--von", "--bis", "--parameter", "--auswahl".
extern const std::set<std::string> kZeitraumoptionen;

struct Zeitraumlauf {
    int Anlage = 0;
    // The period asked for, cut to the plant's diary.
    statistik::Zeitraum Periode;
    // The parameters in output order with their groups.
    std::vector<bericht::Protokolleintrag> Liste;
    statistik::Periodenstatistik Statistik;
};

// Loads the plant, reads the period and computes its statistics with the
// second percentage `grenze`. A period that starts after it ends, lies
// outside the diary, or an unknown parameter is a `Befehlsfehler`; a period
// reaching beyond the diary is cut to it (said on stderr), since the days
// after the diary's last one do not exist. `--auswahl` names a stored report
// template: the parameters are then those of the statistics page.
Zeitraumlauf Zeitraum_auswerten(Arbeitsplatz& platz, const Optionen& o, int grenze);

// "01.03.2024".
std::string Tagestext(const Datum& d);

} // namespace tavona::cli
