#pragma once
// The two settings of the cumulative frequency, asked in input boxes
// captioned "Summenhäufigkeit" from the main menu and the multi-graph: the
// number of intervals (5..30) and the second percentage (1..100). Text that
// is no number counts as the default; a value out of range is told and
// replaced by the default; cancelling keeps the value. Both keys are written
// together in every case.

#include <string>

namespace tavona {
class Dialoge;
class Einstellungsdatei;
} // namespace tavona

namespace tavona::statistik {

inline constexpr const char* kFrageIntervalle = "Anzahl der Intervalle ?";
// The main menu's prompt; the multi-graph asks "2. obere Grenze [%] (>50) ?".
inline constexpr const char* kFrageGrenze = "2. obere Grenze [%] ?";
inline constexpr const char* kFrageGrenzeGrafik = "2. obere Grenze [%] (>50) ?";

// The values as read now (out-of-range values in the file become the defaults).
int Summenintervalle(Einstellungsdatei& tavona_ini);
int Summengrenze(Einstellungsdatei& tavona_ini);

// Returns the number of intervals now set.
int Intervalle_einstellen(Dialoge& dialoge, Einstellungsdatei& tavona_ini);
// Returns the percentage now set; `frage` is the prompt of the calling menu.
int Grenze_einstellen(Dialoge& dialoge, Einstellungsdatei& tavona_ini, const std::string& frage);

// Menu captions after a change.
std::string Intervalle_Titel(int intervalle); // "Anzahl der Intervalle = " + n
std::string Percentil_Titel(int grenze);      // "Percentil 1 = " + G + " %"
std::string Grenze_Titel(int grenze);         // "2. obere Grenze = " + G + " %"

} // namespace tavona::statistik
