/*
 * Unit tests for the in-memory parameter catalogue, for formula preparation and for value-to-text
 * aliases. The catalogue tests add entries through a local helper and check several things: the
 * result codes, positions, group lists and padded texts, and the selection state that can be read
 * out and carried into another catalogue. The formula and alias tests write a small LIMITS.INI
 * into a temporary folder and read it with IniDatei. Each case is therefore checked against
 * settings the test supplies itself.
 */
#include "catalogue/formel_vorbereiten.h"
#include "catalogue/katalog.h"
#include "catalogue/textalias.h"
#include "core/ini_datei.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace tavona;
using namespace tavona::katalog;

namespace {

// Builds an entry and its parameter data with only index, name, unit and group set, and returns
// the catalogue's verdict, so each test states just the fields it checks.
Aufnahme aufnehmen(Katalog& k, int index, int gruppe, std::string name = "P",
                   std::string einheit = "") {
    Katalogeintrag e;
    e.Index = index;
    e.Name = std::move(name);
    e.Einheit = std::move(einheit);
    Parameterdaten d;
    d.Gruppe = gruppe;
    return k.aufnehmen(std::move(e), d);
}

} // namespace

// Four valid entries arrive out of index order. Rejections come back as distinct codes: a repeated
// index even with another group, the indices 0 and 254, and group 51. No rejected entry counts
// towards Wertzahl.
TEST(KatalogTest, PositionenGruppenUndAnzeigeliste) {
    Katalog k;
    EXPECT_EQ(aufnehmen(k, 40, 3), Aufnahme::aufgenommen);
    EXPECT_EQ(aufnehmen(k, 1, 1), Aufnahme::aufgenommen);
    EXPECT_EQ(aufnehmen(k, 70, 0), Aufnahme::aufgenommen);
    EXPECT_EQ(aufnehmen(k, 34, 3), Aufnahme::aufgenommen);
    EXPECT_EQ(aufnehmen(k, 34, 1), Aufnahme::doppelt);
    EXPECT_EQ(aufnehmen(k, 254, 1), Aufnahme::Index_ungueltig);
    EXPECT_EQ(aufnehmen(k, 0, 1), Aufnahme::Index_ungueltig);
    EXPECT_EQ(aufnehmen(k, 35, 51), Aufnahme::Gruppe_ungueltig);
    EXPECT_EQ(k.Wertzahl(), 4);
    // Position follows the order of acceptance, not the index: 34 was the fourth entry accepted,
    // so its position is 4.
    EXPECT_EQ(k.parameter(34).Position, 4);
    EXPECT_EQ(k.eintrag_von(34)->Index, 34);
    EXPECT_EQ(k.eintrag_von(35), nullptr);

    // Groups without a line in the group file still show their members; later lines win.
    k.Gruppen_setzen({{3, "Zulauf"}, {1, "Wetter und Niederschlag"}, {3, "Biologie"}, {60, "x"}});
    // Group 60 lies outside the accepted groups and group 0 has no line, so the sequence holds
    // only 1 and 3, ascending.
    EXPECT_EQ(k.Gruppenfolge(), (std::vector<int>{1, 3}));
    // The display list walks the groups in that sequence and their members in order of acceptance:
    // group 1 gives 1, and group 3 gives 40 then 34. Index 70 in group 0 does not appear.
    EXPECT_EQ(k.Anzeigeliste(), (std::vector<int>{1, 40, 34}));
    // Group names are fitted to 20 characters: "Wetter und Niederschlag" is cut, and "Biologie",
    // the later of the two lines for group 3, is padded with spaces.
    EXPECT_EQ(k.gruppe(1).Name, "Wetter und Niedersch");
    EXPECT_EQ(k.gruppe(3).Name, "Biologie            ");
    EXPECT_EQ(k.gruppe(3).Mitglieder, (std::vector<int>{40, 34}));
}

// Index 253 and group 50 are accepted as the top of their ranges. Index lookups outside the range
// report absence instead of failing. eintrag takes a position and throws for 0, and for 2 when
// only one entry exists. Group lookups out of range give empty data, and the setters must not
// throw for 300 or -4.
TEST(KatalogTest, ZugriffeAusserhalbDerGrenzen) {
    Katalog k;
    aufnehmen(k, 253, 50);
    EXPECT_EQ(k.parameter(253).Gruppe, 50);
    for (int index : {-1, 0, 254, 65535}) {
        EXPECT_FALSE(k.enthaelt(index));
        EXPECT_EQ(k.eintrag_von(index), nullptr);
    }
    EXPECT_THROW(k.eintrag(0), std::out_of_range);
    EXPECT_THROW(k.eintrag(2), std::out_of_range);
    EXPECT_TRUE(k.gruppe(0).Mitglieder.empty());
    EXPECT_TRUE(k.gruppe(51).Name.empty());
    k.Berichtsauswahl_setzen(300, false);
    k.Grafik_setzen(-4, Grafikeinstellung{1});
}

// Group 7 is full at its fiftieth member (indices 2..51). The next index is refused with
// Gruppe_voll and is not in the catalogue afterwards.
TEST(KatalogTest, HoechstensFuenfzigMitgliederJeGruppe) {
    Katalog k;
    for (int index = 2; index <= 51; ++index)
        ASSERT_EQ(aufnehmen(k, index, 7), Aufnahme::aufgenommen);
    EXPECT_EQ(aufnehmen(k, 52, 7), Aufnahme::Gruppe_voll);
    EXPECT_FALSE(k.enthaelt(52));
    // Group 0 keeps no list and has no limit.
    for (int index = 60; index <= 120; ++index)
        ASSERT_EQ(aufnehmen(k, index, 0), Aufnahme::aufgenommen);
}

// Texte_ausrichten(20) cuts names longer than 20 characters and pads shorter ones. The empty unit
// of "pH" becomes four spaces, the width of the other two units.
TEST(KatalogTest, NamenUndEinheitenAusrichten) {
    Katalog k;
    aufnehmen(k, 2, 1, "Sauerstoffgehalt Belebungsbecken", "mg/l");
    aufnehmen(k, 3, 1, "pH", "");
    aufnehmen(k, 4, 1, "Durchfluss", "m³/d");
    k.Texte_ausrichten(20);
    // eintrag takes the position, not the index: position 1 is index 2, position 3 is index 4.
    EXPECT_EQ(k.eintrag(1).Name, "Sauerstoffgehalt Bel");
    EXPECT_EQ(k.eintrag(2).Name, "pH                  ");
    // Widths count characters: "m³/d" is four wide.
    EXPECT_EQ(k.eintrag(2).Einheit, "    ");
    EXPECT_EQ(k.eintrag(3).Einheit, "m³/d");
}

TEST(KatalogTest, AuswahlzustandAlsVorlage) {
    Katalog k;
    aufnehmen(k, 5, 1);
    // A new parameter starts out chosen for reports.
    EXPECT_TRUE(k.parameter(5).Berichtsauswahl);
    k.Berichtsauswahl_setzen(5, false);
    // The third value is the upper bound Oben, as the read-back of 10 below shows.
    k.Grafik_setzen(5, Grafikeinstellung{2, 0, 10, 1});
    const Berichtsauswahl b = k.Berichtsauswahl_lesen();
    const Grafikauswahl g = k.Grafikauswahl_lesen();
    // The read-out selections hold one slot per index, offset by one. Slot 4 belongs to index 5,
    // and slot 5 belongs to index 6, which is not in the catalogue yet still reads as chosen.
    EXPECT_FALSE(b.gewaehlt[4]);
    EXPECT_TRUE(b.gewaehlt[5]);
    EXPECT_EQ(g.einstellungen[4].Oben, 10);

    // This catalogue has no entries, yet parameter(5) reports the taken-over state, so per-index
    // data exists apart from catalogue entries.
    Katalog anderer;
    anderer.uebernehmen(b);
    anderer.uebernehmen(g);
    EXPECT_FALSE(anderer.parameter(5).Berichtsauswahl);
    EXPECT_EQ(anderer.parameter(5).Grafik.Anzeige, 2);
}

// Formel_vorbereiten upper-cases a..z and wraps the text in "$F" and "$". For d, s and v formulas
// it appends an option read from the section that matches the letter, under the key Par_<index>.
// An empty result means nothing to compute; nullopt means the text is refused.
TEST(FormelVorbereitenTest, GespeicherteForm) {
    test::TempVerzeichnis tmp;
    test::datei_schreiben(tmp / "LIMITS.INI", "[Differenzberechnung]\r\nPar_11=1\r\nPar_12=0\r\n"
                                              "[Summenberechnung]\r\nPar_13=2\r\n"
                                              "[Vergleichsberechnung]\r\nPar_15=0\r\n");
    const IniDatei limits(tmp / "LIMITS.INI");
    // With these 50 characters the option "*1" of index 11 is not appended, unlike the short
    // "d00010" case with the same index.
    const std::string lang = "d00010+" + std::string(43, '1'); // 50 characters
    struct Fall {
        std::string text;
        int index;
        std::optional<std::string> form;
    };
    const std::vector<Fall> faelle = {
        {"", 5, ""},
        {"w", 5, ""},
        {"w00003*w00004", 5, "$FW00003*W00004$"},
        {"d00010", 11, "$FD00010*1$"},
        {"d00010", 12, "$FD00010$"}, // option "0": nothing appended
        {"d00010", 99, "$FD00010$"}, // no key: default "0"
        {"s00012", 13, "$FS00012*2$"},
        {"v00007", 14, "$FV00007*-999,0|0,5:1/0$"}, // the default option
        {"v00007", 15, "$FV00007$"},
        {"n00001ä", 16, "$FN00001ä$"}, // only a..z change
        {lang, 11, "$F" + std::string("D00010+") + std::string(43, '1') + "$"},
        {"w00001#2", 17, std::nullopt},
    };
    // SCOPED_TRACE names the case's text in any failure message, since several cases share one
    // index.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Formel_vorbereiten(f.text, f.index, limits), f.form);
    }
}

// Alias_texte splits at '|'. Alias_text picks an entry as if the value were truncated toward zero:
// 1.9 gives entry 1, -0.5 gives entry 0, and values past the end keep the last entry. The values
// -1, -999 and NaN give an empty text.
TEST(TextaliasTest, TextZumWert) {
    const auto texte = Alias_texte("kein|wenig|viel");
    struct Fall {
        double wert;
        const char* text;
    };
    for (const Fall& f : std::vector<Fall>{{0, "kein"},
                                           {1, "wenig"},
                                           {1.9, "wenig"},
                                           {2, "viel"},
                                           {7, "viel"},
                                           {1e300, "viel"},
                                           {-0.5, "kein"},
                                           {-1, ""},
                                           {-999, ""},
                                           {std::nan(""), ""}}) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(Alias_text(texte, f.wert), f.text);
    }
    // An empty list gives an empty text for any value. Empty pieces between two '|' are kept, but
    // an empty string gives no entries at all.
    EXPECT_EQ(Alias_text({}, 1), "");
    EXPECT_EQ(Alias_texte("a||c"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(Alias_texte("").empty());

    test::TempVerzeichnis tmp;
    // Alias_lesen reads the key Alias_<n> in section [Textausgabe]; a missing key gives an empty
    // list.
    test::datei_schreiben(tmp / "LIMITS.INI", "[Textausgabe]\r\nAlias_1=trocken|Regen|Schnee\r\n");
    const IniDatei limits(tmp / "LIMITS.INI");
    EXPECT_EQ(Alias_lesen(limits, 1).size(), 3u);
    EXPECT_TRUE(Alias_lesen(limits, 2).empty());
}
