/*
 * Gathers the monthly results of a period into one Leistungsvergleich and turns the sums into the
 * period's figures. Leistung_beginnen makes the empty record with the limits and sampling types.
 * Monat_sammeln runs once per month and only adds sums, maxima and value × count products.
 * Leistung_abschliessen must come last and run once, because it divides those sums by their counts
 * in place, extrapolates to a year, fills the influent table from the finished dry-weather mean
 * and derives the stages.
 */
#include "performance/leistungsvergleich.h"

#include "core/dialoge.h"
#include "core/limits_ini.h"
#include "month/stufen.h"

#include <algorithm>
#include <cmath>

namespace tavona::leistung {
namespace {

// A month's count of days with a value: 1..31. Anything else is a damaged
// or foreign record and must not weigh on the period.
bool gueltig(std::int32_t anzahl) {
    return anzahl > 0 && anzahl < 32;
}

// Weighted means are first summed as value × count with their count.
void gewichtet(double& summe, std::int32_t& zaehler, double wert, std::int32_t anzahl) {
    if (!gueltig(anzahl))
        return;
    // Example: a mean of 200 over 20 days adds 4000 and 20, and a later month with 100 over 10
    // days makes it 5000 and 30. mitteln then gives about 166.7.
    summe += wert * anzahl;
    zaehler += anzahl;
}

double geteilt(double wert, double durch) {
    return durch == 0.0 ? 0.0 : wert / durch;
}

void mitteln(double& summe, std::int32_t anzahl) {
    summe = geteilt(summe, anzahl);
}

bool immer_gezaehlt(std::size_t i) {
    // BSB, CSB and P-ges are gathered in every month; the other effluent parameters are gathered
    // only where the month is in the N season.
    return i == Ablauf::BSB || i == Ablauf::CSB || i == Ablauf::Pges;
}

void Ablauf_sammeln(monat::Monatsergebnis& p, const monat::Monatsergebnis& m, bool saison) {
    for (std::size_t i = 0; i < kAblaufparameter; ++i) {
        // Outside the season a parameter's count, exceedances and maximum stay unchanged, so its
        // mean covers only the season's months.
        if (!immer_gezaehlt(i) && !saison)
            continue;
        p.Ablauf_Anzahl[i] += m.Ablauf_Anzahl[i];
        // Ablauf_Mittel holds value × count until Mittel_bilden divides it by the summed count.
        p.Ablauf_Mittel[i] += m.Ablauf_Mittel[i] * m.Ablauf_Anzahl[i];
        p.Ablauf_Ueberschreitungen[i] += m.Ablauf_Ueberschreitungen[i];
        p.Ablauf_Max[i] = std::max(p.Ablauf_Max[i], m.Ablauf_Max[i]);
    }
}

void Zulauf_sammeln(std::array<Zulaufwerte, kAblaufparameter>& z, const Monatstextwerte& t) {
    for (std::size_t j = 0; j < kAblaufparameter; ++j) {
        // Without an influent measurement the pre-clarified one stands in,
        // its count together with its sum.
        if (t.Zulauf_Anzahl[j] == 0) {
            z[j].Anzahl += t.Vorklaerung_Anzahl[j];
            z[j].Summe += t.Vorklaerung_Mittel[j] * t.Vorklaerung_Anzahl[j];
        } else {
            z[j].Anzahl += t.Zulauf_Anzahl[j];
            z[j].Summe += t.Zulauf_Mittel[j] * t.Zulauf_Anzahl[j];
        }
        // The pre-clarification sums are gathered in every case, apart from the influent column
        // they may have stood in for.
        z[j].Vorklaerung_Anzahl += t.Vorklaerung_Anzahl[j];
        z[j].Vorklaerung_Summe += t.Vorklaerung_Mittel[j] * t.Vorklaerung_Anzahl[j];
    }
}

void Mittel_bilden(monat::Monatsergebnis& p) {
    // Each sum is divided by the count gathered with it; a count of 0 leaves 0.
    mitteln(p.Tages_TW_Mittel, p.TW_Zulauf3_Anzahl);
    mitteln(p.BSB_Fracht, p.FraZul1_Anzahl);
    mitteln(p.FraZulBio1_Mittel, p.FraZulBio1_Anzahl);
    for (std::size_t i = 0; i < 6; ++i)
        mitteln(p.Messung_Mittel[i], p.Messung_Anzahl[i]);
    for (std::size_t i = 0; i < kAblaufparameter; ++i)
        mitteln(p.Ablauf_Mittel[i], p.Ablauf_Anzahl[i]);
    for (std::size_t i = 0; i < 4; ++i) {
        mitteln(p.FraAbl_Mittel[i], p.FraAbl_Anzahl[i]);
        mitteln(p.Abbau_Mittel[i], p.Abbau_Anzahl[i]);
    }
}

void Zeitraum_abschliessen(Leistungsvergleich& l, Dialoge& dialoge) {
    auto& p = l.Bericht.Werte;
    // Overwrites the monthly shares Monat_sammeln added with the period's total extraneous-water
    // volume over the total of GeZuBeiMin, as a percentage.
    p.Fremdwasseranteil = geteilt(p.Fremdwasservolumen, p.GeZuBeiMin) * 100.0;
    // Fewer than 365 classified days count as 365, so even a short period yields an annual figure,
    // while a count above 365 stays.
    l.Tage = std::max(l.Tage, 365);
    if (p.TW_Tage == 0) {
        dialoge.meldung("Keine Trockenwettertage !");
        p.Monatsschmutzwasser = 0.0;
    } else {
        // Example: 100 dry-weather days whose day × daily-mean products sum to 500000 give 5000
        // per day; with Tage at 365 that becomes 1825000.
        p.Monatsschmutzwasser = p.Monatsschmutzwasser / p.TW_Tage * l.Tage;
    }
    // Example: six months summing to 600000 give 600000 / 6 × 12 = 1200000; twelve months, or
    // none, leave the sum as it is.
    if (l.Monate > 0 && l.Monate < 12)
        p.Gesamtzulauf = p.Gesamtzulauf / l.Monate * 12.0;
    // Mittel_bilden divides values but never counts, so FraZul1_Anzahl still holds the weight the
    // population equivalents were gathered with.
    p.Einwohnerwerte = geteilt(p.Einwohnerwerte, p.FraZul1_Anzahl);
}

void Zulauftabelle_abschliessen(Leistungsvergleich& l) {
    for (auto& z : l.Zulauf) {
        z.Mittel = geteilt(z.Summe, z.Anzahl);
        z.Vorklaerung_Mittel = geteilt(z.Vorklaerung_Summe, z.Vorklaerung_Anzahl);
        // Example: 300 mg/l × a dry-weather daily mean of 2000 / 1000 gives 600 kg/d. This is why
        // it needs the mean Mittel_bilden has already formed.
        z.Fracht = z.Mittel * l.Bericht.Werte.Tages_TW_Mittel / 1000.0;
    }
}

void Stufen_bilden(Leistungsvergleich& l, Einstellungsdatei& limits, Dialoge& dialoge) {
    const auto& mittel = l.Bericht.Werte.Ablauf_Mittel;
    const auto s = monat::SBNB_Stufen(mittel[Ablauf::BSB], mittel[Ablauf::CSB], mittel[Ablauf::NH4],
                                      mittel[Ablauf::Pges], mittel[Ablauf::Nges], limits, dialoge);
    auto& stufe = l.Bericht.Stufe;
    // Stages are cut to whole numbers, so 2.9 becomes stage 2.
    const auto ganz = [](double wert) { return std::uint8_t(std::trunc(wert)); };
    stufe[Ablauf::BSB] = ganz(s.SB[0]);
    stufe[Ablauf::CSB] = ganz(s.SB[1]);
    stufe[Ablauf::NH4] = ganz(s.SB[2]);
    // NB element 1 goes to P-ges and element 0 to N-ges, the reverse of their positions in the
    // record.
    stufe[Ablauf::Pges] = ganz(s.NB[1]);
    stufe[Ablauf::Nges] = ganz(s.NB[0]);
}

std::uint8_t Probenart(int wahl) {
    // Items "  2 h" and "24 h" become the hours 2 and 24; "SP" and any other item become 0.
    return wahl == 0 ? 2 : wahl == 1 ? 24 : 0;
}

} // namespace

bool N_Saison(int monat, bool nur_Sommer_N) {
    // Example: with the summer rule month 4 is outside the season and month 5 is inside; without
    // the rule every month counts.
    return !nur_Sommer_N || (monat >= 5 && monat <= 10);
}

Leistungsvergleich Leistung_beginnen(const limits_ini::Grenzwerte& g,
                                     const std::array<int, kAblaufparameter>& probenwahl) {
    Leistungsvergleich l;
    // The NO3-N and NO2-N positions get the limit 0.
    l.Bericht.Grenzwert = {g.BSB, g.CSB, g.NH4, 0.0, 0.0, g.P, g.NGes};
    for (std::size_t i = 0; i < kAblaufparameter; ++i)
        l.Bericht.Probenart[i] = Probenart(probenwahl[i]);
    return l;
}

void Monat_sammeln(Leistungsvergleich& l, int monat, const monat::Monatsergebnis& m,
                   const Monatstextwerte& t, bool nur_Sommer_N) {
    auto& p = l.Bericht.Werte;
    // Counts every month passed in; Zeitraum_abschliessen uses the count to extrapolate the inflow
    // to twelve months.
    ++l.Monate;
    gewichtet(p.BSB_Fracht, p.FraZul1_Anzahl, m.BSB_Fracht, m.FraZul1_Anzahl);
    gewichtet(p.FraZulBio1_Mittel, p.FraZulBio1_Anzahl, m.FraZulBio1_Mittel, m.FraZulBio1_Anzahl);
    p.TW_Max_Zulauf2 = std::max(p.TW_Max_Zulauf2, m.TW_Max_Zulauf2);
    p.TW_Max_Zulauf3 = std::max(p.TW_Max_Zulauf3, m.TW_Max_Zulauf3);
    gewichtet(p.Tages_TW_Mittel, p.TW_Zulauf3_Anzahl, m.Tages_TW_Mittel, m.TW_Zulauf3_Anzahl);
    p.Fremdwasseranteil += m.Fremdwasseranteil;
    p.Fremdwasservolumen += m.Fremdwasservolumen;
    p.GeZuBeiMin += m.GeZuBeiMin;
    p.Gesamtzulauf += m.Gesamtzulauf;
    // Stored as dry-weather days × daily mean, so Zeitraum_abschliessen can divide by the summed
    // days and obtain a mean per dry-weather day.
    p.Monatsschmutzwasser += m.TW_Tage * m.Tages_TW_Mittel;
    l.Tage += m.klassifizierte_Tage;
    p.TW_Tage += m.TW_Tage;
    // The population equivalents weigh with the BSB load's count (offset 88),
    // which the gathering shares with the BSB load.
    if (gueltig(m.FraZul1_Anzahl))
        p.Einwohnerwerte += m.Einwohnerwerte * m.FraZul1_Anzahl;
    for (std::size_t i = 0; i < 4; ++i) {
        gewichtet(p.FraAbl_Mittel[i], p.FraAbl_Anzahl[i], m.FraAbl_Mittel[i], m.FraAbl_Anzahl[i]);
        gewichtet(p.Abbau_Mittel[i], p.Abbau_Anzahl[i], m.Abbau_Mittel[i], m.Abbau_Anzahl[i]);
    }
    for (std::size_t i = 0; i < 6; ++i)
        gewichtet(p.Messung_Mittel[i], p.Messung_Anzahl[i], m.Messung_Mittel[i],
                  m.Messung_Anzahl[i]);
    Ablauf_sammeln(p, m, N_Saison(monat, nur_Sommer_N));
    // Energy figures are plain sums with no weighting or extrapolation.
    l.StromGes += t.Strom_Gesamt;
    l.StromBio += t.Strom_Bio;
    Zulauf_sammeln(l.Zulauf, t);
}

void Leistung_abschliessen(Leistungsvergleich& l, Einstellungsdatei& limits, Dialoge& dialoge) {
    // Order matters: the influent loads need the averaged dry-weather mean, and the stages need
    // the averaged effluent means.
    Mittel_bilden(l.Bericht.Werte);
    Zeitraum_abschliessen(l, dialoge);
    Zulauftabelle_abschliessen(l);
    Stufen_bilden(l, limits, dialoge);
}

} // namespace tavona::leistung
