#pragma once
// Paging of the drawn annual report: which annual columns a page shows at
// `Bildspalten` columns on screen, where "Vorherige Seite" and "Nächste
// Seite" lead, and what "Gesamtausdruck" asks and prints at `Druckspalten`.

#include "month/monatsbericht_seiten.h"

#include <string>
#include <vector>

namespace tavona::jahr {

using monat::Seitenbereich;

inline constexpr int kMaxSeiten = 20;
// More columns do not fit beside the row labels of a printed page.
inline constexpr int kMaxDruckspalten = 13;
inline constexpr const char* kGesamtausdruck = "Gesamtausdruck";

// Page n at `spalten` columns of `n` entries: the columns from (n - 1) x
// spalten + 1 on; a page that would run past the last entry ends there and
// starts `spalten` - 1 columns before it (at the first at least), so a page
// beyond the end shows the last columns again.
Seitenbereich Jahresseite(int seite, int spalten, int eintraege);

// One page of a whole-report print.
struct Jahresdruckseite {
    int Seite = 1;
    Seitenbereich Bereich;
    std::string Status; // "Seite n wird gedruckt."
    friend bool operator==(const Jahresdruckseite&, const Jahresdruckseite&) = default;
};

class Jahresseiten {
public:
    // `druckspalten` is taken as 1..13.
    Jahresseiten(int eintraege, int bildspalten, int druckspalten);

    // The page selector: "Gesamtausdruck", then "1" .. "20".
    static std::vector<std::string> Auswahl();

    int Seite() const { return seite_; }
    Seitenbereich Bereich() const { return Jahresseite(seite_, bildspalten_, n_); }

    // Page 1..20; any other number leaves the page as it is (false).
    bool waehlen(int seite);
    // Page - 1, or page 1 from page 1 (and from beyond 20).
    void vorherige();
    // Page + 1, or page 1 from page 20.
    void naechste();

    // Pages of a whole-report print: entries / Druckspalten, one more for a rest.
    int Druckseiten() const;
    // "Der gesamte Jahresbericht wird jetzt gedruckt.\r\n" + pages + " Seiten
    // mit " + columns + "(max.=13) Werten/Seite ?".
    std::string Gesamtausdruck_Frage() const;
    std::vector<Jahresdruckseite> Druckplan() const;
    // " Aktuelle Seite drucken": the columns shown, on one printed page.
    Jahresdruckseite Druckseite_aktuell() const;

private:
    int n_, bildspalten_, druckspalten_;
    int seite_ = 1;
};

} // namespace tavona::jahr
