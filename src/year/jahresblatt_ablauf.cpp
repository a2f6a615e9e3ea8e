// The block of the important effluent values: annual means, permit and
// declared limits with the day values above them, the annual demand stages
// and the treatment efficiency.

#include "catalogue/anlagenkatalog.h"
#include "core/zahlen.h"
#include "month/rollenindex.h"
#include "year/jahresblatt.h"

#include <algorithm>

namespace tavona::jahr {
namespace {

using katalog::Rollengruppe;

struct Ablaufspalte {
    const char* Name;
    const char* Kopf;
    int Rolle; // MesAbl row
    bool Grenzwerte;
    int Abbau; // efficiency role, 0 none
};

// N-ges stands before P-ges although its role comes after it.
constexpr Ablaufspalte kSpalten[7] = {
    {"BSB", "   BSB   ", 1, true, 1},    {"CSB", "   CSB   ", 2, true, 2},
    {"NH4-N", "  NH4-N  ", 3, true, 0},  {"NO3-N", "  NO3-N  ", 4, false, 0},
    {"NO2-N", "  NO2-N  ", 5, false, 0}, {"N-ges", "  N-ges  ", 7, true, 4},
    {"P-ges", "  P-ges  ", 6, true, 3}};

std::optional<double> Grenze(double wert) {
    return wert == kKeinGrenzwert ? std::nullopt : std::optional(wert);
}

void Stufen_eintragen(std::array<Ablaufwert, 7>& w, const Jahresstufen& s) {
    w[0].Stufe = s.SB_BSB;
    w[1].Stufe = s.SB_CSB;
    w[2].Stufe = s.SB_NH4;
    w[5].Stufe = s.NB_Nges;
    w[6].Stufe = s.NB_Pges;
    w[0].Gesamtstufe = s.SB_gesamt;
    w[5].Gesamtstufe = s.NB_gesamt;
}

} // namespace

std::array<Ablaufwert, 7> Ablaufwerte(const Jahresblattquellen& q) {
    const auto& rollen = q.anlage.rollen;
    const auto& katalog = q.anlage.katalog;
    const Jahresbericht& b = q.bericht;
    std::array<Ablaufwert, 7> werte;
    for (std::size_t i = 0; i < 7; ++i) {
        const Ablaufspalte& s = kSpalten[i];
        Ablaufwert& w = werte[i];
        w.Name = s.Name;
        w.Index = monat::Rollenindex(rollen, Rollengruppe::MesAbl, s.Rolle);
        if (w.Index > 0) {
            w.Mittel = b.Jahreswerte[w.Index].Mittel;
            w.Dezimalen = std::max(0, katalog.parameter(w.Index).Dezimalen);
            if (s.Grenzwerte) {
                const Grenzwert& g = b.Grenzwerte[std::size_t(w.Index)];
                w.Bescheid = Grenze(g.Bescheid);
                w.Erklaert = Grenze(g.Erklaert);
                // Without a limit nothing is counted against it.
                if (w.Bescheid)
                    w.UebBescheid = g.UebBescheid;
                if (w.Erklaert)
                    w.UebErklaert = g.UebErklaert;
            }
        }
        if (s.Abbau > 0) {
            const int abbau = monat::Rollenindex(rollen, Rollengruppe::Abbau, s.Abbau);
            if (abbau > 0) {
                w.Wirkgrad = b.Jahreswerte[abbau].Mittel;
                w.Wirkgrad_Dezimalen = std::max(0, katalog.parameter(abbau).Dezimalen);
            }
        }
    }
    Stufen_eintragen(werte, b.Stufen);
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
        block.Koepfe[i] = Mittig(kSpalten[i].Kopf, 10);
        block.Rollen_unvollstaendig = block.Rollen_unvollstaendig || w.Index == 0;
        mittel.Zellen[i] = zahl(w.Mittel, 2);
        bescheid.Zellen[i] = zahl(w.Bescheid, w.Dezimalen);
        ueb1.Zellen[i] = anzahl(w.UebBescheid);
        erklaert.Zellen[i] = zahl(w.Erklaert, w.Dezimalen);
        ueb2.Zellen[i] = anzahl(w.UebErklaert);
        stufe.Zellen[i] = zahl(w.Stufe, 0);
        gesamt.Zellen[i] = zahl(w.Gesamtstufe, 0);
        if (kSpalten[i].Abbau > 0)
            wirkgrad.Zellen[i] =
                w.Wirkgrad ? zahl(w.Wirkgrad, w.Wirkgrad_Dezimalen) : Mittig("-", 9);
    }
    block.Zeilen = {mittel, bescheid, ueb1, erklaert, ueb2, stufe, gesamt, wirkgrad};
    return block;
}

} // namespace tavona::jahr
