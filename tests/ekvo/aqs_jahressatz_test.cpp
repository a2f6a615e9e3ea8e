// The older AQS year record (648 bytes), its table and the values as shown
// and stored.

#include "core/bytes.h"
#include "ekvo/aqs_jahressatz.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::ekvo {
namespace {

using test::SkriptDialoge;

// Each date text of 16 characters goes into a 10-character field, so " Probe" is dropped. Six
// fields 11 bytes apart take the first 66 bytes, and the 72 little-endian doubles start at 72,
// ending exactly at 72 + 72·8 = 648.
TEST(AQSJahressatz, DatumstexteUndWerteAufIhrenOffsets) {
    AQSJahressatz s;
    for (std::size_t c = 0; c < 6; ++c)
        s.Datum[c] = "0" + std::to_string(c + 1) + ".03.2012 Probe";
    for (std::size_t i = 0; i < 72; ++i)
        s.Werte[i] = 0.5 + double(i);
    const std::string b = AQSJahressatz_schreiben(s);
    ASSERT_EQ(b.size(), 648u);
    for (std::size_t c = 0; c < 6; ++c)
        EXPECT_EQ(lese_kurzstring(b.data() + 11 * c, 10), "0" + std::to_string(c + 1) + ".03.2012");
    for (std::size_t i = 0; i < 72; ++i)
        EXPECT_EQ(lese_le<double>(b.data() + 72 + 8 * i), 0.5 + double(i)) << i;
    auto gelesen = AQSJahressatz_lesen(b);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Datum[5], "06.03.2012");
    EXPECT_EQ(gelesen->Werte, s.Werte);
    // Reading accepts only exactly 648 bytes, so both one byte short and one byte over are
    // refused.
    EXPECT_FALSE(AQSJahressatz_lesen(b.substr(0, 647)));
    EXPECT_FALSE(AQSJahressatz_lesen(b + '\0'));
}

// The result is zero-based: Element(3, 2, 4) = (3 − 1)·2·4 + 2 − 1 = 17, and Element(6, 12, 6) =
// 5·12 + 11 = 71, the last of the 72 values.
TEST(AQSJahressatz, ElementJeDatumUndZeile) {
    // Column c, row r of nPar parameters: (c − 1)·2·nPar + r, counted from 1.
    EXPECT_EQ(AQSJahressatz::Element(1, 1, 6), 0u);
    EXPECT_EQ(AQSJahressatz::Element(1, 12, 6), 11u);
    EXPECT_EQ(AQSJahressatz::Element(2, 1, 6), 12u);
    EXPECT_EQ(AQSJahressatz::Element(6, 12, 6), 71u);
    EXPECT_EQ(AQSJahressatz::Element(3, 2, 4), 17u);
}

// Values up to and including 0.01, zero and negatives among them, are shown as empty cells. Larger
// values get one decimal with the given separator, so 0.011 shows as "0,0" and 12.25 as "12,3".
TEST(AQSJahressatz, AnzeigeMitEinerStelleUndLeerBisNullKommaNullEins) {
    EXPECT_EQ(AQS_Wert_anzeigen(0.01, ','), "");
    EXPECT_EQ(AQS_Wert_anzeigen(0.0, ','), "");
    EXPECT_EQ(AQS_Wert_anzeigen(-3.0, ','), "");
    EXPECT_EQ(AQS_Wert_anzeigen(0.011, ','), "0,0");
    EXPECT_EQ(AQS_Wert_anzeigen(12.25, ','), "12,3");
    EXPECT_EQ(AQS_Wert_anzeigen(12.25, '.'), "12.3");
}

// For two parameters the table has six rows: dates, two rows per parameter with "LM" in the
// second, and remarks. It has eight columns: label, kind, and six date columns. Value Element(c,
// r) sits in row r, column c + 1.
TEST(AQSJahressatz, SpeichernBehaeltUnveraenderteWerteUngerundet) {
    const std::vector<std::string> par{"BSB", "CSB"};
    AQS_Binaerjahr jahr;
    jahr.nPar = 2;
    jahr.satz.Datum[0] = "12.04.2011";
    jahr.satz.Werte[AQSJahressatz::Element(1, 1, 2)] = 12.25;
    jahr.satz.Werte[AQSJahressatz::Element(1, 2, 2)] = 7.04;
    jahr.satz.Werte[AQSJahressatz::Element(2, 3, 2)] = 30.0;
    austausch::Tabelle t = AQS_Tabelle_leer(par);
    ASSERT_EQ(t.Zeilen(), 6);
    ASSERT_EQ(t.Spalten(), 8);
    EXPECT_EQ(t.zelle(0, 0), "         Datum >>");
    EXPECT_EQ(t.zelle(3, 0), "CSB");
    EXPECT_EQ(t.zelle(4, 1), "LM");
    EXPECT_EQ(t.zelle(5, 0), "Bemerkungen");
    jahr.in_Tabelle(t, ',');
    EXPECT_EQ(t.zelle(0, 2), "12.04.2011");
    EXPECT_EQ(t.zelle(1, 2), "12,3");
    EXPECT_EQ(t.zelle(2, 2), "7,0");
    EXPECT_EQ(t.zelle(3, 3), "30,0");

    // Only cells whose text changed are parsed again: 12.25, shown as "12,3" but left alone, comes
    // back unrounded. Text that is no number under the given separator, such as "abc" or "8.5"
    // where "," is expected, gives 0, and a date cell keeps only its first 10 characters.
    t.zelle(2, 2) = "7,15"; // typed: stored as typed
    t.zelle(3, 3) = "abc";  // no number: 0
    t.zelle(4, 4) = "8.5";  // not a number where "," separates
    t.zelle(0, 3) = "01.06.2011 nach Regen";
    const AQSJahressatz neu = jahr.aus_Tabelle(t, ',');
    EXPECT_EQ(neu.Werte[AQSJahressatz::Element(1, 1, 2)], 12.25);
    EXPECT_EQ(neu.Werte[AQSJahressatz::Element(1, 2, 2)], 7.15);
    EXPECT_EQ(neu.Werte[AQSJahressatz::Element(2, 3, 2)], 0.0);
    EXPECT_EQ(neu.Werte[AQSJahressatz::Element(3, 4, 2)], 0.0);
    EXPECT_EQ(neu.Datum[1], "01.06.2011");
}

// The binary file has room for six date columns of two rows per parameter, i.e. six parameters. A
// setting of 8 and a 600-byte file are both refused, each with its own message through the
// dialogs.
TEST(AQSJahressatz, LesenWeistZuVieleParameterUndFalscheGroesseAb) {
    test::TempVerzeichnis ordner;
    const auto datei = ordner / AQS32_Dateiname(2012, false);
    EXPECT_EQ(datei.filename(), "AQS32_2012.TVW");
    EXPECT_EQ(AQS32_Dateiname(2012, true), "AQS32_2012.TXT");
    EXPECT_EQ(AQS_Bemerkungsdatei(2012, 3), "AQS2012_3.TXT");
    test::datei_schreiben(datei, AQSJahressatz_schreiben({}));

    SkriptDialoge d;
    EXPECT_TRUE(AQS32_lesen(datei, 6, d));
    EXPECT_FALSE(AQS32_lesen(datei, 8, d));
    test::datei_schreiben(datei, std::string(600, '\0'));
    EXPECT_FALSE(AQS32_lesen(datei, 6, d));
    EXPECT_EQ(d.texte, (std::vector<std::string>{
                           "Die AQS-Datei im Binärformat hat nur Platz für 6 Parameter "
                           "(eingestellt: 8) !",
                           "AQS-Datei AQS32_2012.TVW ist beschädigt (600 statt 648 Bytes) !"}));
}

} // namespace
} // namespace tavona::ekvo
