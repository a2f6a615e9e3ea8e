/*
 * Runs Daten_exportieren end to end against an in-memory day server and scripted dialogs, then
 * reads the written file back. The fixture stores three days from 1 March 2024 for parameters 2
 * and 5. Each test picks a format and options, builds an Exportauftrag through auftrag, and checks
 * the file bytes, the messages shown and the days asked of the server. Excel output is split into
 * cells by Zellen, so the assertions address cells by position. The last tests cover the helpers
 * that choose columns, name the export file and gate the start of an export.
 */
#include "exchange/datenexport.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "exchange/tage_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::austausch;
using tavona::test::datei_lesen;

namespace {

const double kErster = Datum_kodieren(2024, 3, 1);
const std::string kLesefehler = "Monat_Auswerten : Fehler beim Lesen der Tageswerte !";

// Builds a catalogue from index, name, decimals and marked tuples. Marked entries get
// Grafik.Anzeige 0, unmarked ones get -1, and every entry goes into group 1.
katalog::Katalog Katalog_mit(const std::vector<std::tuple<int, std::string, int, bool>>& werte) {
    katalog::Katalog k;
    for (const auto& [index, name, dezimalen, markiert] : werte) {
        katalog::Katalogeintrag e;
        e.Index = index;
        e.Name = name + "   "; // the catalogue pads names
        katalog::Parameterdaten d;
        d.Gruppe = 1;
        d.Dezimalen = dezimalen;
        d.Grafik.Anzeige = markiert ? 0 : -1;
        k.aufnehmen(std::move(e), d);
    }
    return k;
}

// A text cell's or number cell's payload after row, column and format.
struct Zelle {
    std::uint16_t typ, zeile, spalte;
    std::string inhalt;
};

// Walks the stream by its length words. It skips the opening 0x0809 record and any record whose
// payload is shorter than the six bytes of row, column and format, such as the empty closing
// record. The bytes from offset 10 on become inhalt.
std::vector<Zelle> Zellen(const std::string& bytes) {
    std::vector<Zelle> zellen;
    const auto wort = [&](std::size_t i) {
        return std::uint16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
    };
    for (std::size_t p = 0; p + 4 <= bytes.size(); p += 4 + wort(p + 2))
        if (wort(p) != 0x0809 && wort(p + 2) >= 6)
            zellen.push_back(
                {wort(p), wort(p + 4), wort(p + 6), bytes.substr(p + 10, wort(p + 2) - 6)});
    return zellen;
}

// Reads the first eight payload bytes of a number cell as a double.
double Zahl(const Zelle& z) {
    double wert;
    std::memcpy(&wert, z.inhalt.data(), 8);
    return wert;
}

class DatenexportTest : public ::testing::Test {
protected:
    DatenexportTest() {
        sitzung.Anlagenkennung = "@_ANL1";
        // Day 1: 12.34 and 5; day 2: parameter 2 missing; day 3: both missing.
        server.fuellen(kErster, kErster + 2, {2, 5}, [](int i, double tag) {
            // n counts days from kErster. Parameter 5 gets 5 + n, so day 1 yields 6, and parameter
            // 2 keeps three decimals so that rounding to its two catalogue decimals shows up as
            // 12,35.
            const int n = int(tag - kErster);
            if (n == 2 || (n == 1 && i == 2))
                return kFehlwert;
            return i == 2 ? 12.345 : 5.0 + n;
        });
    }

    // Exports columns 2 and 5 over the three stored days into the temporary folder. Tests pass
    // their own file name when several exports must sit side by side.
    Exportauftrag auftrag(Exportoptionen o, const std::string& datei = "export") {
        return {Exportspalten(katalog, {2, 5}), kErster, kErster + 2, o, ordner / datei};
    }

    bool exportieren(const Exportauftrag& a) {
        Exportumgebung u{sitzung, server, dialoge, protokoll};
        return Daten_exportieren(u, a);
    }

    // Lists the temporary folder apart from TAVONA_LOG.TXT, so tests can see whether an export
    // left files behind.
    std::vector<std::string> Dateien() const {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
            if (e.path().filename() != "TAVONA_LOG.TXT")
                namen.push_back(e.path().filename().string());
        return namen;
    }

    test::TempVerzeichnis ordner;
    Sitzung sitzung;
    test::TageServer server;
    test::SkriptDialoge dialoge;
    FesteUhr uhr{kErster};
    // The protocol is built from the folder and the clock, so ordner and uhr are declared above it
    // and are therefore constructed first.
    Protokoll protokoll{ordner.pfad(), uhr};
    // Entry 3 is unmarked and never requested. The name of entry 5 holds a semicolon and quotes,
    // which tests CSV quoting.
    katalog::Katalog katalog =
        Katalog_mit({{2, "Zulauf", 2, true}, {3, "leer", 1, false}, {5, "pH; \"Sonde\"", 0, true}});
};

} // namespace

TEST_F(DatenexportTest, TextdateiMitIndizesOhneDatum) {
    const auto a = auftrag({});
    ASSERT_TRUE(exportieren(a));
    // Default options give a semicolon-separated file with the indices as heading and comma
    // decimals. Each value is rounded to its catalogue decimals: 12.345 with two decimals gives
    // 12,35, and 5 with none gives 5. Missing values stay empty.
    EXPECT_EQ(datei_lesen(a.Ziel), "2;5\r\n12,35;5\r\n;6\r\n;\r\n");
    // The text confirmation adds the hint about opening the file in Excel with the semicolon as
    // separator. The Excel confirmation checked later ends after 'wurde geschrieben.'
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{
                                 "Datei  > " + a.Ziel.string() +
                                 " < wurde geschrieben.\r\nSie können die Datei als "
                                 "Textdatei von MS-Excel\r\nöffnen und damit nach MS-Excel "
                                 "importieren.\r\nWählen Sie als Trennzeichen das Semikolon ;"});
    // Each day in the window is fetched once, in order.
    EXPECT_EQ(server.abgefragt, (std::vector<double>{kErster, kErster + 1, kErster + 2}));
}

TEST_F(DatenexportTest, TextdateiKenntKeinMinus999) {
    Exportoptionen o;
    o.Fehlwert_leer = false;
    const auto a = auftrag(o);
    ASSERT_TRUE(exportieren(a));
    // Clearing Fehlwert_leer has no effect on text output, which never writes -999, so the file
    // matches the default one.
    EXPECT_EQ(datei_lesen(a.Ziel), "2;5\r\n12,35;5\r\n;6\r\n;\r\n");
}

TEST_F(DatenexportTest, TextdateiMitNamenDatumUndNullFuerFehlwerte) {
    Exportoptionen o;
    o.Namen = true;
    o.mit_Datum = true;
    o.Fehlwert_null = true;
    sitzung.Dezimaltrenner = '.';
    const auto a = auftrag(o);
    ASSERT_TRUE(exportieren(a));
    // Names lose the catalogue padding. A name holding a separator or quote is quoted, with inner
    // quotes doubled. Dates have no leading zeros. Fehlwert_null writes 0 with the column's
    // decimals, giving 0.00 and 0.
    EXPECT_EQ(datei_lesen(a.Ziel), "Datum;Zulauf;\"pH; \"\"Sonde\"\"\"\r\n"
                                   "1.3.2024;12.35;5\r\n2.3.2024;0.00;6\r\n3.3.2024;0.00;0\r\n");
}

TEST_F(DatenexportTest, ExcelOhneDatumLaesstSpalteNullFrei) {
    struct Fall {
        const char* name;
        bool leer, null;
        std::uint16_t typ; // of the missing first value on day 2
        double wert;
    };
    const Fall faelle[] = {
        {"weder leer noch null", false, false, 0x0203, -999.0},
        {"null", false, true, 0x0203, 0.0},
        {"leer", true, false, 0x0204, 0.0},
    };
    for (const auto& f : faelle) {
        Exportoptionen o;
        o.Format = Exportformat::Excel;
        o.Fehlwert_leer = f.leer;
        o.Fehlwert_null = f.null;
        const auto a = auftrag(o, std::string("x") + f.name);
        ASSERT_TRUE(exportieren(a)) << f.name;
        const auto bytes = datei_lesen(a.Ziel);
        // Every file must end with the four-byte closing record.
        ASSERT_EQ(bytes.substr(bytes.size() - 4), std::string("\x0A\0\0\0", 4)) << f.name;
        const auto z = Zellen(bytes);
        // Heading at columns 1 and 2, then two cells per day.
        ASSERT_EQ(z.size(), 2u + 3u * 2u) << f.name;
        // Column 0 stays free because no date is written. The heading cell holds the index as
        // text: length 1, then '2'.
        EXPECT_EQ(z[0].spalte, 1);
        EXPECT_EQ(z[0].inhalt, std::string("\1\0", 2) + "2");
        EXPECT_EQ(z[1].spalte, 2);
        EXPECT_EQ(z[2].typ, 0x0203);
        EXPECT_EQ(Zahl(z[2]), 12.345) << "the stored value, not the rounded text";
        // Cells 2 and 3 are day one, so cell 4 is day two's missing parameter 2, at row 2, column
        // 1.
        EXPECT_EQ(z[4].zeile, 2);
        EXPECT_EQ(z[4].spalte, 1);
        // With neither option a number cell holds -999, Fehlwert_null gives a number cell holding
        // 0, and Fehlwert_leer gives a text cell of length zero.
        EXPECT_EQ(z[4].typ, f.typ) << f.name;
        if (f.typ == 0x0203)
            EXPECT_EQ(Zahl(z[4]), f.wert) << f.name;
        else
            EXPECT_EQ(z[4].inhalt, std::string(2, '\0')) << f.name;
    }
    // Only the last export, to xleer, is checked. The Excel confirmation carries no import hint.
    EXPECT_EQ(dialoge.texte.back(),
              "Datei  > " + (ordner / "xleer").string() + " < wurde geschrieben.");
}

TEST_F(DatenexportTest, ExcelMitDatumInSpalteNull) {
    Exportoptionen o;
    o.Format = Exportformat::Excel;
    o.mit_Datum = true;
    const auto a = auftrag(o);
    ASSERT_TRUE(exportieren(a));
    const auto z = Zellen(datei_lesen(a.Ziel));
    // With the date, each of the three day rows gains a cell and the heading gains 'Datum'.
    ASSERT_EQ(z.size(), 3u + 3u * 3u);
    EXPECT_EQ(z[0].inhalt, std::string("\5\0", 2) + "Datum");
    EXPECT_EQ(z[3].zeile, 1);
    EXPECT_EQ(z[3].spalte, 0);
    // Dates are text cells in column 0; here the first day row 1 holds length 8 and 1.3.2024.
    EXPECT_EQ(z[3].inhalt, std::string("\x08\0", 2) + "1.3.2024");
}

TEST_F(DatenexportTest, XlsxArbeitsmappeWirdGeschrieben) {
    Exportoptionen o;
    o.Format = Exportformat::Xlsx;
    o.Namen = true;
    o.mit_Datum = true;
    o.Fehlwert_leer = false;
    const auto a = auftrag(o, "mappe.xlsx");
    ASSERT_TRUE(exportieren(a));
    // The workbook starts with the ZIP local file signature, and afterwards the folder holds
    // nothing but it.
    EXPECT_EQ(datei_lesen(a.Ziel).substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(Dateien(), std::vector<std::string>{"mappe.xlsx"});
    EXPECT_EQ(dialoge.texte.back(), "Datei  > " + a.Ziel.string() + " < wurde geschrieben.");
}

TEST_F(DatenexportTest, NetzfehlerBrichtAbOhneDateiZuHinterlassen) {
    // The second day fails like a network error. Every format must stop, show the read error and
    // leave no file.
    server.gestoert.insert(kErster + 1);
    for (auto format : {Exportformat::Text, Exportformat::Excel, Exportformat::Xlsx}) {
        Exportoptionen o;
        o.Format = format;
        EXPECT_FALSE(exportieren(auftrag(o)));
        EXPECT_EQ(dialoge.texte.back(), kLesefehler);
    }
    // Three failures give exactly one message each.
    EXPECT_EQ(dialoge.texte.size(), 3u);
    EXPECT_TRUE(Dateien().empty());
}

TEST_F(DatenexportTest, UnbrauchbaresZielMeldetDenKopffehler) {
    // A plain file named keinordner makes any path through it unusable, as does the missing folder
    // fehlt.
    test::datei_schreiben(ordner / "keinordner", "x");
    const std::string kopffehler[] = {
        "Fehler beim Exportieren der Namen !\r\nSelektieren Sie weniger Werte und \r\nversuchen "
        "Sie es nochmals.",
        "Fehler beim Schreiben der MS-Excel Datei !\r\nSelektieren Sie weniger Werte und "
        "\r\nversuchen Sie es nochmals.",
        "Fehler beim Schreiben der MS-Excel Datei !\r\nSelektieren Sie weniger Werte und "
        "\r\nversuchen Sie es nochmals."};
    int i = 0;
    for (auto format : {Exportformat::Text, Exportformat::Excel, Exportformat::Xlsx}) {
        Exportoptionen o;
        o.Format = format;
        auto a = auftrag(o);
        a.Ziel = ordner / "fehlt" / "export";
        EXPECT_FALSE(exportieren(a));
        a.Ziel = ordner / "keinordner" / "export";
        EXPECT_FALSE(exportieren(a));
        // Both unusable targets fail with the format's heading error. Excel and Xlsx share the
        // same text.
        EXPECT_EQ(dialoge.texte, std::vector<std::string>(2, kopffehler[i++]));
        dialoge.texte.clear();
    }
    // The heading is written before any day is fetched, so a bad target never reaches the server.
    EXPECT_TRUE(server.abgefragt.empty());
    EXPECT_EQ(Dateien(), std::vector<std::string>{"keinordner"});
}

TEST_F(DatenexportTest, TageAusserhalbDesDatumsfenstersFehlen) {
    auto a = auftrag({});
    // The window reaches one day past each end of the stored data. Those days still get a dated
    // row with empty values, but the server list shows they are not fetched.
    a.Von = kErster - 1;
    a.Bis = kErster + 3;
    a.Optionen.mit_Datum = true;
    ASSERT_TRUE(exportieren(a));
    EXPECT_EQ(datei_lesen(a.Ziel),
              "Datum;2;5\r\n29.2.2024;;\r\n1.3.2024;12,35;5\r\n2.3.2024;;6\r\n3.3.2024;;\r\n"
              "4.3.2024;;\r\n");
    EXPECT_EQ(server.abgefragt, (std::vector<double>{kErster, kErster + 1, kErster + 2}));
}

TEST_F(DatenexportTest, SatzMitFremdemDatumVerlaengertDieSchleifeNicht) {
    // The server answers every day with a record dated one day before.
    for (auto& [tag, satz] : server.tage) {
        const Datum d = Datum_dekodieren(tag - 1);
        satz.setze(kSlotTag, d.tag);
        satz.setze(kSlotMonat, d.monat);
    }
    auto a = auftrag({});
    a.Optionen.mit_Datum = true;
    ASSERT_TRUE(exportieren(a));
    // There are still three fetches, and the first row carries the loop's date 1.3.2024, not the
    // record's.
    EXPECT_EQ(server.abgefragt.size(), 3u);
    EXPECT_EQ(datei_lesen(a.Ziel).substr(0, 20), "Datum;2;5\r\n1.3.2024;");
}

TEST(Exportauftrag, SpaltenUndDateiname) {
    const auto k = Katalog_mit({{1, "Wetter", 0, true},
                                {7, "NH4", 2, false},
                                {9, "CSB", 1, true},
                                {250, "Sperre", 0, true}});
    // Only marked entries are listed, and 250 is left out although it is marked.
    EXPECT_EQ(Exportindizes(k), (std::vector<int>{1, 9}));
    // Columns follow the requested order. Index 4, which is not in the catalogue, and index 250
    // are skipped, and names are trimmed of padding.
    const auto spalten = Exportspalten(k, {9, 4, 250, 1});
    ASSERT_EQ(spalten.size(), 2u);
    EXPECT_EQ(spalten[0].Index, 9);
    EXPECT_EQ(spalten[0].Name, "CSB");
    EXPECT_EQ(spalten[0].Dezimalen, 1);
    EXPECT_EQ(spalten[1].Index, 1);

    // This is 15 July 2024 at 09:30:12, a day number plus seconds over 86400. It yields the stamp
    // 240715093012 in yyMMddHHmmss order.
    const double jetzt = Datum_kodieren(2024, 7, 15) + (9 * 3600 + 30 * 60 + 12) / 86400.0;
    // A trailing separator on the folder is not doubled, and the extension follows the format.
    EXPECT_EQ(Exportdateiname("/x/TAVONA_EXPORT/", jetzt, Exportformat::Text),
              std::filesystem::path("/x/TAVONA_EXPORT/TVW_EXP_240715093012.CSV"));
    EXPECT_EQ(Exportdateiname("/x", jetzt, Exportformat::Excel).filename(),
              "TVW_EXP_240715093012.XLS");
    EXPECT_EQ(Exportdateiname("/x", jetzt, Exportformat::Xlsx).filename(),
              "TVW_EXP_240715093012.XLSX");
}

TEST(Exportstart, NurAufDerAuswahlseiteUndMitMarkiertenWerten) {
    test::SkriptDialoge dialoge;
    const auto keine = Katalog_mit({{2, "A", 0, false}});
    const auto zwei = Katalog_mit({{2, "A", 0, true}, {3, "B", 0, true}});
    const std::string nichts = "Sie haben keine Werte ausgewählt (s.Auswahl, Grafik u. Export) !";
    // Off the selection page, or with nothing marked, the start is refused with the same message.
    // Otherwise the count of marked values is returned and announced.
    EXPECT_EQ(Exportstart_pruefen(false, zwei, dialoge), std::nullopt);
    EXPECT_EQ(Exportstart_pruefen(true, keine, dialoge), std::nullopt);
    EXPECT_EQ(Exportstart_pruefen(true, zwei, dialoge), 2);
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{nichts, nichts,
                                        "2 Werte werden exportiert.\r\nWählen Sie im nächsten "
                                        "Dialog den Zeitraum."}));
}
