/*
 * Implements the page arithmetic of the annual report. Jahresseite maps a page number to a column
 * range. Jahresseiten keeps the current screen page in seite_ and builds print plans from the same
 * function at the print column count. Screen paging (waehlen, vorherige, naechste) only moves
 * seite_ within 1..kMaxSeiten. Bereich and Druckseite_aktuell recompute the range from seite_ on
 * every call, so nothing is cached.
 */
#include "year/jahresseiten.h"

#include <algorithm>

namespace tavona::jahr {
namespace {

std::string Druckstatus(int seite) {
    return "Seite " + std::to_string(seite) + " wird gedruckt.";
}

} // namespace

Seitenbereich Jahresseite(int seite, int spalten, int eintraege) {
    // max(1, spalten) keeps the step above zero. Example: page 3 at 5 columns of 12 entries gives
    // erster 11 and letzter 15; 15 > 12, so letzter becomes 12 and erster 8. With 0 entries the
    // result is {1, 0}.
    const int je_seite = std::max(1, spalten);
    int erster = (seite - 1) * je_seite + 1;
    int letzter = erster + je_seite - 1;
    if (letzter > eintraege) {
        letzter = eintraege;
        erster = std::max(1, letzter - je_seite + 1);
    }
    return {erster, letzter};
}

Jahresseiten::Jahresseiten(int eintraege, int bildspalten, int druckspalten)
    : n_(std::max(0, eintraege)), bildspalten_(std::max(1, bildspalten)),
      druckspalten_(std::clamp(druckspalten, 1, kMaxDruckspalten)) {}

std::vector<std::string> Jahresseiten::Auswahl() {
    std::vector<std::string> eintraege{kGesamtausdruck};
    for (int k = 1; k <= kMaxSeiten; ++k)
        eintraege.push_back(std::to_string(k));
    return eintraege;
}

bool Jahresseiten::waehlen(int seite) {
    if (seite < 1 || seite > kMaxSeiten)
        return false;
    seite_ = seite;
    return true;
}

void Jahresseiten::vorherige() {
    // Any seite_ above kMaxSeiten also falls back to page 1 here.
    seite_ = seite_ > 1 && seite_ <= kMaxSeiten ? seite_ - 1 : 1;
}

void Jahresseiten::naechste() {
    // Wraps from the last page back to page 1.
    seite_ = seite_ < kMaxSeiten ? seite_ + 1 : 1;
}

int Jahresseiten::Druckseiten() const {
    return monat::Seitenzahl(n_, druckspalten_);
}

std::string Jahresseiten::Gesamtausdruck_Frage() const {
    return "Der gesamte Jahresbericht wird jetzt gedruckt.\r\n" + std::to_string(Druckseiten()) +
           " Seiten mit " + std::to_string(druckspalten_) + "(max.=13) Werten/Seite ?";
}

std::vector<Jahresdruckseite> Jahresseiten::Druckplan() const {
    std::vector<Jahresdruckseite> plan;
    // Each printed page uses druckspalten_, not the screen column count. The last page can
    // therefore repeat columns of the page before it.
    for (int k = 1; k <= Druckseiten(); ++k)
        plan.push_back({k, Jahresseite(k, druckspalten_, n_), Druckstatus(k)});
    return plan;
}

Jahresdruckseite Jahresseiten::Druckseite_aktuell() const {
    return {seite_, Bereich(), Druckstatus(seite_)};
}

} // namespace tavona::jahr
