#pragma once
// `Indizes_lesen` and `Indizes_speichern`: the index roles between LIMITS.INI
// and memory.

#include "core/limits_ini.h"

namespace tavona {
class Dialoge;
class Einstellungsdatei;
class Protokoll;
} // namespace tavona

namespace tavona::katalog {

class Indexrollen;
struct Anlagenwerte;

// Configuration bit of a role group whose keys are (partly) missing:
// 1 MesZul, 2 MesZulBio, 4 MesAbl, 8 FraZul, 16 FraZulBio, 32 FraAbl,
// 64 Zulauf, 128 Abbau, 256 Auslast; "StromGB" sets none.
int Konfigurationsbit(limits_ini::Rollengruppe gruppe);

// Reads every role key into `rollen` and returns the configuration bits of
// the missing ones. A plant that is no pump station but lacks the indices of
// minimum or total inflow is treated as one (after two messages). Reads
// RGM1..RGM4 and "Gesamtzulauf_hochrechnen" into `anlage` and logs each
// report option after pre-clarification whose index role is 0.
int Indizes_lesen(Einstellungsdatei& limits, Anlagenwerte& anlage, Indexrollen& rollen,
                  Dialoge& dialoge, Protokoll& protokoll);

// Kind 1 writes the "Messungen" keys, kind 2 "Frachten", "Zulaufmengen",
// "Abbauleistung", "Auslastung" and "Stromverbrauch", as configured. False
// for any other kind (with a message) or when the file could not be written.
bool Indizes_speichern(int art, Einstellungsdatei& limits, const Indexrollen& rollen,
                       Dialoge& dialoge, Protokoll& protokoll);

} // namespace tavona::katalog
