#include "server/demo_tageswerte.h"

#include "core/kalender.h"

#include <algorithm>
#include <cmath>

namespace tavona::server::demo {
namespace {

// Formulas may use other formula parameters; three passes let them settle
// whatever their order, as in the diary.
constexpr int kDurchgaenge = 3;

void Formeln_berechnen(const Demokatalog& katalog, Tagessatz& heute, const Tagessatz& vortag) {
    for (int durchgang = 0; durchgang < kDurchgaenge; ++durchgang)
        for (const auto& p : katalog.parameter)
            if (p.formel)
                heute.setze(p.satz.Index, p.formel->wert(p.satz.Index, heute, vortag));
}

} // namespace

double Wochenfaktor(std::int64_t tag) {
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
    const double stellen = std::pow(10.0, s.Dezimalen);
    const double begrenzt = std::clamp(wert, s.Eingabe_unten, s.Eingabe_oben);
    satz_.setze(index, std::round(begrenzt * stellen) / stellen);
}

std::vector<Tagessatz> Tage_erzeugen(const Demokatalog& katalog, std::span<const Wettertag> wetter,
                                     const Messung& messen) {
    std::vector<Tagessatz> tage;
    tage.reserve(wetter.size());
    Tagessatz vortag; // before the first day every value is missing
    for (const Wettertag& w : wetter) {
        Messtag tag(katalog, w.tag);
        messen(w, tag);
        Tagessatz satz = tag.satz();
        Formeln_berechnen(katalog, satz, vortag);
        tage.push_back(satz);
        vortag = satz;
    }
    return tage;
}

} // namespace tavona::server::demo
