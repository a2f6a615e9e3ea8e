#pragma once
// What the "Auswahl" page and the window "Grafikeinstellungen" change in the
// graph and export selection: a click in the graph list, the y-scale of one
// parameter, and the name a graph template is saved under.

#include "catalogue/grafikeinstellung.h"

#include <optional>
#include <string>
#include <vector>

namespace tavona {
class Dialoge;
}

namespace tavona::katalog {

class Katalog;

// A parameter selected in the graph list is marked (one that was not marked
// scales from zero); one not selected there is unmarked, keeping its bounds
// for the next time.
void Grafik_waehlen(Katalog& katalog, int index, bool gewaehlt);

// The catalogue's parameters marked for graph and export, in index order.
std::vector<int> Grafikparameter(const Katalog& katalog);

// The fields of " Selbstdefinierte Grenzen ".
struct Grenzentexte {
    std::string Oben;
    std::string Unten;
    std::string Schritt;
};

// The parameter's bounds with two decimals while it uses them (`Anzeige` 2),
// otherwise the proposals "1000", "0", "100".
Grenzentexte Grenzen_zeigen(const Grafikeinstellung& einstellung, char trenner);

// "Speichern": the chosen scale (0..2); with user bounds the three texts are
// read with the tolerant number reader (1000, 0, 100 for unreadable text).
// Bounds that would give no scale (upper not above lower, step not above 0)
// are refused with a message: nothing then.
std::optional<Grafikeinstellung> Einstellung_uebernehmen(const Grafikeinstellung& alt, int anzeige,
                                                         const Grenzentexte& texte,
                                                         Dialoge& dialoge, bool warnungen);

// "Gruppe speichern": the name without surrounding blanks, at least two
// characters and without "."; nothing after a message.
std::optional<std::string> Gruppenname_pruefen(const std::string& name, Dialoge& dialoge);

} // namespace tavona::katalog
