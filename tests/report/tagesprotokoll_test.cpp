// The drawn daily protocol and the blank daily forms on the recording canvas.

#include "catalogue/katalog.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "report/aufzeichnung.h"
#include "report/tagesprotokoll.h"
#include "report/tagesvordruck.h"

#include "gemeinsam/temp_verzeichnis.h"
#include "report/protokolltest.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tavona::bericht {
namespace {

// Draws the daily protocol and the blank daily forms onto the recording canvas and checks where
// each text lands. The fixture builds the entry list from a catalogue and gives it an empty day of
// values, the plant line, a comma as decimal mark and a log callback, all held in the content
// passed to Tagesprotokoll_Blatt. A sheet is drawn from a first entry and returns the index of the
// next entry not yet drawn, so the caller loops until the list is used up, with Blattzahl giving
// the number of sheets. The blank forms are drawn one day at a time onto one canvas, which adds
// pages when its blocks are full.
struct Protokoll_Fixture {
    katalog::Katalog katalog;
    Eintragsliste liste;
    Tagessatz satz;
    std::vector<std::string> log;
    Protokollinhalt inhalt;

    explicit Protokoll_Fixture(katalog::Katalog k)
        : katalog(std::move(k)), liste(Eintragsliste_bauen(katalog)),
          satz(Tagessatz::leer({2024, 3, 5})), inhalt{katalog,
                                                      liste,
                                                      satz,
                                                      Datum_kodieren(2024, 3, 5),
                                                      Anlagenzeile("Musterstadt", "Kreis Nord",
                                                                   "Hauptwerk"),
                                                      ',',
                                                      [this](const std::string& s) {
                                                          log.push_back(s);
                                                      },
                                                      {}} {}
};

TEST(Eintragsliste, Gruppen_in_Anzeigefolge_nur_mit_gewaehlten_Parametern) {
    // Group 2 (indices 4, 5) has nothing selected and is left out.
    const auto k = Katalog_mit(3, 2, {3, 4, 5});
    const auto liste = Eintragsliste_bauen(k);
    // Entries pair a group with an index in display order; group 1 keeps index 2, group 2 loses
    // both 4 and 5, and group 3 keeps 6 and 7, so only two groups are counted.
    EXPECT_EQ(liste.Eintraege, (std::vector<Protokolleintrag>{{1, 2}, {3, 6}, {3, 7}}));
    EXPECT_EQ(liste.Gruppen, 2);
}

TEST(Tagesprotokoll, Blattzahl) {
    const auto k = Katalog_mit(5, 8); // 40 parameters in 5 groups
    const auto liste = Eintragsliste_bauen(k);
    // 40 parameters plus 5 group lines make 45 lines. A sheet of 50 lines in 3 columns holds 47 *
    // 3, and with 10 lines it holds 7 * 3 = 21, so three sheets are needed.
    EXPECT_EQ(Blattzahl(liste, 50, 3), 1); // 45 lines <= 47 * 3
    EXPECT_EQ(Blattzahl(liste, 10, 3), 3); // 45 / 21
    EXPECT_EQ(Blattzahl(liste, 3, 3), 2);  // no line per sheet
    EXPECT_EQ(Blattzahl(liste, 50, 0), 2);
}

TEST(Tagesprotokoll, Papierblatt_mit_Kopf_Gruppen_Werten_und_Fehlwert) {
    Protokoll_Fixture f(Katalog_mit(2, 2));
    f.satz.setze(2, 1234.56);
    f.satz.setze(4, 0.04);
    Aufzeichnung l(297, 210);
    l.setze_Schriftgroesse(4); // H = 32
    // The first flag draws the paper sheet with the plant line and page number. The result 4
    // equals the number of entries, so every entry fit on this sheet.
    const int naechster = Tagesprotokoll_Blatt(l, f.inhalt, {true, 50, 3, 1.0, false}, 0, 1, 1);
    EXPECT_EQ(naechster, 4);

    const auto* titel = l.finde("Tagesprotokoll für den  5. März 2024");
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(std::make_tuple(titel->x, titel->y, titel->schrift.Hoehe),
              std::make_tuple(900, -200, 40));
    EXPECT_TRUE(titel->schrift.unterstrichen);
    EXPECT_EQ(titel->schrift.Gewicht, 700);

    const auto* anlage = l.finde("Klärwerk Musterstadt / Kreis Nord -- Teilanlage : Hauptwerk");
    ASSERT_NE(anlage, nullptr);
    // The plant line is two lines of 32 below the title at -200.
    EXPECT_EQ(anlage->y, -264);
    EXPECT_TRUE(anlage->schrift.kursiv);
    const auto* seite = l.finde("Seite 1");
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->anker, Anker::unten_rechts);

    // Line 4: group 1, line 5: its first parameter.
    const auto* gruppe = l.finde("Gruppe 1");
    ASSERT_NE(gruppe, nullptr);
    // The group line is the fourth line, indented to x 120.
    EXPECT_EQ(std::make_tuple(gruppe->x, gruppe->y), std::make_tuple(120, -200 - 4 * 32));
    EXPECT_EQ(gruppe->schrift.Gewicht, 700);
    const auto* name = l.finde("Parameter 2");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::make_tuple(name->x, name->y, name->anker),
              std::make_tuple(550, -200 - 5 * 32, Anker::unten_rechts));
    // Values print with one decimal and the comma, so 1234.56 shows as "1234,6".
    const auto* wert = l.finde("1234,6");
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(std::make_tuple(wert->x, wert->y), std::make_tuple(750, name->y));
    const auto* einheit = l.finde("mg/l");
    ASSERT_NE(einheit, nullptr);
    EXPECT_EQ(std::make_tuple(einheit->x, einheit->anker),
              std::make_tuple(780, Anker::unten_links));
    // A small value prints as "0,0" and not as missing.
    EXPECT_NE(l.finde("0,0"), nullptr);
    // Index 3 and 5 are missing.
    EXPECT_EQ(std::count_if(l.Texte().begin(), l.Texte().end(),
                            [](const auto& t) { return t.Text == "    ----  "; }),
              2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"lst_i= 1", "LastW= 4"}));
}

TEST(Tagesprotokoll, Bildschirm_ohne_Anlagenzeile_mit_breiteren_Bloecken_und_Skalierung) {
    Protokoll_Fixture f(Katalog_mit(1, 6));
    Aufzeichnung l;
    l.setze_Schriftgroesse(3); // H = 24
    // 4 lines per block: group at 2, values at 3, 4; the second block starts at line 3.
    Tagesprotokoll_Blatt(l, f.inhalt, {false, 4, 2, 2.0, true}, 0, 1, 1);
    EXPECT_EQ(l.finde("Klärwerk Musterstadt / Kreis Nord -- Teilanlage : Hauptwerk"), nullptr);
    EXPECT_EQ(l.finde("Seite 1"), nullptr);
    // The screen variant draws one filled area and no plant line or page number.
    EXPECT_EQ(l.Flaechen(), 1);
    // The scale of 2.0 halves the x positions: the title moves from 900 to 450 and the names from
    // 550 to 275.
    EXPECT_EQ(l.finde("Tagesprotokoll für den  5. März 2024")->x, 450);
    const auto* erster = l.finde("Parameter 2");
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(std::make_tuple(erster->x, erster->y), std::make_tuple(275, -50 - 3 * 24));
    // Block width 950 * 1.5 / 2 = 713 (712.5 rounds away).
    const auto* im_zweiten = l.finde("Parameter 4");
    ASSERT_NE(im_zweiten, nullptr);
    EXPECT_EQ(std::make_tuple(im_zweiten->x, im_zweiten->y),
              std::make_tuple(713 + 275, -50 - 3 * 24));
}

TEST(Tagesprotokoll, Blaetter_setzen_fort_ohne_Eintrag_zu_verlieren) {
    Protokoll_Fixture f(Katalog_mit(3, 7));
    const Protokollblatt layout{true, 10, 2, 1.0, false};
    const int blaetter = Blattzahl(f.liste, layout.Zeilen, layout.Spalten);
    std::set<std::string> gezeichnet;
    int erster = 0;
    int blatt = 0;
    // The loop is driven by the returned index; it must grow on each sheet, or the loop would
    // never end.
    while (erster < int(f.liste.Eintraege.size())) {
        Aufzeichnung l;
        l.setze_Schriftgroesse(4);
        const int naechster = Tagesprotokoll_Blatt(l, f.inhalt, layout, erster, ++blatt, blaetter);
        ASSERT_GT(naechster, erster);
        EXPECT_NE(l.finde("Seite " + std::to_string(blatt) + " von " + std::to_string(blaetter)),
                  nullptr);
        // Every sheet opens with the group of its first entry.
        const auto gruppe = f.liste.Eintraege[std::size_t(erster)].Gruppe;
        EXPECT_NE(l.finde("Gruppe " + std::to_string(gruppe)), nullptr);
        for (const auto& t : l.Texte()) {
            if (t.Text.rfind("Parameter ", 0) == 0) {
                // Each parameter is drawn on exactly one sheet.
                EXPECT_TRUE(gezeichnet.insert(t.Text).second) << t.Text << " twice";
            }
        }
        erster = naechster;
    }
    EXPECT_EQ(gezeichnet.size(), 21u);
    // The number of sheets drawn matches Blattzahl for the same layout.
    EXPECT_EQ(blatt, blaetter);
}

TEST(Tagesprotokoll, lange_Namen_werden_auf_ihren_Platz_gekuerzt) {
    auto k = Katalog_mit(1, 1);
    Protokoll_Fixture f(std::move(k));
    Aufzeichnung l; // 28 units a character at height 56: 530 units hold 18
    l.setze_Schriftgroesse(7);
    Tagesprotokoll_Blatt(l, f.inhalt, {false, 20, 2, 1.0, false}, 0, 1, 1);
    EXPECT_NE(l.finde("Parameter 2"), nullptr); // 11 characters fit
    l.setze_Schriftgroesse(10);                 // 40 a character: 13 fit
    Tagesprotokoll_Blatt(l, f.inhalt, {false, 20, 2, 1.0, false}, 0, 1, 1);
    EXPECT_NE(l.finde("Parameter 2"), nullptr);
    l.setze_Schriftgroesse(15); // 60 a character: 8 fit
    Tagesprotokoll_Blatt(l, f.inhalt, {false, 20, 2, 1.0, false}, 0, 1, 1);
    // At 60 units a character only 8 fit, so the name is cut to "Paramete".
    EXPECT_NE(l.finde("Paramete"), nullptr);
}

TEST(Tagesprotokoll, ein_Blatt_mit_nur_einer_Zeile_kommt_trotzdem_voran) {
    Protokoll_Fixture f(Katalog_mit(2, 1));
    Aufzeichnung l;
    l.setze_Schriftgroesse(7);
    // Even with room for one line the sheet returns 1, so the caller's loop still moves on.
    EXPECT_EQ(Tagesprotokoll_Blatt(l, f.inhalt, {false, 1, 1, 1.0, false}, 0, 1, 1), 1);
}

TEST(Tagesvordruck, drei_Tage_ab_dem_30_Januar) {
    test::TempVerzeichnis dir;
    IniDatei ini(dir / "TAVONA.INI");
    // Reading the format writes its defaults into the empty INI, as the next two lines show.
    const Vordruckformat format = Vordruckformat_lesen(ini);
    EXPECT_EQ(ini.lese("Tagesvordruck", "Druckspalten"), "3");
    EXPECT_EQ(ini.lese("Tagesvordruck", "Skalierung"), "1");
    const auto k = Katalog_mit(2, 2);
    const auto liste = Eintragsliste_bauen(k);
    Aufzeichnung l;
    double datum = Datum_kodieren(2024, 1, 30);
    // Three copies for consecutive days go onto one canvas, the date crossing into February.
    for (int kopie = 0; kopie < 3; ++kopie, datum += 1) {
        Tagesvordruck_zeichnen(l, k, liste, datum, "Klärwerk X / Y -- Teilanlage : Z", format);
    }
    std::vector<std::string> titel;
    for (const auto& t : l.Texte()) {
        if (t.Text.rfind("Tagesformular", 0) == 0) {
            titel.push_back(t.Text);
        }
    }
    EXPECT_EQ(titel, (std::vector<std::string>{"Tagesformular für Dienstag, 30. Januar 2024",
                                               "Tagesformular für Mittwoch, 31. Januar 2024",
                                               "Tagesformular für Donnerstag, 1. Februar 2024"}));
    // The entry field is 15 underlined spaces, anchored at its bottom right at x 850.
    const auto* feld = l.finde(std::string(15, ' '));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(std::make_tuple(feld->x, feld->anker, feld->schrift.unterstrichen),
              std::make_tuple(850, Anker::unten_rechts, true));
    EXPECT_EQ(l.finde("Parameter 2")->y, -50 - 3 * 50);
}

TEST(Tagesvordruck, volle_Bloecke_gehen_weiter_und_dann_auf_eine_neue_Seite) {
    const auto k = Katalog_mit(2, 40); // indices 2..41 and 42..81
    const auto liste = Eintragsliste_bauen(k);
    Aufzeichnung l;
    // The format gives 2 blocks a page; 80 parameters overflow both blocks of the first page.
    Tagesvordruck_zeichnen(l, k, liste, Datum_kodieren(2024, 1, 30), "X", {2, 5, 1.0});
    // The first block holds -200 .. -1900 after title, plant line and group:
    // indices 2..36; the next block and page start at 4 lines + 50 below the top.
    EXPECT_EQ(l.Seiten(), 2);
    const auto* zweiter_block = l.finde("Parameter 37");
    ASSERT_NE(zweiter_block, nullptr);
    EXPECT_EQ(std::make_tuple(zweiter_block->Seite, zweiter_block->x, zweiter_block->y),
              std::make_tuple(1, 950 + 550, -250));
    EXPECT_EQ(l.finde("Parameter 69")->Seite, 1);
    const auto* neue_seite = l.finde("Parameter 70");
    // Index 70 opens page 2 in the first block, at the same height as the second block on page 1.
    EXPECT_EQ(std::make_tuple(neue_seite->Seite, neue_seite->x, neue_seite->y),
              std::make_tuple(2, 550, -250));
}

} // namespace
} // namespace tavona::bericht
