/*
 * Exercises the graph-selection editing of a Katalog. Grafik_waehlen marks or unmarks a parameter,
 * and Grafikparameter lists the marked ones. Grenzen_zeigen turns a Grafikeinstellung into bound
 * texts, Einstellung_uebernehmen turns texts back into a setting, and Gruppenname_pruefen checks a
 * group name. A Grafikeinstellung reads as scale, lower bound, upper bound and step, and scale -1
 * means unmarked, as the deselect case shows. test::SkriptDialoge records every message in texte,
 * so each test checks both the result and the exact messages.
 */
#include "catalogue/grafikauswahl_bearbeiten.h"
#include "catalogue/katalog.h"

#include "gemeinsam/skript_dialoge.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::katalog;

namespace {

// Builds a catalogue that holds only the given indices, in the given order, each with default
// parameter data.
Katalog Katalog_mit(std::initializer_list<int> indizes) {
    Katalog k;
    for (int index : indizes) {
        Katalogeintrag e;
        e.Index = index;
        k.aufnehmen(e, Parameterdaten{});
    }
    return k;
}

} // namespace

TEST(GrafikauswahlBearbeitenTest, KlickInDerGrafiklisteBehaeltDieGrenzen) {
    Katalog k = Katalog_mit({34, 37, 40});
    k.Grafik_setzen(37, Grafikeinstellung{2, 1, 50, 5});
    k.Grafik_setzen(40, Grafikeinstellung{-1, 0, 15, 1});

    Grafik_waehlen(k, 34, true); // not marked before: scale from zero
    Grafik_waehlen(k, 37, true); // marked already: its scale stays
    Grafik_waehlen(k, 40, true); // the bounds of an earlier selection stay
    EXPECT_EQ(k.parameter(34).Grafik, (Grafikeinstellung{0, 0, 0, 0}));
    EXPECT_EQ(k.parameter(37).Grafik, (Grafikeinstellung{2, 1, 50, 5}));
    // Index 40 started as {-1,0,15,1} and becomes {0,0,15,1}, so only the scale moves from -1 to
    // 0.
    EXPECT_EQ(k.parameter(40).Grafik, (Grafikeinstellung{0, 0, 15, 1}));
    // The list follows catalogue order.
    EXPECT_EQ(Grafikparameter(k), (std::vector<int>{34, 37, 40}));

    // A parameter deselected in the list is no longer marked, whatever its scale.
    Grafik_waehlen(k, 37, false);
    EXPECT_EQ(k.parameter(37).Grafik, (Grafikeinstellung{-1, 1, 50, 5}));
    // Marks outside the catalogue are not listed.
    k.Grafik_setzen(99, Grafikeinstellung{0});
    EXPECT_EQ(Grafikparameter(k), (std::vector<int>{34, 40}));
}

TEST(GrafikauswahlBearbeitenTest, GrenzenZeigenUndUebernehmen) {
    // With scale 1 the upper text is 1000, not the stored 9. That is the same value taken as the
    // proposal when an upper text cannot be read.
    EXPECT_EQ(Grenzen_zeigen(Grafikeinstellung{1, 5, 9, 1}, ',').Oben, "1000");
    // Bounds are shown with the given separator and two decimals, so -0.5 becomes -0,50.
    const auto texte = Grenzen_zeigen(Grafikeinstellung{2, -0.5, 12.25, 2.5}, ',');
    EXPECT_EQ(texte.Oben, "12,25");
    EXPECT_EQ(texte.Unten, "-0,50");
    EXPECT_EQ(texte.Schritt, "2,50");

    test::SkriptDialoge dialoge;
    const Grafikeinstellung alt{2, 1, 50, 5};
    // Another scale keeps the bounds for a later return to user bounds.
    EXPECT_EQ(Einstellung_uebernehmen(alt, 1, {"x", "y", "z"}, dialoge, true),
              (Grafikeinstellung{1, 1, 50, 5}));
    // Texts come as upper, lower and step, and both 10.5 and 10,5 are read as 10.5.
    EXPECT_EQ(Einstellung_uebernehmen(alt, 2, {"120", "-10.5", "10,5"}, dialoge, true),
              (Grafikeinstellung{2, -10.5, 120, 10.5}));
    // Scale 1 ignored the unreadable texts x, y and z, and readable texts raise no message.
    EXPECT_TRUE(dialoge.texte.empty());
    // Unreadable text takes the proposal, with the reader's warning.
    EXPECT_EQ(Einstellung_uebernehmen(alt, 2, {"viel", "0", "100"}, dialoge, true),
              (Grafikeinstellung{2, 0, 1000, 100}));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Unerlaubter Eintrag > viel < "});
}

TEST(GrafikauswahlBearbeitenTest, GrenzenOhneSkalaWerdenAbgewiesen) {
    struct Fall {
        Grenzentexte texte;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"10", "10", "1"}, "Die obere Grenze muss größer als die untere sein !"},
        {{"0", "5", "1"}, "Die obere Grenze muss größer als die untere sein !"},
        {{"10", "0", "0"}, "Die Schrittweite muss größer als 0 sein !"},
        {{"10", "0", "-2"}, "Die Schrittweite muss größer als 0 sein !"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        test::SkriptDialoge dialoge;
        // With the last argument false, two cases each give nullopt and exactly one message: an
        // upper bound not above the lower one, or a step of zero or less.
        EXPECT_EQ(Einstellung_uebernehmen(Grafikeinstellung{0}, 2, f.texte, dialoge, false),
                  std::nullopt);
        EXPECT_EQ(dialoge.texte, std::vector<std::string>{f.meldung});
    }
}

TEST(GrafikauswahlBearbeitenTest, Gruppenname) {
    struct Fall {
        std::string name;
        std::optional<std::string> gruppe;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {"  Regenwetter ", "Regenwetter", {}},
        {"Öl", "Öl", {}},
        {"", std::nullopt, {"Name soll mind. 2 Zeichen haben !"}},
        {" Ä  ", std::nullopt, {"Name soll mind. 2 Zeichen haben !"}},
        {"Regen.alt", std::nullopt, {"Name mit . nicht erlaubt !"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        test::SkriptDialoge dialoge;
        // Spaces around the name are trimmed. What is left must be more than a single letter and
        // hold no dot, and a rejected name gives nullopt plus one message.
        EXPECT_EQ(Gruppenname_pruefen(f.name, dialoge), f.gruppe);
        EXPECT_EQ(dialoge.texte, f.meldungen);
    }
}
