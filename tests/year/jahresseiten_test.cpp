// Paging of the drawn annual report: the columns of a page, the page
// buttons and what "Gesamtausdruck" asks and prints.

#include "year/jahresseiten.h"

#include <gtest/gtest.h>

using namespace tavona::jahr;

namespace {

TEST(Jahresseite, SpaltenEinerSeite) {
    const struct {
        int seite, spalten, eintraege;
        Seitenbereich erwartet;
    } faelle[] = {
        {1, 8, 20, {1, 8}},
        {2, 8, 20, {9, 16}},
        // A page running past the end ends there and starts earlier; a page
        // beyond the end shows the last columns again.
        {3, 8, 20, {13, 20}},
        {4, 8, 20, {13, 20}},
        {2, 13, 14, {2, 14}},
        // Fewer entries than columns: all of them on every page.
        {1, 8, 5, {1, 5}},
        {3, 8, 5, {1, 5}},
        {1, 8, 0, {1, 0}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Jahresseite(f.seite, f.spalten, f.eintraege), f.erwartet)
            << f.seite << "/" << f.spalten << "/" << f.eintraege;
}

TEST(Jahresseiten, BlaetternUndAuswahl) {
    Jahresseiten s(20, 8, 13);
    const auto auswahl = Jahresseiten::Auswahl();
    ASSERT_EQ(auswahl.size(), 21u);
    EXPECT_EQ(auswahl.front(), "Gesamtausdruck");
    EXPECT_EQ(auswahl.back(), "20");

    s.vorherige();
    EXPECT_EQ(s.Seite(), 1);
    s.naechste();
    s.naechste();
    EXPECT_EQ(s.Seite(), 3);
    EXPECT_EQ(s.Bereich(), (Seitenbereich{13, 20}));
    EXPECT_FALSE(s.waehlen(21));
    EXPECT_FALSE(s.waehlen(0));
    EXPECT_EQ(s.Seite(), 3);
    ASSERT_TRUE(s.waehlen(20));
    s.naechste();
    EXPECT_EQ(s.Seite(), 1);
    ASSERT_TRUE(s.waehlen(20));
    s.vorherige();
    EXPECT_EQ(s.Seite(), 19);
}

TEST(Jahresseiten, Gesamtausdruck) {
    const Jahresseiten s(14, 8, 13);
    EXPECT_EQ(s.Druckseiten(), 2);
    EXPECT_EQ(s.Gesamtausdruck_Frage(), "Der gesamte Jahresbericht wird jetzt gedruckt.\r\n"
                                        "2 Seiten mit 13(max.=13) Werten/Seite ?");
    EXPECT_EQ(s.Druckplan(),
              (std::vector<Jahresdruckseite>{{1, {1, 13}, "Seite 1 wird gedruckt."},
                                             {2, {2, 14}, "Seite 2 wird gedruckt."}}));
    EXPECT_EQ(Jahresseiten(13, 8, 13).Druckseiten(), 1);
    // More printed columns than fit on paper are taken as 13.
    const Jahresseiten breit(30, 8, 15);
    EXPECT_EQ(breit.Druckseiten(), 3);
    EXPECT_EQ(breit.Druckplan().back().Bereich, (Seitenbereich{18, 30}));
    EXPECT_NE(breit.Gesamtausdruck_Frage().find("3 Seiten mit 13(max.=13)"), std::string::npos);
    EXPECT_EQ(Jahresseiten(0, 8, 13).Druckseiten(), 0);
    // The page shown goes to paper with the columns shown.
    EXPECT_EQ(s.Druckseite_aktuell().Bereich, (Seitenbereich{1, 8}));
}

} // namespace
