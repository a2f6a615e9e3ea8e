// The block of the important effluent values: annual means, permit and
// declared limits with the day values above them, the annual demand stages
// and the treatment efficiency.

#include "catalogue/anlagenkatalog.h"
#include "core/zahlen.h"
#include "year/jahresblatt.h"
#include "year/jahresstufen.h"

#include <algorithm>

namespace tavona::jahr {
namespace {

constexpr const char* kKoepfe[7] = {"   BSB   ", "   CSB   ", "  NH4-N  ", "  NO3-N  ",
                                    "  NO2-N  ", "  N-ges  ", "  P-ges  "};

int Dezimalen(const katalog::Katalog& katalog, int index) {
    return index > 0 ? std::max(0, katalog.parameter(index).Dezimalen) : 0;
}

} // namespace

std::array<Ablaufwert, 7> Ablaufwerte(const Jahresblattquellen& q) {
    const auto spalten = Wichtige_Ablaufwerte(q.bericht, q.anlage);
    const auto& katalog = q.anlage.katalog;
    std::array<Ablaufwert, 7> werte;
    for (std::size_t i = 0; i < 7; ++i) {
        const Ablaufspalte& s = spalten[i];
        Ablaufwert& w = werte[i];
        w.Name = s.Name;
        w.Index = s.Index;
        w.Mittel = s.Mittel;
        w.Bescheid = s.Bescheid;
        w.Erklaert = s.Erklaert;
        // Without a limit nothing is counted against it: the cell stays empty.
        if (s.Bescheid)
            w.UebBescheid = s.UebBescheid;
        if (s.Erklaert)
            w.UebErklaert = s.UebErklaert;
        w.Stufe = s.Stufe;
        w.Gesamtstufe = s.Gesamtstufe;
        w.hat_Wirkgrad = s.hat_Wirkgrad;
        w.Wirkgrad = s.Wirkgrad;
        w.Dezimalen = Dezimalen(katalog, s.Index);
        w.Wirkgrad_Dezimalen = Dezimalen(katalog, s.Wirkgrad_Index);
    }
    return werte;
}

Ablaufblock Ablaufblock_bauen(const std::array<Ablaufwert, 7>& werte, char trenner) {
    Ablaufblock block;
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
        block.Rollen_unvollstaendig = block.Rollen_unvollstaendig || w.Index == 0;
        mittel.Zellen[i] = zahl(w.Mittel, 2);
        bescheid.Zellen[i] = zahl(w.Bescheid, w.Dezimalen);
        ueb1.Zellen[i] = anzahl(w.UebBescheid);
        erklaert.Zellen[i] = zahl(w.Erklaert, w.Dezimalen);
        ueb2.Zellen[i] = anzahl(w.UebErklaert);
        stufe.Zellen[i] = zahl(w.Stufe, 0);
        gesamt.Zellen[i] = zahl(w.Gesamtstufe, 0);
        if (w.hat_Wirkgrad)
            wirkgrad.Zellen[i] =
                w.Wirkgrad ? zahl(w.Wirkgrad, w.Wirkgrad_Dezimalen) : Mittig("-", 9);
    }
    block.Zeilen = {mittel, bescheid, ueb1, erklaert, ueb2, stufe, gesamt, wirkgrad};
    return block;
}

} // namespace tavona::jahr
