// The help that ships with the program: every window's topic is listed, and
// every link between the documents leads to a listed topic.

#include "help/fensterhilfe.h"

#include "help/hilfedokument.h"
#include "help/hilfethemen.h"

#include <gtest/gtest.h>
#include <regex>

namespace tavona::hilfe {
namespace {

// F1 in these windows opens a topic that the shipped "hilfe.ini" lists.
TEST(GelieferteHilfe, WindowsFindTheirTopicInTheList) {
    // The same table as the window-help check, read from the list that ships with the program.
    const Hilfethemen geliefert = Hilfethemen_lesen(TAVONA_HILFETEXTE);
    struct Fall {
        const char* klasse;
        const char* dokument;
    };
    const Fall faelle[] = {
        {"tavona::app::TForm1", "erste_schritte.htm"},
        {"tavona::TPasswordDlg", "anmelden.htm"},
        {"tavona::tagebuch::Messwerte_Seite", "tageswerte.htm"},
        {"TFo_QGrid", "schnelleingabe.htm"},
        {"tavona::monat::TFo_MoPrt", "monatsbericht.htm"},
        {"TFo_Monatsbericht_einstellen", "monatsbericht.htm"},
        {"TFo_Fremd", "fremdwasser.htm"},
        {"TFo_Jahresbericht_einstellen", "jahresbericht.htm"},
        {"TFo_Stat", "statistik_grafik.htm"},
        {"TFo_Multigrafik", "statistik_grafik.htm"},
        {"tavona::austausch::TFo_Export", "export.htm"},
        {"TFo_Bemerkungen", "bemerkungen.htm"},
    };
    for (const auto& fall : faelle) {
        // The checks from here on dereference the result, so a missing document ends the test.
        const auto dokument = Dokument_fuer_Fenster(fall.klasse);
        ASSERT_TRUE(dokument) << fall.klasse;
        EXPECT_EQ(*dokument, fall.dokument) << fall.klasse;
        EXPECT_TRUE(Thema_mit_Dokument(geliefert, *dokument)) << fall.dokument;
    }
    EXPECT_FALSE(Dokument_fuer_Fenster("QDialog"));
    // The help window itself has no topic of its own, just like a plain QDialog.
    EXPECT_FALSE(Dokument_fuer_Fenster("tavona::hilfe::TFo_Hilfe"));
}

TEST(GelieferteHilfe, LinksLeadToListedTopics) {
    const Hilfethemen geliefert = Hilfethemen_lesen(TAVONA_HILFETEXTE);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(geliefert.Themen.empty());
    // The capture stops at a quote or '#', so a link such as b.htm#teil is checked as b.htm.
    const std::regex verweis("href=\"([^\"#]*)");
    for (const auto& thema : geliefert.Themen) {
        const auto dokument = Hilfedokument_lesen(thema.Dokument);
        // Every listed document must be readable and HTML before its links are scanned.
        ASSERT_TRUE(dokument) << thema.Dokument;
        EXPECT_EQ(dokument->Art, Dokumentart::Html) << thema.Dokument;
        const std::string& html = dokument->Inhalt;
        for (std::sregex_iterator i(html.begin(), html.end(), verweis), ende; i != ende; ++i)
            EXPECT_TRUE(Thema_mit_Dokument(geliefert, (*i)[1].str()))
                << thema.Dokument << " -> " << (*i)[1];
    }
}

} // namespace
} // namespace tavona::hilfe
