/*
 * Tests the rich-text module both ways: Rtf_schreiben turns a document of paragraphs and formatted
 * runs into RTF text, and Rtf_lesen reads such text back. Klartext flattens a read document to its
 * characters, with paragraphs joined by "\n", so most cases compare only that string. The cases
 * cover a round trip with non-ASCII text, RTF as a rich-text editor writes it, single escapes and
 * symbols, input that is not RTF at all, damaged input, and very large input. The Format helper
 * builds a Zeichenformat in one call so expected formats can be compared whole.
 */
#include "remarks/rtf.h"

#include <gtest/gtest.h>

namespace tavona::bemerkung {
namespace {

// Size is in half points, so the default 24 stands for 12 pt; an empty font name is kept as given.
Zeichenformat Format(bool fett, bool kursiv, bool unterstrichen, int halbe_pt = 24,
                     std::string schrift = "") {
    Zeichenformat f;
    f.fett = fett;
    f.kursiv = kursiv;
    f.unterstrichen = unterstrichen;
    f.Groesse_halbe_pt = halbe_pt;
    f.Schrift = std::move(schrift);
    return f;
}

TEST(Rtf, FormattedTextWithUmlautsAndEuroSurvivesWriterAndReader) {
    auto ueberschrift = Format(true, false, true, 28, "Arial");
    ueberschrift.mit_Farbe = true;
    ueberschrift.Farbe = {0, 0, 255};
    // A paragraph is alignment, left, right and first-line indent in twips, then its runs.
    Absatz kopf{Ausrichtung::zentriert, 0, 0, 0, {{"Bemerkungen für März 2024", ueberschrift}}};
    Absatz leer;
    // The negative first-line value gives a hanging first line; the runs hold braces, a backslash,
    // a tab, a newline and characters outside Windows-1252, all of which must come back unchanged.
    Absatz text{Ausrichtung::Blocksatz,
                720,
                360,
                -360,
                {{"Ölwechsel an Pumpe 2: 5 € ", Format(false, true, false)},
                 {"{wichtig}\\", Format(true, false, false, 20, "Courier New")},
                 {"≥ 3 Tage\tZeile\nzwei 😀", Format(false, false, false)}}};
    const Rtf_Dokument dok{{kopf, leer, text}};

    const auto rtf = Rtf_schreiben(dok);
    EXPECT_TRUE(ist_Rtf(rtf));
    // What the file carries: Windows-1252 bytes and \u characters, no raw UTF-8.
    EXPECT_NE(rtf.find("f\\'fcr M\\'e4rz"), std::string::npos);
    EXPECT_NE(rtf.find("\\'80"), std::string::npos);
    EXPECT_NE(rtf.find("\\u8805?"), std::string::npos);
    // A raw 0xC3 byte would be the lead byte of a UTF-8 umlaut leaking into the file.
    EXPECT_EQ(rtf.find("\xc3"), std::string::npos);
    // Equality of the whole document also checks that the empty middle paragraph survives.
    EXPECT_EQ(Rtf_lesen(rtf), dok);
}

TEST(Rtf, ReadsWhatARichTextEditorWrites) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{"
        "\\f0\\fnil\\fcharset0 "
        "Calibri;}{\\f1\\fswiss\\fprq2{\\*\\panose 020b0604020202020204}Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\title Geheim}}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\qc\\b\\f0\\fs28\\lang7 Bemerkungen f\\'fcr M\\'e4rz "
        "2024\\b0\\par\r\n"
        "\\pard\\li720\\ri144\\fi-360\\cf1\\i\\f1 Pumpe 2 ausgefallen\\i0\\cf0 , \\zzz12 "
        "{\\*\\unbekannt Text}repariert \\u8364? 120\\par\r\n"
        "\\pard\\qr\\ul Ende\\ulnone\\par\r\n}\r\n";
    // Font and colour tables, \generator, \info with its \title and the starred groups are read as
    // settings or skipped, never as text.
    const auto dok = Rtf_lesen(rtf);
    ASSERT_EQ(dok.Absaetze.size(), 3u);

    const auto& kopf = dok.Absaetze[0];
    EXPECT_EQ(kopf.ausrichtung, Ausrichtung::zentriert);
    ASSERT_EQ(kopf.Laeufe.size(), 1u);
    EXPECT_EQ(kopf.Laeufe[0].Text, "Bemerkungen für März 2024");
    // \f0 refers to the font table, so the name is Calibri; \sa, \sl, \slmult and \lang have no
    // field here and leave the format at its defaults.
    EXPECT_EQ(kopf.Laeufe[0].Format, Format(true, false, false, 28, "Calibri"));

    const auto& zwei = dok.Absaetze[1];
    EXPECT_EQ(zwei.ausrichtung, Ausrichtung::links);
    EXPECT_EQ(zwei.Einzug_links, 720);
    EXPECT_EQ(zwei.Einzug_rechts, 144);
    EXPECT_EQ(zwei.Einzug_erste_Zeile, -360);
    ASSERT_EQ(zwei.Laeufe.size(), 2u);
    EXPECT_EQ(zwei.Laeufe[0].Text, "Pumpe 2 ausgefallen");
    EXPECT_TRUE(zwei.Laeufe[0].Format.kursiv);
    EXPECT_TRUE(zwei.Laeufe[0].Format.mit_Farbe);
    // \cf1 is the first real entry of the colour table, since the table starts with an empty entry
    // before ";".
    EXPECT_EQ(zwei.Laeufe[0].Format.Farbe, (Rgb{255, 0, 0}));
    EXPECT_EQ(zwei.Laeufe[0].Format.Schrift, "Arial");
    EXPECT_EQ(zwei.Laeufe[1].Text, ", repariert € 120");
    EXPECT_FALSE(zwei.Laeufe[1].Format.mit_Farbe);

    EXPECT_EQ(dok.Absaetze[2].ausrichtung, Ausrichtung::rechts);
    EXPECT_EQ(Klartext(dok),
              "Bemerkungen für März 2024\nPumpe 2 ausgefallen, repariert € 120\nEnde");
}

TEST(Rtf, CharactersAndSymbols) {
    struct Fall {
        const char* rtf;
        const char* text;
    };
    const Fall faelle[] = {
        {"{\\rtf1 \\u8364?\\u-4064?x}", "€\xef\x80\xa0x"},
        {"{\\rtf1\\uc0 \\u8364 x}", "€x"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "€x"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"{\\rtf1 a\\~b\\-c\\_d\\tab e\\line f}", "a\xc2\xa0"
                                                  "bc-d\te\nf"},
        {"{\\rtf1 \\\\ \\{ \\} \\'9f\\'XY}", "\\ { } ŸXY"},
        {"{\\rtf1 \\ldblquote x\\rdblquote \\endash  \\emdash}", "“x”– —"},
        {"{\\rtf1 ein\r\nzwei}", "einzwei"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Klartext(Rtf_lesen(f.rtf)), f.text) << f.rtf;
}

TEST(Rtf, PlainTextIsReadAsWindows1252Lines) {
    // Input that does not start as RTF is split into paragraphs at "\r\n" and "\n", and its bytes
    // are decoded as Windows-1252.
    const auto dok = Rtf_lesen("Zeile 1\r\nZ\xe4hler \x80\n\nEnde");
    ASSERT_EQ(dok.Absaetze.size(), 4u);
    EXPECT_EQ(Klartext(dok), "Zeile 1\nZähler €\n\nEnde");
    // An empty input gives a document with no paragraphs at all.
    EXPECT_TRUE(Rtf_lesen("").Absaetze.empty());
}

// Damaged and hostile files are shown as far as they can be read, quickly.
TEST(Rtf, DamagedFilesShowWhatIsReadable) {
    struct Fall {
        std::string rtf;
        std::string text;
    };
    const Fall faelle[] = {
        {"{\\rtf1 \\b Hallo Wel", "Hallo Wel"},
        {"{\\rtf1 \\b Hallo\\", "Hallo"},
        {"{\\rtf1 a\\'", "a"},
        {"{\\rtf1 a\\'4", "a"},
        {"{\\rtf1 a}}}} b", "a"},
        {"{\\rtf1 {{{{x", "x"},
        {"{\\rtf1 a {\\pict\\bin5 }}{{{}b\\par}", "a b"},
        {"{\\rtf1 a\\bin99999999999999 }}}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1\\fs99999999999999999999 \\u99999999999? x\\li-999999999999 y\\par}",
         "\xef\xbf\xbd"
         " xy"},
        {"{\\rtf1 \\" + std::string(5000, 'q') + " z}", "z"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Klartext(Rtf_lesen(f.rtf)), f.text) << f.rtf;
    // The clamped limits are 3276 half points for the size and 31680 twips for the left indent.
    const auto riesig = Rtf_lesen("{\\rtf1\\fs99999999999 \\li99999999999 x}");
    ASSERT_EQ(riesig.Absaetze.size(), 1u);
    EXPECT_EQ(riesig.Absaetze[0].Laeufe[0].Format.Groesse_halbe_pt, 3276);
    EXPECT_EQ(riesig.Absaetze[0].Einzug_links, 31680);
}

TEST(Rtf, TwentyMegabytesOfNestingAndGroupsAreReadWithoutHanging) {
    // Twenty million unclosed groups must not exhaust the stack.
    const std::string tief = "{\\rtf1 " + std::string(20'000'000, '{') + "tief";
    EXPECT_EQ(Klartext(Rtf_lesen(tief)), "tief");

    std::string viele = "{\\rtf1 ";
    while (viele.size() < 20'000'000)
        viele += "{\\b x}{\\*\\foo y}";
    viele += "}";
    const auto dok = Rtf_lesen(viele);
    ASSERT_EQ(dok.Absaetze.size(), 1u);
    EXPECT_EQ(dok.Absaetze[0].Laeufe.size(), 1u);
    EXPECT_EQ(dok.Absaetze[0].Laeufe[0].Text.find('y'), std::string::npos);
}

} // namespace
} // namespace tavona::bemerkung
