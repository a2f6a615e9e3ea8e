/*
 * Turns a parameter count and two column layouts into page numbers and entry ranges, and holds the
 * page the monthly report view shows. The screen layout drives P and `Bereich`, and the print
 * layout drives Q and the print plans, so the two counts can differ for one list. Every value-page
 * move ends in `Wertseite`, which also turns the view back on.
 */
#include "month/monatsbericht_seiten.h"

#include <algorithm>
#include <charconv>

namespace tavona::monat {

// Rounds up: 25 entries at 10 per page give (25 + 9) / 10 = 3 pages.
int Seitenzahl(int n, int spalten) {
    const int je_seite = std::max(1, spalten);
    return n <= 0 ? 0 : (n + je_seite - 1) / je_seite;
}

// At 10 per page and 25 entries, page 3 is {21, 25}; page 4 comes out empty as {31, 25}.
Seitenbereich Seitenbereich_von(int k, int spalten, int n) {
    const int je_seite = std::max(1, spalten);
    return {(k - 1) * je_seite + 1, std::min(k * je_seite, n)};
}

std::string Druckstatus(int seite) {
    return seite == 0 ? "Übersicht wird gedruckt."
                      : "Seite " + std::to_string(seite) + " wird gedruckt.";
}

// A pump station has no overview, so it starts on page 1 even with no entries.
Monatsseiten::Monatsseiten(int n, int bildspalten, int druckspalten, bool pumpstation,
                           bool nur_uebersicht)
    : n_(std::max(0, n)), bildspalten_(std::max(1, bildspalten)),
      druckspalten_(std::max(1, druckspalten)), pumpstation_(pumpstation),
      nur_uebersicht_(nur_uebersicht), seite_(pumpstation ? 1 : 0) {}

std::vector<std::string> Monatsseiten::Auswahl() const {
    std::vector<std::string> eintraege;
    if (!pumpstation_)
        eintraege.emplace_back(kUebersicht);
    if (n_ > 0) {
        eintraege.emplace_back(kAlle);
        for (int k = 1; k <= P(); ++k)
            eintraege.push_back(std::to_string(k));
    }
    return eintraege;
}

std::string Monatsseiten::Auswahltext() const {
    return seite_ == 0 ? kUebersicht : std::to_string(seite_);
}

Seitenbereich Monatsseiten::Bereich() const {
    if (seite_ == 0)
        return {1, 0};
    return Seitenbereich_von(seite_, bildspalten_, n_);
}

void Monatsseiten::Wertseite(int k, bool tageswerte, bool statistik) {
    seite_ = k;
    tageswerte_ = tageswerte;
    statistik_ = statistik;
    aktiv_ = true;
}

std::optional<std::string> Monatsseiten::waehlen(const std::string& eintrag) {
    if (eintrag == kUebersicht) {
        seite_ = 0;
        aktiv_ = true;
        return std::nullopt;
    }
    if (nur_uebersicht_)
        return kNurUebersicht;
    int k = 0;
    const auto [rest, fehler] = std::from_chars(eintrag.data(), eintrag.data() + eintrag.size(), k);
    // Only an all-digit entry that names an existing page switches; anything else, "Alle"
    // included, keeps the page number but turns the view off, without a message.
    if (fehler == std::errc{} && rest == eintrag.data() + eintrag.size() && n_ > 0 && k >= 1 &&
        k <= P()) {
        Wertseite(k, true, false);
    } else {
        aktiv_ = false;
    }
    return std::nullopt;
}

std::optional<std::string> Monatsseiten::Seitenwechsel_pruefen() const {
    if (n_ == 0)
        return kKeineParameter;
    if (nur_uebersicht_)
        return kNurUebersicht;
    return std::nullopt;
}

// With P = 3 the overview goes to 1, 2 goes to 3, and 3 wraps to 1.
std::optional<std::string> Monatsseiten::naechste() {
    if (auto meldung = Seitenwechsel_pruefen())
        return meldung;
    // The last page wraps to the first.
    Wertseite(seite_ >= 0 && seite_ <= P() - 1 ? seite_ + 1 : 1, true, false);
    return std::nullopt;
}

std::optional<std::string> Monatsseiten::vorherige() {
    if (auto meldung = Seitenwechsel_pruefen())
        return meldung;
    // With P = 3, 3 goes to 2 and 2 goes to 1; page 1 and the overview both go to page 1, with no
    // wrap to the last page.
    Wertseite(seite_ >= 2 && seite_ <= P() ? seite_ - 1 : 1, true, false);
    return std::nullopt;
}

// From the overview both switches show page 1: the overview has no columns.
std::optional<std::string> Monatsseiten::nur_Statistik() {
    if (auto meldung = Seitenwechsel_pruefen())
        return meldung;
    Wertseite(std::clamp(seite_, 1, P()), false, true);
    return std::nullopt;
}

std::optional<std::string> Monatsseiten::nur_Tageswerte() {
    if (auto meldung = Seitenwechsel_pruefen())
        return meldung;
    Wertseite(std::clamp(seite_, 1, P()), true, false);
    return std::nullopt;
}

Druckfrage Monatsseiten::Alles_drucken_fragen() const {
    // The checks run in the opposite order to `Seitenwechsel_pruefen`, so with no entries and a
    // reused result the two give different messages.
    if (nur_uebersicht_)
        return {kNurUebersicht, {}};
    if (n_ == 0)
        return {kKeineWerte, {}};
    // The overview counts as a page: 25 entries at 10 per printed page ask for 4 pages.
    return {{},
            "Der gesamte Monatsbericht wird jetzt gedruckt.\r\n" + std::to_string(Q() + 1) +
                " Seiten mit " + std::to_string(druckspalten_) + " Werten/Seite ?"};
}

std::vector<Druckseite> Monatsseiten::Druckplan_alle() const {
    std::vector<Druckseite> plan{{0, {1, 0}, Druckstatus(0)}};
    for (int k = 1; k <= Q(); ++k)
        plan.push_back({k, Seitenbereich_von(k, druckspalten_, n_), Druckstatus(k)});
    return plan;
}

Druckseite Monatsseiten::Druckseite_einzeln() const {
    if (seite_ == 0)
        return {0, {1, 0}, Druckstatus(0)};
    const int erster = Bereich().erster;
    // With 5 entries per screen page, 10 per printed page and 25 entries, screen page 2 prints
    // entries 6 to 15.
    return {seite_, {erster, std::min(erster + druckspalten_ - 1, n_)}, Druckstatus(seite_)};
}

} // namespace tavona::monat
