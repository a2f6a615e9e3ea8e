#pragma once
// The names of the plant's selection templates (`AuswahlHolen`) and what the
// box "Vorhandene Vorlagen" of the "Auswahl" page offers.

#include <string>
#include <vector>

namespace tavona::katalog {

struct Katalogumgebung;

enum class Auswahlart { Berichte, Grafik, Export };

struct Vorlagenlisten {
    std::vector<std::string> Berichte; // "CxP.TXT"
    std::vector<std::string> Grafik;   // "CxG.TXT", graph and export templates
};

// Fetches "CxP.TXT" ("C1") and "CxG.TXT" ("C2") afresh and reads them; a
// failed fetch is reported and leaves its list empty.
Vorlagenlisten AuswahlHolen(Katalogumgebung& u);

struct Vorlagenbox {
    std::vector<std::string> Eintraege;
    std::string gezeigt;
};

// Reports: "Alle", "Keine" and the report templates, "Keine" shown. Graphs
// and exports: "Keine", "Variabel" and the graph templates, "Variabel" shown.
Vorlagenbox Vorlagenbox_fuellen(Auswahlart art, const Vorlagenlisten& listen);

} // namespace tavona::katalog
