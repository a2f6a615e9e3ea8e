#pragma once
// What the two index-role dialogs decide; the windows only show the fields
// and collect the typed text.

#include "catalogue/indexrollen.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavona::katalog {

class Katalog;

// The value is the kind `Indizes_speichern` stores after the dialog.
enum class Indexdialog {
    Messungen = 1,              // "Indizes der Messungen"
    Fracht_Zulauf_Wirkgrad = 2, // "Indizes für Fracht, Zulauf & Wirkgrad"
};

struct Indexfeld {
    int Nummer; // field number in the dialog
    Rollengruppe Gruppe;
    int Zeile;
    int Vorschlag;            // shown when the role's key is missing
    const char* Beschriftung; // row caption
    const char* Praefix;      // group prefix in the list of missing indices
};

// The fields of a dialog in field order; every list of field texts below
// follows this order.
std::span<const Indexfeld> Indexfelder(Indexdialog dialog);

// The texts the fields show: the configured index, or the proposal where the
// key is missing.
std::vector<std::string> Felder_fuellen(Indexdialog dialog, const Indexrollen& rollen);

// The lines of " Folgende Werte sind nicht konfiguriert : ": prefix, caption,
// " : " and the text of every field that names an index the catalogue does
// not have (0 = not used is no such index).
std::vector<std::string> Nicht_konfiguriert(Indexdialog dialog,
                                            const std::vector<std::string>& felder,
                                            const Katalog& katalog);

// Storing the fields into the roles. With "Einträge auf >0< setzen" every
// field listed as not configured becomes "0" first (`felder` shows it). A
// field that is no whole number in 0..249, or one in 181..189, stops the
// storing: the message is returned and no role changes.
std::optional<std::string> Felder_speichern(Indexdialog dialog, std::vector<std::string>& felder,
                                            bool auf_null_setzen, const Katalog& katalog,
                                            Indexrollen& rollen);

} // namespace tavona::katalog
