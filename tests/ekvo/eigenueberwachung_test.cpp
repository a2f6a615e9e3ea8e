// The self-monitoring table: bindings, the month's values through them, the
// separator rule, the internal-variable list and the year's table files on
// the server.

#include "catalogue/indexrollen.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "ekvo/eigenueberwachung.h"
#include "ekvo/eigenueberwachung_werte.h"
#include "ekvo/interne_variablen_datei.h"
#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/testsitzung.h"
#include "month/monatsergebnis.h"

#include <gtest/gtest.h>

namespace tavona::ekvo {
namespace {

using test::SkriptDialoge;

// Each case parses one tab-separated line with the fallback number 7. A missing or non-numeric
// first or second number becomes 7. A third number above 100 or below 0 becomes 0 and drops the
// last field. A non-numeric third number becomes 0 but keeps the last field. Everything after the
// fourth tab, tabs included, stays in the last field.
TEST(Bindung, ZeilenMitFehlendenOderFalschenFeldern) {
    const struct {
        const char* zeile;
        EigenueberExport e;
    } faelle[] = {
        {"CSB Ablauf\t12\t3\t50\tCSB-Mittel", {"CSB Ablauf", 12, 3, 50, "CSB-Mittel"}},
        {"nur Name", {"nur Name", 7, 7, 0, ""}},
        {"", {"", 7, 7, 0, ""}},
        {"N\tx\t\tzwölf\tV", {"N", 7, 7, 0, "V"}},
        {"N\t1\t2\t101\tzu groß", {"N", 1, 2, 0, ""}},
        {"N\t1\t2\t-4\tnegativ", {"N", 1, 2, 0, ""}},
        {"N\t1\t2\t3\tmit\tTab", {"N", 1, 2, 3, "mit\tTab"}},
    };
    // The line itself goes into the failure message, so a failing case names its input.
    for (const auto& f : faelle)
        EXPECT_EQ(Bindung_aus_Zeile(f.zeile, 7), f.e) << f.zeile;
}

TEST(Bindung, DateiRundreiseMitNamenAusSpalte15) {
    test::TempVerzeichnis ordner;
    std::string text = "Alt\t1\t1\t5\tVar5\r\nZweite\r\n";
    for (int k = 3; k <= 105; ++k)
        text += "Z" + std::to_string(k) + "\t" + std::to_string(k) + "\t1\t0\t\r\n";
    test::datei_schreiben(ordner / "B.TVW", text);
    auto b = Bindung_lesen(ordner / "B.TVW");
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)[0], (EigenueberExport{"Alt", 1, 1, 5, "Var5"}));
    EXPECT_EQ((*b)[1], (EigenueberExport{"Zweite", 2, 2, 0, ""}));
    EXPECT_EQ((*b)[99].Name, "Z100");

    // The table's name column supplies the names on writing. Row 1 names the first binding, and
    // row 2, left empty, makes the second written line start with a tab.
    austausch::Tabelle t(101, 27);
    t.zelle(1, kSpalteName) = "Abwassermenge ä";
    ASSERT_TRUE(Bindung_schreiben(ordner / "B.TVW", *b, t));
    const std::string geschrieben = test::datei_lesen(ordner / "B.TVW");
    // The written lines end in CR LF and keep the numbers of the read bindings; only the name
    // field comes from the table.
    EXPECT_TRUE(geschrieben.starts_with("Abwassermenge \xE4\t1\t1\t5\tVar5\r\n\t2\t2\t0\t\r\n"));
    auto wieder = Bindung_lesen(ordner / "B.TVW");
    ASSERT_TRUE(wieder);
    EXPECT_EQ(*wieder, *b);
    // A missing file gives an empty result instead of a list.
    EXPECT_FALSE(Bindung_lesen(ordner / "fehlt.TVW"));
}

// Each of the 100 bindings starts as an empty line parsed with its own position k. Binding k-1
// therefore holds k, k and an internal index of 0, which leaves its row unbound; three of them are
// then bound.
struct Fuellung : ::testing::Test {
    austausch::Tabelle t{101, 27};
    Bindungen b{};
    monat::InterneVariablen v{};
    SkriptDialoge d;
    Fuellung() {
        for (int k = 1; k <= 100; ++k)
            b[std::size_t(k - 1)] = Bindung_aus_Zeile("", k);
        // Internal indices count from 1 and the values list counts from 0. Binding 1 (table row
        // 2), bound to index 40, reads v[39]; likewise index 6 reads v[5] and index 50 reads
        // v[49].
        b[1].ixIntern = 40;
        b[4].ixIntern = 6;
        b[9].ixIntern = 50;
        // Each value holds name, unit, value and its number of decimals.
        v[39] = {"BSB Zulauf", "mg/l", 12.345, 1};
        v[5] = {"Zulauf", "m3", 123456.0, 0};
        v[49] = {"CSB Ablauf", "mg/l", 31.25, 2};
    }
};

// Month 3 writes column 2, and binding i writes row i + 1. With the comma passed in, 12.345 with
// one decimal becomes "12,3", 123456.0 with none becomes "123456", and 31.25 with two becomes
// "31,25".
TEST_F(Fuellung, GebundeneZeilenNehmenDenWertMitIhrenNachkommastellen) {
    ASSERT_TRUE(Berichtswerte_eintragen(t, 3, b, v, false, ',', d));
    EXPECT_EQ(t.zelle(2, 2), "12,3");
    EXPECT_EQ(t.zelle(5, 2), "123456");
    EXPECT_EQ(t.zelle(10, 2), "31,25");
    // Row 1 belongs to an unbound binding and stays empty; column 3 belongs to month 4 and is not
    // touched.
    EXPECT_EQ(t.zelle(1, 2), "");
    EXPECT_EQ(t.zelle(2, 3), "");
    EXPECT_TRUE(d.texte.empty());
}

// Filling runs from the top. Row 2 is written, then row 5 already holds text, so the run stops
// there with one message and a false result, and row 10 is never reached.
TEST_F(Fuellung, OhneUeberschreibenEndetDasFuellenAnDerGefuelltenZeile) {
    t.zelle(5, 0) = "alt";
    EXPECT_FALSE(Berichtswerte_eintragen(t, 1, b, v, false, ',', d));
    EXPECT_EQ(d.texte, std::vector<std::string>{"Alte Werte vorhanden ! (Überschreiben=AUS)"});
    EXPECT_EQ(t.zelle(2, 0), "12,3"); // above: filled
    EXPECT_EQ(t.zelle(5, 0), "alt");
    EXPECT_EQ(t.zelle(10, 0), ""); // below: not reached

    // A fresh script keeps the second run's messages apart from the first. With overwriting on,
    // rows 5 and 10 get their values and the call succeeds.
    SkriptDialoge still;
    EXPECT_TRUE(Berichtswerte_eintragen(t, 1, b, v, true, ',', still));
    EXPECT_EQ(t.zelle(5, 0), "123456");
    EXPECT_EQ(t.zelle(10, 0), "31,25");
}

// A txt ending gives a tab and a CSV ending in capitals gives a semicolon, both without a
// question. Other endings, and a name with none, ask for an ASCII code: "44" gives a comma, a
// cancelled input gives no separator, and "x" gives no separator plus an error message.
TEST(Trennzeichen, NachDateiendungOderNachgefragt) {
    SkriptDialoge d;
    EXPECT_EQ(Trennzeichen_fuer("a/b.txt", d), '\t');
    EXPECT_EQ(Trennzeichen_fuer("a/b.CSV", d), ';');
    EXPECT_TRUE(d.texte.empty());
    d.eingaben = {std::string("44"), std::nullopt, std::string("x")};
    EXPECT_EQ(Trennzeichen_fuer("b.dat", d), ',');
    // A name without an extension also asks, and takes the cancelled input from the script.
    EXPECT_FALSE(Trennzeichen_fuer("b", d));
    EXPECT_FALSE(Trennzeichen_fuer("b.asc", d));
    EXPECT_EQ(d.texte[0], "ASCII-Code für Trennzeichen eingeben: Trennzeichen (9=TAB) ?");
    EXPECT_EQ(d.texte.back(), "Kein gültiger ASCII-Code : x");
}

TEST(Variablentabelle, IndexpruefungUndInitialisieren) {
    austausch::Tabelle t = Variablentabelle_leer();
    t.zelle(1, 0) = "Trockenwettertage";
    t.zelle(1, kSpalteIndex) = "1";
    t.zelle(1, kSpalteNK) = "";
    t.zelle(2, kSpalteIndex) = "0";
    t.zelle(3, kSpalteIndex) = "101";
    // Row 1 has index 1 and no decimals, row 2 has index 0 and row 3 has index 101. Without
    // initialising, the check fails, fills row 1's missing decimals with "1" and resets the
    // out-of-range 101 to "0".
    EXPECT_FALSE(Variablentabelle_pruefen(t, false));
    EXPECT_EQ(t.zelle(1, kSpalteNK), "1");
    EXPECT_EQ(t.zelle(3, kSpalteIndex), "0");

    t.zelle(3, kSpalteIndex) = "3";
    // With initialising and row 3 back in range, the check passes. A zero index takes the row
    // number, so row 2 gets "2" and row 100 gets "100", and empty decimals become "1".
    EXPECT_TRUE(Variablentabelle_pruefen(t, true));
    EXPECT_EQ(t.zelle(2, kSpalteIndex), "2");
    EXPECT_EQ(t.zelle(2, kSpalteNK), "1");
    EXPECT_EQ(t.zelle(100, kSpalteIndex), "100");
}

TEST(Berichtsvariablen, AusDemMonatssatzNachRollen) {
    katalog::Indexrollen rollen;
    // Influent role 1 points at statistic 20 and effluent role 1 at statistic 30.
    rollen.setzen(katalog::Rollengruppe::MesZul, 1, 20);
    rollen.setzen(katalog::Rollengruppe::MesAbl, 1, 30);
    monat::Monatsergebnis satz;
    satz.Gesamtzulauf = 98765.0;
    satz.Statistik[20].Anzahl = 8;
    satz.Statistik[20].Mittel = 250.0;
    satz.Statistik[20].Max = 410.0;
    satz.Statistik[30].Anzahl = 9;
    satz.Statistik[30].Mittel = 4.5;
    satz.Statistik[30].Max = 9.0;
    satz.Zulauf3_bei_Ablauf_Max[0] = 4321.0;
    monat::InterneVariablen vorher{};
    vorher[89].Wert = 77.0; // not a report variable: kept
    vorher[45].Wert = -5.0; // CSB role not configured: kept
    // Internal variables 39 to 45 take the count, mean and maximum of the influent statistic, then
    // the same three of the effluent statistic, then the first inflow at the effluent maximum.
    // Variable 6 takes the total inflow, and entries the function does not set keep their earlier
    // values.
    const auto v = Berichtsvariablen(satz, rollen, 30000.0, vorher);
    const double erwartet[] = {8, 250, 410, 9, 4.5, 9, 4321};
    // The failure message gives the 1-based variable number, one more than the list position.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v[std::size_t(38 + i)].Wert, erwartet[i]) << 39 + i;
    EXPECT_EQ(v[5].Wert, 98765.0);
    EXPECT_EQ(v[89].Wert, 77.0);
    EXPECT_EQ(v[45].Wert, -5.0);
}

// The window's steps against a server that holds the plant's files.
struct Eigenjahrestabelle : ::testing::Test {
    test::TempVerzeichnis ordner;
    Sitzung sitzung = test::Testsitzung(ordner, Datum_kodieren(2024, 6, 1));
    test::FakeServer server{ordner.pfad()};
    SkriptDialoge d;
    IniDatei server_ini{ordner / "SERVER.INI"};
    katalog::Indexrollen rollen;
    // e takes references to the members above, which C++ builds first because they are declared
    // first.
    Eigenueberwachung e{{server, sitzung, d, server_ini, rollen, 30000.0}};

    Eigenjahrestabelle() {
        // Every template row after the header carries its name after 15 tabs, in the name column
        // that bindings take their names from.
        std::string vorlage = "Jan\tFeb\r\n";
        for (int k = 1; k <= 100; ++k)
            vorlage += "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tParameter " + std::to_string(k) + "\r\n";
        server.dateien["@_ANL0"][kEigenVorlage] = vorlage;
        // The binding file sits in the plant's own folder and binds row 1 to internal variable 6.
        server.dateien["@_ANL1"]["EIGENUEB_BINDUNG.TVW"] = "P1\t1\t1\t6\tZulauf\r\n";
        // Rows 2 and 3 both claim index 7, with 2 and 3 decimals.
        server.dateien["@_ANL0"]["TAVONA_VARIABLE.TVW"] =
            "Zulauf\tm3\t6\t0\r\nDoppelt\tx\t7\t2\r\nNoch einmal\ty\t7\t3\r\n";
        // Rows 6 and 7 take indices 1 and 2, so the 100 rows cover every index except 3, and cover
        // 7 twice.
        for (int k = 4; k <= 100; ++k)
            server.dateien["@_ANL0"]["TAVONA_VARIABLE.TVW"] += "\t\t" +
                                                               std::to_string(k == 6   ? 1
                                                                              : k == 7 ? 2
                                                                                       : k) +
                                                               "\t1\r\n";
    }
};

TEST_F(Eigenjahrestabelle, NeuesJahrAusDerVorlageUndSpeichern) {
    // The single scripted answer agrees to create the missing 2024 file.
    d.antworten = {true};
    EXPECT_EQ(e.Jahr_wechseln(2024), 2024);
    EXPECT_EQ(d.texte,
              (std::vector<std::string>{"Datei für 2024 ist noch nicht vorhanden !",
                                        "Datei neu erzeugen ?", "Neue Datei für 2024 erzeugt."}));
    EXPECT_TRUE(e.neu_erzeugt);
    // The new table comes from the template, and the bindings come from the plant's binding file.
    EXPECT_EQ(e.tabelle.zelle(3, kSpalteName), "Parameter 3");
    EXPECT_EQ(e.bindungen[0].ixIntern, 6);
    // No copy of the template remains in the local folder.
    EXPECT_FALSE(std::filesystem::exists(ordner / kEigenVorlage));

    // A created table is saved on the next change of year without a question.
    e.tabelle.zelle(1, 0) = "1,5";
    // No answers are left, so the question for 2025 is declined and the year stays 2024, while the
    // edited 2024 table is sent first.
    d.texte.clear();
    EXPECT_EQ(e.Jahr_wechseln(2025), 2024); // 2025 declined
    EXPECT_EQ(d.texte.front(), "Datei für 2025 ist noch nicht vorhanden !");
    // The 2024 table arrives in the plant folder with the edited cell at the start of row 1. The
    // binding file is sent with row 1's name taken from the table.
    const auto& gesendet = server.empfangen["@_ANL1"];
    ASSERT_TRUE(gesendet.contains("EigUebOnline2024.TXT"));
    EXPECT_NE(gesendet.at("EigUebOnline2024.TXT").find("\r\n1,5\t"), std::string::npos);
    EXPECT_EQ(gesendet.at("EIGENUEB_BINDUNG.TVW").substr(0, 20), "Parameter 1\t1\t1\t6\tZu");
    // Saving clears the created flag.
    EXPECT_FALSE(e.neu_erzeugt);
}

TEST_F(Eigenjahrestabelle, OhneVorlageBleibtDasAlteJahr) {
    // With no template on the server, the year stays 2023 and the last message names the missing
    // template.
    server.dateien["@_ANL0"].erase(kEigenVorlage);
    e.jahr = 2023;
    d.antworten = {true};
    EXPECT_EQ(e.Jahr_wechseln(2024), 2023);
    EXPECT_EQ(d.texte.back(), "Achtung: Datei EigUebOnline_neu.TXT fehlt im C:\\TAVONA_SERVER - "
                              "Verzeichnis !\r\nBitte informieren Sie Varnholt Systems.");
}

TEST_F(Eigenjahrestabelle, VorhandeneDateiWirdNurAufWunschErsetzt) {
    // Local files for 2024 already exist. Answering true keeps the old data, so there is no new
    // file, the result is false and the contents are unchanged.
    test::datei_schreiben(ordner / "EigUebOnline2024.TXT", "alt\r\n");
    test::datei_schreiben(ordner / "EIGENUEB_BINDUNG.TVW", "");
    d.antworten = {true};
    EXPECT_FALSE(e.Neue_Datei(2024));
    EXPECT_EQ(test::datei_lesen(ordner / "EigUebOnline2024.TXT"), "alt\r\n");
    // Answering false replaces the file from the template, so row 0 again starts with "Jan".
    d.antworten = {false};
    d.texte.clear();
    EXPECT_TRUE(e.Neue_Datei(2024));
    EXPECT_EQ(d.texte,
              (std::vector<std::string>{"Datei für 2024 ist schon vorhanden !",
                                        "Alte Daten behalten ?", "Neue Datei für 2024 erzeugt."}));
    EXPECT_EQ(e.tabelle.zelle(0, 0), "Jan");
    // Without a template the old table stays where it was.
    server.dateien["@_ANL0"].erase(kEigenVorlage);
    e.tabelle.zelle(0, 0) = "geändert";
    // The edited table is written to the local file so the next step has something to keep.
    austausch::Tabelle_Text_schreiben(e.tabelle, ordner / "EigUebOnline2024.TXT", '\t', d, {0, 0});
    d.antworten = {false};
    // Replacing fails when the template is missing, and the local file keeps the edited first
    // cell.
    EXPECT_FALSE(e.Neue_Datei(2024));
    EXPECT_EQ(test::datei_lesen(ordner / "EigUebOnline2024.TXT").substr(0, 9), "ge\xE4ndert\t");
}

TEST_F(Eigenjahrestabelle, BerichtswerteAusDemGespeichertenMonat) {
    d.antworten = {true};
    e.Jahr_wechseln(2024);
    e.Variablen_laden();
    // The variable file lists index 7 twice. The message names it, and the later row, "Noch
    // einmal" with 3 decimals, is the one kept at position 6.
    EXPECT_EQ(d.texte.back(), "Interne Variable : Index 7 ist mehrfach belegt !");
    EXPECT_EQ(e.variablen.Variablen[6].Name, "Noch einmal");
    EXPECT_EQ(e.variablen.Variablen[6].NK, 3);

    d.texte.clear();
    // No month record for February 2024 exists on the server, giving false and one message, while
    // the table stays marked as changed.
    EXPECT_FALSE(e.Berichtswerte_einfuegen(2, false));
    EXPECT_EQ(d.texte, std::vector<std::string>{"Monatsbericht für 2/2024 nicht gefunden !"});
    EXPECT_TRUE(e.geaendert);

    monat::Monatsergebnis satz;
    satz.Gesamtzulauf = 45678.4;
    // A month record is stored under 1 March 2024 in the plant folder. Binding 1 reads internal
    // variable 6, the total inflow, with 0 decimals from the variable file, so 45678.4 fills row 1
    // of column 2 as "45678".
    server.monatsergebnisse["@_ANL1"][Datum_kodieren(2024, 3, 1)] =
        monat::Monatsergebnis_schreiben(satz);
    EXPECT_TRUE(e.Berichtswerte_einfuegen(3, false));
    EXPECT_EQ(e.tabelle.zelle(1, 2), "45678");
}

} // namespace
} // namespace tavona::ekvo
