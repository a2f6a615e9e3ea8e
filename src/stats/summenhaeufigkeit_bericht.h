#pragma once
// The window "Summenhäufigkeit" in texts: the overview of every graph's
// series, the table of one series, the report handed to the report engine
// and the spreadsheet of all tables. The window, the template designer and
// tavona-cli share them.

#include "exchange/tabelle.h"
#include "report/berichtsjob.h"
#include "stats/summenhaeufigkeit.h"

#include <string>
#include <vector>

namespace tavona::statistik {

inline constexpr const char* kSummenVorlage = "Summenhäufigkeit_2018.lst";
inline constexpr const char* kSummenTitel = "Summenhäufigkeit";
inline constexpr const char* kSummenExport = "SUMMENHÄUFIGKEIT.XLS";

struct Summenreihe {
    std::string Name;
    Summentabelle Tabelle;
};

struct Summenbericht {
    std::vector<Summenreihe> Reihen;
    int Intervalle = 16;
    int Grenze = 90;
    int Jahr = 0; // the year of the period start
    // Plant name + " / " + district.
    std::string Betreiber;
    // The series of the table (0-based).
    std::size_t Gewaehlt = 0;
    char Dezimaltrenner = ',';
};

// "", "Min.", "Max.", "Mit.", "Anz.", "50 % - Wert", G + " % - Wert".
std::vector<std::string> Uebersichtskopf(int grenze);
// The name, then every value with 2 decimals (the count too).
std::vector<std::string> Uebersichtszeile(const Summenreihe& r, char trenner);
// "Stufe #", "Grenzwert", "Anzahl", "Summe", " % ".
std::vector<std::string> Stufenkopf();
// Interval `i` (0-based): its number from 1, bound, count, cumulative count, percentage.
std::vector<std::string> Stufenzeile(const Summentabelle& t, std::size_t i, char trenner);

// Both phases on a job whose template is set: the variables "Zeitraum",
// "Betreiber_Klärwerk", "AnzStufen", "PercentLimit", "AktParam", the table
// ":T_Uebersicht" with a row per series, then ":T2" with the intervals of
// the chosen series.
void Summenhaeufigkeit_drucken(bericht::Berichtsjob& job, const Summenbericht& b,
                               const bericht::Fehlermeldung& melden);

// The spreadsheet: per series a block of n + 3 rows -- the overview heading
// and the series' row (up to the 50 % value), then its table with heading
// from the second column on.
austausch::Tabelle Summenhaeufigkeit_Tabelle(const Summenbericht& b);

} // namespace tavona::statistik
