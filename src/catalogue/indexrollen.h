#pragma once
// The index roles of the plant (LIMITS.INI "Messungen" .. "Stromverbrauch"):
// which `Parameterindex` is inflow BSB, effluent CSB, total inflow and so on.

#include "core/limits_ini.h"

#include <array>

namespace tavona::katalog {

class Katalog;

using limits_ini::Rollengruppe;

// What every effluent role reads in a plant without effluent values.
inline constexpr int kOhneAblauf = 249;

class Indexrollen {
public:
    static constexpr int kNichtKonfiguriert = -1; // the key is missing
    static constexpr int kUnbenutzt = 0;
    static constexpr int kMaxZeilen = 12; // "MesZul1".."MesZul12"

    Indexrollen() {
        for (auto& g : werte_)
            g.fill(kNichtKonfiguriert);
    }

    // As configured in LIMITS.INI. Rows are 1-based; a row the group does not
    // have throws std::out_of_range.
    int konfiguriert(Rollengruppe gruppe, int zeile) const;
    void setzen(Rollengruppe gruppe, int zeile, int index);

    // What the evaluations use: without effluent values every "MesAbl" and
    // "FraAbl" role reads 249, while the configuration stays as it is.
    int operator()(Rollengruppe gruppe, int zeile) const;
    void Ablaufwerte_setzen(bool vorhanden) { ohne_Ablauf_ = !vorhanden; }

private:
    static std::size_t Zeile(Rollengruppe gruppe, int zeile);

    std::array<std::array<int, kMaxZeilen>, limits_ini::kRollengruppen> werte_;
    bool ohne_Ablauf_ = false;
};

// The six measurement base indices of the month and performance evaluations;
// element n - 1 is base index n. An inflow role after pre-clarification is
// preferred where it is set (> 0), except for base 1.
std::array<int, 6> Messbasis(const Indexrollen& rollen);

// Configuration bits of roles whose index is set but not in the catalogue:
// 512 "Auslast", 1024 "Abbau", 2048 "Zulauf".
int Rollen_ausserhalb_des_Katalogs(const Indexrollen& rollen, const Katalog& katalog);

} // namespace tavona::katalog
