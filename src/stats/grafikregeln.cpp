/*
 * Pure functions for the two graphs: Multigrafik_Bereich gives a band's y-range, which
 * Multigrafik_Gitter turns into a step and grid lines. Jahresgrafik_Skala sizes the annual graph,
 * and the colour functions pick by weather key. No state is shared.
 */
#include "stats/grafikregeln.h"

#include "catalogue/grafikeinstellung.h"

#include <algorithm>
#include <cmath>

namespace tavona::statistik {

namespace {

// More lines than this in one band would be a solid grey area.
constexpr double kMaxLinien = 400;

// A step is usable when it is finite, positive and gives at most 400 lines across the span; a span
// of 1000 with step 2 gives 500 and is rejected.
bool brauchbarer_Schritt(double schritt, double spanne) {
    return std::isfinite(schritt) && schritt > 0 && spanne / schritt <= kMaxLinien;
}

// The multiples of `schritt` strictly between the bounds; 0 only with `null`.
std::vector<double> Vielfache(const Wertebereich& b, double schritt, bool null) {
    std::vector<double> linien;
    // For the range -5 to 23 with step 10, erstes is floor(-0.5)+1 = 0 and letztes is ceil(2.3)-1
    // = 2, giving 0, 10 and 20. A bound that is itself a multiple is excluded.
    const auto erstes = static_cast<long long>(std::floor(b.Unten / schritt)) + 1;
    const auto letztes = static_cast<long long>(std::ceil(b.Oben / schritt)) - 1;
    for (long long k = erstes; k <= letztes; ++k)
        if (k != 0 || null)
            linien.push_back(double(k) * schritt);
    return linien;
}

// A "nice" step (1, 2 or 5 times a power of ten) of about `roh`.
double runder_Schritt(double roh) {
    // For roh 0.03, potenz is 0.01, and 1 and 2 times that fall short while 5 times gives 0.05.
    const double potenz = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * potenz >= roh)
            return f * potenz;
    return 10.0 * potenz;
}

} // namespace

bool ist_Regentag(int wetter) {
    return wetter >= 3 && wetter <= 7;
}

bool ist_Trockentag(int wetter) {
    return wetter == 1 || wetter == 2;
}

int Wetterschluessel(double wert) {
    // NaN fails the comparison and gives 0; 3.7 gives 3.
    if (!(wert >= 0 && wert < 8))
        return 0;
    return int(wert);
}

Wertebereich Multigrafik_Bereich(std::optional<double> min, std::optional<double> max,
                                 const katalog::Grafikeinstellung& e, bool kumuliert) {
    if (kumuliert)
        return {0.0, 100.0};
    if (e.Anzeige == 2 && e.Oben > e.Unten)
        return {e.Unten, e.Oben};
    if (!min || !max)
        return {0.0, 1.0};
    // The range starts at zero unless Anzeige is 1 or the minimum is not above zero. With min 12
    // and max 40 it becomes 0 to 40, and then -2 to 42 after the 5 % margin.
    Wertebereich b{e.Anzeige == 1 || *min <= 0 ? *min : 0.0, *max};
    if (b.Spanne() <= 0) {
        const double wert = *max;
        b = wert > 0   ? Wertebereich{0.0, wert}
            : wert < 0 ? Wertebereich{wert, 0.0}
                       : Wertebereich{0.0, 1.0};
    }
    const double rand = b.Spanne() * 0.05;
    return {b.Unten - rand, b.Oben + rand};
}

Gitter Multigrafik_Gitter(const Wertebereich& bereich, int bandhoehe, double abstand,
                          bool kumuliert, int graphen, const std::optional<Handskala>& hand) {
    Gitter g;
    g.Bereich = bereich;
    if (kumuliert)
        g.Teilungen = graphen >= 6 ? 5 : 10;
    else
        g.Teilungen = std::max(1, int(bandhoehe / (abstand > 0 ? abstand : 50.0)));
    g.Schritt = bereich.Spanne() / g.Teilungen;
    // A span of 44 over 6 divisions gives 7.33, floored to 7.
    if (g.Schritt > 1)
        g.Schritt = std::floor(g.Schritt);
    if (hand && !kumuliert && std::isfinite(hand->Unten)) {
        g.Bereich.Unten = hand->Unten;
        // If the typed lower bound reaches the upper one, the top is set to the lower bound plus
        // the divisions times the step.
        if (g.Bereich.Oben <= g.Bereich.Unten)
            g.Bereich.Oben = g.Bereich.Unten + g.Teilungen * g.Schritt;
        if (brauchbarer_Schritt(hand->Schritt, g.Bereich.Spanne())) {
            g.Schritt = hand->Schritt;
            g.Linien = Vielfache(g.Bereich, g.Schritt, true);
            return g;
        }
    }
    if (brauchbarer_Schritt(g.Schritt, g.Bereich.Spanne()))
        g.Linien = Vielfache(g.Bereich, g.Schritt, false);
    return g;
}

std::optional<Jahresskala> Jahresgrafik_Skala(double min, double max, bool wetter) {
    if (wetter) {
        min = 1;
        max = 7;
    }
    const int teilungen = wetter ? 7 : 10;
    Jahresskala s;
    if (min >= 0) {
        s.Spanne = max;
    } else {
        s.Unten = min;
        // The axis starts at the negative minimum. With a negative maximum, or one equal to the
        // minimum, the span is the minimum's magnitude; otherwise it is max minus min.
        s.Spanne = max < 0 || max == min ? -min : max - min;
    }
    // The span gets 20 % headroom. The following check also turns away NaN.
    s.Spanne *= 1.2;
    if (!(s.Spanne >= 0.001))
        return std::nullopt;
    const double roh = s.Spanne / teilungen;
    if (roh < 1) {
        // Values below 1 get a fine grid of their own instead of none.
        s.Schritt = runder_Schritt(roh);
    } else {
        // Steps of 1 or more are truncated and then rounded down to the largest of 1000, 100 or 10
        // they exceed: max 4300 gives span 5160, roh 516, step 500 and 10 lines.
        s.Schritt = std::trunc(roh);
        for (double stufe : {1000.0, 100.0, 10.0})
            if (s.Schritt > stufe) {
                s.Schritt = std::floor(s.Schritt / stufe) * stufe;
                break;
            }
    }
    s.Linien = int(s.Spanne / s.Schritt);
    return s;
}

Farbe Multigrafik_Segmentfarbe(int wetter, bool schwarz) {
    if (schwarz)
        return kSchwarz;
    return ist_Regentag(wetter) ? kBlau : kGruen;
}

Farbe Jahresgrafik_Punktfarbe(int kurve, int wetter, bool wetterfarben, bool fehlt) {
    // Priority order is a missing value red, then a rain day blue, then with weather colours dry
    // green and anything else red, and otherwise the curve's colour with the index clamped to
    // 0..7.
    if (fehlt)
        return kRot;
    if (ist_Regentag(wetter))
        return kBlau;
    if (wetterfarben)
        return ist_Trockentag(wetter) ? kGruen : kRot;
    constexpr Farbe farben[] = {kBlau, kBlau, kTuerkis, kRot, kGelb, kGruen, kLila, kSchwarz};
    return farben[std::clamp(kurve, 0, 7)];
}

} // namespace tavona::statistik
