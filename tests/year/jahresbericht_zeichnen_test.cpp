// The drawn annual report on the recording canvas: what each page carries
// on screen and on paper.

#include "year/jahresbericht_zeichnen.h"

#include "report/aufzeichnung.h"

#include "year/jahresfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavona;
using namespace tavona::jahr;
using tavona::test::Jahresfixture;

namespace {

// True only when some recorded text on that page equals the text exactly; a text on another page
// does not count.
bool auf_Seite(const bericht::Aufzeichnung& a, int seite, const std::string& text) {
    return std::any_of(a.Texte().begin(), a.Texte().end(),
                       [&](const auto& t) { return t.Seite == seite && t.Text == text; });
}

class Jahreszeichnung_Test : public ::testing::Test {
protected:
    Jahresfixture f;
    bericht::Aufzeichnung a;
    std::vector<std::string> fehler;
    // Collects each error the drawing reports so tests can check both that one occurred and its
    // wording.
    std::function<void(const std::string&)> melden = [this](const std::string& t) {
        fehler.push_back(t);
    };

    void SetUp() override { a.setze_Schriftgroesse(4); }
};

TEST_F(Jahreszeichnung_Test, GesamtausdruckVonVierzehnSpaltenAufZweiSeiten) {
    while (f.spalten.size() < 14)
        f.spalten.push_back(f.spalten[std::size_t(f.spalten.size() % 9)]);
    const Jahresblatt b = f.blatt();
    ASSERT_TRUE(Jahresbericht_drucken(a, b, f.texte, 13, melden));
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(a.Seiten(), 2);

    EXPECT_TRUE(auf_Seite(a, 1, "J a h r e s b e r i c h t   für  2023"));
    EXPECT_TRUE(auf_Seite(a, 1, "Seite 1 von 2"));
    // Footnotes and signatures are printed on page 1 only, not repeated on page 2.
    EXPECT_TRUE(auf_Seite(a, 1, b.Fussnoten[0]));
    EXPECT_TRUE(auf_Seite(a, 1, Unterschriften(f.texte, 2)[0]));
    EXPECT_TRUE(auf_Seite(a, 1, "Fortsetzung Seite 2 >>>"));
    // With two pages the block of effluent values moves to the last page.
    EXPECT_FALSE(auf_Seite(a, 1, kAblaufTitel));

    EXPECT_TRUE(auf_Seite(a, 2, "Seite 2 von 2"));
    EXPECT_TRUE(auf_Seite(a, 2, kAblaufTitel));
    EXPECT_TRUE(auf_Seite(a, 2, "Gesamt NB/SB"));
    EXPECT_TRUE(auf_Seite(a, 2, "Werte 2022 :"));
    EXPECT_FALSE(auf_Seite(a, 2, b.Fussnoten[0]));
    EXPECT_FALSE(auf_Seite(a, 2, "Fortsetzung Seite 3 >>>"));
    // Page 2 shows the columns 2..14: the first column's head is on page 1 only.
    EXPECT_TRUE(auf_Seite(a, 1, "Mittel"));
    EXPECT_FALSE(auf_Seite(a, 2, "Mittel"));
    EXPECT_TRUE(auf_Seite(a, 2, "Maximum"));
}

TEST_F(Jahreszeichnung_Test, BildschirmOhneUnterschriften) {
    const Jahresblatt b = f.blatt();
    Jahresseitenlayout layout;
    layout.Skalierung = 2.0;
    ASSERT_TRUE(Jahresseite_zeichnen(a, b, f.texte, {1, 8}, layout, melden));
    EXPECT_TRUE(auf_Seite(a, 1, "Seite 1"));
    EXPECT_TRUE(auf_Seite(a, 1, b.Fussnoten[3]));
    // Signatures are for paper: the screen page leaves them out.
    EXPECT_FALSE(auf_Seite(a, 1, Unterschriften(f.texte, 1)[0]));
    EXPECT_FALSE(auf_Seite(a, 1, kAblaufTitel));
    EXPECT_FALSE(auf_Seite(a, 1, "Fortsetzung Seite 2 >>>"));
    // Values and their marks: the mark stands right of the column's edge.
    const auto* wert = a.finde("     30000");
    const auto* marke = a.finde(" ¹");
    ASSERT_TRUE(wert && marke);
    EXPECT_EQ(wert->y, marke->y);
    EXPECT_GT(marke->x, wert->x);
}

// With a single page, that page carries both the signatures and the block of effluent values.
TEST_F(Jahreszeichnung_Test, EineDruckseiteTraegtDenAblaufblock) {
    ASSERT_TRUE(Jahresbericht_drucken(a, f.blatt(), f.texte, 13, melden));
    EXPECT_EQ(a.Seiten(), 1);
    EXPECT_TRUE(auf_Seite(a, 1, "Seite 1"));
    EXPECT_TRUE(auf_Seite(a, 1, Unterschriften(f.texte, 1)[0]));
    EXPECT_TRUE(auf_Seite(a, 1, kAblaufTitel));
}

TEST_F(Jahreszeichnung_Test, SovieleMonatszeilenWieMonate) {
    f.bericht.Monate.resize(6);
    f.bericht.LetzterMonat = 6;
    ASSERT_TRUE(Jahresseite_zeichnen(a, f.blatt(), f.texte, {1, 8}, {}, melden));
    // One row per month in Monate: six months end with June.
    EXPECT_TRUE(a.finde("Juni :"));
    EXPECT_FALSE(a.finde("Juli :"));
}

TEST_F(Jahreszeichnung_Test, OhneMonatKeinJahresbericht) {
    f.bericht.LetzterMonat = 0;
    // With no evaluated month nothing is drawn and the error goes to melden, not to the canvas.
    EXPECT_FALSE(Jahresbericht_drucken(a, f.blatt(), f.texte, 13, melden));
    EXPECT_EQ(fehler, std::vector<std::string>{"Kein Jahresbericht möglich !"});
    EXPECT_TRUE(a.Texte().empty());
}

} // namespace
