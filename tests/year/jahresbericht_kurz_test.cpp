// "Jahresbericht in Kurzform": the variables and table rows handed to the
// report engine, and a run with the template that ships.

#include "year/jahresbericht_kurz.h"

#include "report/aufzeichnung.h"
#include "report/berichtsvorlage.h"

#include "year/jahresfixture.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

using namespace tavona;
using namespace tavona::jahr;
using tavona::test::Jahresfixture;

namespace {

using Z = std::map<std::string, std::string>;
// Turns the field list into a map so fields can be looked up by name. For duplicate names, the map
// keeps the first entry.
Z als_Map(const Textfelder& felder) {
    return {felder.begin(), felder.end()};
}

// The fixture is new for each test. bauen builds the content from f at call time, so any change
// made to f before the call shows up.
class Jahreskurz_Test : public ::testing::Test {
protected:
    Jahresfixture f;
    Jahreskurzinhalt bauen() const { return Jahreskurzinhalt_bauen(f.quellen()); }
};

TEST_F(Jahreskurz_Test, Variablen) {
    // Fixture values are overridden before building, so the variables below can be traced to them.
    f.texte.Teilanlage = "Nord";
    f.texte.Ausbaugroesse = 25000;
    f.texte.Betreiber.Gemeinde = "Seegemeinde";
    const auto v = als_Map(bauen().Variablen);
    EXPECT_EQ(v.at("Zeitraum"), "2023");
    EXPECT_EQ(v.at("Klärwerk"), "Klärwerk Seestadt");
    EXPECT_EQ(v.at("Teilanlage"), "Nord");
    // Combines plant name, district and sub-plant as "name / district -- Teilanlage : sub-plant".
    EXPECT_EQ(v.at("Betreiber_Klärwerk"), "Klärwerk Seestadt / Seekreis -- Teilanlage : Nord");
    EXPECT_EQ(v.at("Betreiber_Gemeinde"), "Seegemeinde");
    EXPECT_EQ(v.at("Betreiber_Landkreis"), "Seekreis");
    EXPECT_EQ(v.at("Anlage_Ausbau"), "25000");
    EXPECT_EQ(v.at("Anlage_Abgabenummer"), "123 456");
    EXPECT_EQ(v.at("Anlage_Einwohner_Aktuell"), "12000");
    EXPECT_EQ(v.at("Unterzeichner_Name1"), "A. Leiter");
    // A missing fourth signatory still yields the variable, with an empty value.
    EXPECT_EQ(v.at("Unterzeichner_Name4"), "");
    EXPECT_EQ(v.at("Unterzeichner_Position3"), "Dienstvorgesetzter");
    EXPECT_EQ(v.at("Unterzeichner_Position4"), "Bürgermeister");
    // Text2 and Text4 are elements 1 and 3 of the signature texts for the argument 1.
    EXPECT_EQ(v.at("Text2"), Unterschriften(f.texte, 1)[1]);
    EXPECT_EQ(v.at("Text4"), Unterschriften(f.texte, 1)[3]);
    for (const char* name : {"Betreiber_Strasse", "Betreiber_PLZ", "Betreiber_Ort", "Betreiber_Tel",
                             "Betreiber_Fax", "Anlage_Qmax", "Text3"})
        EXPECT_TRUE(v.contains(name)) << name;
    // Text1 is never among the variables.
    EXPECT_FALSE(v.contains("Text1"));
}

TEST_F(Jahreskurz_Test, Bescheidswerte) {
    const auto zeilen = bauen().Bescheidswerte;
    // Seven rows follow in the order of the effluent roles, from BSB to N-ges.
    ASSERT_EQ(zeilen.size(), 7u);
    std::vector<std::string> namen;
    for (const auto& z : zeilen)
        namen.push_back(als_Map(z).at("Bescheidswerte_Text"));
    // In the order of the effluent roles: P-ges before N-ges.
    EXPECT_EQ(namen, (std::vector<std::string>{"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "P-ges",
                                               "N-ges"}));
    EXPECT_EQ(als_Map(zeilen[0]), (Z{{"Bescheidswerte_Text", "BSB"},
                                     {"Bescheidswerte_Einheit", "mg/l"},
                                     {"Bescheidswerte_Mittelwerte", "5,50"},
                                     {"Bescheidswerte__Grenzwert1", "15,0"},
                                     {"Bescheidswerte_Überschreit1", "2"},
                                     {"Bescheidswerte__Grenzwert2", "10,0"},
                                     {"Bescheidswerte_Überschreit2", "5"},
                                     {"Bescheidswerte_NB_SB", "2"},
                                     {"Bescheidswerte_Gesamt-NB_SB", "2"},
                                     {"Bescheidswerte_Wirkgrad", "97,3"}}));
    const auto p = als_Map(zeilen[5]);
    // P-ges has no first limit, so that cell stays empty. Its efficiency cell reads "-", while
    // NO3-N leaves its efficiency cell empty.
    EXPECT_EQ(p.at("Bescheidswerte__Grenzwert1"), "");
    EXPECT_EQ(p.at("Bescheidswerte_NB_SB"), "3");
    EXPECT_EQ(p.at("Bescheidswerte_Wirkgrad"), "-");
    EXPECT_EQ(als_Map(zeilen[3]).at("Bescheidswerte_Wirkgrad"), "");
}

TEST_F(Jahreskurz_Test, FremdwasserTabellen) {
    const auto k = bauen();
    // Both tables hold one row per month.
    ASSERT_EQ(k.Fremdwasser.size(), 12u);
    ASSERT_EQ(k.FremdwasserQuer.size(), 12u);
    // Columns 2 to 7 are right-aligned to nine characters with one decimal.
    EXPECT_EQ(als_Map(k.Fremdwasser[0]), (Z{{"Fremdw_1", "16. Januar"},
                                            {"Fremdw_2", "     49,6"},
                                            {"Fremdw_3", "     10,0"},
                                            {"Fremdw_4", "     39,6"},
                                            {"Fremdw_5", "   3421,0"},
                                            {"Fremdw_6", "   5878,0"},
                                            {"Fremdw_7", "     58,2"}}));
    const auto januar = als_Map(k.FremdwasserQuer[0]);
    EXPECT_EQ(januar.at("Fremdw_1"), "16. Januar");
    EXPECT_EQ(januar.at("Fremdw_8_Name"), "Tageszulauf");
    EXPECT_EQ(januar.at("Fremdw_8_Einheit"), "m³/d");
    // The first extra index contributes its name, unit and value for the month.
    EXPECT_EQ(januar.at("Fremdw_8_Wert"), "7,5");
    // No second extra index; a month without the day's value.
    for (const char* feld : {"Fremdw_9_Name", "Fremdw_9_Einheit", "Fremdw_9_Wert"})
        EXPECT_EQ(januar.at(feld), "----") << feld;
    EXPECT_EQ(als_Map(k.FremdwasserQuer[1]).at("Fremdw_8_Wert"), "----");
    // The December row shows day 0 in front of the month name.
    EXPECT_EQ(als_Map(k.Fremdwasser[11]).at("Fremdw_1"), "0. Dezember");
}

TEST_F(Jahreskurz_Test, Jahresparameter) {
    // The added column has no name parts, so its row falls back to "*Index 99" as its name.
    f.spalten.push_back({{"", "", ""}, "", "Mit099"});
    const auto zeilen = bauen().Jahresparameter;
    // Eleven rows in total, the last one for the added column.
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(als_Map(zeilen[0]), (Z{{"JahrTab_1", "Tageszulauf"},
                                     {"JahrTab_2", "m³/d"},
                                     {"JahrTab_3", "Mittel"},
                                     {"JahrTab_4", "1100,0"},
                                     {"JahrTab_5", "1000,0"},
                                     {"JahrTab_6", "100,0"}}));
    const auto jsw = als_Map(zeilen[2]);
    EXPECT_EQ(jsw.at("JahrTab_1"), "Jahresschmutzwasser");
    EXPECT_EQ(jsw.at("JahrTab_3"), "Summe");
    // The annual effluent sum carries the "²" mark after its value.
    EXPECT_EQ(jsw.at("JahrTab_4"), "350000 ²");
    // A value that is not available is shown as "n.v.".
    EXPECT_EQ(als_Map(zeilen[5]).at("JahrTab_4"), "n.v.");
    EXPECT_EQ(als_Map(zeilen[6]).at("JahrTab_1"), "Anzahl MW-Tage");
    EXPECT_EQ(als_Map(zeilen[7]).at("JahrTab_3"), "Überschr.");
    // Names that cannot be formed.
    EXPECT_EQ(als_Map(zeilen[9]).at("JahrTab_1"), "*Index 030");
    EXPECT_EQ(als_Map(zeilen[10]).at("JahrTab_1"), "*Index 99");
}

TEST_F(Jahreskurz_Test, LaufMitDerMitgeliefertenVorlage) {
    // Reads the template that ships in the TAVONA_VORLAGEN folder. The variant holds either the
    // template or an error.
    auto vorlage =
        bericht::Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / "Jahresbericht_2016.lst");
    ASSERT_TRUE(std::holds_alternative<bericht::Berichtsvorlage>(vorlage));
    const bericht::Aufzeichnung mass;
    bericht::Berichtsjob job(mass);
    // The template is moved out of the variant into the job.
    job.Vorlage_setzen(std::get<bericht::Berichtsvorlage>(std::move(vorlage)));
    std::vector<std::string> fehler;
    // Any error from the run is collected through the callback. None are expected.
    Jahresbericht_kurz(job, bauen(), [&](const std::string& t) { fehler.push_back(t); });
    EXPECT_TRUE(fehler.empty());
    bericht::Aufzeichnung a;
    // The job's output goes into a recording so its texts can be searched.
    job.Ausgeben(a);
    // The closing sentence names the job's total page count, so the expected text is built from
    // Seitenzahl.
    const std::string seiten = std::to_string(job.Seitenzahl());
    EXPECT_TRUE(a.finde("Jahresbericht 2023"));
    EXPECT_TRUE(a.finde("16. Januar"));
    EXPECT_TRUE(a.finde("Jahresschmutzwasser"));
    EXPECT_TRUE(a.finde("Tageszulauf"));
    EXPECT_TRUE(a.finde("N-ges"));
    EXPECT_TRUE(a.finde("Die Unterzeichner bestätigen die Kenntnisnahme der maschinell "
                        "erstellten Protokolle bis Seite " +
                        seiten + "."));
}

} // namespace
