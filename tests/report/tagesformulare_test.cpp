// The daily protocol and the blank forms through the report engine with the
// templates that ship.

#include "core/kalender.h"
#include "report/aufzeichnung.h"
#include "report/tagesformulare.h"

#include "gemeinsam/skript_dialoge.h"
#include "report/protokolltest.h"

#include <gtest/gtest.h>

#include <variant>

namespace tavona::bericht {
namespace {

// Runs the daily protocol and the blank forms through the report job with the templates that ship,
// checking their pages, values and the check on the parameter selection. A run pairs the
// catalogue, its entry list, a start date, a day count and an optional reader of each day's
// values. Tagesformulare_definieren fills the job with sample values for the first phase, and
// Tagesformulare_drucken then prints one page per day, replacing the samples. The helpers load a
// shipped template, failing if it does not parse, and collect the texts of one rendered page.
Berichtsvorlage Mitgelieferte(const char* name) {
    auto v = Vorlage_lesen(std::filesystem::path(TAVONA_VORLAGEN) / name);
    return std::get<Berichtsvorlage>(v);
}

std::vector<std::string> Texte(const Berichtsjob& job, int seite) {
    Aufzeichnung l;
    job.Seite_ausgeben(l, seite);
    std::vector<std::string> texte;
    for (const auto& t : l.Texte())
        texte.push_back(t.Text);
    return texte;
}

// The page texts are searched anywhere, because their order depends on the shipped template.
bool enthaelt(const std::vector<std::string>& texte, const std::string& text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

TEST(Tagesformulare, Protokoll_je_Tag_eine_Seite_mit_Gruppen_und_Werten) {
    // Two groups of three parameters give indices 2 to 7.
    const auto k = Katalog_mit(2, 3);
    const auto liste = Eintragsliste_bauen(k);
    std::vector<double> gelesen;
    const Formularlauf lauf{k, liste, Datum_kodieren(2024, 1, 30), 3,
                            [&](double datum) -> std::optional<Tagessatz> {
                                // Each call records its date, so the test can check that the
                                // reader runs once per printed day.
                                gelesen.push_back(datum);
                                Tagessatz t = Tagessatz::leer(Datum_dekodieren(datum));
                                // Only index 2 gets a value, and 1234.555 prints as "1234,56"; the
                                // other five parameters have none.
                                t.setze(2, 1234.555);
                                return t;
                            }};
    Aufzeichnung mass;
    Berichtsjob job(mass);
    job.Vorlage_setzen(Mitgelieferte("Tagesprotokoll_2016.lst"));
    Tagesformulare_definieren(job, lauf, 1, lauf.Startdatum);
    // After the definition phase the fields still hold the sample values, here the unit.
    EXPECT_EQ(job.Felder().at("Param_Einheit"), "m³/Tag");
    ASSERT_TRUE(Tagesformulare_drucken(job, lauf));
    EXPECT_EQ(gelesen.size(), 3u);
    ASSERT_EQ(job.Seitenzahl(), 3);
    const char* const titel[] = {"Tagesformular für Dienstag, 30. Januar 2024",
                                 "Tagesformular für Mittwoch, 31. Januar 2024",
                                 "Tagesformular für Donnerstag, 1. Februar 2024"};
    for (int seite = 1; seite <= 3; ++seite) {
        const auto texte = Texte(job, seite);
        EXPECT_EQ(texte.at(0), titel[seite - 1]);
        EXPECT_TRUE(enthaelt(texte, "Seite " + std::to_string(seite) + " von 3"));
        EXPECT_TRUE(enthaelt(texte, "Gruppe 2"));
        EXPECT_TRUE(enthaelt(texte, "*******"));
        EXPECT_TRUE(enthaelt(texte, "1234,56"));
        EXPECT_FALSE(enthaelt(texte, "123456,78")); // the sample value is gone
        // Missing values print a blank.
        EXPECT_EQ(std::count(texte.begin(), texte.end(), " "), 5);
    }
}

TEST(Tagesformulare, Vordrucke_ohne_Werte) {
    const auto k = Katalog_mit(1, 2);
    const auto liste = Eintragsliste_bauen(k);
    // With no reader, the forms print the parameter names without any values.
    const Formularlauf lauf{k, liste, Datum_kodieren(2024, 1, 30), 1, {}};
    Aufzeichnung mass;
    Berichtsjob job(mass);
    job.Vorlage_setzen(Mitgelieferte("Vordruck_2016.lst"));
    Tagesformulare_definieren(job, lauf, 1, lauf.Startdatum);
    ASSERT_TRUE(Tagesformulare_drucken(job, lauf));
    const auto texte = Texte(job, 1);
    EXPECT_TRUE(enthaelt(texte, "Parameter 2"));
    EXPECT_FALSE(enthaelt(texte, "123456,78"));
}

TEST(Tagesformulare, ein_Tag_der_nicht_kommt_bricht_ab) {
    const auto k = Katalog_mit(1, 2);
    const auto liste = Eintragsliste_bauen(k);
    // A reader that returns nothing for a day makes printing fail.
    const Formularlauf lauf{k, liste, 0, 2, [](double) { return std::optional<Tagessatz>{}; }};
    Aufzeichnung mass;
    Berichtsjob job(mass);
    job.Vorlage_setzen(Mitgelieferte("Tagesprotokoll_2016.lst"));
    EXPECT_FALSE(Tagesformulare_drucken(job, lauf));
}

TEST(Tagesformulare, Auswahlpruefung) {
    // Parameter 3 is deselected, so the list holds two entries.
    const auto k = Katalog_mit(1, 3, {3});
    const auto liste = Eintragsliste_bauen(k);
    test::SkriptDialoge dialoge;
    // When the count matches the list there is no question; when it differs, the user is asked,
    // and the scripted dialog answers no unless a yes has been queued.
    EXPECT_TRUE(Auswahl_pruefen(dialoge, liste, 2));
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_FALSE(Auswahl_pruefen(dialoge, liste, 3)); // "Nein"
    dialoge.antworten.push_back(true);
    EXPECT_TRUE(Auswahl_pruefen(dialoge, liste, 3));
    // An empty list is refused with a message and no question.
    EXPECT_FALSE(Auswahl_pruefen(dialoge, Eintragsliste{}, 3));
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{
                                 "Sie haben nicht alle Parameter ausgewählt. Trotzdem drucken ?",
                                 "Sie haben nicht alle Parameter ausgewählt. Trotzdem drucken ?",
                                 "Sie haben keine Parameter ausgewählt !"}));
}

} // namespace
} // namespace tavona::bericht
