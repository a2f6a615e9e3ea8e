#pragma once
// The daily series both graphs draw: which parameters they show, and their
// values of one month or one year read from the plant's month files. Every
// record is placed by its own date: a duplicated day is skipped (and
// logged), a missing day stays a gap, the days after the end of the diary
// (`MaxDatum`) stay missing; nothing is shifted and nothing invented.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavona::katalog {
class Katalog;
}
namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::statistik {

inline constexpr int kMaxGrafiken = 7;
// "Monat" 13: the whole year.
inline constexpr int kGanzesJahr = 13;

// Where the main window stands when a graph opens.
struct Grafikquelle {
    bool auf_Auswahlseite = false;
    bool Auswahl_Grafik = false; // " Auswahl für " = "Grafik"
    int aktueller_Index = 0;     // the parameter selected in the day view
};

// The parameters of the graph: on the selection page with "Grafik" those
// 1..249 marked for graph and export, in index order, the first seven;
// otherwise the current parameter alone (none when there is none).
std::vector<int> Grafikparameter_waehlen(const katalog::Katalog& katalog,
                                         const Grafikquelle& quelle);

struct Grafikdaten {
    double Start = 0.0; // first day shown (day count)
    std::vector<int> Indizes;
    // Per parameter one value per day; -999.0 = missing.
    std::vector<std::vector<double>> Werte;
    // Weather key per day, 0..7.
    std::vector<int> Wetter;
    // Days that came from a record.
    std::vector<bool> gelesen;

    int Tage() const { return int(Wetter.size()); }
    int gelesene_Tage() const;
};

// Empty series for the days `start`..`ende` (day counts, inclusive).
Grafikdaten Grafikdaten_anlegen(double start, double ende, std::vector<int> indizes);

struct Einordnung {
    // The records ended before this day although the diary goes on: "Monatsdaten
    // sind nicht vollständig !" (the days after `MaxDatum` are not asked for).
    std::optional<double> fehlt_ab;
    // A record with a date that cannot be: the reading stopped there.
    bool Datumsfehler = false;
};

// Places the 2024-byte records of `bytes` (a month file or months joined) by
// their dates into `d`; records outside the period or after `letzter_Tag`
// are passed over. A day that is already filled is skipped and logged with
// `melden` as the graph's transfer line (`routine`: "Multigrafik").
Einordnung Saetze_einordnen(std::string_view bytes, Grafikdaten& d, double letzter_Tag,
                            const std::string& routine,
                            const std::function<void(const std::string&)>& melden);

struct Grafikauftrag {
    int Jahr = 0;
    int Monat = 1; // 1..12, or `kGanzesJahr`
    std::vector<int> Indizes;
    // The diary's first and last day (`MinDatum`, `MaxDatum`): months wholly
    // outside are not asked for, days outside stay missing. 0: unknown.
    double MinDatum = 0.0;
    double MaxDatum = 0.0;
    std::string Routine = "Multigrafik";
};

// First and last day of the period of a month or the whole year.
std::pair<double, double> Grafikzeitraum(int jahr, int monat);

// `Grafik_Laden`: makes every month file of the period current
// (`Monatsdatei_holen`), reads them and places their records. Nothing when a
// month could not be fetched or no month file came ("Monatsdaten nicht
// gefunden !"); the window then closes. Shows "Monatsdaten sind nicht
// vollständig !" for records ending early and logs "Grafische Darstellung
// nicht möglich ! Weniger als zwei Werte." for fewer than two days read.
std::optional<Grafikdaten> Grafik_Laden(monat::Monatsumgebung& u, const Grafikauftrag& auftrag);

// `WertGrafik`: the annual value graph's loading. A period that begins
// after the last day of the diary logs "Für dieses Auswahl-Datum ist keine
// grafische Darstellung möglich !" and gives nothing.
std::optional<Grafikdaten> WertGrafik(monat::Monatsumgebung& u, const Grafikauftrag& auftrag);

} // namespace tavona::statistik
