/*
 * Moves the figures of a month evaluation into the stored result record and back.
 * `Ergebnissatz_bilden` fills the dry-weather, total-inflow, load and effluent fields and then
 * copies the whole statistics table. Rows are found through `Rollenindex`, where index 0 means the
 * row has no parameter, and those rows keep the record's defaults. `Trockenwetter_aus_Ergebnis`
 * restores the working values of `Trockenwetter` and `Fremdwasserergebnis` from a stored record.
 * It rederives the estimate flag rather than reading it.
 */
#include "month/ergebnissatz.h"

#include "catalogue/indexrollen.h"
#include "month/monat_auswerten.h"
#include "month/rollenindex.h"

#include <algorithm>

namespace tavona::monat {
namespace {

using katalog::Rollengruppe;

void Ablaufwerte(Monatsergebnis& e, const Monatsauswertung& m, const katalog::Indexrollen& rollen) {
    // Seven effluent rows; a row with role index 0 is skipped and its fields stay as in a fresh
    // record.
    for (int zeile = 1; zeile <= 7; ++zeile) {
        const int index = Rollenindex(rollen, Rollengruppe::MesAbl, zeile);
        if (index == 0)
            continue;
        const auto i = std::size_t(zeile - 1);
        const Parameterstatistik& s = m.Statistik[index];
        e.Ablauf_Anzahl[i] = s.Anzahl;
        e.Ablauf_Max[i] = s.Max;
        e.Ablauf_Mittel[i] = s.Mittel;
        e.Ablauf_Ueberschreitungen[i] = s.Ueberschreitungen;
        // Zulauf3_am_Tag has 32 entries with element 0 unused, so only days 1..31 index it; any
        // other MaxTag leaves the field at its default.
        if (s.MaxTag >= 1 && s.MaxTag <= 31)
            e.Zulauf3_bei_Ablauf_Max[i] = m.TW.Zulauf3_am_Tag[s.MaxTag];
    }
}

void Frachtwerte(Monatsergebnis& e, const Monatsauswertung& m, const katalog::Indexrollen& rollen) {
    // Gives 0 for a role without an index, so an unassigned row shows count 0 instead of reading
    // statistics entry 0.
    const auto anzahl = [&](Rollengruppe gruppe, int zeile) {
        const int index = Rollenindex(rollen, gruppe, zeile);
        return index > 0 ? m.Statistik[index].Anzahl : 0;
    };
    e.FraZul1_Anzahl = anzahl(Rollengruppe::FraZul, 1);
    e.BSB_Fracht = m.Frachten.BSB_Fracht;
    e.FraZulBio1_Mittel = m.Frachten.FraZulBio[0];
    e.FraZulBio1_Anzahl = anzahl(Rollengruppe::FraZulBio, 1);
    e.Einwohnerwerte = m.Frachten.Einwohnerwerte;
    e.Auslastung = m.Frachten.Auslastung;
    e.FraAbl_Mittel = m.Frachten.FraAbl;
    e.Abbau_Mittel = m.Frachten.Abbau;
    for (int zeile = 1; zeile <= 4; ++zeile) {
        e.FraAbl_Anzahl[std::size_t(zeile - 1)] = anzahl(Rollengruppe::FraAbl, zeile);
        e.Abbau_Anzahl[std::size_t(zeile - 1)] = anzahl(Rollengruppe::Abbau, zeile);
    }
    e.Messung_Mittel = m.Messmittel.Mittel;
    e.Messung_Anzahl = m.Messmittel.Anzahl;
}

void Trockenwetterwerte(Monatsergebnis& e, const Monatsauswertung& m) {
    const Fremdwasserergebnis& f = m.Fremdwasser;
    e.TW_Tage = f.TW_Tage;
    e.Tages_TW_Mittel = f.Tages_TW_Mittel;
    e.TW_Max_Zulauf2 = m.TW.Max_Zulauf2;
    e.TW_Max_Zulauf3 = m.TW.Max_Zulauf3;
    // Day numbers are narrowed to one byte; a day of month fits.
    e.Tag_TW_Max_Zulauf2 = std::uint8_t(m.TW.Tag_Max_Zulauf2);
    e.Tag_TW_Max_Zulauf3 = std::uint8_t(m.TW.Tag_Max_Zulauf3);
    e.Min_TW_Zulauf = f.entscheidend.Min;
    e.Tag_entscheidend = f.entscheidend.Tag;
    e.GeZuBeiMin = f.entscheidend.GeZuBeiMin;
    e.Tag_TW_Minimum = std::uint8_t(f.gesamt.Tag);
    // -1 marks a month with neither dry-weather days nor estimates, meaning no month wastewater.
    // Schaetzwerte_benutzt and the reverse mapping depend on this marker.
    e.Monatsschmutzwasser = m.TW.TW_Tage == 0 && !f.geschaetzt ? -1.0 : f.Monatsschmutzwasser;
    e.Fremdwasseranteil = f.Anteil;
    e.Fremdwasservolumen = f.Volumen;
    e.Nachtzufluss = f.Nachtzufluss;
    e.TW_Zulauf3_Anzahl = m.TW.TW_Anzahl;
    e.TW_Zulauf3_Summe = m.TW.TW_Summe;
    e.klassifizierte_Tage = m.TW.klassifizierte_Tage();
}

// Estimates stand in for a minimum the month did not have: no day of the
// overall minimum, yet a month wastewater volume (which without dry-weather
// days exists only with estimates) and, with dry-weather days, a minimum.
bool Schaetzwerte_benutzt(const Monatsergebnis& e) {
    // Example: TW_Tage 0, no minimum day and Monatsschmutzwasser 0 (not -1) gives true. TW_Tage 5,
    // no minimum day and Min_TW_Zulauf 25 also gives true. Monatsschmutzwasser -1 always gives
    // false.
    return e.Tag_TW_Minimum == 0 && e.Monatsschmutzwasser >= 0.0 &&
           (e.TW_Tage == 0 || e.Min_TW_Zulauf > 0.0);
}

} // namespace

void Trockenwetter_aus_Ergebnis(Monatsauswertung& m) {
    const Monatsergebnis& e = m.Ergebnis;
    Trockenwetter& tw = m.TW;
    tw.TW_Tage = e.TW_Tage;
    // The rain-day count is restored from the sum of statistics entry 181, because the record does
    // not store it.
    tw.Regentage = int(m.Statistik[181].Summe);
    // The remaining classified days count as days without a key. The max keeps this at 0 when the
    // stored figures disagree, for example 30 classified, 10 dry and 22 rain would give -2.
    tw.ohne_Schluessel = std::max(0, e.klassifizierte_Tage - tw.TW_Tage - tw.Regentage);
    tw.TW_Summe = e.TW_Zulauf3_Summe;
    tw.TW_Anzahl = e.TW_Zulauf3_Anzahl;
    tw.Max_Zulauf2 = e.TW_Max_Zulauf2;
    tw.Tag_Max_Zulauf2 = e.Tag_TW_Max_Zulauf2;
    tw.Max_Zulauf3 = e.TW_Max_Zulauf3;
    tw.Tag_Max_Zulauf3 = e.Tag_TW_Max_Zulauf3;

    Fremdwasserergebnis& f = m.Fremdwasser;
    f.entscheidend = {e.Min_TW_Zulauf, e.GeZuBeiMin, e.Tag_entscheidend};
    // The overall minimum counts as found only with a recorded minimum day and a nonzero minimum.
    const bool gefunden = e.Tag_TW_Minimum >= 1 && e.Min_TW_Zulauf != 0.0;
    // When found, the minimum is re-read from the Min of statistics entry 184; otherwise the
    // stored minimum stands.
    f.gesamt = {gefunden ? m.Statistik[184].Min : e.Min_TW_Zulauf, e.GeZuBeiMin, e.Tag_TW_Minimum};
    f.Anteil = e.Fremdwasseranteil;
    f.Volumen = e.Fremdwasservolumen;
    f.Nachtzufluss = e.Nachtzufluss;
    f.Tages_TW_Mittel = e.Tages_TW_Mittel;
    // The -1 marker of "no month wastewater" becomes 0 in the working value.
    f.Monatsschmutzwasser = std::max(0.0, e.Monatsschmutzwasser);
    f.TW_Tage = e.TW_Tage;
    // The estimate flag is not in the record; it is inferred from the stored fields.
    f.geschaetzt = Schaetzwerte_benutzt(e);
}

Monatsergebnis Ergebnissatz_bilden(const Monatsauswertung& m, const katalog::Indexrollen& rollen) {
    Monatsergebnis e;
    Trockenwetterwerte(e, m);
    const int z3 = Rollenindex(rollen, Rollengruppe::Zulauf, 3);
    // Without an inflow role 3 the total inflow is 0.
    e.Gesamtzulauf = z3 > 0 ? m.Statistik[z3].Summe : 0.0;
    Frachtwerte(e, m, rollen);
    Ablaufwerte(e, m, rollen);
    // The statistics are copied last and whole, after the fields derived from them.
    e.Statistik = m.Statistik;
    return e;
}

} // namespace tavona::monat
