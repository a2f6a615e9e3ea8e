// The report engine: templates, the two definition phases, tables with
// page-full handling, and the field adapters.

#include "report/aufzeichnung.h"
#include "report/berichtsjob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace tavona::bericht {
namespace {

// A page with room for the header row and 5 rows of 40 (-100 .. -340).
const char* kKleineVorlage = R"({
  "seite": { "breite": 210, "hoehe": 297 },
  "kopf": [ { "x": 100, "y": -50, "text": "{Titel} am {Datum}", "hoehe": 40 } ],
  "fuss": [ { "x": 2000, "y": -2900, "text": "Seite {Seite} von {Seiten}", "ausrichtung": "rechts" } ],
  "tabellen": [
    { "name": ":TT_Liste", "x": 100, "oben": -100, "unten": -340, "zeilenhoehe": 40, "hoehe": 30,
      "spalten": [ { "titel": "Name", "feld": "Name", "breite": 600 },
                   { "titel": "Wert", "feld": "Wert", "breite": 300, "ausrichtung": "rechts" } ] },
    { "name": ":T_Andere", "spalten": [ { "feld": "Name", "breite": 100 } ] }
  ]
})";

// Loads report templates from text and drives the report job through its two definition phases,
// checking what each rendered page holds. The helpers parse a template, failing the test on a
// parse error, and render one page of a finished job into a fresh recording canvas so its texts
// can be compared in drawing order. A job needs a template, then Definition_beginnen, variables,
// enabled tables and a first Seite() before rows are added. Zeile either reports a full page,
// which the caller resolves with Seite() and a retry, or Zeile_drucken starts the new page by
// itself. Template errors come back as a message naming the file and the line.
Berichtsvorlage Vorlage(const char* text) {
    auto v = Vorlage_aus_Text(text, "Test.lst");
    if (auto* fehler = std::get_if<std::string>(&v)) {
        ADD_FAILURE() << *fehler;
        return {};
    }
    return std::get<Berichtsvorlage>(v);
}

// Renders the page on a separate canvas, so the job's own measuring canvas stays untouched and a
// page can be rendered any number of times.
std::vector<std::string> Texte_der_Seite(const Berichtsjob& job, int seite) {
    Aufzeichnung l;
    job.Seite_ausgeben(l, seite);
    std::vector<std::string> texte;
    for (const auto& t : l.Texte()) {
        texte.push_back(t.Text);
    }
    return texte;
}

TEST(Berichtsjob, lange_Tabelle_geht_mit_wiederholtem_Kopf_auf_der_naechsten_Seite_weiter) {
    Aufzeichnung mass;
    Berichtsjob job(mass);
    job.Vorlage_setzen(Vorlage(kKleineVorlage));
    job.Definition_beginnen();
    job.Variable("Titel", "Liste");
    job.Variable("Datum", "05.03.2024");
    job.Tabelle_aktivieren(":TT_Liste", true);
    job.Tabelle_aktivieren(":T_Andere", false);
    // The first Seite() returns 0; it has to come before the first row, or rows have no page to
    // land on.
    ASSERT_EQ(job.Seite(), 0);
    int seitenvoll = 0;
    for (int i = 1; i <= 12; ++i) {
        job.Feld("Name", "Zeile " + std::to_string(i));
        job.Feld("Wert", std::to_string(i * 10));
        // Zeile does not start a page on its own: on kSeiteVoll the row is not placed, so the loop
        // calls Seite() and repeats Zeile with the same fields still set.
        int r = job.Zeile();
        if (r == kSeiteVoll) {
            ++seitenvoll;
            job.Seite();
            r = job.Zeile();
        }
        ASSERT_EQ(r, 0);
    }
    // Five rows fit a page, so the 12 rows split 5, 5 and 2, and only rows 6 and 11 hit a full
    // page.
    EXPECT_EQ(seitenvoll, 2);
    ASSERT_EQ(job.Seitenzahl(), 3);
    std::vector<std::string> zeilen;
    for (int seite = 1; seite <= 3; ++seite) {
        const auto texte = Texte_der_Seite(job, seite);
        // Page 1 already shows "von 3", so the page total is filled in when a page is rendered,
        // after all rows are placed. Each page begins with the header text, then the footer, then
        // the column titles.
        EXPECT_EQ(texte.at(0), "Liste am 05.03.2024");
        EXPECT_EQ(texte.at(1), "Seite " + std::to_string(seite) + " von 3");
        EXPECT_EQ(texte.at(2), "Name"); // header row repeated
        EXPECT_EQ(texte.at(3), "Wert");
        for (const auto& t : texte) {
            // Only the row texts start with "Zeile ", so this collects the rows of all three pages
            // in order.
            if (t.rfind("Zeile ", 0) == 0) {
                zeilen.push_back(t);
            }
        }
    }
    ASSERT_EQ(zeilen.size(), 12u);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(zeilen[std::size_t(i - 1)], "Zeile " + std::to_string(i));
    }
    // Five rows a page: the sixth row is the first on page 2, below the header.
    Aufzeichnung l;
    job.Seite_ausgeben(l, 2);
    const auto* sechste = l.finde("Zeile 6");
    ASSERT_NE(sechste, nullptr);
    // -175 is the second 40-unit slot below the top -100, because the repeated title row takes the
    // first slot, plus 5.
    EXPECT_EQ(sechste->y, -100 - 2 * 40 + 5);
    EXPECT_EQ(l.finde("60")->anker, Anker::unten_rechts);
    // The right-aligned "Wert" column ends at 100 + 600 + 300 = 1000, and its text is anchored 10
    // units inside that edge, at 990.
    EXPECT_EQ(l.finde("60")->x, 100 + 900 - 10);
}

// Two tables in one area: the second one enabled part-way down a page.
const char* kZweiTabellen = R"({
  "seite": { "breite": 210, "hoehe": 297 },
  "tabellen": [
    { "name": ":TT_A", "x": 100, "oben": -100, "unten": -500, "zeilenhoehe": 40, "hoehe": 30,
      "spalten": [ { "titel": "Erste", "feld": "Name", "breite": 600 } ] },
    { "name": ":TT_B", "x": 100, "oben": -100, "unten": -500, "zeilenhoehe": 40, "hoehe": 30,
      "spalten": [ { "titel": "Zweite", "feld": "Name", "breite": 600 } ] }
  ]
})";

// Both tables share one area from -100 to -500, which is room for ten rows of 40.
TEST(Berichtsjob, eine_spaeter_eingeschaltete_Tabelle_beginnt_mit_ihrem_Kopf_unter_der_vorigen) {
    Aufzeichnung mass;
    Berichtsjob job(mass);
    job.Vorlage_setzen(Vorlage(kZweiTabellen));
    job.Definition_beginnen();
    // The page begins before any table is enabled: rows still start at the table's top.
    ASSERT_EQ(job.Seite(), 0);
    job.Tabelle_aktivieren(":TT_A", true);
    for (const char* name : {"a1", "a2"}) {
        job.Feld("Name", name);
        // Zeile_drucken starts a new page itself when one is full, so every row returns 0 here,
        // even the ones that move to page 2.
        ASSERT_EQ(job.Zeile_drucken(), 0);
    }
    job.Tabelle_aktivieren(":TT_A", false);
    // Switching tables part-way down the page keeps the current row position, so the new table's
    // title row follows the rows already printed.
    job.Tabelle_aktivieren(":TT_B", true);
    for (int i = 1; i <= 7; ++i) {
        job.Feld("Name", std::string("b").append(std::to_string(i)));
        ASSERT_EQ(job.Zeile_drucken(), 0);
    }
    Aufzeichnung seite1;
    job.Seite_ausgeben(seite1, 1);
    ASSERT_NE(seite1.finde("Erste"), nullptr);
    // a1 takes the second slot, because the title "Erste" takes the first.
    EXPECT_EQ(seite1.finde("a1")->y, -100 - 2 * 40 + 5);
    // Title row of the second table right below the first table's rows.
    ASSERT_NE(seite1.finde("Zweite"), nullptr);
    // Slot 4 is "Zweite", straight after a1 in slot 2 and a2 in slot 3.
    EXPECT_EQ(seite1.finde("Zweite")->y, -100 - 4 * 40 + 5);
    EXPECT_EQ(seite1.finde("b1")->y, -100 - 5 * 40 + 5);
    // Ten rows of 40 fit: a1, a2, two title rows and b1..b5 on page 1, b6 on page 2 below its
    // title.
    ASSERT_EQ(job.Seitenzahl(), 2);
    Aufzeichnung seite2;
    job.Seite_ausgeben(seite2, 2);
    EXPECT_EQ(seite2.finde("Zweite")->y, -100 - 40 + 5);
    // b7 is in the first slot under page 2's repeated title, so page 1 held a1, a2, two titles and
    // b1..b6, which is ten rows.
    EXPECT_EQ(seite2.finde("b7")->y, -100 - 2 * 40 + 5);
}

// Without Definition_beginnen the job still lays out rows once a template is set, a table is
// enabled and a page is begun.
TEST(Berichtsjob, eine_Zeile_hoeher_als_die_Seite_wird_abgeschnitten) {
    Aufzeichnung mass; // 15 units per character at height 30
    Berichtsjob job(mass);
    job.Vorlage_setzen(Vorlage(kKleineVorlage));
    job.Tabelle_aktivieren(":TT_Liste", true);
    job.Seite();
    job.Feld("Name", std::string(500, 'x')); // 580 units a line: 13 lines
    // A row taller than the whole table area is not pushed to a new page; it stays on the current
    // one and returns 0.
    EXPECT_EQ(job.Zeile_drucken(), 0);
    EXPECT_EQ(job.Seitenzahl(), 1);
    job.Feld("Name", "danach");
    // The next row after the cut one starts page 2.
    EXPECT_EQ(job.Zeile_drucken(), 0);
    EXPECT_EQ(job.Seitenzahl(), 2);
    // Header + 5 lines of the cut row.
    Aufzeichnung l;
    job.Seite_ausgeben(l, 1);
    // Of the cut row, only the lines that fit the five row slots under the header are drawn.
    EXPECT_EQ(std::count_if(l.Texte().begin(), l.Texte().end(),
                            [](const auto& t) { return t.Text.rfind("xxx", 0) == 0; }),
              5);
}

TEST(Berichtsjob, zweite_Phase_ersetzt_die_Musterwerte) {
    Aufzeichnung mass;
    Berichtsjob job(mass);
    // The first phase takes sample values; a second Definition_beginnen drops all variables and
    // fields before the real values arrive.
    job.Definition_beginnen();
    EXPECT_EQ(job.Variable("Zeile_1", "Muster"), 0);
    EXPECT_EQ(job.Feld("Param_Wert", "123456,78"), 0);
    EXPECT_EQ(job.Feld("Param_Name", "Zulauf"), 0);
    job.Definition_beginnen();
    job.Variable("Zeile_1", "Tagesformular für heute");
    EXPECT_EQ(job.Variablen(),
              (std::map<std::string, std::string>{{"Zeile_1", "Tagesformular für heute"}}));
    EXPECT_TRUE(job.Felder().empty());
    // Empty names and names containing braces are rejected, since braces mark placeholders in
    // template texts.
    EXPECT_EQ(job.Variable("", "x"), kUngueltigerName);
    EXPECT_EQ(job.Feld("a{b}", "x"), kUngueltigerName);
    // With no table enabled a row cannot be placed.
    EXPECT_EQ(job.Zeile(), kKeineTabelle);
}

TEST(Berichtsjob, Adapter_wandeln_und_melden_mit_ihrem_Namen) {
    Aufzeichnung mass;
    Berichtsjob job(mass);
    std::vector<std::string> meldungen;
    auto melden = [&](const std::string& s) { meldungen.push_back(s); };
    EXPECT_EQ(DefineTextFields(job, "T", "Text", melden), 0);
    // The separator argument sets the decimal mark, so 1234.5 becomes "1234,5".
    EXPECT_EQ(DefineRealFields(job, "R", 1234.5, ',', melden), 0);
    EXPECT_EQ(DefineIntegerVars(job, "I", -42, melden), 0);
    // Booleans become "J" or "N".
    EXPECT_EQ(DefineBoolVars(job, "B", true, melden), 0);
    EXPECT_EQ(DefineBoolVars(job, "N", false, melden), 0);
    EXPECT_EQ(job.Felder().at("R"), "1234,5");
    EXPECT_EQ(job.Variablen().at("I"), "-42");
    EXPECT_EQ(job.Variablen().at("B"), "J");
    EXPECT_EQ(job.Variablen().at("N"), "N");
    EXPECT_TRUE(meldungen.empty());
    // On failure an adapter returns the job's error and reports "<adapter> <name>: Fehler <code>";
    // an empty name leaves nothing between the adapter name and the colon.
    EXPECT_EQ(DefineRealFields(job, "", 1.0, ',', melden), kUngueltigerName);
    EXPECT_EQ(DefineBoolVars(job, "{x}", true, melden), kUngueltigerName);
    EXPECT_EQ(meldungen, (std::vector<std::string>{"DefineRealFields : Fehler -1",
                                                   "DefineBoolVars {x}: Fehler -1"}));
}

TEST(Berichtsvorlage, Fehler_nennen_Datei_und_Zeile) {
    struct Fall {
        std::string text;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"{\n  \"seite\": { \"breite\": 210,\n  }\n}",
         "Vorlage Test.lst, Zeile 3: Name in Anführungszeichen erwartet"},
        {"{\n \"kopf\": [ { \"text\": \"a\", \"x\": \"zehn\" } ]\n}",
         "Vorlage Test.lst, Zeile 2: \"x\" muss eine Zahl sein"},
        {"{\n\n \"tabellen\": [ { \"name\": \"TT\", \"spalten\": [] } ]}",
         "Vorlage Test.lst, Zeile 3: Tabellenname muss mit \":\" beginnen"},
        {"{ \"tabellen\": [\n { \"name\": \":T\",\n \"spalten\": [ { \"feld\": \"A\",\n "
         "\"ausrichtung\": \"oben\" } ] } ] }",
         "Vorlage Test.lst, Zeile 4: Ausrichtung \"oben\" unbekannt (links, rechts, mitte)"},
        {"{ \"tabellen\": [ { \"name\": \":T\" } ] }",
         "Vorlage Test.lst, Zeile 1: Tabelle ohne Spalten"},
        {"{ \"kopf\": [] } x", "Vorlage Test.lst, Zeile 1: Text nach dem Ende der Vorlage"},
        {"{ \"kopf\": \"offen\n\" }", "Vorlage Test.lst, Zeile 1: Zeilenende im Text"},
        {"", "Vorlage Test.lst, Zeile 1: unerwartetes Ende"},
        {std::string(200, '['), "Vorlage Test.lst, Zeile 1: zu tief verschachtelt"},
    };
    for (const auto& f : faelle) {
        const auto v = Vorlage_aus_Text(f.text, "Test.lst");
        ASSERT_TRUE(std::holds_alternative<std::string>(v)) << f.text;
        EXPECT_EQ(std::get<std::string>(v), f.meldung);
    }
}

TEST(Berichtsvorlage, fehlende_Datei) {
    // A path that does not exist yields a message rather than a template.
    const auto v = Vorlage_lesen("/kein/ort/Vorlage.lst");
    EXPECT_EQ(std::get<std::string>(v), "Vorlage /kein/ort/Vorlage.lst nicht gefunden");
}

TEST(Berichtsvorlage, mitgelieferte_Vorlagen_sind_lesbar) {
    // TAVONA_VORLAGEN is the folder of the templates that ship; every file in it must parse and
    // hold at least one table.
    for (const auto& datei : std::filesystem::directory_iterator(TAVONA_VORLAGEN)) {
        const auto v = Vorlage_lesen(datei.path());
        ASSERT_TRUE(std::holds_alternative<Berichtsvorlage>(v)) << std::get<std::string>(v);
        EXPECT_FALSE(std::get<Berichtsvorlage>(v).Tabellen.empty()) << datei.path();
    }
}

} // namespace
} // namespace tavona::bericht
