#pragma once
// Everything the load of a plant's catalogue yields, kept by the main window
// until the next plant is loaded.

#include "catalogue/anlagenwerte.h"
#include "catalogue/auswahl_holen.h"
#include "catalogue/indexrollen.h"
#include "catalogue/katalog.h"

#include <array>

namespace tavona::katalog {

// The counts of the "Systemparameter" page.
struct Katalogzaehler {
    int Saetze = 0;     // records read, at most 249
    int leer = 0;       // records with index 0
    int reserviert = 0; // "unsichtbar (181..189)"
    int Gruppe0 = 0;    // "unsichtbar (Index 0)": the parameters of group 0
    int Gruppen = 0;    // "Gruppe(n)"
    int Online_Werte = 0;

    // "Wert(e)".
    int Werte() const { return Saetze - Gruppe0 - leer - reserviert; }
};

struct Anlagenkatalog {
    Katalog katalog;
    Anlagenwerte anlage;
    Indexrollen rollen;
    // Element n - 1 is measurement base index n (see `Messbasis`).
    std::array<int, 6> Messbasis{};
    // Roles whose keys are missing or whose index the catalogue lacks.
    int Konfigurationsbits = 0;
    Katalogzaehler zaehler;
    // The plant has a selective display list: "Selektive Anzeige" is offered.
    bool Selektionsliste = false;
    Vorlagenlisten vorlagen;
};

} // namespace tavona::katalog
