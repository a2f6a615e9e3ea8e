// The AQS year file from 2014 on: the 1792-byte entry byte by byte, the
// year file's limits, qualifiers, remark lines and the parameter list.

#include "core/bytes.h"
#include "ekvo/aqs_eintrag.h"
#include "ekvo/aqs_parameterliste.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::ekvo {
namespace {

using test::SkriptDialoge;
using test::TempVerzeichnis;

AQSEintrag Beispiel() {
    AQSEintrag e;
    e.Position = 3;
    e.Datum = 45306.0; // 15.01.2024
    for (int k = 0; k < kAQSZeilen; ++k) {
        AQSZeile& z = e.Zeilen[std::size_t(k)];
        z.Nr = 100 + k;
        z.Name = "Parameter " + std::to_string(k + 1);
        z.Einheit = "mg/l";
        z.EM_Wert = std::to_string(k) + ",5";
        z.LM_Wert = std::to_string(k) + ",75";
        z.EM_Zusatz = "<";
        z.LM_Zusatz = "nicht";
    }
    e.Bemerkungen[0] = "Probe geteilt, Kühlung in Ordnung";
    e.Bemerkungen[9] = "letzte Zeile";
    return e;
}

std::string kurz(const std::string& bytes, std::size_t at, std::size_t breite) {
    return lese_kurzstring(bytes.data() + at, breite);
}

// Each row takes 84 bytes from offset 16: number at +0, then name 30, unit 8, EM value 10, LM
// value 10 and two qualifiers of 5, each text field starting one byte after the previous one ends
// (4 + 30 = 34, next at 35). Fifteen rows end at 16 + 15·84 = 1276.
TEST(AQSEintrag, JedesFeldLiegtAufSeinemOffset) {
    const AQSEintrag e = Beispiel();
    const std::string b = AQSEintrag_schreiben(e);
    ASSERT_EQ(b.size(), 1792u);
    EXPECT_EQ(lese_le<std::int32_t>(b.data()), 3);
    EXPECT_EQ(lese_le<double>(b.data() + 8), 45306.0);
    for (std::size_t k = 0; k < 15; ++k) {
        const std::size_t z = 16 + 84 * k;
        SCOPED_TRACE(k);
        EXPECT_EQ(lese_le<std::int32_t>(b.data() + z), int(100 + k));
        EXPECT_EQ(kurz(b, z + 4, 30), "Parameter " + std::to_string(k + 1));
        EXPECT_EQ(kurz(b, z + 35, 8), "mg/l");
        EXPECT_EQ(kurz(b, z + 44, 10), std::to_string(k) + ",5");
        EXPECT_EQ(kurz(b, z + 55, 10), std::to_string(k) + ",75");
        EXPECT_EQ(kurz(b, z + 66, 5), "<");
        EXPECT_EQ(kurz(b, z + 72, 5), "nicht");
    }
    // Remark lines from 1276 on, 51 bytes each, in the file's code page.
    EXPECT_EQ(kurz(b, 1276, 50), "Probe geteilt, K\xFChlung in Ordnung");
    EXPECT_EQ(kurz(b, 1276 + 9 * 51, 50), "letzte Zeile");
    // Ten remark lines of 51 bytes end at 1786, and six more bytes complete the 1792-byte entry.
    EXPECT_EQ(1276 + 10 * 51 + 6, 1792);
    EXPECT_EQ(AQSEintrag_lesen(b), e);
}

// Texts are cut to their field width, counted in the file's single-byte characters: 40 N become
// 30, "µg/l pro Tag" keeps 8 characters, the value keeps 10 and the qualifier 5.
TEST(AQSEintrag, TexteWerdenAufIhreFeldbreiteGekuerzt) {
    AQSEintrag e;
    e.Zeilen[0].Name = std::string(40, 'N');
    e.Zeilen[0].Einheit = "µg/l pro Tag";
    e.Zeilen[0].EM_Wert = "123456789012";
    e.Zeilen[0].EM_Zusatz = "ungefähr";
    const AQSEintrag gelesen = AQSEintrag_lesen(AQSEintrag_schreiben(e));
    EXPECT_EQ(gelesen.Zeilen[0].Name, std::string(30, 'N'));
    EXPECT_EQ(gelesen.Zeilen[0].Einheit, "µg/l pro");
    EXPECT_EQ(gelesen.Zeilen[0].EM_Wert, "1234567890");
    EXPECT_EQ(gelesen.Zeilen[0].EM_Zusatz, "ungef");
}

// Only "nicht nachweisbar" is mapped to the short form and back. Any other qualifier is stored cut
// to 5 characters, so "etwa gleich" becomes "etwa " and is shown that way.
TEST(AQSZusatz, NichtNachweisbarPasstAlsNichtInsFeld) {
    EXPECT_EQ(Zusatz_speichern("nicht nachweisbar"), "nicht");
    EXPECT_EQ(Zusatz_anzeigen("nicht"), "nicht nachweisbar");
    EXPECT_EQ(Zusatz_speichern("<"), "<");
    EXPECT_EQ(Zusatz_anzeigen(">"), ">");
    EXPECT_EQ(Zusatz_speichern("etwa gleich"), "etwa ");
}

// Eleven lines and one line of 60 characters bring a single message; the eleventh line is dropped
// and the long line is cut to 50. A short single line brings no message.
TEST(AQSBemerkungen, ElfteZeileFaelltMitMeldungWeg) {
    SkriptDialoge d;
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 11; ++i)
        zeilen.push_back("Zeile " + std::to_string(i));
    zeilen[1] = std::string(60, 'x');
    const auto b = Bemerkungen_uebernehmen(zeilen, d);
    EXPECT_EQ(d.texte,
              std::vector<std::string>{"Es werden maximal 10 Zeilen à 50 Zeichen gespeichert !"});
    EXPECT_EQ(b[9], "Zeile 10");
    EXPECT_EQ(b[1], std::string(50, 'x'));

    SkriptDialoge still;
    Bemerkungen_uebernehmen({"eine"}, still);
    EXPECT_TRUE(still.texte.empty());
}

// A year file is its entries back to back, nine at most: 9·1792 bytes.
TEST(AQSJahr, SchreibenUndLesenBisNeunEintraege) {
    TempVerzeichnis ordner;
    SkriptDialoge d;
    const auto datei = ordner / AQS_Dateiname(2024);
    EXPECT_EQ(datei.filename(), "AQS_2024.VNS");
    std::vector<AQSEintrag> neun(9, Beispiel());
    neun[8].Datum = 45600.0;
    ASSERT_TRUE(AQS_Jahr_schreiben(datei, neun));
    EXPECT_EQ(std::filesystem::file_size(datei), 9u * 1792u);
    EXPECT_EQ(AQS_Jahr_lesen(datei, d), neun);

    // A tenth entry is not written past the nine slots; the old file stays.
    std::vector<AQSEintrag> zehn(10, Beispiel());
    // Writing ten entries fails before anything is written, so the previous nine-entry file keeps
    // its size.
    EXPECT_FALSE(AQS_Jahr_schreiben(datei, zehn));
    EXPECT_EQ(std::filesystem::file_size(datei), 9u * 1792u);

    // Removing every entry leaves an empty year file.
    ASSERT_TRUE(AQS_Jahr_schreiben(datei, {}));
    EXPECT_EQ(std::filesystem::file_size(datei), 0u);
    EXPECT_EQ(AQS_Jahr_lesen(datei, d), std::vector<AQSEintrag>{});
    EXPECT_TRUE(d.texte.empty());
}

// Sizes that are not a multiple of 1792 and files of more than nine entries are each refused with
// their own message. A missing file is refused without any message.
TEST(AQSJahr, DateienFalscherGroesseWerdenAbgewiesen) {
    TempVerzeichnis ordner;
    const struct {
        std::size_t bytes;
        const char* meldung;
    } faelle[] = {
        {1791, "AQS-Datei AQS_2023.VNS ist beschädigt (1791 Bytes, kein Vielfaches von 1792) !"},
        {1792 + 100,
         "AQS-Datei AQS_2023.VNS ist beschädigt (1892 Bytes, kein Vielfaches von 1792) !"},
        {10 * 1792, "AQS-Datei AQS_2023.VNS enthält mehr als 9 Einträge und wird nicht geladen !"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bytes);
        test::datei_schreiben(ordner / "AQS_2023.VNS", std::string(f.bytes, '\0'));
        SkriptDialoge d;
        EXPECT_FALSE(AQS_Jahr_lesen(ordner / "AQS_2023.VNS", d));
        EXPECT_EQ(d.texte, std::vector<std::string>{f.meldung});
    }
    SkriptDialoge d;
    EXPECT_FALSE(AQS_Jahr_lesen(ordner / "fehlt.VNS", d));
    EXPECT_TRUE(d.texte.empty());
}

// Fields are split on the first two semicolons. A number that does not parse gives 0, the unit is
// cut to 8 characters, missing fields stay empty and the name is capped at 30 characters.
TEST(AQSParameterliste, ZeilenWerdenNachSemikolonGeteilt) {
    const struct {
        const char* zeile;
        AQSParameter p;
    } faelle[] = {
        {"1;mg/l;CSB", {1, "mg/l", "CSB"}},
        {"x;mg/l;BSB5", {0, "mg/l", "BSB5"}},
        {"3;Einheit lang;Name", {3, "Einheit ", "Name"}},
        {"4;;", {4, "", ""}},
        {"5", {5, "", ""}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AQSParameter_aus_Zeile(f.zeile), f.p) << f.zeile;
    const auto lang = AQSParameter_aus_Zeile("6;mg/l;" + std::string(60, 'A'));
    EXPECT_EQ(lang.Name, std::string(30, 'A'));
    // Text after a third ";" belongs to the name.
    EXPECT_EQ(AQSParameter_aus_Zeile("7;mg/l;P;ges").Name, "P;ges");
}

// Only the first 15 lines are taken, so the 17-line file gives 15 entries ending with number 15.
// The byte "\xE4" in the file comes back as "ä". A missing file gives no list at all.
TEST(AQSParameterliste, HoechstensFuenfzehnZeilenAusDerDatei) {
    TempVerzeichnis ordner;
    std::string text;
    for (int i = 1; i <= 17; ++i)
        text += std::to_string(i) + ";mg/l;P\xE4r" + std::to_string(i) + "\r\n";
    test::datei_schreiben(ordner / kAQSParameterliste, text);
    const auto liste = AQS_Parameterliste_lesen(ordner / kAQSParameterliste);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->size(), 15u);
    EXPECT_EQ(liste->back(), (AQSParameter{15, "mg/l", "Pär15"}));
    EXPECT_FALSE(AQS_Parameterliste_lesen(ordner / "fehlt.txt"));
}

} // namespace
} // namespace tavona::ekvo
