/*
 * Stores one configured index per role group and row, with 1-based rows checked against the
 * group's row count. From these it derives the six measurement bases and the bits for roles
 * missing from the catalogue. konfiguriert returns the stored value. operator() is the view used
 * by evaluations: it returns 249 for effluent roles when the plant has no effluent values.
 */
#include "catalogue/indexrollen.h"

#include "catalogue/katalog.h"

#include <stdexcept>

namespace tavona::katalog {

std::size_t Indexrollen::Zeile(Rollengruppe gruppe, int zeile) {
    // The limit is the group's own row count from limits_ini, which can be below kMaxZeilen. A
    // group with 4 rows rejects row 5 even though 12 slots exist.
    if (zeile < 1 || zeile > limits_ini::Rollenart_von(gruppe).zeilen)
        throw std::out_of_range("Indexrolle " +
                                std::string(limits_ini::Rollenart_von(gruppe).praefix) +
                                std::to_string(zeile));
    return std::size_t(zeile - 1);
}

int Indexrollen::konfiguriert(Rollengruppe gruppe, int zeile) const {
    return werte_[std::size_t(gruppe)][Zeile(gruppe, zeile)];
}

void Indexrollen::setzen(Rollengruppe gruppe, int zeile, int index) {
    werte_[std::size_t(gruppe)][Zeile(gruppe, zeile)] = index;
}

int Indexrollen::operator()(Rollengruppe gruppe, int zeile) const {
    const bool ablauf = gruppe == Rollengruppe::MesAbl || gruppe == Rollengruppe::FraAbl;
    const int wert = konfiguriert(gruppe, zeile);
    return ohne_Ablauf_ && ablauf ? kOhneAblauf : wert;
}

std::array<int, 6> Messbasis(const Indexrollen& rollen) {
    const auto vorzug = [&](Rollengruppe erste, Rollengruppe zweite, int zeile) {
        const int wert = rollen(erste, zeile);
        // Falls back to the second group when the first is 0 or negative, that is unused or
        // missing.
        return wert > 0 ? wert : rollen(zweite, zeile);
    };
    using enum Rollengruppe;
    // Bases 1..6 read rows 1, 2, 7, 6, 1 and 3. Only base 1 tries MesZul before MesZulBio.
    std::array<int, 6> basis = {
        vorzug(MesZul, MesZulBio, 1), vorzug(MesZulBio, MesZul, 2), vorzug(MesZulBio, MesZul, 7),
        vorzug(MesZulBio, MesZul, 6), vorzug(MesZulBio, MesZul, 1), vorzug(MesZulBio, MesZul, 3),
    };
    // Bases 3 and 6 stand in for each other when one is exactly 0: {.., 0, .., 41} gives 41 for
    // both. When both are 0 they stay 0.
    if (basis[5] == 0)
        basis[5] = basis[2];
    if (basis[2] == 0)
        basis[2] = basis[5];
    return basis;
}

int Rollen_ausserhalb_des_Katalogs(const Indexrollen& rollen, const Katalog& katalog) {
    const auto fehlt = [&](Rollengruppe gruppe) {
        for (int zeile = 1; zeile <= limits_ini::Rollenart_von(gruppe).zeilen; ++zeile) {
            const int index = rollen.konfiguriert(gruppe, zeile);
            // Only positive indices are checked, so 0 and -1 never set a bit. konfiguriert is
            // used, so the 249 substitution does not apply here.
            if (index > 0 && !katalog.enthaelt(index))
                return true;
        }
        return false;
    };
    // Only these three groups are checked. Example: Abbau and Zulauf outside the catalogue give
    // 1024 | 2048 = 3072.
    return (fehlt(Rollengruppe::Auslast) ? 512 : 0) | (fehlt(Rollengruppe::Abbau) ? 1024 : 0) |
           (fehlt(Rollengruppe::Zulauf) ? 2048 : 0);
}

} // namespace tavona::katalog
