// The admin command "import": day values from a text file or a workbook go
// into the diary as a workstation would store them, checked against the
// catalogue, with the formulas of the touched days recomputed, and a report
// of what was refused and why.

#include "server/importanlage.h"

#include "core/kalender.h"
#include "server/importdatei.h"
#include "server/importdatei_csv.h"
#include "server/importdatei_xlsx.h"
#include "server/spaltenzuordnung.h"

#include <xlsxwriter.h>

using namespace tavona;
using namespace tavona::test;

namespace {

// Exit codes of the admin command: 0 when every value was taken, 1 when nothing was stored (an
// unreadable file or bad options included), 3 when some values were stored and others refused.
constexpr int kAllesUebernommen = 0;
constexpr int kNichtsGespeichert = 1;
constexpr int kTeilweiseAbgelehnt = 3;

class Import : public Importanlage {
protected:
    Ergebnis importieren(const std::filesystem::path& datei,
                         const std::vector<std::string>& zusatz = {}) {
        std::vector<std::string> args = {"import", "--anlage", "1", datei.string()};
        args.insert(args.end(), zusatz.begin(), zusatz.end());
        return verwaltung(args);
    }
};

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// Columns are matched by parameter name (Zulauf) or by index (3 is reported as CSB Zulauf); five
// values on three days means 1000 and 200, then 1200 with 2500 refused, then 1500,5 and 100.
TEST_F(Import, Gute_Werte_werden_gespeichert_und_berechnet_die_anderen_gemeldet) {
    const auto csv = datei("werte.csv", "Datum;Zulauf;3;Trübung\r\n"
                                        "01.03.2024;1000;200;5\r\n"
                                        "02.03.2024;1200;2500;\r\n"
                                        "03.03.2024;1500,5;100;\r\n");
    const Ergebnis e = importieren(csv);
    EXPECT_EQ(e.code, kTeilweiseAbgelehnt) << e.ausgabe << e.fehler;
    EXPECT_TRUE(enthaelt(e.ausgabe, "Übernommen: 5 Werte an 3 Tagen (01.03.2024 - 03.03.2024)."))
        << e.ausgabe;
    EXPECT_TRUE(enthaelt(e.ausgabe, "Zeile 3, 02.03.2024, CSB Zulauf: 2500 liegt nicht innerhalb "
                                    "der Grenzen von 0 bis 2000."))
        << e.ausgabe;
    // Only one Trübung cell is filled, so the report counts a single value lost for that column.
    EXPECT_TRUE(enthaelt(e.ausgabe, "Spalte \"Trübung\": kein Parameter dieses Namens oder Index, "
                                    "1 Wert nicht übernommen."))
        << e.ausgabe;
    EXPECT_TRUE(enthaelt(e.ausgabe, "Neuberechnung Anlage 1:")) << e.ausgabe;

    const Tagessatz erster = tag("01.03.2024");
    EXPECT_EQ(erster.wert(Zulauf), 1000);
    EXPECT_EQ(erster.wert(CSB), 200);
    // The recomputed load is 200 * 1000 / 1000 = 200.
    EXPECT_EQ(erster.wert(Fracht), 200); // 200 mg/l * 1000 m³ / 1000
    const Tagessatz zweiter = tag("02.03.2024");
    EXPECT_EQ(zweiter.wert(Zulauf), 1200);
    // The refused 2500 leaves the day without COD, so the load formula has no input and stays
    // empty too.
    EXPECT_EQ(zweiter.wert(CSB), kFehlwert);
    EXPECT_EQ(zweiter.wert(Fracht), kFehlwert);
    EXPECT_EQ(tag("03.03.2024").wert(Zulauf), 1500.5);
    // The month sum runs 1000 + 1200 + 1500.5 = 3700.5.
    EXPECT_EQ(tag("03.03.2024").wert(Zulaufsumme), 3700.5);
    // The rest of the month only sums what is there; days nobody entered stay empty.
    EXPECT_EQ(tag("04.03.2024"), leerer_Tag("04.03.2024"));
}

TEST_F(Import, Tabulator_Anfuehrungen_Zuordnung_und_Windows_1252) {
    // The assignment file allows # comments and "name = index"; QIR;CSB contains the separator and
    // must be quoted in the tab-separated data.
    const auto zuordnung = datei("zuordnung.txt", "# Leitsystem\nFIT101.PV = 2\nQIR;CSB=3\n");
    // Windows-1252 bytes: "Wetter" by name, the others by the assignment.
    const auto csv = datei("leitsystem.txt", "\"Datum\"\tFIT101.PV\t\"QIR;CSB\"\twetter\n"
                                             "05.03.2024\t\"1.200,5\"\t80\t2\n"
                                             "06.03.2024\t800.25\t\t3\n");
    const Ergebnis e = importieren(csv, {"--zuordnung", zuordnung.string()});
    // "1.200,5" has two separators and is no number.
    EXPECT_EQ(e.code, kTeilweiseAbgelehnt) << e.ausgabe;
    EXPECT_TRUE(enthaelt(e.ausgabe, "Zeile 2, 05.03.2024, Zulauf: \"1.200,5\" ist keine Zahl."))
        << e.ausgabe;
    EXPECT_EQ(tag("05.03.2024").wert(CSB), 80);
    // The lower-case header wetter still matches the parameter Wetter by name.
    EXPECT_EQ(tag("05.03.2024").wert(Wetter), 2);
    EXPECT_EQ(tag("06.03.2024").wert(Zulauf), 800.25);

    // A file with no refusals ends with 0.
    const auto gut = datei("gut.csv", "Datum;Wetter\n07.03.2024;1\n");
    EXPECT_EQ(importieren(gut).code, kAllesUebernommen);
}

TEST_F(Import, Ablehnungen_nennen_Zeile_Tag_und_Grund) {
    // The day is stored first and locked up to 04.03. so the import must leave its 700 alone.
    speichern("04.03.2024", {{Zulauf, 700}});
    ASSERT_EQ(verwaltung({"sperren", "--anlage", "1", "--bis", "04.03.2024"}).code, 0);
    // Rows are numbered with the header as row 1. The header has seven columns: the last one is
    // empty and Zulauf appears twice. In row 6, Fracht, the second Zulauf, index 250 and the
    // headerless column are each refused once, and abc is not a number. Row 8 has an eighth cell
    // beyond the header.
    const auto csv = datei("werte.csv", "Datum;CSB-Fracht;Zulauf;Zulauf;250;CSB Zulauf;\n"
                                        "04.03.2024;;1000;;;\n"
                                        "16.03.2024;;1000;;;\n"
                                        "31.12.2023;;1000;;;\n"
                                        "1.3.24;;1000;;;\n"
                                        "08.03.2024;5;1000;2;9;abc;7\n"
                                        "08.03.2024;;1000;;;\n"
                                        "09.03.2024;;1000;;;;;5\n");
    const Ergebnis e = importieren(csv);
    EXPECT_EQ(e.code, kTeilweiseAbgelehnt) << e.ausgabe;
    for (const char* grund : {
             "Zeile 2, 04.03.2024: der Tag ist gesperrt.",
             "Zeile 3, 16.03.2024: der Tag liegt außerhalb des Tagebuchs (01.01.2024 - "
             "15.03.2024).",
             "Zeile 4, 31.12.2023: der Tag liegt außerhalb des Tagebuchs",
             "Zeile 5: \"1.3.24\" ist kein Datum (TT.MM.JJJJ).",
             "Zeile 6, 08.03.2024, CSB Zulauf: \"abc\" ist keine Zahl.",
             "Zeile 7, 08.03.2024: der Tag steht schon in Zeile 6.",
             "Spalte \"CSB-Fracht\": CSB-Fracht ist ein Formelwert und wird berechnet, 1 Wert",
             "Spalte \"Zulauf\": Zulauf steht schon in Spalte \"Zulauf\", 1 Wert",
             "Spalte \"250\": Index 250 ist kein Parameter des Tagebuchs, 1 Wert",
             "Spalte \"\": Spalte ohne Überschrift, 1 Wert nicht übernommen.",
             "Zeile 8: 1 Wert rechts der letzten Spalte der Kopfzeile.",
         })
        EXPECT_TRUE(enthaelt(e.ausgabe, grund)) << grund << "\n" << e.ausgabe;
    EXPECT_EQ(tag("04.03.2024").wert(Zulauf), 700);
    EXPECT_EQ(tag("08.03.2024").wert(Zulauf), 1000);
    // The refused abc leaves the day without COD, so the load cannot be computed.
    EXPECT_EQ(tag("08.03.2024").wert(Fracht), kFehlwert); // no COD that day
}

TEST_F(Import, Warngrenzen_warnen_nur) {
    // 6000 lies outside the warning limits but inside the input limits, so it is stored with a
    // warning and the exit code stays 0.
    const Ergebnis e = importieren(datei("werte.csv", "Datum;Zulauf\n01.03.2024;6000\n"));
    EXPECT_EQ(e.code, kAllesUebernommen) << e.ausgabe;
    EXPECT_TRUE(enthaelt(e.ausgabe, "Zulauf: 6000 liegt außerhalb der Warngrenzen von 100 bis "
                                    "5000 (übernommen)."))
        << e.ausgabe;
    EXPECT_EQ(tag("01.03.2024").wert(Zulauf), 6000);
}

TEST_F(Import, Was_sich_nicht_lesen_laesst_speichert_nichts) {
    // The RX reply for 01.03. is taken before and compared after, to show that none of the failed
    // imports stored anything.
    const std::string stand = client->anfrage("RX", kAnlage, "01.03.2024").nutzlast;
    struct Fall {
        std::filesystem::path datei;
        std::vector<std::string> zusatz;
        std::string meldung;
    };
    const Fall faelle[] = {
        {verzeichnis / "fehlt.csv", {}, "lässt sich nicht lesen"},
        {datei("ohne_datum.csv", "Tag;Zulauf\n01.03.2024;5\n"), {}, "keine Spalte \"Datum\""},
        {datei("ein_wort.csv", "Datum\n"), {}, "kein Trennzeichen"},
        {datei("leer.csv", ""), {}, "keine Kopfzeile"},
        {datei("kaputt.xlsx", "PK\x03\x04 kein Archiv"), {}, "keine lesbare XLSX-Arbeitsmappe"},
        {datei("nur_fehler.csv", "Datum;Zulauf\n01.03.2024;-5\n"), {}, "nichts gespeichert"},
        {datei("gut.csv", "Datum;Zulauf\n01.03.2024;5\n"),
         {"--zuordnung", datei("z.txt", "Zulauf 2\n").string()},
         "Zuordnung, Zeile 1"},
        {datei("gut2.csv", "Datum;Zulauf\n01.03.2024;5\n"),
         {"--format", "ods"},
         "Unbekanntes Format"},
    };
    for (const Fall& f : faelle) {
        const Ergebnis e = importieren(f.datei, f.zusatz);
        EXPECT_EQ(e.code, kNichtsGespeichert) << f.datei;
        EXPECT_TRUE(enthaelt(e.ausgabe + e.fehler, f.meldung)) << f.datei << "\n"
                                                               << e.ausgabe << e.fehler;
    }
    EXPECT_EQ(client->anfrage("RX", kAnlage, "01.03.2024").nutzlast, stand);
}

// A workbook as spreadsheet programs write it: shared strings, numbers and
// dates as day counts with a date format.
TEST_F(Import, Arbeitsmappe) {
    const auto pfad = verzeichnis / "werte.xlsx";
    // The header leaves column 1 empty and gives CSB as a number, so that column is matched by
    // index.
    lxw_workbook* mappe = workbook_new(pfad.c_str());
    lxw_worksheet* blatt = workbook_add_worksheet(mappe, "Werte");
    lxw_format* datumsformat = workbook_add_format(mappe);
    format_set_num_format(datumsformat, "dd.mm.yyyy");
    worksheet_write_string(blatt, 0, 0, "Datum", nullptr);
    worksheet_write_string(blatt, 0, 2, "Zulauf", nullptr);
    worksheet_write_number(blatt, 0, 3, CSB, nullptr);
    lxw_datetime erster = {2024, 3, 9, 0, 0, 0};
    worksheet_write_datetime(blatt, 1, 0, &erster, datumsformat);
    worksheet_write_number(blatt, 1, 2, 1234.5, nullptr);
    worksheet_write_number(blatt, 1, 3, 150, nullptr);
    // Row 2 of the sheet stays empty; the next row holds a date typed as text and a number with a
    // decimal comma.
    worksheet_write_string(blatt, 3, 0, "10.03.2024", nullptr); // a date typed as text
    worksheet_write_string(blatt, 3, 3, "99,5", nullptr);
    ASSERT_EQ(workbook_close(mappe), LXW_NO_ERROR);

    const Ergebnis e = importieren(pfad);
    EXPECT_EQ(e.code, kAllesUebernommen) << e.ausgabe << e.fehler;
    EXPECT_EQ(tag("09.03.2024").wert(Zulauf), 1234.5);
    // The recomputed load is 150 * 1234.5 / 1000 = 185.175.
    EXPECT_EQ(tag("09.03.2024").wert(Fracht), 185.175);
    EXPECT_EQ(tag("10.03.2024").wert(CSB), 99.5);
}

TEST(Importdateien, Csv_Zeilen_und_Zellen) {
    const auto t = server::Csv_lesen("\xEF\xBB\xBF\n"
                                     "Datum;\"A;B\";\"sagt \"\"x\"\"\"\r\n"
                                     ";;\n"
                                     "01.01.2024;1;2;3\n");
    EXPECT_EQ(t.kopf, (std::vector<std::string>{"Datum", "A;B", "sagt \"x\""}));
    ASSERT_EQ(t.zeilen.size(), 1u);
    EXPECT_EQ(t.zeilen[0].nummer, 4);
    EXPECT_EQ(t.zeilen[0].zellen, (std::vector<std::string>{"01.01.2024", "1", "2", "3"}));
    // Windows-1252 "Trübung" and UTF-8 read the same.
    EXPECT_EQ(server::Csv_lesen("Datum;Tr\xFC"
                                "bung\n")
                  .kopf[1],
              "Trübung");
    EXPECT_EQ(server::Csv_lesen("Datum;Trübung\n").kopf[1], "Trübung");
}

// Texts in the shared string table and, as a workbook written row by row
// has them, inline in the cell; gaps between cells and rows keep their place.
TEST(Importdateien, Arbeitsmappe_mit_gemeinsamen_und_eingebetteten_Texten) {
    // Both writing modes are read: with constant_memory the writer puts strings inline row by row,
    // without it into the shared string table.
    for (const bool zeilenweise : {false, true}) {
        TempVerzeichnis verzeichnis;
        const auto pfad = verzeichnis / "mappe.xlsx";
        lxw_workbook_options optionen = {};
        optionen.constant_memory = zeilenweise ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* mappe = workbook_new_opt(pfad.c_str(), &optionen);
        lxw_worksheet* blatt = workbook_add_worksheet(mappe, nullptr);
        worksheet_write_string(blatt, 0, 0, "Datum", nullptr);
        // & and < must come back unescaped from the workbook XML.
        worksheet_write_string(blatt, 0, 2, "Trübung & <Farbe>", nullptr);
        worksheet_write_number(blatt, 2, 0, 45366, nullptr);
        worksheet_write_number(blatt, 2, 2, 0.125, nullptr);
        ASSERT_EQ(workbook_close(mappe), LXW_NO_ERROR);

        const auto t = server::Xlsx_lesen(server::Datei_lesen(pfad));
        SCOPED_TRACE(zeilenweise);
        EXPECT_TRUE(t.datum_als_tageszahl);
        // The gap at column 1 is kept as an empty header cell.
        EXPECT_EQ(t.kopf, (std::vector<std::string>{"Datum", "", "Trübung & <Farbe>"}));
        ASSERT_EQ(t.zeilen.size(), 1u);
        EXPECT_EQ(t.zeilen[0].nummer, 3);
        // The skipped sheet row keeps this row at number 3, and the gap cell stays as an empty
        // string.
        EXPECT_EQ(t.zeilen[0].zellen, (std::vector<std::string>{"45366", "", "0.125"}));
    }
}

TEST(Importdateien, Kaputte_Arbeitsmappen) {
    // Empty input, plain text and a short byte string that is no valid workbook must all throw
    // Importfehler.
    for (const std::string& bytes : {std::string(), std::string(100, 'x'),
                                     std::string("PK\x05\x06") + std::string(18, '\xFF')})
        EXPECT_THROW(server::Xlsx_lesen(bytes), server::Importfehler);
}

} // namespace
