#pragma once
// The creation run of " Ansicht" and of the unattended run: the period
// checked, every month's stored result ("RM") and "MOTXT_" file ("CX")
// fetched and gathered, the period finished and written to "LEISTUNG32.TVW",
// then the messages and questions of the measurements used. Every message is
// a box of `Monatsumgebung::dialoge`; a failed month ends the run before
// anything is written.

#include "performance/leistungstext.h"
#include "performance/leistungsvergleich.h"
#include "performance/leistungsvorgaben.h"
#include "performance/leistungszeitraum.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tavona {
class Einstellungsdatei;
}
namespace tavona::limits_ini {
struct Grenzwerte;
}
namespace tavona::monat {
struct Monatsumgebung;
}

namespace tavona::leistung {

// "Der ERWEITERTE Monatsbericht für " + month name + " ist nicht vorhanden !" ...
std::string Monatstext_fehlt(int monat);
// "Der Monatsbericht für " + month name + " ist nicht vorhanden !" ...
std::string Monatsergebnis_fehlt(int monat);

// The month's "MOTXT_" file fetched anew into the program folder ("CX", an old
// copy deleted first); nothing when the server has none.
std::optional<std::filesystem::path> Monatstext_holen(monat::Monatsumgebung& u, int monat,
                                                      int jahr);

struct Erstellung {
    Leistungsvergleich vergleich;
    // The cells of the last month text loaded (the dialog's grid).
    Textzellen letzter_Monatstext;
};

// Steps of " Ansicht": nothing when the run ended at a message. With
// `einrichten` ("Formular einrichten") nothing is written and nothing asked.
// The conversions (×1,5 BSB, ×1,125 P-ges) are asked with `frage` of the
// boxes and change only the returned values, never the file.
std::optional<Erstellung>
Leistungsvergleich_erstellen(monat::Monatsumgebung& u, Einstellungsdatei& limits,
                             const limits_ini::Grenzwerte& grenzwerte, const Zeitraum& z,
                             const Leistungsoptionen& o, bool einrichten = false);

} // namespace tavona::leistung
