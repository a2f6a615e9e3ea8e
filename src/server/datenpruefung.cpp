/*
 * Checks a plant's stored diary days over a range of dates and collects findings as dated texts.
 * Formeln_nachrechnen passes each day's stored record, its recomputed record and the catalogue to
 * Pruefung::tag. That method reports empty days, a missing weather key, values outside entry or
 * warning limits, and formula values that differ from the recomputation. Pruefbericht prints one
 * line per finding and merges runs of consecutive empty days into one range.
 */
#include "server/datenpruefung.h"

#include "core/zahlen.h"
#include "server/formelkatalog.h"
#include "server/neuberechnung.h"

#include <algorithm>
#include <cmath>

namespace tavona::server {
namespace {

constexpr int kLetzterParameter = 249;
// Also the key Pruefbericht uses to merge runs of empty days, so melden must use this exact text.
constexpr const char* kKeineWerte = "keine Werte";

std::string Name(const katalog::Katalog& k, int index) {
    return Parametername(k, index) + " [" + std::to_string(index) + "]";
}

// Formulas compute in doubles; what one computer rounds differently is no finding.
bool gleich(double a, double b) {
    // Tolerance is 1e-9 absolute below magnitude 1 and relative above it: 1000 and 1000.0000005
    // differ by 5e-7, below 1e-6, and count as equal.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

std::string Grenzen(const char* art, double wert, double unten, double oben) {
    return Zahl_allgemein(wert) + " liegt außerhalb der " + art + " von " + Zahl_allgemein(unten) +
           " bis " + Zahl_allgemein(oben);
}

class Pruefung {
public:
    std::vector<Pruefbefund> befunde;

    void tag(std::int64_t tag, const Tagessatz& satz, const Tagessatz& berechnet,
             const katalog::Katalog& k) {
        // A day without values gets only this finding and no further checks.
        if (ohne_Werte(satz))
            return melden(tag, kKeineWerte);
        // The value of parameter 1, truncated, must lie in 1..7, so 3.9 counts as 3; a NaN fails
        // because the test is negated.
        const double wetter = std::trunc(satz.wert(1));
        if (!(wetter >= 1 && wetter <= 7))
            melden(tag, "ohne Wetterschlüssel");
        for (int index = 1; index <= kLetzterParameter; ++index)
            if (k.enthaelt(index) && !ist_Fehlwert(satz.wert(index)))
                wert(tag, index, satz.wert(index), berechnet.wert(index), k);
    }

private:
    void wert(std::int64_t tag, int index, double wert, double berechnet,
              const katalog::Katalog& k) {
        const katalog::Katalogeintrag& e = *k.eintrag_von(index);
        const katalog::Parameterdaten& p = k.parameter(index);
        const std::string name = Name(k, index) + ": ";
        // An entered value outside its entry limits skips the warning check; formula values are
        // checked only against the warning limits and the recomputation.
        if (e.Formel.empty() && !(wert >= e.Eingabe_unten && wert <= e.Eingabe_oben))
            melden(tag, name + Grenzen("Eingabegrenzen", wert, e.Eingabe_unten, e.Eingabe_oben));
        else if (p.Warnung_unten < p.Warnung_oben &&
                 (wert < p.Warnung_unten || wert > p.Warnung_oben))
            melden(tag, name + Grenzen("Warngrenzen", wert, p.Warnung_unten, p.Warnung_oben));
        if (!e.Formel.empty() && !gleich(wert, berechnet))
            melden(tag, name + "Formelwert " + Zahl_allgemein(wert) +
                            " weicht von der Neuberechnung ab (" + Zahl_allgemein(berechnet) + ")");
    }

    void melden(std::int64_t tag, std::string text) { befunde.push_back({tag, std::move(text)}); }
};

} // namespace

std::vector<Pruefbefund> Tagebuch_pruefen(Datenbank& db, int anlage, std::int64_t von,
                                          std::int64_t bis) {
    Pruefung p;
    Formeln_nachrechnen(
        db, anlage, von, bis, [](const std::string&) {},
        [&](std::int64_t tag, const Tagessatz& satz, const Tagessatz& berechnet,
            const katalog::Katalog& k) { p.tag(tag, satz, berechnet, k); });
    return std::move(p.befunde);
}

std::string Pruefbericht(const std::vector<Pruefbefund>& befunde) {
    std::string text;
    int zeilen = 0;
    // zeilen counts printed lines, so a merged run counts once. i jumps to the end of the run:
    // empty days on 01.05 to 03.05 give one line ending "(3 Tage)".
    for (std::size_t i = 0; i < befunde.size(); ++i, ++zeilen) {
        const Pruefbefund& b = befunde[i];
        std::size_t bis = i;
        if (b.text == kKeineWerte)
            while (bis + 1 < befunde.size() && befunde[bis + 1].text == kKeineWerte &&
                   befunde[bis + 1].tag == befunde[bis].tag + 1)
                ++bis;
        if (bis == i) {
            text += Datum_formatieren(double(b.tag)) + "  " + b.text + "\n";
            continue;
        }
        text += Datum_formatieren(double(b.tag)) + " - " +
                Datum_formatieren(double(befunde[bis].tag)) + "  " + kKeineWerte + " (" +
                std::to_string(bis - i + 1) + " Tage)\n";
        i = bis;
    }
    // An empty list gives "Keine Befunde.", and one line gives the singular "Befund.".
    return text +
           (zeilen == 0 ? std::string("Keine Befunde.")
                        : std::to_string(zeilen) + (zeilen == 1 ? " Befund." : " Befunde.")) +
           "\n";
}

} // namespace tavona::server
