#pragma once
// `Init_Names_und_Groups`: loading the catalogue of the current plant with
// its settings, index roles, groups and template lists.

#include "catalogue/ladestatus.h"

namespace tavona::katalog {

struct Anlagenkatalog;
struct Katalogumgebung;

enum class Limitsabruf { geholt, Anlage_fehlt, Datei_fehlt };

// Fetches the plant's "LIMITS.INI" ("CX"). The answer "NO" means the plant
// does not exist; both failures are reported.
Limitsabruf LIMITS_holen(Katalogumgebung& u);

// Loads the plant of `u.sitzung.Anlagenkennung` into `ziel`. When the plant
// does not exist or its LIMITS.INI does not come, that is reported, `ziel`
// keeps the previous plant and the result is still `Erfolg`. A load stopped
// by a faulty file leaves `ziel` as far as it got.
Ladestatus Init_Names_und_Groups(Katalogumgebung& u, Anlagenkatalog& ziel);

} // namespace tavona::katalog
