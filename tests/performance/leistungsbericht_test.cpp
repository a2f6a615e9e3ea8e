// The report of the performance comparison: the row table, the variables
// and the six tables, laid out with the shipped template.

#include "performance/leistungsbericht.h"

#include "catalogue/anlagenwerte.h"
#include "core/ini_datei.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "performance/leistungstexte.h"
#include "report/aufzeichnung.h"
#include "report/berichtsvorlage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace tavona;
using namespace tavona::leistung;

namespace {

// Every code's text is "T-" + code, its unit "E-" + code.
Leistungstexte Codetexte() {
    // Builds a texts file of lines in the form code@text@unit, each ending in CR LF.
    std::string datei;
    for (const char* c : {"a",  "b1", "b2", "j1", "j2", "j1a", "j2a", "c",  "d1", "d2", "d1a",
                          "e",  "f",  "i",  "i1", "i2", "g2",  "h",   "ht", "sb", "zf", "zg",
                          "zh", "zi", "k",  "l",  "m",  "n",   "o",   "p",  "q"})
        datei += std::string(c) + "@T-" + c + "@E-" + c + "\r\n";
    // The d3 text holds "xxx". The anz variables later read "aus 44 Messungen", with the count
    // standing in its place.
    datei += "d3@aus xxx Messungen@-\r\n";
    // The texts are parsed from the string built above, and the second argument is left empty.
    return Leistungstexte::aus_Text(datei, {});
}

class Leistungsbericht_Test : public ::testing::Test {
protected:
    // Both INI files live in the fixture's temporary folder. gtest builds a new fixture for each
    // test, so the files never carry over between tests.
    test::TempVerzeichnis tmp;
    IniDatei server_ini{tmp / "SERVER.INI"};
    IniDatei limits_ini{tmp / "LIMITS.INI"};
    katalog::Anlagenwerte anlage;
    Leistungsvergleich l;
    // January to December 2024, which the report prints as "Januar  2024 bis Dezember  2024".
    Zeitraum zeitraum{1, 2024, 12, 2024};
    Leistungsoptionen o;
    Leistungstexte texte = Codetexte();

    void SetUp() override {
        // The plant size reappears as the limit text of row 46.
        anlage.Ausbaugroesse = 20000;
        l.Monate = 12;
        auto& g = l.Bericht;
        auto& p = g.Werte;
        // 30.25 shows up in row 1 and, with one decimal, as "30,3" in the printed report.
        p.TW_Max_Zulauf2 = 30.25;
        p.TW_Max_Zulauf3 = 2500;
        p.Tages_TW_Mittel = 1800;
        p.Gesamtzulauf = 900000;
        p.Monatsschmutzwasser = 657000;
        p.Fremdwasseranteil = 27.5;
        p.BSB_Fracht = 612.34;
        p.Einwohnerwerte = 10205.6;
        // By default row 41 takes measurement 0 (320, 48), row 43 measurement 3 (8.5, 45), row 44
        // measurement 1 (610, 47) and row 45 measurement 5 (42, 43). With the choices made in
        // TexteNachZeitraumUndWahl, row 41 takes measurement 4 and row 45 measurement 2.
        p.Messung_Mittel = {320, 610, 55, 8.5, 210, 42};
        p.Messung_Anzahl = {48, 47, 46, 45, 44, 43};
        // The seven effluent columns are BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges and N-ges. The zero
        // count for NO3-N prints as " " in the count, max and mean rows.
        p.Ablauf_Anzahl = {24, 24, 24, 0, 24, 24, 12};
        p.Ablauf_Max = {12, 60, 4.2, 0, 0.3, 1.1, 15};
        p.Ablauf_Mittel = {4.5, 28.25, 1.1, 0, 0.1, 0.6, 9.4};
        p.Ablauf_Ueberschreitungen = {0, 1, 2, 0, 0, 0, 1};
        p.FraAbl_Mittel = {8.1, 51.2, 1.08, 16.9};
        p.Abbau_Mittel = {98.6, 95.4, 93.1, 82.7};
        g.Probenart = {24, 24, 2, 0, 0, 24, 24};
        // The limit of 999 for P-ges comes out as an empty cell in the effluent table.
        g.Grenzwert = {25, 90, 10, 0, 0, 999, 18};
        g.Stufe = {1, 1, 2, 0, 0, 2, 2};
        l.StromGes = 450000;
        l.StromBio = 300000;
        l.Zulauf[0] = {0, 48, 0, 44, 320, 210, 576};
        // These four limits appear as the limit texts of rows 1, 2, 6 and 42.
        o.Leistungsgrenzen = {"33", "2600", "30", "650"};
        // The stage bounds become the ranges "0...5" through "> 30" of the SB table. The fourth
        // bound, not the fifth, appears in the last range; set 3 gives "> 5,0" in the NB table.
        o.Stufentexte[0] = {"5", "10", "20", "30", "31"};
        o.Stufentexte[3] = {"0,5", "1,0", "2,0", "5,0", "5,1"};
    }

    Berichtsquellen quellen() { return {server_ini, limits_ini, anlage, l, zeitraum, o, texte}; }

    // Turns a row's name/text pairs into a map. If a name occurs twice, std::map's range
    // constructor keeps the first.
    static std::map<std::string, std::string> felder(const Tabellenzeile& z) {
        return {z.Texte.begin(), z.Texte.end()};
    }
    // Linear search that returns the first match, or "<fehlt>" when the name is absent, so a
    // failed comparison still shows a readable value. The static keeps the returned reference
    // valid.
    static const std::string& wert(const Textfelder& v, const std::string& name) {
        static const std::string fehlt = "<fehlt>";
        const auto it = std::find_if(v.begin(), v.end(), [&](auto& f) { return f.first == name; });
        return it == v.end() ? fehlt : it->second;
    }
};

TEST_F(Leistungsbericht_Test, ZeilentabelleMitTextenGrenzenWertenUndZahlen) {
    const auto z = Leistungszeilen_fuellen(quellen());
    // Each case gives the row index, the code whose T-/E- texts the row should carry, the limit
    // text (" " where none), the value and the count.
    const struct {
        int eintrag;
        const char* code;
        const char* grenze;
        double wert;
        int anzahl;
    } faelle[] = {
        {1, "a", "33", 30.25, 0},  {2, "b1", "2600", 2500, 0},  {3, "b2", " ", 1800, 0},
        {4, "j1", " ", 900000, 0}, {5, "j2", " ", 657000, 0},   {6, "c", "30", 27.5, 0},
        {41, "d1", " ", 320, 48},  {42, "e", "650", 612.34, 0}, {43, "i", " ", 8.5, 45},
        {44, "g2", " ", 610, 47},  {45, "h", " ", 42, 43},      {46, "f", "20000", 10205.6, 0},
        {12, "k", " ", 0, 0},      {18, "q", " ", 0, 0},        {31, "zf", " ", 0, 0},
        {34, "zi", " ", 0, 0},
    };
    for (const auto& f : faelle) {
        // The table is indexed directly by entry number, so it must have more than 46 entries.
        const resource& r = z[std::size_t(f.eintrag)];
        EXPECT_EQ(r.txt, std::string("T-") + f.code) << f.eintrag;
        EXPECT_EQ(r.einh, std::string("E-") + f.code) << f.eintrag;
        EXPECT_EQ(r.slim, f.grenze) << f.eintrag;
        EXPECT_DOUBLE_EQ(r.rwert, f.wert) << f.eintrag;
        EXPECT_EQ(r.anz, f.anzahl) << f.eintrag;
    }
    // Rows 19 and 20 carry fixed texts that do not come from the texts file.
    EXPECT_EQ(z[19].txt, "Rest-Fracht");
    EXPECT_EQ(z[20].einh, "%");
}

// The texts follow the period and the choices: a shorter period, the
// pre-clarified BSB converted, the pre-clarified P-ges, N-ges for NH4-N.
TEST_F(Leistungsbericht_Test, TexteNachZeitraumUndWahl) {
    // A period of three months switches rows 4 and 5 to the j1a and j2a texts.
    l.Monate = 3;
    o.rg7.Element = 1;
    l.BSB_Umrechnung = true;
    o.rg9.Element = 1;
    o.rg8.Element = 1;
    const auto z = Leistungszeilen_fuellen(quellen());
    EXPECT_EQ(z[4].txt, "T-j1a");
    EXPECT_EQ(z[5].txt, "T-j2a");
    EXPECT_EQ(z[41].txt, "T-d2");
    EXPECT_DOUBLE_EQ(z[41].rwert, 210);
    EXPECT_EQ(z[41].anz, 44);
    EXPECT_EQ(z[43].txt, "T-i1");
    EXPECT_EQ(z[45].txt, "T-ht");
    EXPECT_DOUBLE_EQ(z[45].rwert, 55);
    EXPECT_EQ(z[45].anz, 46);

    const auto v = Leistungsbericht_bauen(quellen()).Variablen;
    EXPECT_EQ(wert(v, "d1-txt"), "T-d2");
    EXPECT_EQ(wert(v, "j1-txt"), "T-j1a");
    // The count of the measurement the row prints: the pre-clarified one.
    EXPECT_EQ(wert(v, "d1-anz"), "aus 44 Messungen");
    EXPECT_EQ(wert(v, "h-anz"), "aus 46 Messungen");
    EXPECT_EQ(wert(v, "Zeitraum"), "Zeitraum : Januar  2024 bis Dezember  2024");
    EXPECT_EQ(wert(v, "N-Verbindungen"), "Stickstoffverb. im Ablauf nur vom 1.5.-31.10.2024");
    EXPECT_EQ(wert(v, "SB-Gesamt"), "1,3");
    EXPECT_EQ(wert(v, "NB-Gesamt"), "2,0");
    // Numbers use a decimal comma: 612.34 is printed as "612,3", and 10205.6 is rounded to
    // "10206".
    EXPECT_EQ(wert(v, "BSBFracht"), "612,3");
    EXPECT_EQ(wert(v, "EinwoWerte"), "10206");
    EXPECT_EQ(wert(v, "StromGes"), "450000");
}

// The effluent table: sampling types, empty cells for NO3-N and NO2-N, a
// limit of 999 printed empty, a parameter without measurements keeps only
// its sampling type.
TEST_F(Leistungsbericht_Test, AblauftabelleUndStufenbereiche) {
    const auto inhalt = Leistungsbericht_bauen(quellen());
    // Table order used below: index 2 is the second inflow table, 3 is SB, 4 is NB and 5 is the
    // effluent table.
    ASSERT_EQ(inhalt.Tabellen.size(), 6u);
    const auto& ablauf = inhalt.Tabellen[5];
    ASSERT_EQ(ablauf.Name, ":T_Ablauf_1");
    ASSERT_EQ(ablauf.Zeilen.size(), 9u);
    // Rows 1..9, columns BSB, CSB, NH4-N, NO3-N, NO2-N, P-ges, N-ges.
    const std::vector<std::vector<std::string>> erwartet = {
        {"24h", "24h", "2h", "Sp", "Sp", "24h", "24h"},
        {"24", "24", "24", " ", "24", "24", "12"},
        {"12,00", "60,00", "4,20", " ", "0,30", "1,10", "15,00"},
        {"4,50", "28,25", "1,10", " ", "0,10", "0,60", "9,40"},
        {"25,00", "90,00", "10,00", "", "", "", "18,00"},
        {"0", "1", "2", "", "", "0", "1"},
        {"1", "1", "2", "", "", "2", "2"},
        {"8,10", "51,20", "", "", "", "1,08", "16,90"},
        {"98,60", "95,40", "", "", "", "93,10", "82,70"},
    };
    for (std::size_t zeile = 0; zeile < 9; ++zeile) {
        const auto f = felder(ablauf.Zeilen[zeile]);
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_EQ(f.at("Ablauf_1_" + std::to_string(i + 1)), erwartet[zeile][i])
                << "Zeile " << zeile + 1 << ", Spalte " << i + 1;
    }

    // No measurement of BSB at all: counts, exceedances, stage, loads empty.
    l.Bericht.Werte.Ablauf_Anzahl[0] = 0;
    const auto ohne = Leistungsbericht_bauen(quellen()).Tabellen[5];
    // Indices 1, 5, 6, 7 and 8 are rows 2, 6, 7, 8 and 9.
    for (std::size_t zeile : {1u, 5u, 6u, 7u, 8u})
        EXPECT_EQ(felder(ohne.Zeilen[zeile]).at("Ablauf_1_1"), " ") << zeile + 1;
    EXPECT_EQ(felder(ohne.Zeilen[0]).at("Ablauf_1_1"), "24h");

    const auto& sb = inhalt.Tabellen[3];
    ASSERT_EQ(sb.Name, ":T_SB");
    const char* bsb[] = {"0...5", "5...10", "10...20", "20...30", "> 30"};
    for (std::size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(felder(sb.Zeilen[s]).at("SB-Stufe"), std::to_string(s + 1));
        EXPECT_EQ(felder(sb.Zeilen[s]).at("SB-1"), bsb[s]);
    }
    EXPECT_EQ(felder(inhalt.Tabellen[4].Zeilen[4]).at("NB-1"), "> 5,0");

    const auto zulauf_2 = inhalt.Tabellen[2];
    EXPECT_EQ(felder(zulauf_2.Zeilen[0]).at("Zulauf_2_1"), "320,00");
    EXPECT_EQ(felder(zulauf_2.Zeilen[2]).at("Zulauf_2_1"), "48");
    EXPECT_EQ(felder(zulauf_2.Zeilen[2]).at("Zulauf_2_2"), " ");
    EXPECT_EQ(felder(zulauf_2.Zeilen[3]).at("Zulauf_2_1"), "576,00");
    EXPECT_EQ(felder(zulauf_2.Zeilen[3]).at("Zulauf_2_2"), " ");
}

// Collects every text of every page, in page order, for counting.
std::vector<std::string> Texte(const bericht::Berichtsjob& job) {
    std::vector<std::string> t;
    for (const auto& s : job.Seiten())
        for (const auto& text : s.Texte)
            t.push_back(text.Text);
    return t;
}

// With the shipped template every row of the six tables is laid out; on a
// page too small for them the rows continue on further pages, none is lost.
TEST_F(Leistungsbericht_Test, JedeZeileWirdGedruckt) {
    // TAVONA_VORLAGEN is the template folder given at build time. Vorlage_lesen returns a variant,
    // which holds the template only on success.
    auto vorlage = bericht::Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) /
                                          "Leistungsvergleich_2018.lst");
    ASSERT_TRUE(std::holds_alternative<bericht::Berichtsvorlage>(vorlage));
    const auto inhalt = Leistungsbericht_bauen(quellen());
    // 0 keeps the template as it is. -620 moves every table's bottom edge so only six rows fit on
    // a page.
    for (const int unten : {0, -620}) {
        // Each pass works on a fresh copy of the template, so the first pass's layout is not
        // affected by the second.
        auto v = std::get<bericht::Berichtsvorlage>(vorlage);
        if (unten != 0)
            for (auto& t : v.Tabellen)
                t.unten = unten; // six rows a page
        bericht::Aufzeichnung mass;
        bericht::Berichtsjob job(mass);
        job.Vorlage_setzen(v);
        std::vector<std::string> fehler;
        EXPECT_TRUE(Leistungsbericht_drucken(job, inhalt,
                                             [&](const std::string& f) { fehler.push_back(f); }));
        // gtest only evaluates the streamed message when the check fails, so front() is only read
        // when the vector is not empty.
        EXPECT_TRUE(fehler.empty()) << fehler.front();
        const auto t = Texte(job);
        // Every row text must occur exactly once, so a page break neither drops a row nor repeats
        // it.
        const auto zaehle = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
        for (const char* s :
             {"T-a",  "T-b1", "T-b2", "T-j1", "T-j2", "T-c",         "T-d1",    "T-e", "T-i",
              "T-g2", "T-h",  "T-f",  "T-zf", "T-zg", "T-zh",        "T-zi",    "T-k", "T-l",
              "T-m",  "T-n",  "T-o",  "T-p",  "T-q",  "Rest-Fracht", "Wirkgrad"})
            EXPECT_EQ(zaehle(s), 1) << s << " " << unten;
        EXPECT_EQ(zaehle("> 30"), 1);
        EXPECT_EQ(zaehle("30,3"), 1); // the largest dry-weather inflow, one decimal
        // The period line is printed once on every page.
        EXPECT_EQ(zaehle("Zeitraum : Januar  2024 bis Dezember  2024"), job.Seitenzahl());
        if (unten != 0) {
            EXPECT_GE(job.Seitenzahl(), 6);
        }
    }
}

} // namespace
