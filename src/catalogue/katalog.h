#pragma once
// The parameter catalogue of the current plant as the whole program reads it:
// the accepted records in file order (catalogue positions 1..`Wertzahl`),
// what belongs to each `Parameterindex` 1..253, the groups, the visible group
// order and the display list of the day view, and the selection state of the
// "Auswahl" page. It lives until the next plant is loaded.

#include "catalogue/auswahldateien.h"
#include "catalogue/grafikeinstellung.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavona::katalog {

inline constexpr int kMaxKatalogsaetze = 249;
inline constexpr int kMaxGruppen = 50;
inline constexpr std::size_t kMaxMitglieder = 50;
inline constexpr std::size_t kMaxGruppenname = 20;
inline constexpr int kMaxStellen = 14;

// 181..189 hold the annual base values of the evaluations, never a catalogue parameter.
inline bool ist_reserviert(int index) {
    return index >= 181 && index <= 189;
}

// What belongs to a catalogue position.
struct Katalogeintrag {
    int Index = 0;
    std::string Name;    // padded with blanks to the name width
    std::string Einheit; // padded with blanks to the longest unit
    std::array<std::string, 3> Kopftexte;
    double Eingabe_unten = 0.0;
    double Eingabe_oben = 0.0;
    std::string Formel; // stored form "$F" + text + "$"; empty = no formula
    bool mit_Fehlwerten = false;
    std::uint8_t Berichtsoptionen = 0;
};

// What belongs to a `Parameterindex`.
struct Parameterdaten {
    int Position = 0; // 0 = not in the catalogue
    int Gruppe = 0;
    int Stellen = 0; // significant digits, at most 14
    int Dezimalen = 0;
    double Warnung_unten = 0.0;
    double Warnung_oben = 0.0;
    bool Alias = false; // shown as text ("Textausgabe")
    bool Berichtsauswahl = true;
    Grafikeinstellung Grafik;
};

struct Gruppe {
    std::string Name;            // padded to the longest group name, at most 20 characters
    std::vector<int> Mitglieder; // indices in catalogue order
};

enum class Aufnahme { aufgenommen, Index_ungueltig, Gruppe_ungueltig, doppelt, Gruppe_voll };

class Katalog {
public:
    Katalog();

    int Wertzahl() const { return int(eintraege_.size()); }
    // Position 1..`Wertzahl`; any other throws std::out_of_range.
    const Katalogeintrag& eintrag(int position) const;
    // Index 1..253; any other reads as an index that is in no catalogue.
    const Parameterdaten& parameter(int index) const;
    bool enthaelt(int index) const { return parameter(index).Position > 0; }
    // Nothing when the index is not in the catalogue.
    const Katalogeintrag* eintrag_von(int index) const;
    // Group 1..50; any other reads as an empty group.
    const Gruppe& gruppe(int nummer) const;
    int hoechste_Gruppe() const { return hoechste_Gruppe_; }
    // The group numbers that have a line in the group file, ascending.
    const std::vector<int>& Gruppenfolge() const { return gruppenfolge_; }
    // Day view position 1.. (element 0) → `Parameterindex`.
    const std::vector<int>& Anzeigeliste() const { return anzeigeliste_; }

    // The operator chose to type the value of a computed parameter: its
    // formula rests until the catalogue is loaded again.
    void Formel_abschalten(int index);
    // "Selektive Anzeige" replaces the display list and later restores it.
    void Anzeigeliste_setzen(std::vector<int> liste) { anzeigeliste_ = std::move(liste); }

    // Selection state of the "Auswahl" page; indices outside 1..253 are ignored.
    void Berichtsauswahl_setzen(int index, bool gewaehlt);
    void Grafik_setzen(int index, const Grafikeinstellung& einstellung);
    Berichtsauswahl Berichtsauswahl_lesen() const;
    Grafikauswahl Grafikauswahl_lesen() const;
    void uebernehmen(const Berichtsauswahl& auswahl);
    void uebernehmen(const Grafikauswahl& auswahl);

    // Building, in this order, by the load of a plant.
    void leeren();
    // Gives the index the next position and appends it to its group (0..50,
    // at most 50 members in groups 1..50). `daten.Position` is set here.
    Aufnahme aufnehmen(Katalogeintrag eintrag, Parameterdaten daten);
    // Names cut and padded to `namensbreite` characters, units padded to the longest unit.
    void Texte_ausrichten(std::size_t namensbreite);
    // Group names by number (later lines win, numbers outside 1..50 are left
    // out); builds the visible group order and the display list.
    void Gruppen_setzen(const std::vector<std::pair<int, std::string>>& namen);

private:
    static bool gueltiger_Index(int index) { return index >= 1 && index <= kIndexzahl; }

    std::vector<Katalogeintrag> eintraege_;
    std::array<Parameterdaten, kIndexzahl + 1> parameter_; // element 0 unused
    std::array<Gruppe, kMaxGruppen + 1> gruppen_;          // element 0 = group 0, no list kept
    int hoechste_Gruppe_ = 0;
    std::vector<int> gruppenfolge_;
    std::vector<int> anzeigeliste_;
};

} // namespace tavona::katalog
