// The graphs' sheets: the multi-graph of a year with seven series and the
// annual value graph of a year, on the recording canvas and on a picture the
// size of a screen view.

#include "core/kalender.h"
#include "report/aufzeichnung.h"
#include "report/qt/qt_leinwand.h"
#include "stats/grafikreihen.h"
#include "stats/jahresgrafik_blatt.h"
#include "stats/multigrafik_blatt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// Days of the leap year 2024; every series and weather vector has this length so it lines up with
// the day scale.
constexpr int kTage = 366;

std::vector<int> Wetter() {
    std::vector<int> wetter(kTage);
    for (int t = 0; t < kTage; ++t)
        wetter[std::size_t(t)] = t % 5 == 0 ? 4 : 1;
    return wetter;
}

std::vector<double> Reihe(int g) {
    std::vector<double> werte(kTage);
    // Series g sits near 100 × (g + 1), about 100 for g = 0 and 700 for g = 6, plus a sine swing
    // of ±40 and a sawtooth of 0 to 12, so the bands differ in level and shape.
    for (int t = 0; t < kTage; ++t)
        werte[std::size_t(t)] = 100.0 * (g + 1) + 40.0 * std::sin(t / 9.0 + g) + (t % 13);
    werte[40] = -999.0; // one gap: drawn black
    return werte;
}

Multigrafik_Blatt Multiblatt() {
    Multigrafik_Blatt blatt;
    blatt.Klaeranlage = "Nord";
    blatt.Zeitraumtext = "2024";
    blatt.Wetter = Wetter();
    blatt.Skala = Tagesskala(2024, kGanzesJahr, kTage);
    // One band per kMaxGrafiken; Anzeige alternates 0 and 1 between neighbouring bands, so both
    // settings get drawn.
    for (int g = 0; g < kMaxGrafiken; ++g) {
        Multigrafik_Band band;
        band.Name = "Parameter " + std::to_string(g + 1);
        band.Einheit = "mg/l";
        band.Werte = Reihe(g);
        // The statistics are taken from the values including the gap at day 40.
        band.Zahlen = Statistik(band.Werte);
        band.Einstellung.Anzeige = g % 2;
        blatt.Baender.push_back(std::move(band));
    }
    return blatt;
}

Jahresgrafik_Blatt Jahresblatt() {
    Jahresgrafik_Blatt blatt;
    blatt.Jahr = 2024;
    blatt.Monat = kGanzesJahr;
    blatt.Wetter = Wetter();
    Jahreskurve k;
    k.Name = "CSB Zulauf";
    k.Einheit = "mg/l";
    k.Werte = Reihe(3);
    // The curve figures are computed with the sheet's weather vector, so it is set on the sheet
    // first.
    Kurvenzahlen_berechnen(k, blatt.Wetter);
    blatt.Kurven.push_back(std::move(k));
    return blatt;
}

} // namespace

static void BM_Multigrafik_Jahr_Aufzeichnung(benchmark::State& state) {
    const Multigrafik_Blatt blatt = Multiblatt();
    for (auto _ : state) {
        // A fresh recording each iteration keeps recorded items from piling up across iterations.
        bericht::Aufzeichnung a;
        benchmark::DoNotOptimize(Multigrafik_zeichnen(a, blatt));
    }
}
BENCHMARK(BM_Multigrafik_Jahr_Aufzeichnung)->Unit(benchmark::kMillisecond);

static void BM_Multigrafik_Jahr_Bild(benchmark::State& state) {
    const Multigrafik_Blatt blatt = Multiblatt();
    QImage bild(1280, 897, QImage::Format_RGB32);
    for (auto _ : state) {
        // Painter and canvas are rebuilt on the same image each iteration; the painter ends at the
        // close of the loop body, before the next one begins.
        QPainter maler(&bild);
        bericht::QtLeinwand leinwand(maler, 284, 199, QRectF(bild.rect()));
        Multigrafik_zeichnen(leinwand, blatt);
    }
}
BENCHMARK(BM_Multigrafik_Jahr_Bild)->Unit(benchmark::kMillisecond);

static void BM_Jahresgrafik_Jahr_Bild(benchmark::State& state) {
    const Jahresgrafik_Blatt blatt = Jahresblatt();
    QImage bild(1280, 897, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&bild);
        bericht::QtLeinwand leinwand(maler, 284, 199, QRectF(bild.rect()));
        benchmark::DoNotOptimize(Jahresgrafik_zeichnen(leinwand, blatt));
    }
}
BENCHMARK(BM_Jahresgrafik_Jahr_Bild)->Unit(benchmark::kMillisecond);
