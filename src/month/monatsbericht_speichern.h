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
struct Variablenliste;

// The message for a pump station, which has statistics but no month result.
std::string Pumpstation_ohne_Monatsergebnis(int monat, int jahr);

// Nothing when both went to the server; otherwise the German message of
// what failed (nothing is sent for a failed or reused evaluation, nor for a
// pump station, which has no month result). `variablen` names the internal
// variables of "IntVarDat_".
std::optional<std::string> Monatsbericht_speichern(Auswertungsumgebung& u, const Berichtslauf& lauf,
                                                   const Monatsauswertung& m,
                                                   const Variablenliste& variablen);

} // namespace tavona::monat
