#pragma once
// What every monthly report fetches before it evaluates: the month file, the
// plant's list of additional overview parameters and the stored month results
// of the month before and of the month itself, whose local copies the
// evaluation reads (the preset of the manual night minimum, the overview of a
// stored report).

#include <functional>
#include <string>

namespace tavona::monat {

struct Monatsumgebung;

// "RM" of one month into its local copy "LEIST_" + month + "_" + year +
// ".zzz", an older copy deleted first; no file when the server has no
// record. A month before the plant's first day is not asked for. False when
// the transfer failed.
bool Monatsergebnis_holen(Monatsumgebung& u, int monat, int jahr);

// "RM" of the month before (December of the year before for January) and of
// the month; every failed transfer is told to `melden` as
// "Fehler beim Übertragen der Monatsberichte !" and the rest still runs.
void Monatsergebnisse_holen(Monatsumgebung& u, int monat, int jahr,
                            const std::function<void(const std::string&)>& melden);

// The local "Monat_Opt_1.tvw" deleted and the plant's copy fetched ("CX").
// False after a network error; a plant without a list leaves no file.
bool Monat_Opt_holen(Monatsumgebung& u);

// The main window's steps before a monthly report window opens: the month
// file (failure: the box "Monatsdaten konnten nicht gelesen werden !" and
// false), "Monat_Opt_1.tvw", the two month results (failures as boxes).
bool Monatsbericht_vorbereiten(Monatsumgebung& u, int monat, int jahr);

} // namespace tavona::monat
