// The templates that ship for the monthly, annual, performance comparison and
// cumulative frequency reports: every name they print is one the report run
// defines, and a run with long tables lays out pages that stay on the sheet.

#include "report/aufzeichnung.h"
#include "report/berichtsjob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tavona::bericht {
namespace {

using Namen = std::vector<std::string>;

// One table the run fills: the template's columns for it may show only the fields listed here, and
// the layout test fills every one of these fields for 70 rows.
struct Berichtstabelle {
    std::string Name;
    Namen Felder;
};

// Expected content of one shipped template: Titel names the test case, Datei is looked up under
// TAVONA_VORLAGEN, Variablen are the names the run defines, and Tabellen must match the template's
// tables one for one by name.
struct Bericht {
    std::string Titel;
    std::string Datei;
    Namen Variablen;
    std::vector<Berichtstabelle> Tabellen; // in the order the report prints them
};

// "Stamm1" .. "StammN".
Namen nummeriert(const std::string& stamm, int von, int bis) {
    // Counts from von to bis inclusive, e.g. nummeriert("Text", 1, 4) gives Text1, Text2, Text3,
    // Text4; von greater than bis gives an empty list.
    Namen n;
    for (int i = von; i <= bis; ++i) {
        n.push_back(stamm + std::to_string(i));
    }
    return n;
}

// Joins the lists in the given order and keeps duplicates.
Namen verbunden(std::initializer_list<Namen> teile) {
    Namen alle;
    for (const auto& t : teile) {
        alle.insert(alle.end(), t.begin(), t.end());
    }
    return alle;
}

// Variables the monthly and the annual report share.
Namen Anlagenvariablen() {
    // 15 fixed names plus three numbered runs of four, so 27 names in all.
    return verbunden(
        {{"Zeitraum", "Klärwerk", "Teilanlage", "Betreiber_Gemeinde", "Betreiber_Landkreis",
          "Betreiber_Klärwerk", "Betreiber_Strasse", "Betreiber_PLZ", "Betreiber_Ort",
          "Betreiber_Tel", "Betreiber_Fax", "Anlage_Einwohner_Aktuell", "Anlage_Abgabenummer",
          "Anlage_Qmax", "Anlage_Ausbau"},
         nummeriert("Unterzeichner_Name", 1, 4),
         nummeriert("Unterzeichner_Position", 1, 4),
         nummeriert("Text", 1, 4)});
}

Bericht Monatsbericht() {
    // The same columns serve both measurement tables below.
    const Namen messung{"Mess_Name", "Mess_Max", "Mess_Mit", "Mess_Anz", "Mess_SB", "Mess_NB"};
    return {"Monatsbericht",
            "Monatsbericht_2016.lst",
            verbunden({Anlagenvariablen(),
                       nummeriert("Int_Text_", 1, 100),
                       nummeriert("Int_Wert_", 1, 100),
                       {"Geschaetzt"}}),
            {{":TT_Frachten",
              {"Fracht_Name", "Fracht_Zulauf", "Fracht_Zul-Bio", "Fracht_Ablauf", "Fracht_Abbau"}},
             {":TT_Messungen", messung},
             {":TT_Mess_Ablauf", messung},
             {":TT_Einzelwerte",
              {"Wert_Name", "Wert_Einheit", "Wert_Min", "Wert_Max", "Wert_Mit", "Wert_Anz",
               "Wert_Sum", "Wert_Ueber"}}}};
}

Bericht Monatstabelle() {
    return {"Monatstabelle",
            "Monatstabelle_2016.lst",
            {"Zeitraum", "Betreiber_Klärwerk"},
            {{":TT_Variablen", {"Var_Name", "Var_Einheit", "Var_Wert"}}}};
}

Bericht Jahresbericht() {
    // Listed once because the cross table repeats these seven columns and then adds the name, unit
    // and value of columns 8 and 9.
    const Namen fremdwasser = nummeriert("Fremdw_", 1, 7);
    return {"Jahresbericht",
            "Jahresbericht_2016.lst",
            Anlagenvariablen(),
            {{":TT_Bescheidswerte",
              {"Bescheidswerte_Text", "Bescheidswerte_Einheit", "Bescheidswerte_Mittelwerte",
               "Bescheidswerte__Grenzwert1", "Bescheidswerte_Überschreit1",
               "Bescheidswerte__Grenzwert2", "Bescheidswerte_Überschreit2", "Bescheidswerte_NB_SB",
               "Bescheidswerte_Gesamt-NB_SB", "Bescheidswerte_Wirkgrad"}},
             {":TT_Fremdwasser", fremdwasser},
             {":TT_FremdwasserQuer",
              verbunden({fremdwasser,
                         {"Fremdw_8_Name", "Fremdw_8_Einheit", "Fremdw_8_Wert", "Fremdw_9_Name",
                          "Fremdw_9_Einheit", "Fremdw_9_Wert"}})},
             {":TT_Jahresparameter", nummeriert("JahrTab_", 1, 6)}}};
}

Bericht Leistungsvergleich() {
    Namen zeilentexte;
    // Each code gives two names, e.g. "b1" gives "b1-txt" and "b1-einh", so the 11 codes add 22
    // names after the fixed list.
    for (const char* code : {"b1", "b2", "j1", "j2", "c", "d1", "e", "f", "i", "g", "h"}) {
        zeilentexte.push_back(std::string(code) + "-txt");
        zeilentexte.push_back(std::string(code) + "-einh");
    }
    return {"Leistungsvergleich",
            "Leistungsvergleich_2018.lst",
            verbunden({{"Leerfeld",
                        "Zeitraum",
                        "N-Verbindungen",
                        "Betreiber_Gemeinde",
                        "Betreiber_Strasse",
                        "Betreiber_PLZ",
                        "Betreiber_Ort",
                        "Betreiber_Tel",
                        "Betreiber_Fax",
                        "Betreiber_Klärwerk",
                        "Anlage_Einwohner_Aktuell",
                        "Anlage_Abgabenummer",
                        "Betriebsleiter",
                        "Gewässerschutzbeauftragter",
                        "Dienstvorgesetzter",
                        "Bürgermeister",
                        "BSBFracht",
                        "Ausbau",
                        "EinwoWerte",
                        "Bio-BSB",
                        "Bio-CSB",
                        "Bio-Nges",
                        "Bio-Pges",
                        "BSB",
                        "Bio-NH4",
                        "Bio-BSB_Anz",
                        "Bio-CSB_Anz",
                        "Bio-Nges_Anz",
                        "Bio-Pges_Anz",
                        "BSB_Anz",
                        "Bio-NH4_Anz",
                        "StromGes",
                        "StromBio",
                        "rg7-BSB/BSBBio",
                        "rg8-NH4/NGES",
                        "rg9-P/PBio",
                        "rg7=BSB",
                        "rg8=NH4",
                        "rg9=P",
                        "BSB-Umrechnung",
                        "P-Umrechnung",
                        "SBNB-Text",
                        "d1-anz",
                        "i-anz",
                        "g-anz",
                        "h-anz",
                        "SB-Gesamt",
                        "NB-Gesamt"},
                       zeilentexte}),
            {{":T_Zulauf_3",
              {"Zulauf_3_Text", "Zulauf_3_Einheit", "Zulauf_3_Anzahl", "Zulauf_3_Grenzwert",
               "Zulauf_3_Messwerte"}},
             {":T_Zulauf_1",
              {"Zulauf_1_Text", "Zulauf_1_Einheit", "Zulauf_1_Grenzwert", "Zulauf_1_Messwerte"}},
             {":T_Zulauf_2",
              verbunden({{"Zulauf_2_Text", "Zulauf_2_Einheit"}, nummeriert("Zulauf_2_", 1, 7)})},
             {":T_SB", {"SB-Stufe", "SB-1", "SB-2", "SB-3"}},
             {":T_NB", {"NB-Stufe", "NB-1", "NB-2"}},
             {":T_Ablauf_1",
              verbunden({{"Ablauf_1_Text", "Ablauf_1_Einheit"}, nummeriert("Ablauf_1_", 1, 8)})}}};
}

Bericht Summenhaeufigkeit() {
    // ParamName is a field of both tables; fields are checked per table, so the repeat does no
    // harm.
    return {"Summenhaeufigkeit",
            "Summenhäufigkeit_2018.lst",
            {"Zeitraum", "Betreiber_Klärwerk", "AnzStufen", "PercentLimit", "AktParam"},
            {{":T_Uebersicht",
              {"ParamName", "MinWert", "MaxWert", "MitWert", "Anzahl", "Percentil", "Percentil2"}},
             {":T2",
              {"ParamName", "T2_Stufe", "T2_Anzahl", "T2_Summe", "T2_Grenzwert", "T2_Prozent"}}}};
}

Berichtsvorlage Mitgelieferte(const std::string& datei) {
    // Vorlage_lesen yields either the template or an error text; on error the failure is recorded
    // and an empty template is returned, so the test goes on and its later checks fail instead of
    // the run stopping here.
    auto v = Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / datei);
    if (auto* fehler = std::get_if<std::string>(&v)) {
        ADD_FAILURE() << *fehler;
        return {};
    }
    return std::get<Berichtsvorlage>(v);
}

// The names in braces of a head or foot text.
Namen Platzhalter(const std::string& text) {
    Namen namen;
    for (auto auf = text.find('{'); auf != std::string::npos; auf = text.find('{', auf + 1)) {
        const auto zu = text.find('}', auf);
        if (zu == std::string::npos) {
            break;
        }
        namen.push_back(text.substr(auf + 1, zu - auf - 1));
    }
    return namen;
}

// Texts as long as a real plant gives them, so the layout is tried at size.
std::string Musterwert(const std::string& variable) {
    // Text1 is tested before the prefix rule below, which would otherwise give it the signature
    // line.
    if (variable == "Text1") {
        return "Die Unterzeichner bestätigen die Kenntnisnahme der maschinell erstellten "
               "Protokolle bis Seite 12.";
    }
    // rfind with position 0 matches only at the start, so this is a prefix test.
    if (variable.rfind("Text", 0) == 0 || variable.rfind("Unterzeichner", 0) == 0) {
        return "Musterstadt an der Lahn, den ___________, Dr. Erika Mustermann  - "
               "Betriebsleiterin : ______________________";
    }
    if (variable == "Betreiber_Klärwerk") {
        return "Kläranlage Musterstadt / Landkreis Musterkreis -- Teilanlage : Pumpwerk - Nord";
    }
    // Any other variable prints as "Muster " plus at most the first 20 characters of its name.
    return "Muster " + variable.substr(0, 20);
}

// GoogleTest uses this overload to print the parameter in failure messages, so a failing case
// names its template file.
void PrintTo(const Bericht& b, std::ostream* os) {
    *os << b.Datei;
}

class Mitgelieferte_Vorlage : public testing::TestWithParam<Bericht> {};

// Checks the template against the description in both directions: head and foot texts use only
// defined names, and table columns use only listed fields.
TEST_P(Mitgelieferte_Vorlage, zeigt_nur_Namen_die_der_Bericht_definiert) {
    const Bericht& b = GetParam();
    const Berichtsvorlage v = Mitgelieferte(b.Datei);
    const std::set<std::string> variablen(b.Variablen.begin(), b.Variablen.end());
    // Pointers let one loop walk both the head texts and the foot texts.
    for (const auto* texte : {&v.Kopf, &v.Fuss}) {
        for (const auto& t : *texte) {
            for (const auto& name : Platzhalter(t.Text)) {
                // Seite and Seiten are filled in by the page layout, so they need not be among the
                // run's variables.
                EXPECT_TRUE(variablen.count(name) || name == "Seite" || name == "Seiten")
                    << "\"" << name << "\" in \"" << t.Text << "\"";
            }
        }
    }
    EXPECT_TRUE(std::any_of(v.Fuss.begin(), v.Fuss.end(),
                            [](const auto& t) { return t.Text == "Seite {Seite} von {Seiten}"; }));
    // ASSERT ends the test on a count mismatch, so the lookup below runs only when both sides have
    // the same number of tables.
    ASSERT_EQ(v.Tabellen.size(), b.Tabellen.size());
    for (const auto& bt : b.Tabellen) {
        const auto vt = std::find_if(v.Tabellen.begin(), v.Tabellen.end(),
                                     [&](const auto& t) { return t.Name == bt.Name; });
        ASSERT_NE(vt, v.Tabellen.end()) << bt.Name;
        // Only template columns are checked; a field the run fills that no column shows is
        // allowed.
        for (const auto& s : vt->Spalten) {
            EXPECT_NE(std::find(bt.Felder.begin(), bt.Felder.end(), s.Feld), bt.Felder.end())
                << bt.Name << ": " << s.Feld;
        }
    }
}

TEST_P(Mitgelieferte_Vorlage, lange_Tabellen_bleiben_auf_dem_Blatt) {
    const Bericht& b = GetParam();
    const Berichtsvorlage v = Mitgelieferte(b.Datei);
    // mass is the recording the job lays its pages out on; the finished pages are played into a
    // second recording, l, further down.
    Aufzeichnung mass(v.Breite_mm, v.Hoehe_mm);
    Berichtsjob job(mass);
    job.Vorlage_setzen(v);
    job.Definition_beginnen();
    for (const auto& name : b.Variablen) {
        // Every variable must be accepted with a result of 0, each with a long sample value so
        // that wide texts are tried.
        ASSERT_EQ(job.Variable(name, Musterwert(name)), 0) << name;
    }
    // The run enables each table alone, the first one before the first page.
    auto nur = [&](const std::string& name) {
        for (const auto& t : b.Tabellen) {
            job.Tabelle_aktivieren(t.Name, t.Name == name);
        }
    };
    // The first table is enabled before the first page is started.
    nur(b.Tabellen.front().Name);
    job.Seite();
    std::set<std::string> erwartet;
    for (const auto& t : b.Tabellen) {
        nur(t.Name);
        // 70 rows per table; each value is "row,row mod 7", e.g. row 9 gives "9,2". All fields in
        // a row get the same value, and the set keeps it once.
        for (int zeile = 1; zeile <= 70; ++zeile) {
            for (const auto& feld : t.Felder) {
                const std::string wert = std::to_string(zeile) + "," + std::to_string(zeile % 7);
                job.Feld(feld, wert);
                erwartet.insert(wert);
            }
            ASSERT_EQ(job.Zeile_drucken(), 0) << t.Name;
        }
    }
    // 70 rows of even one table are expected to run past a single page.
    EXPECT_GE(job.Seitenzahl(), 2);

    Aufzeichnung l(v.Breite_mm, v.Hoehe_mm);
    job.Ausgeben(l);
    // Playing the job into another recording must give the same number of pages.
    EXPECT_EQ(l.Seiten(), job.Seitenzahl());
    // The checks treat x, y and widths as tenths of a millimetre, e.g. a 210 mm sheet gives 2100.
    const int breite = int(v.Breite_mm * 10);
    const int hoehe = int(v.Hoehe_mm * 10);
    for (const auto& t : l.Texte()) {
        EXPECT_EQ(t.Text.find('{'), std::string::npos) << t.Text;
        const int w = int(l.Textbreite(t.Text, t.schrift));
        // The left edge follows from the anchor: x itself for a left anchor, x minus the width for
        // a right anchor, x minus half the width otherwise. Example: centred at x 1000 with width
        // 300 gives 850.
        const int links = t.anker == Anker::unten_links    ? t.x
                          : t.anker == Anker::unten_rechts ? t.x - w
                                                           : t.x - w / 2;
        // Every text keeps a margin of 50 units, 5 mm, from each sheet edge.
        EXPECT_GE(links, 50) << t.Text;
        EXPECT_LE(links + w, breite - 50) << t.Text;
        EXPECT_LE(t.y + t.schrift.Hoehe, -50) << t.Text; // y is the text's bottom edge
        // y falls below 0 towards the foot, so on a 297 mm sheet the lowest allowed bottom edge is
        // -2970 + 50 = -2920.
        EXPECT_GE(t.y, -hoehe + 50) << t.Text;
        // Each printed text removes its value, so values never printed stay in the set.
        erwartet.erase(t.Text);
    }
    // GoogleTest builds the message only when the check fails, so the set is dereferenced only
    // when it still holds a value.
    EXPECT_TRUE(erwartet.empty()) << *erwartet.begin();
    // A table repeats its columns in Bloecke blocks with gaps between them. Example: x 100, two
    // blocks of 900 and a gap of 50 end at 1950, which must be at most the sheet width less 50.
    for (const auto& t : v.Tabellen) {
        int block = 0;
        for (const auto& s : t.Spalten) {
            block += s.Breite;
        }
        EXPECT_LE(t.x + t.Bloecke * block + (t.Bloecke - 1) * t.Blockabstand, breite - 50)
            << t.Name;
    }
}

// One case per shipped template, named by its Titel.
INSTANTIATE_TEST_SUITE_P(Berichte, Mitgelieferte_Vorlage,
                         testing::Values(Monatsbericht(), Monatstabelle(), Jahresbericht(),
                                         Leistungsvergleich(), Summenhaeufigkeit()),
                         [](const auto& info) { return info.param.Titel; });

} // namespace
} // namespace tavona::bericht
