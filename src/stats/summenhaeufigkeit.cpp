#include "stats/summenhaeufigkeit.h"

#include "core/tagessatz.h"

#include <cmath>

namespace tavona::statistik {
namespace {

struct Kurvenpunkt {
    double wert;
    double prozent;
};

// The value where the straight line through a and b reaches `prozent`; a
// flat stretch (equal percentages) has no slope and reads 0.
double interpolieren(Kurvenpunkt a, Kurvenpunkt b, double prozent) {
    const double nenner = b.prozent - a.prozent;
    if (nenner == 0.0)
        return 0.0;
    const double steigung = (b.wert - a.wert) / nenner;
    return prozent * steigung + (a.wert - a.prozent * steigung);
}

// The value the curve reaches `prozent` at; a later stretch overwrites an
// earlier one. Below the first bound the curve starts at (`Min`, 0 %), for
// both percentages. A flat stretch lying exactly at `prozent` is passed
// over instead of reading 0: the stretch before it, or the first bound,
// already gives the value (all values equal: 100 % is `Min`).
double Percentil(const Summentabelle& t, double prozent) {
    const auto& n = t.normSum;
    const auto& g = t.oberGr;
    double wert = 0.0;
    if (!n.empty() && n[0] >= prozent)
        wert = interpolieren({t.Statistik.Min, 0.0}, {g[0], n[0]}, prozent);
    for (std::size_t i = 0; i + 1 < n.size(); ++i)
        if (n[i] <= prozent && prozent <= n[i + 1] && n[i] != n[i + 1])
            wert = interpolieren({g[i], n[i]}, {g[i + 1], n[i + 1]}, prozent);
    return wert;
}

std::size_t Intervall(const std::vector<double>& oberGr, double wert) {
    for (std::size_t i = 0; i < oberGr.size(); ++i)
        if (wert <= oberGr[i])
            return i;
    return oberGr.size() - 1;
}

} // namespace

Statistics Statistik(std::span<const double> werte) {
    Statistics s;
    for (double v : werte) {
        if (ist_Fehlwert(v))
            continue;
        if (s.Anz == 0 || v < s.Min)
            s.Min = v;
        if (s.Anz == 0 || v > s.Max)
            s.Max = v;
        ++s.Anz;
        s.Summe += v;
    }
    if (s.Anz == 0)
        return s;
    s.Mit = s.Summe / s.Anz;
    double abweichung = 0.0;
    double relativ = 0.0;
    for (double v : werte) {
        if (ist_Fehlwert(v))
            continue;
        abweichung += std::fabs(s.Mit - v);
        relativ += v - s.Min;
    }
    s.StAbW = abweichung / s.Anz;
    s.RelSum = s.Min < 0.0 ? relativ : s.Summe;
    return s;
}

Summentabelle Tabelle_berechnen(std::span<const double> werte, int intervalle, double grenze) {
    Summentabelle t;
    t.Statistik = Statistik(werte);
    const auto n = std::size_t(intervalle < 1 ? 1 : intervalle);
    const double breite = (t.Statistik.Max - t.Statistik.Min) / double(n);
    t.oberGr.resize(n);
    t.AnzW.assign(n, 0);
    t.hSum.assign(n, 0);
    t.normSum.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        t.oberGr[i] = t.Statistik.Min + double(i + 1) * breite;
    for (double v : werte)
        if (!ist_Fehlwert(v))
            ++t.AnzW[Intervall(t.oberGr, v)];
    const int gesamt = t.Statistik.Anz;
    for (std::size_t i = 0; i < n; ++i) {
        t.hSum[i] = t.AnzW[i] + (i > 0 ? t.hSum[i - 1] : 0);
        t.normSum[i] = gesamt > 0 ? double(t.hSum[i]) / gesamt * 100.0 : 0.0;
    }
    t.WertLimit = Percentil(t, 50.0);
    t.WertLimit2 = Percentil(t, grenze);
    t.unter_erster_Grenze = t.normSum[0] > 50.0;
    return t;
}

} // namespace tavona::statistik
