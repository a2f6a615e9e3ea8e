// Paging of the drawn monthly report: pages per layout, the selector, the
// wrapping of "Nächste Seite", the print plan of the whole report and the
// messages of a report without parameters or of a stored report.

#include "month/monatsbericht_seiten.h"

#include <gtest/gtest.h>

using namespace tavona::monat;

namespace {

using Liste = std::vector<std::string>;

// 23 parameters fill ceil(23/10) = 3 screen pages of 10 and ceil(23/13) = 2 print pages of 13. The
// selector lists Übersicht, Alle and the screen pages. The start is page 0 with an empty range.
TEST(Monatsseiten, DreiundzwanzigParameterAufZehnUndDreizehnSpalten) {
    Monatsseiten s(23, 10, 13, false, false);
    EXPECT_EQ(s.P(), 3);
    EXPECT_EQ(s.Q(), 2);
    EXPECT_EQ(s.Auswahl(), (Liste{"Übersicht", "Alle", "1", "2", "3"}));
    EXPECT_EQ(s.Seite(), 0);
    EXPECT_TRUE(s.Bereich().leer());

    const struct {
        const char* eintrag;
        Seitenbereich bereich;
    } seiten[] = {{"1", {1, 10}}, {"2", {11, 20}}, {"3", {21, 23}}};
    for (const auto& f : seiten) {
        SCOPED_TRACE(f.eintrag);
        // Choosing an existing page returns no message, and the view switches to its day values.
        EXPECT_FALSE(s.waehlen(f.eintrag));
        EXPECT_EQ(s.Bereich(), f.bereich);
        EXPECT_TRUE(s.Tageswerte());
        EXPECT_FALSE(s.Statistik());
        EXPECT_EQ(s.Auswahltext(), f.eintrag);
    }

    const Druckfrage frage = s.Alles_drucken_fragen();
    EXPECT_EQ(frage.Meldung, "");
    // The count is Q + 1 = 3: the overview plus two print pages of 13 values.
    EXPECT_EQ(frage.Frage, "Der gesamte Monatsbericht wird jetzt gedruckt.\r\n3 Seiten mit 13 "
                           "Werten/Seite ?");
    // The overview's range {1, 0} ends before it starts, so it holds no values. Print pages then
    // take 1–13 and 14–23.
    const std::vector<Druckseite> plan = {{0, {1, 0}, "Übersicht wird gedruckt."},
                                          {1, {1, 13}, "Seite 1 wird gedruckt."},
                                          {2, {14, 23}, "Seite 2 wird gedruckt."}};
    EXPECT_EQ(s.Druckplan_alle(), plan);
}

// Turning pages wraps: "next" from page 3 gives 1. "Previous" stops at 1. From the overview,
// either direction goes to page 1. Every turn returns to day values.
TEST(Monatsseiten, BlaetternUmlaufendUndAmAnfangStehen) {
    Monatsseiten s(23, 10, 13, false, false);
    const struct {
        int von;
        bool naechste;
        int nach;
    } faelle[] = {{0, true, 1},  {1, true, 2},  {2, true, 3},  {3, true, 1},
                  {3, false, 2}, {2, false, 1}, {1, false, 1}, {0, false, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + (f.naechste ? " >" : " <"));
        s.waehlen(f.von == 0 ? "Übersicht" : std::to_string(f.von));
        s.nur_Statistik(); // the page turn shows day values again
        if (f.von == 0)
            s.waehlen("Übersicht");
        EXPECT_FALSE(f.naechste ? s.naechste() : s.vorherige());
        EXPECT_EQ(s.Seite(), f.nach);
        EXPECT_EQ(s.Auswahltext(), std::to_string(f.nach));
        EXPECT_TRUE(s.Tageswerte());
        EXPECT_FALSE(s.Statistik());
    }
}

// `nur_Statistik` and `nur_Tageswerte` switch the page view between statistics and day values
// without changing the page.
TEST(Monatsseiten, StatistikUndEinzelwerteDerSeite) {
    Monatsseiten s(23, 10, 13, false, false);
    s.waehlen("2");
    EXPECT_FALSE(s.nur_Statistik());
    EXPECT_EQ(s.Seite(), 2);
    EXPECT_FALSE(s.Tageswerte());
    EXPECT_TRUE(s.Statistik());
    EXPECT_FALSE(s.nur_Tageswerte());
    EXPECT_TRUE(s.Tageswerte());
    EXPECT_FALSE(s.Statistik());
    // Printing from screen page 2 takes 13 entries from its first one, cut to the list.
    EXPECT_EQ(s.Druckseite_einzeln(), (Druckseite{2, {11, 23}, "Seite 2 wird gedruckt."}));
    s.waehlen("Übersicht");
    EXPECT_EQ(s.Druckseite_einzeln(), (Druckseite{0, {1, 0}, "Übersicht wird gedruckt."}));
}

// Entries beyond P, "0" and non-numbers return no message but deactivate the view. Choosing
// Übersicht activates it again.
TEST(Monatsseiten, UnbekannteSeiteSchaltetAnsichtAb) {
    Monatsseiten s(23, 10, 13, false, false);
    for (const char* eintrag : {"4", "0", "x"}) {
        SCOPED_TRACE(eintrag);
        s.waehlen("1");
        EXPECT_FALSE(s.waehlen(eintrag));
        EXPECT_FALSE(s.Ansicht_aktiv());
    }
    s.waehlen("Übersicht");
    EXPECT_TRUE(s.Ansicht_aktiv());
}

// A stored report answers every page action with `kNurUebersicht` and stays on page 0. Only
// "Übersicht" is accepted without a message.
TEST(Monatsseiten, GespeicherterBerichtNurUebersicht) {
    Monatsseiten s(23, 10, 13, false, true);
    EXPECT_EQ(s.waehlen("2"), kNurUebersicht);
    EXPECT_EQ(s.naechste(), kNurUebersicht);
    EXPECT_EQ(s.vorherige(), kNurUebersicht);
    EXPECT_EQ(s.nur_Statistik(), kNurUebersicht);
    EXPECT_EQ(s.nur_Tageswerte(), kNurUebersicht);
    EXPECT_EQ(s.Alles_drucken_fragen().Meldung, kNurUebersicht);
    EXPECT_EQ(s.Seite(), 0);
    EXPECT_FALSE(s.waehlen("Übersicht"));
}

// With no parameters only "Übersicht" is offered. Page moves report `kKeineParameter`, and
// printing everything gives `kKeineWerte` with no question.
TEST(Monatsseiten, OhneParameter) {
    Monatsseiten s(0, 10, 13, false, false);
    EXPECT_EQ(s.P(), 0);
    EXPECT_EQ(s.Auswahl(), (Liste{"Übersicht"}));
    EXPECT_EQ(s.naechste(), kKeineParameter);
    EXPECT_EQ(s.vorherige(), kKeineParameter);
    EXPECT_EQ(s.nur_Statistik(), kKeineParameter);
    EXPECT_EQ(s.nur_Tageswerte(), kKeineParameter);
    const Druckfrage frage = s.Alles_drucken_fragen();
    EXPECT_EQ(frage.Meldung, kKeineWerte);
    EXPECT_EQ(frage.Frage, "");
}

// A pump station has no overview entry, so it starts on page 1, which holds all five parameters.
TEST(Monatsseiten, PumpstationOhneUebersichtAufSeiteEins) {
    Monatsseiten s(5, 10, 13, true, false);
    EXPECT_EQ(s.Auswahl(), (Liste{"Alle", "1"}));
    EXPECT_EQ(s.Seite(), 1);
    EXPECT_EQ(s.Bereich(), (Seitenbereich{1, 5}));
}

// The page count is ceil(n / spalten). Zero columns count as one parameter per page, so 5 / 0
// gives 5.
TEST(Monatsseiten, SeitenzahlenAndererLayouts) {
    const struct {
        int n, spalten, seiten;
    } faelle[] = {{0, 10, 0}, {1, 10, 1}, {10, 10, 1}, {11, 10, 2}, {5, 0, 5}};
    for (const auto& f : faelle)
        EXPECT_EQ(Seitenzahl(f.n, f.spalten), f.seiten) << f.n << "/" << f.spalten;
}

} // namespace
