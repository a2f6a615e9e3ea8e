#pragma once
// The font slots of the annual report, the annual value graph and the
// multi-graph: slots from 1, each empty or holding one font (face "Arial").
// A window empties its slots when shown, fills those it needs and deletes
// them when it closes.

#include "report/leinwand.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavona::bericht {

// Whose table it is: each window words its failure message its own way.
enum class Schriftfenster { Multigrafik, Jahresgrafik, Jahresprotokoll };

class Schrifttabelle {
public:
    // Makes a font; nothing (or an exception) when it could not be made.
    using Erzeuger = std::function<std::optional<Schrift>(const Schrift&)>;
    using Melden = std::function<void(const std::string&)>;

    static constexpr int kVersuche = 11;

    Schrifttabelle(int plaetze, Schriftfenster fenster, Melden melden, Erzeuger erzeuger = {});

    int Plaetze() const { return int(plaetze_.size()); }
    // Nothing for an empty slot or one outside the table.
    const Schrift* Platz(int slot) const;

    // Fills an empty slot in range; tries up to 11 times, then logs the
    // window's message and leaves the slot empty.
    bool CreateMyScreenFont(int slot, int stil, int hoehe);
    bool DeleteMyScreenFont(int slot);
    void alle_leeren();

private:
    bool im_Bereich(int slot) const { return slot >= 1 && slot <= Plaetze(); }
    std::optional<Schrift> versuchen(const Schrift& schrift) const;
    std::string Fehlertext(int slot, const Schrift& schrift) const;

    std::vector<std::optional<Schrift>> plaetze_;
    Schriftfenster fenster_;
    Melden melden_;
    Erzeuger erzeuger_;
};

} // namespace tavona::bericht
