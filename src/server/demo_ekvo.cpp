/*
 * Fills the default self-monitoring configuration with Musterstadt's parameter indices, written as
 * decimal text, and returns its serialized bytes.
 */
#include "server/demo_ekvo.h"

#include "ekvo/ekvo_konfiguration.h"
#include "server/demo_anlagen.h"

namespace tavona::server::demo {

std::string EKVO_Musterstadt() {
    using namespace musterstadt;
    using ekvo::Feld;
    auto k = ekvo::EKVO_Vorgaben();
    const auto setzen = [&](int eintrag, Feld feld, int index) {
        k.text(feld, eintrag) = std::to_string(index);
    };
    // Entries 1..5 and 13..17: BSB5, CSB, NH4-N, N-Ges, P-Ges.
    const int zulauf[] = {BSB_Zulauf, CSB_Zulauf, NH4_Zulauf, N_Zulauf, P_Zulauf};
    const int ablauf[] = {BSB_Ablauf, CSB_Ablauf, NH4_Ablauf, N_Ablauf, P_Ablauf};
    // For each substance the influent index goes to Index2 of entries 1..5 and the effluent index
    // to Index of entries 13..17, both marked "DIN"; CSB puts 37 into entry 2 and 39 into entry
    // 14.
    for (int i = 0; i < 5; ++i) {
        setzen(1 + i, Feld::Index2, zulauf[i]);
        setzen(13 + i, Feld::Index, ablauf[i]);
        k.text(Feld::Wahl, 1 + i) = "DIN";
        k.text(Feld::Wahl, 13 + i) = "DIN";
    }
    setzen(49, Feld::Index, Strom);
    setzen(62, Feld::Index, Faellmittel);
    setzen(74, Feld::Index, Ueberschussschlamm);
    k.text(Feld::Wahl, 74) = "2.0 Verbrennung";
    return ekvo::EKVO_schreiben(k);
}

} // namespace tavona::server::demo
