/*
 * Checks that Dokument_fuer_Fenster maps each listed window class to its help document, and that
 * the topic list read from TAVONA_HILFETEXTE holds a topic with that document. Class names appear
 * qualified or bare, exactly as the lookup is given them. Classes without a topic of their own get
 * no document.
 */
#include "help/fensterhilfe.h"

#include "help/hilfethemen.h"

#include <gtest/gtest.h>

namespace tavona::hilfe {
namespace {

// F1 in these windows opens a topic that the shipped "hilfe.ini" lists.
TEST(Fensterhilfe, WindowsFindTheirTopicInTheShippedList) {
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
        const auto dokument = Dokument_fuer_Fenster(fall.klasse);
        // ASSERT stops the test here, because the next lines dereference the document.
        ASSERT_TRUE(dokument) << fall.klasse;
        EXPECT_EQ(*dokument, fall.dokument) << fall.klasse;
        EXPECT_TRUE(Thema_mit_Dokument(geliefert, *dokument)) << fall.dokument;
    }
    EXPECT_FALSE(Dokument_fuer_Fenster("QDialog"));
    EXPECT_FALSE(Dokument_fuer_Fenster("tavona::hilfe::TFo_Hilfe"));
}

} // namespace
} // namespace tavona::hilfe
