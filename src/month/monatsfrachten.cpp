/*
 * Derives a month's loads, population equivalents and utilisation from the parameter statistics,
 * and chooses which inflow measurement figures count. Frachten_mitteln takes the monthly means of
 * the parameters assigned to the load index roles. Zulaufmessungen_auswerten picks either the
 * dry-weather sums of a Messungstabelle or the parameter's whole-month statistics per measurement.
 * With cb16 it writes that choice back into the shared PtStatRec.
 */
#include "month/monatsfrachten.h"

#include "catalogue/indexrollen.h"
#include "core/protokoll.h"
#include "month/rollenindex.h"

#include <algorithm>
#include <string>

namespace tavona::monat {

void Zulaufmessung::aufnehmen(double wert) {
    Summe += wert;
    ++Anzahl;
    // Starting Max at the first value means a month of only negative values does not report the
    // initial 0 as its maximum.
    Max = Anzahl == 1 ? wert : std::max(Max, wert); // the first value, whatever it is
}

namespace {

using katalog::Rollengruppe;

double Mittel_der_Rolle(const PtStatRec& st, const katalog::Indexrollen& rollen,
                        Rollengruppe gruppe, int zeile) {
    const int index = Rollenindex(rollen, gruppe, zeile);
    // A role with no parameter assigned contributes 0.
    return index > 0 ? st[index].Mittel : 0.0;
}

constexpr std::array<const char*, 6> kMessnamen = {"BSB",       "CSB-Bio",  "Nges-Bio.",
                                                   "Pges-Bio.", "BSB-Bio.", "NH4-N"};

} // namespace

Frachten Frachten_mitteln(const PtStatRec& st, const katalog::Indexrollen& rollen,
                          double ausbaugroesse) {
    Frachten f;
    for (int i = 1; i <= 4; ++i) {
        f.FraZul[std::size_t(i - 1)] = Mittel_der_Rolle(st, rollen, Rollengruppe::FraZul, i);
        f.FraZulBio[std::size_t(i - 1)] = Mittel_der_Rolle(st, rollen, Rollengruppe::FraZulBio, i);
        f.FraAbl[std::size_t(i - 1)] = Mittel_der_Rolle(st, rollen, Rollengruppe::FraAbl, i);
        f.Abbau[std::size_t(i - 1)] = Mittel_der_Rolle(st, rollen, Rollengruppe::Abbau, i);
    }
    // The BSB load comes from inflow load role 1, or from role 1 of the biological inflow loads.
    // If neither role is assigned it stays 0, and so do the population equivalents and the
    // utilisation.
    if (Rollenindex(rollen, Rollengruppe::FraZul, 1) > 0)
        f.BSB_Fracht = f.FraZul[0];
    else if (Rollenindex(rollen, Rollengruppe::FraZulBio, 1) > 0)
        f.BSB_Fracht = f.FraZulBio[0];
    // The load in kg/d is turned into grams and divided by 60 g per inhabitant. For example, 120
    // kg/d gives 2000 population equivalents, which is 50 % of a design size of 4000.
    f.Einwohnerwerte = f.BSB_Fracht * 1000.0 / 60.0;
    f.Auslastung = ausbaugroesse > 0.0 ? f.Einwohnerwerte / ausbaugroesse * 100.0 : 0.0;
    return f;
}

Messmittel Zulaufmessungen_auswerten(const Messungstabelle& tabelle,
                                     const std::array<int, 6>& basis, int rg14, bool cb16,
                                     PtStatRec& st, Protokoll& protokoll) {
    Messmittel m;
    for (std::size_t i = 0; i < basis.size(); ++i) {
        const std::string name = kMessnamen[i];
        const int index = basis[i];
        const Zulaufmessung& tw = tabelle.TW[i];
        // A base index outside 1..kSlotzahl is reported with a text that depends on the mode, and
        // that measurement keeps count and mean 0.
        if (index <= 0 || index > kSlotzahl) {
            protokoll.Meldung(rg14 == 0 ? "Keine Werte vorhanden : " + name
                              : rg14 == 1
                                  ? "Keine TW-Werte vorhanden für: " + name + "\r\n" +
                                        "(siehe <Einstellungen><Monatsbericht><Zulaufmessungen>)"
                                  : "Gar nicht vorhanden : " + name + "-Zulauf !");
            continue;
        }
        // Mode 0 always uses the dry-weather row. Mode 1 uses it only when it has values, else the
        // whole-month statistics. Any other mode uses the whole-month statistics.
        const bool nur_TW = rg14 == 0 || (rg14 == 1 && tw.Anzahl > 0);
        if (rg14 == 1 && tw.Anzahl == 0)
            protokoll.Meldung("Kein TW-Meßwert für " + name + "-Zulauf !");
        if (nur_TW) {
            m.Anzahl[i] = tw.Anzahl;
            // A dry-weather row with no values gives mean 0 rather than a division by zero.
            m.Mittel[i] = tw.Anzahl > 0 ? tw.Summe / tw.Anzahl : 0.0;
        } else {
            m.Anzahl[i] = st[index].Anzahl;
            m.Mittel[i] = st[index].Mittel;
        }
        if (cb16) {
            st[index].Mittel = m.Mittel[i];
            st[index].Anzahl = m.Anzahl[i];
            // The maximum written back is the dry-weather row's, even when the whole-month figures
            // were chosen.
            st[index].Max = tw.Max;
        }
    }
    return m;
}

} // namespace tavona::monat
