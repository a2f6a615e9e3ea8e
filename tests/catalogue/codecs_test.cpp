/*
 * Tests the byte layouts of the catalogue files: 178-byte catalogue records, 53-byte year columns,
 * 28-byte graph settings and the 253-entry selection files, plus the line-based group,
 * template-list and selection files. Each test writes a value, reads fields at fixed offsets with
 * lese_le, reads the whole value back and shows that a wrong length is rejected. Texts are stored
 * as a length byte followed by Windows-1252 characters.
 */
#include "catalogue/auswahldateien.h"
#include "catalogue/gruppendatei.h"
#include "catalogue/jahresspalte.h"
#include "catalogue/katalogsatz.h"
#include "catalogue/satzfolge.h"
#include "catalogue/selektionsdatei.h"
#include "catalogue/vorlagenliste.h"
#include "core/bytes.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::katalog;

namespace {

// Each field gets a distinct value so the offsets can be told apart. The name is 18 bytes in UTF-8
// but 16 in Windows-1252, which makes the conversion visible.
Katalogsatz Beispielsatz() {
    Katalogsatz s;
    s.Index = 34;
    s.Gruppe = -2;
    s.Name = "BSB Zulauf Größe";
    s.Einheit = "mg/l";
    s.Kopftexte = {"BSB", "Zulauf", "mg/l"};
    s.Eingabe_unten = 0.5;
    s.Eingabe_oben = 900.0;
    s.Warnung_unten = 1.25;
    s.Warnung_oben = 400.0;
    s.mit_Fehlwerten = true;
    s.Stellen = 7;
    s.Dezimalen = 2;
    s.Berichtsoptionen = 0x81;
    s.Formel = "W00012*W00013";
    return s;
}

} // namespace

// Index u16 at 0, group i16 at 2, name at 4 (1+30), unit at 35 (1+8), three 11-byte head texts at
// 44, 55 and 66, zeros at 77 to 87, four doubles at 88 to 119, single bytes at 120 to 123, and the
// formula at 126 (1+50) up to byte 177.
TEST(KatalogsatzTest, LayoutDer178Bytes) {
    const std::string b = Beispielsatz().schreiben();
    ASSERT_EQ(b.size(), 178u);
    EXPECT_EQ(lese_le<std::uint16_t>(b.data() + 0), 34);
    EXPECT_EQ(lese_le<std::int16_t>(b.data() + 2), -2);
    // Short strings: length byte, then Windows-1252 ("ö" and "ß" one byte each).
    EXPECT_EQ(b[4], 16);
    EXPECT_EQ(b.substr(5, 16), "BSB Zulauf Gr\xF6\xDF"
                               "e");
    EXPECT_EQ(b.substr(35, 5), "\x04mg/l");
    EXPECT_EQ(b.substr(44, 4), "\x03"
                               "BSB");
    EXPECT_EQ(b.substr(55, 7), "\x06Zulauf");
    EXPECT_EQ(b.substr(66, 5), "\x04mg/l");
    EXPECT_EQ(b.substr(77, 11), std::string(11, '\0'));
    EXPECT_EQ(lese_le<double>(b.data() + 88), 0.5);
    EXPECT_EQ(lese_le<double>(b.data() + 96), 900.0);
    EXPECT_EQ(lese_le<double>(b.data() + 104), 1.25);
    EXPECT_EQ(lese_le<double>(b.data() + 112), 400.0);
    EXPECT_EQ(b[120], 1);
    EXPECT_EQ(b[121], 7);
    EXPECT_EQ(b[122], 2);
    EXPECT_EQ(static_cast<unsigned char>(b[123]), 0x81);
    EXPECT_EQ(b.substr(126, 14), "\x0DW00012*W00013");
    EXPECT_EQ(b[177], 0);

    EXPECT_EQ(Katalogsatz::lesen(b), Beispielsatz());
    // One byte short and no record is returned.
    EXPECT_FALSE(Katalogsatz::lesen(b.substr(1)));
}

// Writing cuts each text to its field: 40 name characters become 30, 60 formula characters become
// 50.
TEST(KatalogsatzTest, UeberlangeTexteWerdenAufDasFeldGekuerzt) {
    Katalogsatz s;
    s.Name = std::string(40, 'N');
    s.Formel = std::string(60, 'W');
    const auto zurueck = *Katalogsatz::lesen(s.schreiben());
    EXPECT_EQ(zurueck.Name, std::string(30, 'N'));
    EXPECT_EQ(zurueck.Formel, std::string(50, 'W'));
    // A length byte beyond the field's capacity is clipped, not read past the field.
    std::string b = s.schreiben();
    // The unit's length byte is set to 200, but reading takes no more than the unit's 8 bytes.
    b[35] = char(200);
    EXPECT_EQ(Katalogsatz::lesen(b)->Einheit.size(), 8u);
}

// Two records are 2 × 178 = 356 bytes. One extra byte rejects the whole file, and an empty file is
// an empty list.
TEST(KatalogsatzTest, DateiNurAusGanzenSaetzen) {
    const std::string zwei = Saetze_schreiben(std::vector{Beispielsatz(), Katalogsatz{}});
    ASSERT_EQ(zwei.size(), 356u);
    const auto saetze = Saetze_lesen<Katalogsatz>(zwei);
    ASSERT_TRUE(saetze);
    EXPECT_EQ(saetze->at(0).Index, 34);
    EXPECT_EQ(saetze->at(1).Index, 0);
    EXPECT_FALSE(Saetze_lesen<Katalogsatz>(zwei + "x"));
    EXPECT_TRUE(Saetze_lesen<Katalogsatz>("")->empty());
}

// Three head texts at 0, 11 and 22 and the unit at 33, 11 bytes each, then the formula text at 44
// (1+8), for 53 in all; "³" is one byte.
TEST(JahresspalteTest, LayoutDer53Bytes) {
    const Jahresspalte spalte{{"Zulauf", "Menge", "Jahr"}, "m³/a", "SUMME"};
    const std::string b = spalte.schreiben();
    ASSERT_EQ(b.size(), 53u);
    EXPECT_EQ(b.substr(0, 7), "\x06Zulauf");
    EXPECT_EQ(b.substr(11, 6), "\x05Menge");
    EXPECT_EQ(b.substr(22, 5), "\x04Jahr");
    EXPECT_EQ(b.substr(33, 5), "\x04m\xB3/a");
    EXPECT_EQ(b.substr(44, 6), "\x05SUMME");
    EXPECT_EQ(Jahresspalte::lesen(b), spalte);
    EXPECT_FALSE(Jahresspalte::lesen(b + '\0'));
}

// A 4-byte display value, then three doubles at 4, 12 and 20, for 28 bytes.
TEST(GrafikauswahlTest, EinstellungUndVorlagendatei) {
    const Grafikeinstellung e{2, -5.0, 120.0, 12.5};
    const std::string b = e.schreiben();
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(lese_le<std::int32_t>(b.data()), 2);
    EXPECT_EQ(lese_le<double>(b.data() + 4), -5.0);
    EXPECT_EQ(lese_le<double>(b.data() + 12), 120.0);
    EXPECT_EQ(lese_le<double>(b.data() + 20), 12.5);
    EXPECT_EQ(Grafikeinstellung::lesen(b), e);

    Grafikauswahl auswahl;
    EXPECT_FALSE(auswahl.einstellungen[0].ausgewaehlt());
    auswahl.einstellungen[252] = e; // index 253
    const std::string datei = auswahl.schreiben();
    ASSERT_EQ(datei.size(), 253u * 28u);
    // Unset entries are written with display -1, which is what marks them as not selected.
    EXPECT_EQ(lese_le<std::int32_t>(datei.data()), -1);
    EXPECT_EQ(datei.substr(252 * 28), b);
    EXPECT_EQ(Grafikauswahl::lesen(datei)->einstellungen[252], e);
    // The file must be exactly 253 × 28 bytes; one setting more or less is rejected.
    EXPECT_FALSE(Grafikauswahl::lesen(datei.substr(28)));
    EXPECT_FALSE(Grafikauswahl::lesen(datei + b));
}

TEST(BerichtsauswahlTest, EinByteJeIndex) {
    Berichtsauswahl auswahl;
    auswahl.gewaehlt[0] = true;   // index 1
    auswahl.gewaehlt[252] = true; // index 253
    const std::string b = auswahl.schreiben();
    ASSERT_EQ(b.size(), 253u);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[252], 1);
    const auto zurueck = Berichtsauswahl::lesen(b);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->gewaehlt, auswahl.gewaehlt);
    EXPECT_FALSE(Berichtsauswahl::lesen(b.substr(1)));
}

// The blank line is dropped, so the eight lines give seven entries. Lines without a comma or with
// a non-numeric number are kept without a number, and the last line counts without a line end.
TEST(GruppendateiTest, ZeilenMitNummerKommaUndName) {
    const std::string inhalt = "3,Zulauf\r\n"
                               "7,Zulauf Biologie\n"
                               "\r\n"
                               "12,Ablauf, Nachkl\xE4rung\r\n"
                               "8,Eine sehr lange Gruppenbezeichnung die abgeschnitten wird\r\n"
                               "ohne Komma\r\n"
                               "x,Name\r\n"
                               "9,letzte ohne Zeilenende";
    const auto datei = Gruppendatei::lesen(inhalt);
    ASSERT_EQ(datei.Zeilen.size(), 7u);
    EXPECT_EQ(datei.Zeilen[0].Nummer, 3);
    EXPECT_EQ(datei.Zeilen[0].Name, "Zulauf");
    EXPECT_EQ(datei.Zeilen[1].Name, "Zulauf Biologie");
    // Only the first comma separates; the file is Windows-1252.
    EXPECT_EQ(datei.Zeilen[2].Nummer, 12);
    EXPECT_EQ(datei.Zeilen[2].Name, "Ablauf, Nachklärung");
    // A line counts with its first 40 characters.
    EXPECT_EQ(datei.Zeilen[3].Text.size(), 40u);
    EXPECT_EQ(datei.Zeilen[3].Name, "Eine sehr lange Gruppenbezeichnung die");
    EXPECT_FALSE(datei.Zeilen[4].Nummer);
    EXPECT_EQ(datei.Zeilen[4].Text, "ohne Komma");
    EXPECT_FALSE(datei.Zeilen[5].Nummer);
    EXPECT_EQ(datei.Zeilen[6].Name, "letzte ohne Zeilenende");

    // Each entry is written as number, comma and name with CRLF, in Windows-1252.
    const Gruppendatei neu{{{3, "Zulauf", ""}, {12, "Nachklärung", ""}}};
    EXPECT_EQ(neu.schreiben(), "3,Zulauf\r\n12,Nachkl\xE4rung\r\n");
}

// Blank lines are dropped, and both LF and CRLF end a line; writing ends every name, the last
// included, with CRLF.
TEST(VorlagenlisteTest, EinNameJeZeile) {
    const auto liste = Vorlagenliste::lesen("Regenwetter\r\n\r\nTrockenwetter\nWinter \xC4nderung");
    EXPECT_EQ(liste.Namen,
              (std::vector<std::string>{"Regenwetter", "Trockenwetter", "Winter Änderung"}));
    EXPECT_EQ(liste.schreiben(), "Regenwetter\r\nTrockenwetter\r\nWinter \xC4nderung\r\n");
}

// The file name embeds the plant name. Unlike the template list, empty lines are kept here.
TEST(SelektionsdateiTest, NameUndZeilen) {
    EXPECT_EQ(Selektionsdatei::Dateiname("@_ANL2"), "SELEKTION@_ANL2.TVW");
    const auto datei = Selektionsdatei::lesen("34\r\n37\n\n152");
    EXPECT_EQ(datei.Zeilen, (std::vector<std::string>{"34", "37", "", "152"}));
    EXPECT_EQ(datei.schreiben(), "34\r\n37\r\n\r\n152\r\n");
}
