// The page machinery: fitting the sheet into a window, style bits, text
// anchors, font slots, the report formats and the printer choice.

#include "core/ini_datei.h"
#include "report/aufzeichnung.h"
#include "report/berichtsformat.h"
#include "report/druckerwahl.h"
#include "report/schriftstil.h"
#include "report/schrifttabelle.h"
#include "report/seitenansicht.h"
#include "report/textausgabe.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::bericht {
namespace {

// Checks the pure page geometry: fitting the sheet into a preview window, the statistics view,
// style bits that become font weight, italic and underline, the anchoring of drawn text, font
// slots and the retries behind them, the report formats kept in the INI file, the scale factor,
// and the choice of printer. Each test calls free functions or a font table with plain values and
// compares the resulting rectangles, fonts, recorded texts or INI keys. The font table takes a
// logging callback and, optionally, a factory that builds fonts, so the tests can make creation
// fail. Format tests start from an empty temporary INI, so they also show the defaults each report
// kind falls back to.
TEST(Seitenansicht, passt_das_Blatt_ein) {
    struct Fall {
        int breite, hoehe, panel;
        double papier_b, papier_h;
        Rechteck erwartet;
    };
    const Fall faelle[] = {
        // Wide window: as high as possible, centred across.
        {1000, 500, 40, 284, 199, {186, 50, 628, 440}},
        // Tall window: as wide as possible, centred down 8 pixels lower.
        {600, 900, 40, 284, 199, {10, 255, 580, 406}},
        // Exactly the sheet's proportion counts as wide.
        {294, 249, 40, 284, 199, {12, 50, 270, 189}},
        // Halves round to the even neighbour: height 91.5 -> 92, top 32.5 -> 32.
        {203, 141, 20, 2, 1, {10, 32, 183, 92}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Seitenansicht_einpassen(f.breite, f.hoehe, f.panel, f.papier_b, f.papier_h),
                  f.erwartet)
            << f.breite << "x" << f.hoehe;
    }
}

TEST(Seitenansicht, Statistik_fuellt_das_Fenster_und_hat_ein_hoeheres_Blatt) {
    // Unlike the fitted preview, the statistics view takes the whole window less the margins: 800
    // - 20 wide and 600 - 60 high.
    EXPECT_EQ(Statistikansicht(800, 600, 40), (Rechteck{10, 50, 780, 540}));
    EXPECT_DOUBLE_EQ(Statistik_Papierhoehe(210.0), 260.0);
    // With no paper height given, the statistics sheet falls back to the height of the landscape
    // sheet, 199.
    EXPECT_DOUBLE_EQ(Statistik_Papierhoehe(std::nullopt), 199.0);
}

TEST(Schriftstil, Bits_ergeben_Gewicht_Kursiv_und_Unterstrich) {
    struct Fall {
        int stil, gewicht;
        bool kursiv, unterstrichen;
    };
    // Bit 1 gives italic and bit 2 underline. Bit 4 alone gives weight 100 and bit 8 gives weight
    // 700, which wins when both are set, as 12 shows; with no weight bit the weight is 400.
    const Fall faelle[] = {{0, 400, false, false}, {1, 400, true, false},  {2, 400, false, true},
                           {4, 100, false, false}, {8, 700, false, false}, {12, 700, false, false},
                           {15, 700, true, true}};
    for (const auto& f : faelle) {
        const Schrift s = Schrift_aus_Stil("Arial", 40, f.stil);
        EXPECT_EQ(s.Gewicht, f.gewicht) << f.stil;
        EXPECT_EQ(s.kursiv, f.kursiv) << f.stil;
        EXPECT_EQ(s.unterstrichen, f.unterstrichen) << f.stil;
        EXPECT_EQ(s.Hoehe, 40);
    }
}

TEST(Textausgabe, DC_Textausgabe_verankert_unten_mit_der_Schrift_der_Leinwand) {
    Aufzeichnung l;
    l.setze_Schriftname("Courier");
    // The sixth argument picks the right-hand anchor; the font name comes from the canvas, and
    // kFett gives weight 700.
    EXPECT_TRUE(DC_Textausgabe(l, 100, -200, "links", 35, false, 255, kFett));
    EXPECT_TRUE(DC_Textausgabe(l, 900, -200, "rechts", 35, true, 0, 0));
    ASSERT_EQ(l.Texte().size(), 2u);
    EXPECT_EQ(l.Texte()[0].anker, Anker::unten_links);
    EXPECT_EQ(l.Texte()[0].schrift, (Schrift{"Courier", 35, 700, false, false}));
    EXPECT_EQ(l.Texte()[0].farbe, 255);
    EXPECT_EQ(l.Texte()[1].anker, Anker::unten_rechts);

    l.setze_Schriftname("");
    // With an empty font name on the canvas, nothing is drawn and false comes back.
    EXPECT_FALSE(DC_Textausgabe(l, 0, 0, "ohne Schrift", 35, false, 0, 0));
    EXPECT_EQ(l.Texte().size(), 2u);
}

TEST(Schrifttabelle, Plaetze_werden_nur_leer_und_im_Bereich_gefuellt) {
    std::vector<std::string> log;
    // The table holds slots 1 to 10, so 0 and 11 are refused.
    Schrifttabelle t(10, Schriftfenster::Multigrafik, [&](auto s) { log.push_back(s); });
    EXPECT_TRUE(t.CreateMyScreenFont(1, kKursiv, 50));
    ASSERT_NE(t.Platz(1), nullptr);
    EXPECT_EQ(*t.Platz(1), (Schrift{"Arial", 50, 400, true, false}));
    // A filled slot is never overwritten; the slot has to be deleted before it can be filled
    // again.
    EXPECT_FALSE(t.CreateMyScreenFont(1, 0, 20)); // already filled: unchanged
    EXPECT_EQ(t.Platz(1)->Hoehe, 50);
    EXPECT_FALSE(t.CreateMyScreenFont(0, 0, 20));
    EXPECT_FALSE(t.CreateMyScreenFont(11, 0, 20));
    EXPECT_TRUE(t.DeleteMyScreenFont(1));
    EXPECT_EQ(t.Platz(1), nullptr);
    EXPECT_TRUE(log.empty());

    Aufzeichnung l;
    ASSERT_TRUE(t.CreateMyScreenFont(3, kFett, 30));
    // The fifth argument 2 anchors the text at its bottom centre, in the font of slot 3.
    EXPECT_TRUE(New_TextAusgabe(l, 5, -5, "mitte", 2, 0, t, 3, {}));
    EXPECT_EQ(l.Texte().at(0).anker, Anker::unten_mitte);
    EXPECT_EQ(l.Texte().at(0).schrift.Gewicht, 700);
    auto melden = [&](const std::string& s) { log.push_back(s); };
    // An empty slot reports error 2, and an alignment outside the known ones (3 here) reports
    // error 1; each is passed to the reporter and drawing fails.
    EXPECT_FALSE(New_TextAusgabe(l, 5, -5, "leer", 0, 0, t, 4, melden));
    EXPECT_FALSE(New_TextAusgabe(l, 5, -5, "schief", 3, 0, t, 3, melden));
    EXPECT_EQ(log, (std::vector<std::string>{"Fehler 2 in New_Textausgabe",
                                             "Fehler 1 in New_Textausgabe"}));
}

TEST(Schrifttabelle, gibt_nach_elf_Fehlversuchen_auf_und_meldet_es_je_Fenster) {
    struct Fall {
        Schriftfenster fenster;
        std::string meldung;
    };
    const Fall faelle[] = {
        {Schriftfenster::Multigrafik, "Font(7) wurde nicht erzeugt !"},
        {Schriftfenster::Jahresgrafik, "Jahresgrafik : Font(7) wurde nicht erzeugt !"},
        {Schriftfenster::Jahresprotokoll,
         "Jahresprotokoll : Font(7) wurde nicht erzeugt ! Size 45/700/1/0"},
    };
    for (const auto& f : faelle) {
        int versuche = 0;
        std::vector<std::string> log;
        // The factory throws on odd calls and returns nothing on even ones, so every try fails
        // whichever way it goes.
        Schrifttabelle t(
            100, f.fenster, [&](auto s) { log.push_back(s); },
            [&](const Schrift&) -> std::optional<Schrift> {
                if (++versuche % 2) {
                    throw std::runtime_error("kein Handle");
                }
                return std::nullopt;
            });
        EXPECT_FALSE(t.CreateMyScreenFont(7, kFett | kKursiv, 45));
        // Creation gives up after exactly 11 tries, leaves the slot empty and logs one message,
        // whose form depends on the window; the Jahresprotokoll message also gives the height,
        // weight, italic and underline.
        EXPECT_EQ(versuche, 11);
        EXPECT_EQ(t.Platz(7), nullptr);
        EXPECT_EQ(log, std::vector<std::string>{f.meldung});
    }
}

TEST(Berichtsformat, Dialog_liest_seine_Vorgaben_und_schreibt_alle_acht_Schluessel) {
    test::TempVerzeichnis dir;
    IniDatei ini(dir / "TAVONA.INI");
    Berichtsformat f = Dialogformat_lesen(ini, Berichtsart::Statistik);
    // An empty INI yields the statistics defaults.
    EXPECT_EQ(f, (Berichtsformat{7, 7, 8, 1, 5, 1, 1, "1,0"}));

    ini.schreibe("Monatsbericht", "Schriftgroesse", "9");
    // The INI key "Schriftgroesse" feeds the field Schriftgroesse2.
    EXPECT_EQ(Dialogformat_lesen(ini, Berichtsart::Monatsbericht).Schriftgroesse2, 9);

    f = {4, 6, 3, 40, 8, 2, 60, "0,8"};
    ASSERT_TRUE(Berichtsformat_schreiben(ini, Berichtsart::Jahresbericht, f));
    // Writing a format stores all eight keys, so both readers get the same values back.
    EXPECT_EQ(ini.schluessel("Jahresbericht").size(), 8u);
    EXPECT_EQ(Dialogformat_lesen(ini, Berichtsart::Jahresbericht), f);
    EXPECT_EQ(Berichtsformat_lesen(ini, Berichtsart::Jahresbericht), f);
}

TEST(Berichtsformat, jeder_Bericht_hat_seine_Vorgaben) {
    test::TempVerzeichnis dir;
    IniDatei ini(dir / "TAVONA.INI");
    const auto tp = Berichtsformat_lesen(ini, Berichtsart::Tagesprotokoll);
    // Each report kind has its own defaults; the daily protocol's are given in full, the others by
    // a few fields.
    EXPECT_EQ(tp, (Berichtsformat{7, 7, 2, 20, 4, 3, 50, "1,0"}));
    EXPECT_EQ(Berichtsformat_lesen(ini, Berichtsart::Statistik).Schriftgroesse, 8);
    EXPECT_EQ(Berichtsformat_lesen(ini, Berichtsart::Monatsbericht).Druckspalten, 13);
    EXPECT_EQ(Berichtsformat_lesen(ini, Berichtsart::Monatsbericht).Bildspalten, 10);
    EXPECT_EQ(Berichtsformat_lesen(ini, Berichtsart::Jahresbericht).Bildspalten, 8);
}

TEST(Berichtsformat, Skalierung_ist_ein_Teiler_ueber_null) {
    EXPECT_EQ(Skalierung_lesen("1,0"), 1.0);
    EXPECT_EQ(Skalierung_lesen(" 0.75 "), 0.75);
    // A scale must be a single number above zero; a comma or a point marks the decimal, spaces
    // around it are ignored, and anything else yields no value.
    for (const char* falsch : {"", "abc", "0", "0,0", "-1", "1,2,3"}) {
        EXPECT_FALSE(Skalierung_lesen(falsch)) << falsch;
    }
}

TEST(Druckerwahl, Fax_nur_mit_grossem_F_oder_in_Grossbuchstaben) {
    // Only "Fax" with a capital F, or "FAX" in capitals, marks a fax, so lowercase "telefax" does
    // not.
    EXPECT_TRUE(ist_Fax("Fax-Server"));
    EXPECT_TRUE(ist_Fax("HP_FAX_2"));
    EXPECT_FALSE(ist_Fax("telefax_buero"));
    EXPECT_FALSE(ist_Fax("Laserdrucker"));
}

TEST(Druckerwahl, der_gespeicherte_Name_gewinnt_ueber_die_Nummer) {
    const std::vector<std::string> liste{"Buero", "Labor", "Leitwarte"};
    // A stored name found in the list wins over the stored number; an empty or unknown name falls
    // back to the number while it is in range, and otherwise the result is -1.
    EXPECT_EQ(Drucker_finden(liste, 0, "Leitwarte"), 2);
    EXPECT_EQ(Drucker_finden(liste, 1, ""), 1);
    EXPECT_EQ(Drucker_finden(liste, 1, "entfernt"), 1);
    EXPECT_EQ(Drucker_finden(liste, 5, "entfernt"), -1);
    EXPECT_EQ(Drucker_finden({}, 0, ""), -1);
}

} // namespace
} // namespace tavona::bericht
