/*
 * Draws the multi-graph sheet on a Leinwand in page units of tenths of a millimetre, with y
 * negative below the top edge. Multigrafik_Baender stacks one box per band down the page.
 * Multigrafik_zeichnen then fills the page, writes the header, and for each band derives the value
 * range and grid from the band's figures. It draws each band's caption, grid, frame, axis labels,
 * curve and extreme marks in that order. Position_x and Position_an convert between a position
 * index and an x. Tagesskala produces the label lists given as Skala.
 */
#include "stats/multigrafik_blatt.h"

#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"
#include "report/leinwand.h"
#include "report/schriftstil.h"
#include "stats/grafikreihen.h"

#include <algorithm>
#include <cmath>

namespace tavona::statistik {

namespace {

using bericht::Anker;
using bericht::Leinwand;
using bericht::Schrift;

constexpr Farbe kWeiss = 16777215;
constexpr int kKopf = 100;         // header line below the top edge
constexpr int kBandbeginn = 200;   // first band's top below the top edge
constexpr int kLuecke = 100;       // between two bands
constexpr int kRand = 100;         // left and right margin
constexpr int kBeschriftung = 170; // grid labels right of the bands

// The six screen fonts: 1/2 s*80/11, 3/4 s*80/10, 5/6 s*80/9, odd plain,
// even bold italic.
Schrift Schriftplatz(int slot, int s) {
    // With s 5 and integer division, slots 1 and 2 are 36 high, 3 and 4 are 40, and 5 and 6 are
    // 44.
    const int teiler[] = {11, 10, 9};
    const int hoehe = s * 80 / teiler[(slot - 1) / 2];
    const int stil = slot % 2 == 0 ? bericht::kFett | bericht::kKursiv : 0;
    return bericht::Schrift_aus_Stil("Arial", hoehe, stil);
}

int y_von(const Bandlage& b, const Wertebereich& r, double wert) {
    // Linear within the band and clamped to its edges: with a band from -200 to -600, Unten 0 and
    // Spanne 50, the value 25 lands at -400.
    const double anteil = (wert - r.Unten) / r.Spanne();
    const double y = b.unten + anteil * (b.oben - b.unten);
    return int(std::lround(std::clamp(y, double(b.unten), double(b.oben))));
}

void Rahmen(Leinwand& l, const Bandlage& b) {
    l.Stift(kBlau, 3);
    l.Linie(b.links, b.oben, b.rechts, b.oben);
    l.Linie(b.rechts, b.oben, b.rechts, b.unten);
    l.Linie(b.rechts, b.unten, b.links, b.unten);
    l.Linie(b.links, b.unten, b.links, b.oben);
}

void Kopfzeile(Leinwand& l, const Multigrafik_Blatt& blatt) {
    const Schrift f = Schriftplatz(6, blatt.Schriftgroesse);
    l.Text(150, -kKopf, "Kläranlage " + blatt.Klaeranlage, f, Anker::unten_links, 0);
    l.Text(950, -kKopf, "Daten von : " + blatt.Zeitraumtext, f, Anker::unten_links, 0);
    if (blatt.kumuliert)
        l.Text(1750, -kKopf, "Summenhäufigkeit : Y-Skala in %", f, Anker::unten_links, 0);
}

void Bandkopf(Leinwand& l, const Bandlage& b, const Multigrafik_Band& band,
              const Multigrafik_Blatt& blatt) {
    // The caption sits just above the band's top edge.
    const int y = b.oben + 10;
    l.Text(b.links, y, band.Name + " [" + band.Einheit + "]", Schriftplatz(4, blatt.Schriftgroesse),
           Anker::unten_links, 0);
    // Without values only the name and the unit are shown.
    if (band.Zahlen.Anz == 0)
        return;
    const Schrift f = Schriftplatz(3, blatt.Schriftgroesse);
    const auto zahl = [&](double w) { return Zahl_formatieren(w, 2, blatt.Trenner); };
    l.Text(b.links + 700, y, "Min.=" + zahl(band.Zahlen.Min), f, Anker::unten_links, kBlau);
    l.Text(b.links + 1000, y, "Max.=" + zahl(band.Zahlen.Max), f, Anker::unten_links, kBlau);
    l.Text(b.links + 1300, y, "Mittel=" + zahl(band.Zahlen.Mit), f, Anker::unten_links, kBlau);
    l.Text(b.links + 1600, y, "Anzahl=" + std::to_string(band.Zahlen.Anz), f, Anker::unten_links,
           kBlau);
}

void Gitterlinien(Leinwand& l, const Bandlage& b, const Gitter& g, const Multigrafik_Blatt& blatt) {
    const Schrift f = Schriftplatz(1, blatt.Schriftgroesse);
    for (double wert : g.Linien) {
        // Each grid value gets a thin silver line across the band and a grey label in the margin
        // to its right.
        const int y = y_von(b, g.Bereich, wert);
        l.Stift(kSilber, 1);
        l.Linie(b.links, y, b.rechts, y);
        l.Text(b.rechts + 30, y - f.Hoehe / 2, Zahl_formatieren(wert, 2, blatt.Trenner), f,
               Anker::unten_links, kGrau);
    }
    // A range that crosses zero also gets a thick zero line, which starts 10 units left of the
    // band.
    if (g.Bereich.Unten < 0 && g.Bereich.Oben > 0) {
        const int y = y_von(b, g.Bereich, 0.0);
        l.Stift(kDunkelgruen, 4);
        l.Linie(b.links - 10, y, b.rechts, y);
    }
}

void Skala(Leinwand& l, const Bandlage& b, const Multigrafik_Blatt& blatt, int n) {
    const Schrift f = Schriftplatz(1, blatt.Schriftgroesse);
    // Labels go below the band; positions past the Skala list or with empty text get none.
    for (int i = 0; i < n && i < int(blatt.Skala.size()); ++i)
        if (!blatt.Skala[std::size_t(i)].empty())
            l.Text(Position_x(b, i, n), b.unten - f.Hoehe - 5, blatt.Skala[std::size_t(i)], f,
                   Anker::unten_mitte, 0);
}

bool gilt(double wert, const Wertebereich& r) {
    // Values below the lower bound are left out rather than pinned to the edge.
    return !ist_Fehlwert(wert) && wert >= r.Unten;
}

void Kurve(Leinwand& l, const Bandlage& b, const Multigrafik_Band& band, const Gitter& g,
           const Multigrafik_Blatt& blatt) {
    const int n = int(band.Werte.size());
    // schwarz holds for the cumulative view or when Zahlen.Anz is below the number of positions.
    // It is handed to Multigrafik_Segmentfarbe with each segment's weather key.
    const bool schwarz = blatt.kumuliert || band.Zahlen.Anz < n;
    bool verbinden = false;
    std::pair<int, int> vorher{0, 0};
    for (int i = 0; i < n; ++i) {
        const double wert = band.Werte[std::size_t(i)];
        // Skipping does not reset verbinden, so the line bridges left-out positions to the next
        // drawn one.
        if (!gilt(wert, g.Bereich))
            continue;
        const std::pair<int, int> p{Position_x(b, i, n), y_von(b, g.Bereich, wert)};
        if (verbinden) {
            // Each segment takes the weather of the position where it ends.
            const int wetter = i < int(blatt.Wetter.size()) ? blatt.Wetter[std::size_t(i)] : 0;
            l.Stift(Multigrafik_Segmentfarbe(wetter, schwarz), 4);
            l.Linie(vorher.first, vorher.second, p.first, p.second);
        }
        verbinden = true;
        vorher = p;
    }
}

void Extremmarken(Leinwand& l, const Bandlage& b, const Multigrafik_Band& band, const Gitter& g) {
    if (band.Zahlen.Anz == 0)
        return;
    l.Stift(kBlau, 4);
    const int ymax = y_von(b, g.Bereich, band.Zahlen.Max);
    l.Linie(b.rechts - 20, ymax, b.rechts + 20, ymax);
    const int ymin = y_von(b, g.Bereich, band.Zahlen.Min);
    // The minimum tick is left out within 100 units of the maximum tick, so the two do not
    // overlap.
    if (ymax - ymin > 100)
        l.Linie(b.rechts - 20, ymin, b.rechts + 20, ymin);
}

} // namespace

std::vector<Bandlage> Multigrafik_Baender(double breite_mm, double hoehe_mm, int baender) {
    std::vector<Bandlage> lagen;
    if (baender <= 0)
        return lagen;
    const int breite = int(breite_mm * 10);
    const int hoehe = int(hoehe_mm * 10);
    // On 297 by 210 mm with 3 bands this is 2100-200-100-200 = 1600, so each band is 533 high.
    // Their tops are at -200, -833 and -1466, and each spans x 100..2700.
    const int verfuegbar = hoehe - kBandbeginn - kRand - (baender - 1) * kLuecke;
    // A band is never less than 20 high, even if the bands then run past the page.
    const int band = std::max(20, verfuegbar / baender);
    for (int i = 0; i < baender; ++i) {
        const int oben = -kBandbeginn - i * (band + kLuecke);
        lagen.push_back({kRand, breite - kRand - kBeschriftung, oben, oben - band});
    }
    return lagen;
}

int Position_x(const Bandlage& b, int i, int n) {
    const int links = b.links + 50;
    const int breite = b.rechts - b.links - 100;
    // A single position sits in the middle of the band.
    if (n <= 1)
        return links + breite / 2;
    // For a band 100..2700 and n 31, the step is 2500/30 ≈ 83.3 and position 30 lies at 2650.
    return links + int(std::lround(double(i) * breite / (n - 1)));
}

std::optional<int> Position_an(const Bandlage& b, int x, int n) {
    if (n <= 0 || x < b.links || x > b.rechts)
        return std::nullopt;
    const int breite = b.rechts - b.links - 100;
    if (n == 1 || breite <= 0)
        return 0;
    // Inverse of Position_x, rounded and clamped, so an x in the 50-unit margins gives the first
    // or the last position.
    const double i = double(x - b.links - 50) * (n - 1) / breite;
    return std::clamp(int(std::lround(i)), 0, n - 1);
}

std::vector<Gitter> Multigrafik_zeichnen(Leinwand& l, const Multigrafik_Blatt& blatt) {
    const double breite = l.Papierbreite_mm() * 10;
    const double hoehe = l.Papierhoehe_mm() * 10;
    // The whole page is filled white on every medium.
    l.Flaeche(0, 0, int(breite), int(hoehe), kWeiss);
    Kopfzeile(l, blatt);
    const auto lagen =
        Multigrafik_Baender(l.Papierbreite_mm(), l.Papierhoehe_mm(), int(blatt.Baender.size()));
    std::vector<Gitter> gitter;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const Multigrafik_Band& band = blatt.Baender[i];
        const Bandlage& b = lagen[i];
        std::optional<double> min, max;
        // Without values min and max stay empty, leaving the range to Multigrafik_Bereich alone.
        if (band.Zahlen.Anz > 0) {
            min = band.Zahlen.Min;
            max = band.Zahlen.Max;
        }
        const Wertebereich bereich =
            Multigrafik_Bereich(min, max, band.Einstellung, blatt.kumuliert);
        gitter.push_back(Multigrafik_Gitter(bereich, b.oben - b.unten, blatt.Gitterabstand,
                                            blatt.kumuliert, int(blatt.Baender.size()),
                                            blatt.Hand));
        Bandkopf(l, b, band, blatt);
        Gitterlinien(l, b, gitter.back(), blatt);
        // The frame comes after the grid so that it covers the ends of the grid lines.
        Rahmen(l, b);
        Skala(l, b, blatt, int(band.Werte.size()));
        Kurve(l, b, band, gitter.back(), blatt);
        // Percent axis: the marks of the values' extremes would point nowhere.
        if (!blatt.kumuliert)
            Extremmarken(l, b, band, gitter.back());
    }
    return gitter;
}

std::vector<std::string> Tagesskala(int jahr, int monat, int tage) {
    // Every entry starts empty and only labelled positions get text.
    std::vector<std::string> skala(std::size_t(std::max(0, tage)));
    if (monat != kGanzesJahr) {
        for (int t = 0; t < tage; ++t)
            skala[std::size_t(t)] = std::to_string(t + 1);
        return skala;
    }
    const double neujahr = Datum_kodieren(jahr, 1, 1);
    for (int m = 1; m <= 12; ++m) {
        // Offset from 1 January: 1 March is 59 in a common year and 60 in a leap year. A month
        // starting at or beyond tage gets no label.
        const int t = int(Datum_kodieren(jahr, m, 1) - neujahr);
        if (t < tage)
            skala[std::size_t(t)] = Monatsname(m);
    }
    return skala;
}

} // namespace tavona::statistik
