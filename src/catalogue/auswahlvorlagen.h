#pragma once
// Selection templates of the "Auswahl" page: choosing a stored template
// applies it to the catalogue's selection state; saving writes the current
// selection as name + ".CxP" (reports) or name + ".CxG" (graphs, exports) and
// sends it to the server. The page only collects the choice and the name.

#include "catalogue/auswahl_holen.h"

#include <optional>
#include <string>

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {

class Katalog;
struct Katalogumgebung;

inline constexpr int kMaxGrafikwerte = 7;

// "Alle"/"Keine" (reports), "Keine"/"Variabel" (graphs, exports) or the name
// of a stored template, which is fetched ("CX"). A file of the wrong size is
// ignored.
void Vorlage_waehlen(Auswahlart art, const std::string& name, Katalogumgebung& u, Katalog& katalog);

// Graph and export templates need a selected parameter, graphs at most seven
// (else a message); reports always can be saved.
bool Vorlage_speicherbar(Auswahlart art, const Katalog& katalog, Dialoge& dialoge);

// The input box that asks for the name of a report or export template.
std::optional<std::string> Vorlagenname_erfragen(Dialoge& dialoge);

// Writes and sends the template. False when the name is refused or the file
// could not be written or sent. An empty name and the box's own entries
// ("Keine", "Alle", "Variabel") are refused silently; a name with "." or a
// folder separator and every failure are reported.
bool Vorlage_speichern(Auswahlart art, const std::string& name, Katalogumgebung& u,
                       const Katalog& katalog);

} // namespace tavona::katalog
