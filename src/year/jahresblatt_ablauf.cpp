// The texts of the block of the important effluent values.

#include "catalogue/anlagenkatalog.h"
#include "core/zahlen.h"
#include "year/jahresblatt.h"

namespace tavona::jahr {
namespace {

// Each head is stripped and then centred to 10 by `Mittig`: "BSB" becomes three blanks followed by
// "BSB".
constexpr const char* kKoepfe[7] = {"   BSB   ", "   CSB   ", "  NH4-N  ", "  NO3-N  ",
                                    "  NO2-N  ", "  N-ges  ", "  P-ges  "};

} // namespace

std::array<Ablaufwert, kAblaufspalten> Ablaufwerte(const Jahresblattquellen& q) {
    return Wichtige_Ablaufwerte(q.bericht, q.anlage);
}

Ablaufblock Ablaufblock_bauen(const std::array<Ablaufwert, 7>& werte, char trenner) {
    Ablaufblock block;
    // An absent value gives an empty string, which the block renders as no cell; present values
    // are centred to 9.
    const auto zahl = [&](std::optional<double> wert, int nk) {
        return wert ? Mittig(Zahl_formatieren(*wert, nk, trenner), 9) : std::string();
    };
    const auto anzahl = [&](std::optional<int> n) {
        return n ? Mittig(std::to_string(*n), 9) : std::string();
    };
    Ablaufzeile mittel{"Mittelwerte <mg/l>", {}}, bescheid{"Bescheids-Grenzwerte", {}},
        ueb1{"Überschreitungen", {}}, erklaert{"Erklärte Grenzwerte", {}},
        ueb2{"Überschreitungen", {}}, stufe{"NB/SB-Stufe", {}}, gesamt{"Gesamt NB/SB", {}},
        wirkgrad{"Wirkgrad    < % >", {}};
    for (std::size_t i = 0; i < 7; ++i) {
        const Ablaufwert& w = werte[i];
        block.Koepfe[i] = Mittig(kKoepfe[i], 10);
        // A column with `Index` 0 has no effluent role, and any one such column flags the whole
        // block.
        block.Rollen_unvollstaendig = block.Rollen_unvollstaendig || w.Index == 0;
        mittel.Zellen[i] = zahl(w.Mittel, 2);
        bescheid.Zellen[i] = zahl(w.Bescheid, w.Dezimalen);
        ueb1.Zellen[i] = anzahl(w.UebBescheid);
        erklaert.Zellen[i] = zahl(w.Erklaert, w.Dezimalen);
        ueb2.Zellen[i] = anzahl(w.UebErklaert);
        stufe.Zellen[i] = zahl(w.Stufe, 0);
        gesamt.Zellen[i] = zahl(w.Gesamtstufe, 0);
        // Columns without `hat_Wirkgrad` keep an empty cell; columns with it but without a value
        // show a centred "-".
        if (w.hat_Wirkgrad)
            wirkgrad.Zellen[i] =
                w.Wirkgrad ? zahl(w.Wirkgrad, w.Wirkgrad_Dezimalen) : Mittig("-", 9);
    }
    // This fixes the row order: means, permit limit and its count, declared limit and its count,
    // stage, total stage, efficiency.
    block.Zeilen = {mittel, bescheid, ueb1, erklaert, ueb2, stufe, gesamt, wirkgrad};
    return block;
}

} // namespace tavona::jahr
