/*
 * Draws the annual value graph on a Leinwand in page units of tenths of a millimetre, with y
 * negative below the top edge. Jahresgrafik_Lage fixes the plot box and the day width, and Tag_x
 * and Tag_an convert between a day and an x. Jahresgrafik_zeichnen writes the captions, then for
 * each curve with values builds that curve's own scale and draws its dots and lines. The grid and
 * the time axis are drawn only once, with the scale of the first curve that can be shown.
 * Kurvenzahlen_berechnen has to fill Alle and TW first, because the figures, dot size, line colour
 * and skipping all read them.
 */
#include "stats/jahresgrafik_blatt.h"

#include "catalogue/textbreite.h"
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
// Height of the plot area in page units; every curve's scale is stretched onto it.
constexpr int kPlothoehe = 1500;

// Font slots 10(j-1)+1..+7, height s*(j+5), styles 0, 4, 6, 8, 10, 1, 9.
Schrift Schriftplatz(int slot, int s) {
    // Slot 11 gives j 2, style index 0 and height s*7; slot 44 gives j 5, index 3 and height s*10.
    // Slots ending in 8, 9 or 0 are clamped to the last style.
    const int stile[] = {0, 4, 6, 8, 10, 1, 9};
    const int j = (slot - 1) / 10 + 1;
    const int stil = stile[std::clamp((slot - 1) % 10, 0, 6)];
    return bericht::Schrift_aus_Stil("Arial", s * (j + 5), stil);
}

struct Kurvenskala {
    Jahresskala skala;
    int y(const Jahreslage& lage, double wert) const {
        // Values outside Unten..Unten+Spanne are pinned to the plot's bottom or top; Unten 0,
        // Spanne 10 and value 4 land 600 above unten.
        const double anteil = (wert - skala.Unten) / skala.Spanne;
        return lage.unten + int(std::lround(std::clamp(anteil, 0.0, 1.0) * kPlothoehe));
    }
};

std::string zahl1(double wert, char trenner) {
    return Zahl_formatieren(wert, 1, trenner);
}

void Raster(Leinwand& l, const Jahreslage& lage, const Kurvenskala& k,
            const Jahresgrafik_Blatt& blatt, int rechts, std::vector<std::string>& meldungen) {
    l.Stift(blatt.weiss || blatt.Papier ? kSilber : kGrau, 2);
    const Schrift f = Schriftplatz(11, blatt.Schriftgroesse);
    // Draws Linien+1 lines from Unten in steps of Schritt, so the top one is at
    // Unten+Linien*Schritt.
    for (int i = 0; i <= k.skala.Linien; ++i) {
        const double wert = k.skala.Unten + i * k.skala.Schritt;
        const int y = k.y(lage, wert);
        l.Linie(lage.x0, y, rechts, y);
        if (!blatt.Skala)
            continue;
        // A label whose upper half would reach above the page's top edge (y above 0) is not drawn,
        // and one log line is added per such grid line.
        if (y - f.Hoehe / 2 > 0) {
            meldungen.push_back("Überlauf ? Werte können nicht dargestellt werden !");
            continue;
        }
        // Steps below 1 get two decimals; all other steps get none.
        const int dezimalen = k.skala.Schritt < 1 ? 2 : 0;
        l.Text(lage.x0 - 15, y - f.Hoehe / 3, Zahl_formatieren(wert, dezimalen, blatt.Trenner), f,
               Anker::unten_rechts, 0);
    }
}

void Zeitachse(Leinwand& l, const Jahreslage& lage, const Jahresgrafik_Blatt& blatt) {
    const Schrift f = Schriftplatz(11, blatt.Schriftgroesse);
    // A month gets day numbers here and a year gets month names at each month's first day.
    const auto skala = Tagesskala(blatt.Jahr, blatt.Monat, lage.Tage);
    for (int t = 0; t < lage.Tage; ++t)
        if (!skala[std::size_t(t)].empty())
            l.Text(Tag_x(lage, t), lage.unten - f.Hoehe - 10, skala[std::size_t(t)], f,
                   Anker::unten_mitte, 0);
}

void Texte(Leinwand& l, const Jahreslage& lage, const Jahresgrafik_Blatt& blatt, int y0) {
    const int x0 = lage.x0;
    const int s = blatt.Schriftgroesse;
    // The second caption line sits 12 font-size units below the first.
    const int zeile2 = y0 - s * 12;
    if (blatt.Monat == kGanzesJahr)
        l.Text(x0 + 200, zeile2, std::to_string(blatt.Jahr), Schriftplatz(44, s),
               Anker::unten_links, 0);
    else
        l.Text(x0, zeile2,
               katalog::Zeichen_kuerzen(Monatsname(blatt.Monat) + " " + std::to_string(blatt.Jahr),
                                        20),
               Schriftplatz(44, s), Anker::unten_links, 0);
    // Each of several curves has its own scale, so only the warning is shown and no figures.
    if (blatt.Kurven.size() != 1) {
        l.Text(x0 + 800, y0, "Achtung : Kurven dürfen WERTMÄSSIG nicht verglichen werden !",
               Schriftplatz(21, s), Anker::unten_links, kRot);
        return;
    }
    const Jahreskurve& k = blatt.Kurven.front();
    l.Text(x0 + 700, y0, katalog::Zeichen_kuerzen(k.Name, 30) + " in " + k.Einheit,
           Schriftplatz(44, s), Anker::unten_rechts, 0);
    const Schrift f = Schriftplatz(34, s);
    const auto zeile = [&](int y, const Statistics& z, const std::string& anzahl) {
        // A statistic without values shows "----" in place of every number.
        const auto wert = [&](double w) { return z.Anz > 0 ? zahl1(w, blatt.Trenner) : "----"; };
        l.Text(x0 + 850, y, "Max.: " + wert(z.Max), f, Anker::unten_links, 0);
        l.Text(x0 + 1200, y, "Min.: " + wert(z.Min), f, Anker::unten_links, 0);
        l.Text(x0 + 1600, y, "Mit.: " + wert(z.Mit), f, Anker::unten_links, 0);
        l.Text(x0 + 2000, y, anzahl + std::to_string(z.Anz), f, Anker::unten_links, 0);
    };
    // The first row covers all days and the second only the dry-weather days.
    zeile(y0, k.Alle, "Ges.Zahl: ");
    // Right-aligned before the figures, so the larger screen font does not run into them.
    l.Text(x0 + 840, zeile2, "TW --> ", f, Anker::unten_rechts, 0);
    zeile(zeile2, k.TW, "TW-Mes. : ");
}

void Kurve(Leinwand& l, const Jahreslage& lage, const Jahresgrafik_Blatt& blatt,
           const Jahreskurve& k, int nummer, const Kurvenskala& skala) {
    // wetterfarben is set only for a single curve that is not a pump station.
    const bool wetterfarben = blatt.Kurven.size() == 1 && !blatt.Pumpstation;
    // Fewer than 180 values double the dot size, so the default 10 becomes 20. Fewer than 365
    // values make the lines black.
    const int punkt = blatt.Punktstaerke * (k.Alle.Anz < 180 ? 2 : 1);
    const bool schwarz = k.Alle.Anz < 365;
    bool verbinden = false;
    std::pair<int, int> vorher{0, 0};
    for (int t = 0; t < lage.Tage && t < int(k.Werte.size()); ++t) {
        const double wert = k.Werte[std::size_t(t)];
        const bool fehlt = ist_Fehlwert(wert);
        const int wetter = t < int(blatt.Wetter.size()) ? blatt.Wetter[std::size_t(t)] : 0;
        const Farbe farbe = Jahresgrafik_Punktfarbe(nummer, wetter, wetterfarben, fehlt);
        // A missing day is still drawn as a dot, placed at value 0 and pinned into the plot, and
        // is flagged as missing for its colour.
        const std::pair<int, int> p{Tag_x(lage, t), skala.y(lage, fehlt ? 0.0 : wert)};
        // A segment joins only two consecutive present days, so a missing day breaks the line on
        // both sides. The pen is a third of the dot strength, but at least 1.
        if (blatt.Linien && !fehlt && verbinden) {
            l.Stift(schwarz ? kSchwarz : farbe, std::max(1, blatt.Punktstaerke / 3));
            l.Linie(vorher.first, vorher.second, p.first, p.second);
        }
        l.Punkt(p.first, p.second, punkt, farbe);
        verbinden = !fehlt;
        vorher = p;
    }
}

} // namespace

void Kurvenzahlen_berechnen(Jahreskurve& kurve, const std::vector<int>& wetter) {
    kurve.Alle = Statistik(kurve.Werte);
    // Days that are not dry, and days beyond the weather list, stay at the missing value, so TW
    // covers only dry days.
    std::vector<double> trocken(kurve.Werte.size(), kFehlwert);
    for (std::size_t t = 0; t < trocken.size() && t < wetter.size(); ++t)
        if (ist_Trockentag(wetter[t]))
            trocken[t] = kurve.Werte[t];
    kurve.TW = Statistik(trocken);
}

Jahreslage Jahresgrafik_Lage(double breite_mm, bool papier, int monat, int tage) {
    Jahreslage lage;
    // On paper 297 mm wide, x0 is 200, the inner width is 2970-400 = 2570 and the plot runs from
    // -330 down to -1830.
    lage.x0 = papier ? 200 : 150;
    const int y0 = papier ? -200 : -100;
    lage.oben = y0 - 130;
    lage.unten = lage.oben - kPlothoehe;
    lage.Tage = tage;
    const double innen = breite_mm * 10 - 2.0 * lage.x0;
    // A year spreads its days over 12/14 of the inner width, about 6.03 each for 365 days. A month
    // divides the width by days+2, about 77.9 for 31 days.
    if (monat == kGanzesJahr)
        lage.Tagesbreite = 12.0 * (innen / 14.0) / std::max(1, tage);
    else
        lage.Tagesbreite = innen / (tage + 2);
    return lage;
}

int Tag_x(const Jahreslage& lage, int tag) {
    // Day t sits t+1 day widths right of x0, so one width stays free at the left.
    return lage.x0 + int(std::lround((tag + 1) * lage.Tagesbreite));
}

std::optional<int> Tag_an(const Jahreslage& lage, int x, int y) {
    if (lage.Tage <= 0 || y > lage.oben || y < lage.unten || lage.Tagesbreite <= 0)
        return std::nullopt;
    // Inverse of Tag_x: with x0 200 and width 77.9, x 400 gives 2.57, which rounds to 3 and means
    // day 2.
    const int t = int(std::lround((x - lage.x0) / lage.Tagesbreite)) - 1;
    if (t < 0 || t >= lage.Tage)
        return std::nullopt;
    return t;
}

std::vector<std::string> Jahresgrafik_zeichnen(Leinwand& l, const Jahresgrafik_Blatt& blatt) {
    std::vector<std::string> meldungen;
    const int breite = int(l.Papierbreite_mm() * 10);
    // Only a white screen sheet gets a filled background; paper is left unfilled.
    if (!blatt.Papier && blatt.weiss)
        l.Flaeche(0, 0, breite, int(l.Papierhoehe_mm() * 10), kWeiss);
    const Jahreslage lage =
        Jahresgrafik_Lage(l.Papierbreite_mm(), blatt.Papier, blatt.Monat, int(blatt.Wetter.size()));
    const int y0 = blatt.Papier ? -200 : -100;
    Texte(l, lage, blatt, y0);
    // The grid ends one day width past the last day.
    const int rechts = Tag_x(lage, lage.Tage - 1) + int(lage.Tagesbreite);
    bool gitter = false;
    for (std::size_t i = 0; i < blatt.Kurven.size(); ++i) {
        const Jahreskurve& k = blatt.Kurven[i];
        // A curve with no values is skipped without a message.
        if (k.Alle.Anz == 0)
            continue;
        const auto skala = Jahresgrafik_Skala(k.Alle.Min, k.Alle.Max, blatt.Wetterparameter);
        if (!skala) {
            meldungen.push_back("Gesamtanzeige < 0.001 ! Keine Anzeige möglich.\r\nWählen Sie "
                                "einen anderen Monat in der Auswahl-Box (oben links).");
            continue;
        }
        // Only the first curve that can be drawn sets the grid and the axis labels.
        if (!gitter) {
            Raster(l, lage, {*skala}, blatt, rechts, meldungen);
            Zeitachse(l, lage, blatt);
            gitter = true;
        }
        // Number 0 marks a single curve; several curves are numbered from 1 in their order.
        Kurve(l, lage, blatt, k, blatt.Kurven.size() == 1 ? 0 : int(i) + 1, {*skala});
    }
    return meldungen;
}

std::vector<std::string> Jahresgrafik_Legende(const std::vector<std::string>& namen) {
    // One name gets the meaning of the colours; an empty list gets an empty legend.
    if (namen.size() == 1)
        return {"Blau = Mischwassertage", "Grün = Trockentage", "Rot  = Kein Wetterschlüssel",
                "Rot 0 = Kein Wert vorhanden"};
    const char* farben[] = {"Blau > ", "Türkis > ", "Rot > ",    "Gelb > ",
                            "Grün > ", "Lila > ",   "Schwarz > "};
    std::vector<std::string> legende;
    // At most seven entries, one for each colour name.
    for (std::size_t i = 0; i < namen.size() && i < 7; ++i)
        legende.push_back(farben[i] + namen[i]);
    return legende;
}

} // namespace tavona::statistik
