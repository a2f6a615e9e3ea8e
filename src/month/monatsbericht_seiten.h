#pragma once
// Paging of the drawn monthly report: the overview (page 0) and the value
// pages of the report parameter list, `Bildspalten` parameters per screen
// page and `Druckspalten` per printed page; what the page selector offers,
// where "Nächste Seite" and "Vorherige Seite" lead, and which pages a print
// of the whole report puts on paper.

#include <optional>
#include <string>
#include <vector>

namespace tavona::monat {

inline constexpr const char* kNurUebersicht = "Sie können nur die Übersicht anschauen !";
inline constexpr const char* kKeineParameter = "Sie haben keine Parameter ausgewählt !";
inline constexpr const char* kKeineWerte = "Keine Werte ausgewählt !";
inline constexpr const char* kUebersicht = "Übersicht";
inline constexpr const char* kAlle = "Alle";

// Pages for `n` entries at `spalten` per page (a layout below 1 counts as 1).
int Seitenzahl(int n, int spalten);

// List entries first..last, 1-based and inclusive; empty when last < first.
struct Seitenbereich {
    int erster = 1;
    int letzter = 0;
    bool leer() const { return letzter < erster; }
    friend bool operator==(const Seitenbereich&, const Seitenbereich&) = default;
};

// Page k (1-based) at `spalten` entries per page, cut to the list's end.
Seitenbereich Seitenbereich_von(int k, int spalten, int n);

// One printed page: 0 the overview, k the value page k with day values and
// statistics.
struct Druckseite {
    int Seite = 0;
    Seitenbereich Bereich;
    std::string Status; // "Übersicht wird gedruckt." / "Seite k wird gedruckt."
    friend bool operator==(const Druckseite&, const Druckseite&) = default;
};

// The question before the whole report goes to paper, or the message why it does not.
struct Druckfrage {
    std::string Meldung;
    std::string Frage;
};

class Monatsseiten {
public:
    // `nur_uebersicht`: the evaluation reused the stored month result.
    Monatsseiten(int n, int bildspalten, int druckspalten, bool pumpstation, bool nur_uebersicht);

    int n() const { return n_; }
    int P() const { return Seitenzahl(n_, bildspalten_); }
    int Q() const { return Seitenzahl(n_, druckspalten_); }
    int Druckspalten() const { return druckspalten_; }

    // "Übersicht" (not for a pump station), then with entries "Alle", "1" .. P.
    std::vector<std::string> Auswahl() const;
    // The selector entry of the page shown.
    std::string Auswahltext() const;

    // Page shown: 0 the overview; a pump station starts on page 1.
    int Seite() const { return seite_; }
    bool Tageswerte() const { return tageswerte_; }
    bool Statistik() const { return statistik_; }
    // False after a page number the list does not have: the page view is off.
    bool Ansicht_aktiv() const { return aktiv_; }
    // The screen page's entries; empty on the overview.
    Seitenbereich Bereich() const;

    // A selector entry other than "Alle" (which prints the whole report).
    std::optional<std::string> waehlen(const std::string& eintrag);
    std::optional<std::string> naechste();
    std::optional<std::string> vorherige();
    std::optional<std::string> nur_Statistik();
    std::optional<std::string> nur_Tageswerte();

    Druckfrage Alles_drucken_fragen() const;
    // The overview, then every printed value page.
    std::vector<Druckseite> Druckplan_alle() const;
    // "Drucken": the overview, or `Druckspalten` entries from the first of
    // the screen page shown.
    Druckseite Druckseite_einzeln() const;

private:
    std::optional<std::string> Seitenwechsel_pruefen() const;
    void Wertseite(int k, bool tageswerte, bool statistik);

    int n_, bildspalten_, druckspalten_;
    bool pumpstation_, nur_uebersicht_;
    int seite_ = 0;
    bool tageswerte_ = true;
    bool statistik_ = false;
    bool aktiv_ = true;
};

// "Übersicht wird gedruckt." for page 0, "Seite k wird gedruckt." otherwise.
std::string Druckstatus(int seite);

} // namespace tavona::monat
