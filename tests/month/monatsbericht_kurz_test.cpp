// The short monthly report: the texts it hands to the report engine and a
// run with the template that ships.

#include "month/monatsbericht_kurz.h"

#include "catalogue/anlagenkatalog.h"
#include "core/einstellungen.h"
#include "month/einstellungen_berichtslauf.h"
#include "month/monat_auswerten.h"
#include "report/aufzeichnung.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

using namespace tavona;
using namespace tavona::monat;
using katalog::Rollengruppe;

namespace {

// Inflow BSB, CSB, N-ges and N-ges after pre-clarification; effluent BSB.
constexpr int kBSB_Zul = 50, kCSB_Zul = 51, kNges_Zul = 52, kNges_Bio = 53, kBSB_Abl = 20;
// Report parameters: all statistics, no values, only the mean.
constexpr int kAlles = 40, kOhneWerte = 41, kNurMittel = 42;

// Copies the pairs into a map, so lookups go by key and comparisons ignore order. For a repeated
// key the map keeps the first pair.
std::map<std::string, std::string> als_Map(const Textfelder& felder) {
    return {felder.begin(), felder.end()};
}

// Summe is mittel × anzahl, so Statistik(8.25, 17.5, 12.25, 30) gives 367.5, which is shown as
// "367,5". `Ueberschreitungen` is always 2, which appears as Wert_Ueber "2".
Parameterstatistik Statistik(double min, double max, double mittel, int anzahl) {
    Parameterstatistik s;
    s.Min = min;
    s.Max = max;
    s.Mittel = mittel;
    s.Summe = mittel * anzahl;
    s.Anzahl = anzahl;
    s.Ueberschreitungen = 2;
    return s;
}

class Kurzbericht_Test : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Einstellungsdatei server_ini{tmp / "SERVER.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    katalog::Anlagenkatalog anlage = Testanlage();
    Berichtslauf lauf = [] {
        Berichtslauf l;
        l.Jahr = 2024;
        l.Monat = 6;
        return l;
    }();
    Monatsauswertung m = Auswertung();
    Variablenliste variablen;
    // Value-initialised, so every internal value not set in `SetUp` starts at zero.
    InterneVariablen werte{};
    // Each entry is (group, parameter index), as `Berichtsliste_bauen` produces them. Here all
    // three parameters are in group 1.
    std::vector<Berichtseintrag> liste{{1, kAlles}, {1, kOhneWerte}, {1, kNurMittel}};

    void SetUp() override {
        // Row 1 shows the BSB load, row 2 the dry-weather days, row 3 nothing.
        variablen.Folge[0] = 23;
        variablen.Folge[1] = 1;
        variablen.Variablen[22] = {"BSB-Fracht", "kg/d", 0.0, 1};
        variablen.Variablen[0] = {"TW-Tage", "d", 0.0, 0};
        // With ',' as the decimal sign these show as "612,3" and "9".
        werte[22].Wert = 612.345;
        werte[0].Wert = 9;
        limits.schreibe("Monatsbericht", "RGM1", "1");
        limits.schreibe("Monatsbericht", "RGM2", "0");
        // "Ort" starts the signature lines Text2 and Text4. "Teilanlage" fills the field of the
        // same name and the end of Betreiber_Klärwerk.
        limits.schreibe("Anlage", "Ort", "Musterdorf");
        limits.schreibe("Anlage", "Teilanlage", "Nord");
        server_ini.schreibe("Anlage", "Klaerwerk", "Seestadt");
        server_ini.schreibe("Anlage", "Landkreis", "Seekreis");
        // Name1 signs as Betriebsleiter in Text2. Without a Buergermeister entry, Name3 signs as
        // Dienstvorgesetzter in Text4.
        server_ini.schreibe("Personen", "Name1", "A. Leiter");
        server_ini.schreibe("Personen", "Name2", "B. Schutz");
        server_ini.schreibe("Personen", "Name3", "C. Chef");
    }

    static katalog::Anlagenkatalog Testanlage() {
        katalog::Anlagenkatalog a;
        // Name and unit carry trailing spaces, and the report fields come out without them
        // ("Temperatur", "mg/l"). With one decimal, 8.25 shows as "8,3" and 654.32 as "654,3".
        const auto aufnehmen = [&](int index, const char* name, std::uint8_t optionen) {
            katalog::Katalogeintrag e;
            e.Index = index;
            e.Name = std::string(name) + "   ";
            e.Einheit = "mg/l ";
            e.Berichtsoptionen = optionen;
            katalog::Parameterdaten d;
            d.Dezimalen = 1;
            a.katalog.aufnehmen(e, d);
        };
        // 0x3F sets the six low option bits, so every statistic is shown. 0x10 alone shows only
        // the mean.
        aufnehmen(kAlles, "Temperatur", 0x3F);
        // `Auswertung` gives this parameter no statistics, so its row shows the "n.v." start
        // values.
        aufnehmen(kOhneWerte, "Sichttiefe", 0x3F);
        aufnehmen(kNurMittel, "Leitfähigkeit", 0x10);
        // Inflow roles 1, 2 and 7 cover BSB, CSB and N-ges. Only role 7 has a pre-clarification
        // parameter, so the BSB row reads "BSB Biol." with "-" in every field.
        a.rollen.setzen(Rollengruppe::MesZul, 1, kBSB_Zul);
        a.rollen.setzen(Rollengruppe::MesZul, 2, kCSB_Zul);
        a.rollen.setzen(Rollengruppe::MesZul, 7, kNges_Zul);
        a.rollen.setzen(Rollengruppe::MesZulBio, 7, kNges_Bio);
        a.rollen.setzen(Rollengruppe::MesAbl, 1, kBSB_Abl);
        a.anlage.Ausbaugroesse = 25000;
        return a;
    }

    // `kOhneWerte` and `kNges_Zul` get no statistics. The "Nges Biol." row shows the values of
    // `kNges_Bio` (max "55,50").
    static Monatsauswertung Auswertung() {
        Monatsauswertung m;
        m.Statistik[kAlles] = Statistik(8.25, 17.5, 12.25, 30);
        m.Statistik[kNurMittel] = Statistik(400, 900, 654.32, 30);
        m.Statistik[kBSB_Zul] = Statistik(100, 300, 210, 8);
        m.Statistik[kCSB_Zul] = Statistik(200, 612.5, 480.125, 8);
        m.Statistik[kNges_Bio] = Statistik(30, 55.5, 44.4, 4);
        m.Statistik[kBSB_Abl] = Statistik(2, 9.5, 4.25, 12);
        // Four loads per group. Row 0 is BSB and row 2 is Pges. The loads are printed with two
        // decimals, so 612.345 reads "612,35" and 86.4 reads "86,40".
        m.Frachten.FraZul = {612.345, 1200, 20.5, 110};
        m.Frachten.FraZulBio = {400, 800, 15, 90};
        m.Frachten.FraAbl = {12.5, 60, 1.25, 15};
        m.Frachten.Abbau = {98, 95, 93.9, 86.4};
        // The first three SB stages appear on the BSB, CSB and NH4-N effluent rows. The fourth
        // stage is the SB of the "Gesamtbedarfsstufen" row.
        m.Ergebnis.SB_Stufen = {2, 3, 5, 3};
        m.Ergebnis.NB_Stufen = {2, 3, 2};
        // Gives Geschaetzt "T". `BuergermeisterUndPumpwerk` clears it for "F".
        m.Fremdwasser.geschaetzt = true;
        return m;
    }

    // Bundles the fixture's state with ',' as the decimal sign. Each test builds anew, so changes
    // made in a test before this call are picked up.
    Kurzberichtinhalt bauen() {
        return Kurzberichtinhalt_bauen(
            {server_ini, limits, anlage, lauf, m, variablen, werte, liste, ','});
    }
};

TEST_F(Kurzbericht_Test, Variablen) {
    const auto v = als_Map(bauen().Variablen);
    EXPECT_EQ(v.at("Int_Text_1"), "BSB-Fracht");
    EXPECT_EQ(v.at("Int_Wert_1"), "612,3");
    EXPECT_EQ(v.at("Int_Text_2"), "TW-Tage");
    EXPECT_EQ(v.at("Int_Wert_2"), "9");
    EXPECT_EQ(v.at("Int_Text_3"), "");
    // Keys exist up to Int_Wert_100 even when the list has fewer rows. Unused keys stay empty.
    EXPECT_EQ(v.at("Int_Wert_100"), "");
    EXPECT_EQ(v.at("Geschaetzt"), "T");
    EXPECT_EQ(v.at("Zeitraum"), "Juni 2024");
    EXPECT_EQ(v.at("Klärwerk"), "Klärwerk Seestadt");
    EXPECT_EQ(v.at("Teilanlage"), "Nord");
    EXPECT_EQ(v.at("Betreiber_Klärwerk"), "Klärwerk Seestadt / Seekreis -- Teilanlage : Nord");
    EXPECT_EQ(v.at("Anlage_Ausbau"), "25000");
    // Without a Buergermeister entry, position 4 keeps its title with no name, while Text4 falls
    // back to Name3.
    EXPECT_EQ(v.at("Unterzeichner_Position4"), "Bürgermeister");
    EXPECT_EQ(v.at("Unterzeichner_Name4"), "");
    EXPECT_EQ(v.at("Text2"), "Musterdorf, den ___________, A. Leiter  - Betriebsleiter : "
                             "______________________");
    EXPECT_EQ(v.at("Text4"), "Musterdorf, den ___________, C. Chef  - Dienstvorgesetzter : "
                             "______________________");
    // The signature texts begin at Text2; Text1 is never produced.
    EXPECT_FALSE(v.contains("Text1"));
}

// A Buergermeister entry replaces Name3 in Text4. A pump station adds "Pumpwerk - " only inside
// Betreiber_Klärwerk; the Teilanlage field stays "Nord".
TEST_F(Kurzbericht_Test, BuergermeisterUndPumpwerk) {
    server_ini.schreibe("Personen", "Buergermeister", "D. Mayor");
    anlage.anlage.Pumpstation = true;
    m.Fremdwasser.geschaetzt = false;
    const auto v = als_Map(bauen().Variablen);
    EXPECT_EQ(v.at("Unterzeichner_Name4"), "D. Mayor");
    EXPECT_EQ(v.at("Text4"), "Musterdorf, den ___________, D. Mayor  - Bürgermeister : "
                             "______________________");
    EXPECT_EQ(v.at("Betreiber_Klärwerk"),
              "Klärwerk Seestadt / Seekreis -- Teilanlage : Pumpwerk - Nord");
    EXPECT_EQ(v.at("Teilanlage"), "Nord");
    EXPECT_EQ(v.at("Geschaetzt"), "F");
}

TEST_F(Kurzbericht_Test, FrachtenUndMessungen) {
    const auto k = bauen();
    ASSERT_EQ(k.Frachten.size(), 4u);
    EXPECT_EQ(k.Frachten[0], (Textfelder{{"Fracht_Name", "BSB"},
                                         {"Fracht_Zulauf", "612,35"},
                                         {"Fracht_Zul-Bio", "400,00"},
                                         {"Fracht_Ablauf", "12,50"},
                                         {"Fracht_Abbau", "98,00"}}));
    EXPECT_EQ(als_Map(k.Frachten[2]).at("Fracht_Name"), "Pges");
    EXPECT_EQ(als_Map(k.Frachten[3]).at("Fracht_Abbau"), "86,40");

    // P-ges has no inflow role: no row. BSB after pre-clarification without
    // that role: "-"; CSB plain; N-ges after pre-clarification with its role.
    using Z = std::map<std::string, std::string>;
    ASSERT_EQ(k.Messungen.size(), 3u);
    EXPECT_EQ(als_Map(k.Messungen[0]), (Z{{"Mess_Name", "BSB Biol."},
                                          {"Mess_Max", "-"},
                                          {"Mess_Mit", "-"},
                                          {"Mess_Anz", "-"},
                                          {"Mess_SB", "-"},
                                          {"Mess_NB", "-"}}));
    // 480.125 at two decimals gives "480,13". CSB has no stage, so SB and NB are " ".
    EXPECT_EQ(als_Map(k.Messungen[1]), (Z{{"Mess_Name", "CSB"},
                                          {"Mess_Max", "612,50"},
                                          {"Mess_Mit", "480,13"},
                                          {"Mess_Anz", "8"},
                                          {"Mess_SB", " "},
                                          {"Mess_NB", " "}}));
    EXPECT_EQ(als_Map(k.Messungen[2]), (Z{{"Mess_Name", "Nges Biol."},
                                          {"Mess_Max", "55,50"},
                                          {"Mess_Mit", "44,40"},
                                          {"Mess_Anz", "4"},
                                          {"Mess_SB", "-"},
                                          {"Mess_NB", "-"}}));
}

// Only BSB has effluent statistics. Every other effluent row shows "-" as its maximum, and the
// total row leaves Mess_Max empty.
TEST_F(Kurzbericht_Test, AblaufmessungenMitStufen) {
    const auto k = bauen();
    ASSERT_EQ(k.Mess_Ablauf.size(), 8u);
    const struct {
        std::size_t zeile;
        const char *name, *max, *sb, *nb;
    } faelle[] = {
        {0, "BSB Ablauf", "9,50", "2", " "}, {1, "CSB Ablauf", "-", "3", " "},
        {2, "NH4-N Ablauf", "-", "5", " "},  {3, "NO3-N Ablauf", "-", " ", " "},
        {4, "NO2-N Ablauf", "-", " ", " "},  {5, "Pges Ablauf", "-", " ", "3"},
        {6, "Nges Ablauf", "-", " ", "2"},   {7, "Gesamtbedarfsstufen", "", "3", "2"},
    };
    for (const auto& f : faelle) {
        const auto z = als_Map(k.Mess_Ablauf[f.zeile]);
        EXPECT_EQ(z.at("Mess_Name"), f.name);
        EXPECT_EQ(z.at("Mess_Max"), f.max) << f.name;
        EXPECT_EQ(z.at("Mess_SB"), f.sb) << f.name;
        EXPECT_EQ(z.at("Mess_NB"), f.nb) << f.name;
    }
    EXPECT_EQ(als_Map(k.Mess_Ablauf[0]).at("Mess_Mit"), "4,25");
    EXPECT_EQ(als_Map(k.Mess_Ablauf[0]).at("Mess_Anz"), "12");
}

TEST_F(Kurzbericht_Test, EinzelwerteNachOptionsbits) {
    using Z = std::map<std::string, std::string>;
    const auto k = bauen();
    ASSERT_EQ(k.Einzelwerte.size(), 3u);
    // 8.25 becomes "8,3", 12.25 becomes "12,3", and the sum 12.25 × 30 becomes "367,5".
    EXPECT_EQ(als_Map(k.Einzelwerte[0]), (Z{{"Wert_Name", "Temperatur"},
                                            {"Wert_Einheit", "mg/l"},
                                            {"Wert_Min", "8,3"},
                                            {"Wert_Max", "17,5"},
                                            {"Wert_Anz", "30"},
                                            {"Wert_Sum", "367,5"},
                                            {"Wert_Mit", "12,3"},
                                            {"Wert_Ueber", "2"}}));
    // No value in the month: the start values 99999 and -99999 read "n.v.".
    const auto leer = als_Map(k.Einzelwerte[1]);
    EXPECT_EQ(leer.at("Wert_Min"), "n.v.");
    EXPECT_EQ(leer.at("Wert_Max"), "n.v.");
    EXPECT_EQ(leer.at("Wert_Anz"), "0");
    // Only bit 0x10: name, unit and mean; every other value field stays " ".
    EXPECT_EQ(als_Map(k.Einzelwerte[2]), (Z{{"Wert_Name", "Leitfähigkeit"},
                                            {"Wert_Einheit", "mg/l"},
                                            {"Wert_Min", " "},
                                            {"Wert_Max", " "},
                                            {"Wert_Anz", " "},
                                            {"Wert_Sum", " "},
                                            {"Wert_Mit", "654,3"},
                                            {"Wert_Ueber", " "}}));
}

// All drawn texts of the laid-out job.
std::vector<std::string> Texte(const bericht::Berichtsjob& job) {
    // Texts are collected page by page, in the order each page holds them.
    std::vector<std::string> t;
    for (const auto& s : job.Seiten())
        for (const auto& text : s.Texte)
            t.push_back(text.Text);
    return t;
}

// 3 + 80 = 83 report parameters. The test needs at least two pages.
TEST_F(Kurzbericht_Test, LaufMitMitgelieferterVorlageNenntSeitenzahl) {
    // Enough report parameters for more than one page.
    for (int i = 0; i < 80; ++i)
        liste.push_back({1, kAlles});
    auto vorlage =
        bericht::Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / "Monatsbericht_2016.lst");
    ASSERT_TRUE(std::holds_alternative<bericht::Berichtsvorlage>(vorlage));
    bericht::Aufzeichnung mass;
    bericht::Berichtsjob job(mass);
    job.Vorlage_setzen(std::get<bericht::Berichtsvorlage>(vorlage));
    std::vector<std::string> fehler;
    Monatsbericht_kurz(job, bauen(), [&](const std::string& f) { fehler.push_back(f); });

    EXPECT_TRUE(fehler.empty());
    ASSERT_GE(job.Seitenzahl(), 2);
    const auto texte = Texte(job);
    const auto zaehle = [&](const std::string& s) {
        return std::count(texte.begin(), texte.end(), s);
    };
    // Every page's foot names the last page.
    EXPECT_EQ(zaehle(Kenntnisnahme_Text(job.Seitenzahl())), job.Seitenzahl());
    // The month title stands once on every page.
    EXPECT_EQ(zaehle("Monatsbericht Juni 2024"), job.Seitenzahl());
    // The rows of all four tables, once each.
    for (const char* s : {"612,35", "480,13", "Gesamtbedarfsstufen", "Leitfähigkeit", "n.v."})
        EXPECT_GE(zaehle(s), 1) << s;
    // One fixture row plus 80 added ones gives 81. "Temperatur" appears nowhere else in the
    // report.
    EXPECT_EQ(zaehle("Temperatur"), 81);
}

} // namespace
