#pragma once
// Storing a monthly report: the month result record goes to the data server
// ("WM"), the month text file "MOTXT_" after it ("WX"); both local files
// "MOTXT_" and "IntVarDat_" are written first. Only a complete evaluation is
// stored: a failed one would overwrite a good result on the server.

#include <optional>
#include <string>

namespace tavona::monat {

struct Auswertungsumgebung;
struct Berichtslauf;
struct Monatsauswertung;

// Nothing when both went to the server; otherwise the German message of
// what failed (nothing is sent for a failed or reused evaluation, nor for a
// pump station, which has no month result).
std::optional<std::string> Monatsbericht_speichern(Auswertungsumgebung& u, const Berichtslauf& lauf,
                                                   const Monatsauswertung& m);

} // namespace tavona::monat
