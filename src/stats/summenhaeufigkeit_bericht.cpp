/*
 * Turns a `Summenbericht` into three outputs: row texts for the window's two grids, a report job
 * and an exchange spreadsheet. The overview lists one row per series and the interval table shows
 * only the chosen series `Gewaehlt`, whose out-of-range value leaves "AktParam" empty and the
 * interval table without rows. Report fields carry numbers rounded by `gerundet`, while grid and
 * spreadsheet cells are text from `Zahl_formatieren` with the report's decimal separator.
 * `Summenhaeufigkeit_drucken` first defines every variable and field with sample values, then
 * prints the overview and the interval table.
 */
#include "stats/summenhaeufigkeit_bericht.h"

#include "core/zahlen.h"

#include <cmath>

namespace tavona::statistik {
namespace {

// What the designer shows before real rows exist.
const std::pair<const char*, double> kMuster[] = {
    {"MinWert", -22.5},  {"MaxWert", 15.3},      {"MitWert", 7.6},    {"Anzahl", 31},
    {"Percentil", 12.6}, {"Percentil2", 18.6},   {"T2_Stufe", 1},     {"T2_Anzahl", 5},
    {"T2_Summe", 17},    {"T2_Grenzwert", 13.8}, {"T2_Prozent", 96.3}};

// Numbers go to the engine as they are shown, not with every binary digit.
double gerundet(double wert, int dezimalen) {
    // Scales by a power of ten, rounds to a whole number and scales back: 7.456 with 2 decimals
    // gives 745.6, rounded 746, so 7.46; std::round takes halves away from zero.
    const double f = std::pow(10.0, dezimalen);
    return std::round(wert * f) / f;
}

void Variablen(bericht::Berichtsjob& job, const Summenbericht& b,
               const bericht::Fehlermeldung& melden) {
    job.Variable("Zeitraum", std::to_string(b.Jahr));
    job.Variable("Betreiber_Klärwerk", b.Betreiber);
    bericht::DefineIntegerVars(job, "AnzStufen", b.Intervalle, melden);
    bericht::DefineIntegerVars(job, "PercentLimit", b.Grenze, melden);
    // An index past the last series gives an empty name, matching `Stufen`, which then prints no
    // rows.
    job.Variable("AktParam", b.Gewaehlt < b.Reihen.size() ? b.Reihen[b.Gewaehlt].Name : "");
}

void Uebersicht(bericht::Berichtsjob& job, const Summenbericht& b,
                const bericht::Fehlermeldung& melden) {
    const char t = b.Dezimaltrenner;
    // One printed row per series, in the order of `Reihen`; the same field names are defined again
    // before each `Zeile_drucken`.
    for (const auto& r : b.Reihen) {
        const auto& s = r.Tabelle.Statistik;
        bericht::DefineTextFields(job, "ParamName", r.Name, melden);
        bericht::DefineRealFields(job, "MinWert", gerundet(s.Min, 2), t, melden);
        bericht::DefineRealFields(job, "MaxWert", gerundet(s.Max, 2), t, melden);
        bericht::DefineRealFields(job, "MitWert", gerundet(s.Mit, 2), t, melden);
        // The count goes through the real-number field like the others and is not rounded.
        bericht::DefineRealFields(job, "Anzahl", s.Anz, t, melden);
        bericht::DefineRealFields(job, "Percentil", gerundet(r.Tabelle.WertLimit, 2), t, melden);
        bericht::DefineRealFields(job, "Percentil2", gerundet(r.Tabelle.WertLimit2, 2), t, melden);
        job.Zeile_drucken();
    }
}

void Stufen(bericht::Berichtsjob& job, const Summenbericht& b,
            const bericht::Fehlermeldung& melden) {
    // Without a valid chosen series the interval table stays empty.
    if (b.Gewaehlt >= b.Reihen.size())
        return;
    const char t = b.Dezimaltrenner;
    const auto& r = b.Reihen[b.Gewaehlt];
    const auto& tab = r.Tabelle;
    // The loop runs over `oberGr`; `AnzW`, `hSum` and `normSum` are indexed alike, which holds for
    // tables from `Tabelle_berechnen`, where all four have the same length.
    for (std::size_t i = 0; i < tab.oberGr.size(); ++i) {
        bericht::DefineTextFields(job, "ParamName", r.Name, melden);
        bericht::DefineRealFields(job, "T2_Stufe", double(i + 1), t, melden);
        bericht::DefineRealFields(job, "T2_Anzahl", tab.AnzW[i], t, melden);
        bericht::DefineRealFields(job, "T2_Summe", tab.hSum[i], t, melden);
        // Bounds and percentages go out with one decimal, the overview values with two.
        bericht::DefineRealFields(job, "T2_Grenzwert", gerundet(tab.oberGr[i], 1), t, melden);
        bericht::DefineRealFields(job, "T2_Prozent", gerundet(tab.normSum[i], 1), t, melden);
        job.Zeile_drucken();
    }
}

} // namespace

std::vector<std::string> Uebersichtskopf(int grenze) {
    return {
        "", "Min.", "Max.", "Mit.", "Anz.", "50 % - Wert", std::to_string(grenze) + " % - Wert"};
}

std::vector<std::string> Uebersichtszeile(const Summenreihe& r, char trenner) {
    const auto& s = r.Tabelle.Statistik;
    // Every column, the count included, is formatted with two decimals.
    const auto z = [trenner](double w) { return Zahl_formatieren(w, 2, trenner); };
    return {r.Name,
            z(s.Min),
            z(s.Max),
            z(s.Mit),
            z(s.Anz),
            z(r.Tabelle.WertLimit),
            z(r.Tabelle.WertLimit2)};
}

std::vector<std::string> Stufenkopf() {
    return {"Stufe #", "Grenzwert", "Anzahl", "Summe", " % "};
}

std::vector<std::string> Stufenzeile(const Summentabelle& t, std::size_t i, char trenner) {
    return {std::to_string(i + 1), Zahl_formatieren(t.oberGr[i], 1, trenner),
            Zahl_formatieren(t.AnzW[i], 0, trenner), Zahl_formatieren(t.hSum[i], 1, trenner),
            Zahl_formatieren(t.normSum[i], 1, trenner)};
}

void Summenhaeufigkeit_drucken(bericht::Berichtsjob& job, const Summenbericht& b,
                               const bericht::Fehlermeldung& melden) {
    // Definition phase: every variable and field the template can use is declared before any row
    // is printed, with the sample values of `kMuster` and a sample parameter name.
    job.Definition_beginnen();
    Variablen(job, b, melden);
    bericht::DefineTextFields(job, "ParamName", "Lufttemperatur", melden);
    for (const auto& [name, wert] : kMuster)
        bericht::DefineRealFields(job, name, wert, b.Dezimaltrenner, melden);
    // Both tables start inactive, and after `Seite` each is switched on only while its own rows
    // are printed, so the overview rows and the interval rows stay apart.
    job.Tabelle_aktivieren(":T_Uebersicht", false);
    job.Tabelle_aktivieren(":T2", false);
    job.Seite();
    job.Tabelle_aktivieren(":T_Uebersicht", true);
    Uebersicht(job, b, melden);
    job.Tabelle_aktivieren(":T_Uebersicht", false);
    job.Tabelle_aktivieren(":T2", true);
    Stufen(job, b, melden);
    job.Tabelle_aktivieren(":T2", false);
}

austausch::Tabelle Summenhaeufigkeit_Tabelle(const Summenbericht& b) {
    const int n = b.Intervalle;
    // Each series takes the heading row, its overview row, the interval heading and n interval
    // rows: with n = 16 a block has 19 rows, and the second series starts at row 19 with its
    // intervals in rows 22 to 37.
    const int block = n + 3;
    // At least one row, so a report without series still gives a one-row sheet.
    austausch::Tabelle t(std::max(1, int(b.Reihen.size()) * block), 7);
    const auto kopf = Uebersichtskopf(b.Grenze);
    const auto stufenkopf = Stufenkopf();
    for (std::size_t g = 0; g < b.Reihen.size(); ++g) {
        const int z0 = int(g) * block;
        const auto zeile = Uebersichtszeile(b.Reihen[g], b.Dezimaltrenner);
        for (int s = 0; s < 6; ++s) {
            t.zelle(z0, s) = kopf[std::size_t(s)];
            t.zelle(z0 + 1, s) = zeile[std::size_t(s)];
        }
        for (int s = 0; s < 5; ++s)
            t.zelle(z0 + 2, s + 1) = stufenkopf[std::size_t(s)];
        const auto& tab = b.Reihen[g].Tabelle;
        // Intervals past `Intervalle` are cut off so a table with more intervals than the report's
        // setting cannot spill into the next series' block.
        for (std::size_t i = 0; i < tab.oberGr.size() && int(i) < n; ++i) {
            const auto stufe = Stufenzeile(tab, i, b.Dezimaltrenner);
            for (int s = 0; s < 5; ++s)
                t.zelle(z0 + 3 + int(i), s + 1) = stufe[std::size_t(s)];
        }
    }
    return t;
}

} // namespace tavona::statistik
