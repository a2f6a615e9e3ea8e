/*
 * Builds the effluent block of the annual report from the annual means. SBNB_Jahr passes the means
 * of five effluent roles to the month stage computation and copies its results.
 * Wichtige_Ablaufwerte then reads the stages in b.Stufen, the limits and the efficiency roles to
 * fill one Ablaufspalte per entry of kSpalten. Rollenindex gives 0 for an unset role, and every
 * read of Jahreswerte and Grenzwerte here is guarded by that index being above 0.
 */
#include "year/jahresstufen.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "month/rollenindex.h"
#include "month/stufen.h"
#include "year/jahresumgebung.h"

#include <algorithm>

namespace tavona::jahr {
namespace {

using katalog::Rollengruppe;

// Annual mean of an effluent role; 0 when the role is unset.
double Ablaufmittel(const Jahresbericht& b, const katalog::Anlagenkatalog& a, int zeile) {
    // An index of 0 (role unset) is never used to read Jahreswerte.
    const int index = monat::Rollenindex(a.rollen, Rollengruppe::MesAbl, zeile);
    return index > 0 ? b.Jahreswerte[index].Mittel : 0.0;
}

// One row of kSpalten: the effluent role a column reads and which limit, stage and efficiency
// cells it has.
struct Spaltenart {
    const char* name;
    int rolle;    // MesAbl row
    bool grenzen; // has the limit rows
    int stufe;    // 0 none, else the index into SB (1..3) or NB (4..5)
    int abbau;    // efficiency role Abbau row, 0 none
};

// BSB, CSB, NH4-N, NO3-N, NO2-N, N-ges, P-ges.
constexpr std::array<Spaltenart, kAblaufspalten> kSpalten = {{{"BSB", 1, true, 1, 1},
                                                              {"CSB", 2, true, 2, 2},
                                                              {"NH4-N", 3, true, 3, 0},
                                                              {"NO3-N", 4, false, 0, 0},
                                                              {"NO2-N", 5, false, 0, 0},
                                                              {"N-ges", 7, true, 4, 4},
                                                              {"P-ges", 6, true, 5, 3}}};

int Dezimalen(const katalog::Anlagenkatalog& a, int index) {
    return std::max(0, a.katalog.parameter(index).Dezimalen);
}

// A limit equal to kKeinGrenzwert becomes nothing, so its cell stays empty.
std::optional<double> Grenze(double wert) {
    return wert == kKeinGrenzwert ? std::nullopt : std::optional<double>(wert);
}

// Codes 1..3 pick SB stages and 4..5 pick NB stages. 0 and any other code give nothing, as for
// NO3-N and NO2-N.
std::optional<double> Stufe_der_Spalte(const Jahresstufen& s, int stufe) {
    switch (stufe) {
    case 1:
        return s.SB_BSB;
    case 2:
        return s.SB_CSB;
    case 3:
        return s.SB_NH4;
    case 4:
        return s.NB_Nges;
    case 5:
        return s.NB_Pges;
    default:
        return std::nullopt;
    }
}

} // namespace

Jahresstufen SBNB_Jahr(Jahresumgebung& u, const Jahresbericht& b) {
    const auto mittel = [&](int zeile) { return Ablaufmittel(b, u.anlage, zeile); };
    try {
        // The means are passed in role order 1, 2, 3, 6, 7, which kSpalten names as BSB, CSB,
        // NH4-N, P-ges, N-ges. Roles 4 and 5 have no stage.
        const monat::Stufenwerte w = monat::SBNB_Stufen(mittel(1), mittel(2), mittel(3), mittel(6),
                                                        mittel(7), u.limits_ini, u.dialoge);
        // SB[0..3] and then NB[0..2] fill the members of Jahresstufen in their declaration order.
        // Reordering those members changes which stage lands where.
        return {w.SB[0], w.SB[1], w.SB[2], w.SB[3], w.NB[0], w.NB[1], w.NB[2]};
    } catch (const std::exception&) {
        u.dialoge.meldung("Fehler in SBNB_Jahr");
        return {};
    }
}

std::array<Ablaufspalte, kAblaufspalten> Wichtige_Ablaufwerte(const Jahresbericht& b,
                                                              const katalog::Anlagenkatalog& a) {
    std::array<Ablaufspalte, kAblaufspalten> spalten;
    for (std::size_t i = 0; i < kAblaufspalten; ++i) {
        const Spaltenart& art = kSpalten[i];
        Ablaufspalte& s = spalten[i];
        s.Name = art.name;
        s.Index = monat::Rollenindex(a.rollen, Rollengruppe::MesAbl, art.rolle);
        s.Mittel = Ablaufmittel(b, a, art.rolle);
        if (art.grenzen) {
            // An unset role takes a default Grenzwert instead of reading Grenzwerte.
            const Grenzwert g = s.Index > 0 ? b.Grenzwerte[std::size_t(s.Index)] : Grenzwert{};
            s.Bescheid = Grenze(g.Bescheid);
            s.Erklaert = Grenze(g.Erklaert);
            // An exceedance count is set only beside a limit that exists.
            if (s.Bescheid)
                s.UebBescheid = g.UebBescheid;
            if (s.Erklaert)
                s.UebErklaert = g.UebErklaert;
        }
        if (s.Index > 0)
            s.Dezimalen = Dezimalen(a, s.Index);
        s.Stufe = Stufe_der_Spalte(b.Stufen, art.stufe);
        // Only BSB (role 1) and N-ges (role 7) carry the total SB and NB stages.
        if (art.rolle == 1)
            s.Gesamtstufe = b.Stufen.SB_gesamt;
        if (art.rolle == 7)
            s.Gesamtstufe = b.Stufen.NB_gesamt;
        // Whether a column has an efficiency cell comes from the table alone. Wirkgrad stays
        // nothing when the efficiency role is unset.
        s.hat_Wirkgrad = art.abbau > 0;
        if (s.hat_Wirkgrad) {
            s.Wirkgrad_Index = monat::Rollenindex(a.rollen, Rollengruppe::Abbau, art.abbau);
            if (s.Wirkgrad_Index > 0) {
                s.Wirkgrad = b.Jahreswerte[s.Wirkgrad_Index].Mittel;
                s.Wirkgrad_Dezimalen = Dezimalen(a, s.Wirkgrad_Index);
            }
        }
    }
    return spalten;
}

} // namespace tavona::jahr
