/*
 * Builds demo day records as entry and storage would. A Messung callback fills a Messtag, whose
 * setze clamps and rounds each value by its catalogue record. The formula engine then computes the
 * formula parameters against the previous day's record. Tage_erzeugen threads that record through
 * the span, so formulas that look back a day see the generated values.
 */
#include "server/demo_tageswerte.h"

#include "core/kalender.h"
#include "formula/formel_berechnen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavona::server::demo {
namespace {

// The demo's formulas compute without a message; one would be a fault of the demo.
void Formeln_berechnen(const katalog::Katalog& formeln, Tagessatz& heute, const Tagessatz& vortag) {
    std::string meldung;
    const auto merken = [&](const std::string& text) { meldung = text; };
    // One handler takes both kinds of message and keeps only the last text; any message ends
    // generation with a logic_error naming the date.
    formel::Formeln_Berechnen(heute, vortag, formeln, {merken, merken});
    if (!meldung.empty())
        throw std::logic_error("Demoformel am " + Datum_formatieren(Datum_kodieren(heute.datum())) +
                               ": " + meldung);
}

} // namespace

double Wochenfaktor(std::int64_t tag) {
    // Day 1 gets 0.9, day 7 gets 0.95 and every other weekday 1.03.
    switch (Wochentag(double(tag))) {
    case 1:
        return 0.9;
    case 7:
        return 0.95;
    default:
        return 1.03;
    }
}

Messtag::Messtag(const Demokatalog& katalog, std::int64_t tag)
    : katalog_(katalog), satz_(Tagessatz::leer(Datum_dekodieren(double(tag)))) {}

void Messtag::setze(int index, double wert) {
    const katalog::Katalogsatz& s = katalog_.satz(index);
    // Clamped first, then rounded: with 2 decimals 12.346 becomes 1234.6, rounds to 1235 and is
    // stored as 12.35.
    const double stellen = std::pow(10.0, s.Dezimalen);
    const double begrenzt = std::clamp(wert, s.Eingabe_unten, s.Eingabe_oben);
    satz_.setze(index, std::round(begrenzt * stellen) / stellen);
}

std::vector<Tagessatz> Tage_erzeugen(const Demokatalog& katalog, const katalog::Katalog& formeln,
                                     std::span<const Wettertag> wetter, const Messung& messen) {
    std::vector<Tagessatz> tage;
    tage.reserve(wetter.size());
    Tagessatz vortag; // before the first day every value is missing
    for (const Wettertag& w : wetter) {
        Messtag tag(katalog, w.tag);
        messen(w, tag);
        Tagessatz satz = tag.satz();
        // The formulas run on the copy before it is stored, and the stored result becomes the next
        // day's vortag.
        Formeln_berechnen(formeln, satz, vortag);
        tage.push_back(satz);
        vortag = satz;
    }
    return tage;
}

} // namespace tavona::server::demo
