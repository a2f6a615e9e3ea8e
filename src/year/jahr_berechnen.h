#pragma once
// The annual evaluation's gathering of the year: the set-up of the limit
// table and the extraneous-water table's extra indices, and `Jahr_berechnen`,
// which reads every month into one `JahrProto` (kept in `Jahresbericht::Monate`
// and written to "_TEMP1.TVW" in the program folder) after the annual
// wastewater and extraneous-water passes.

#include "year/jahresbericht.h"
#include "year/jahresgrenzwerte.h"

#include <filesystem>

namespace tavona::jahr {

struct Jahresumgebung;

// Starts `b` afresh for `einstellungen.Jahr`: limits, extra indices, the
// plant's pump-station flag and the inflow extrapolation setting.
void Jahresbericht_Init(Jahresumgebung& u, const Jahreseinstellungen& einstellungen,
                        Jahresbericht& b);

// Sets `LetzterMonat`, `Lesefehler` and `Auswertungsfehler`.
void Jahr_berechnen(Jahresumgebung& u, const Ueberschreitungsfenster& fenster,
                    const std::filesystem::path& jahresdatei, Jahresbericht& b);

} // namespace tavona::jahr
