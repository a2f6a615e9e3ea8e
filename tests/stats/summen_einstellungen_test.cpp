/*
 * Tests the two prompts for the cumulative frequency settings, Intervalle_einstellen and
 * Grenze_einstellen, against scripted dialogs and a real settings file in a temporary folder, plus
 * the title strings. Each case seeds the file with one key and queues one answer, where nullopt
 * means the prompt was cancelled. It then checks the returned value, the dialog texts shown and
 * what the file reads back.
 */
#include "stats/summen_einstellungen.h"

#include "core/einstellungen.h"
#include "core/tavona_ini.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::statistik;

TEST(Summeneinstellungen, EingabenWerdenGeprueftUndGemeinsamGeschrieben) {
    struct Fall {
        std::optional<std::string> eingabe;
        int intervalle; // what is set afterwards
        std::vector<std::string> texte;
    };
    const std::string frage = "Summenhäufigkeit: Anzahl der Intervalle ?";
    const std::string falsch = "Nur 5..30 Intervalle erlaubt! Wert wird auf 16 gesetzt.";
    // 5..30 is accepted inclusively, and surrounding spaces are ignored. Text that is not a number
    // becomes 16 without a warning, while 31 and 4 become 16 with one.
    const Fall faelle[] = {
        {"30", 30, {frage}},         {" 5 ", 5, {frage}},
        {std::nullopt, 12, {frage}}, // cancelled: the value stays
        {"zehn", 16, {frage}},       // no number counts as 16
        {"31", 16, {frage, falsch}}, {"4", 16, {frage, falsch}},
    };
    for (const auto& f : faelle) {
        test::TempVerzeichnis ordner;
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        ini.schreibe(tavona_ini::SummenIntervalle, 12);
        test::SkriptDialoge dialoge;
        dialoge.eingaben.push_back(f.eingabe);
        EXPECT_EQ(Intervalle_einstellen(dialoge, ini), f.intervalle);
        EXPECT_EQ(dialoge.texte, f.texte);
        // A freshly opened file proves the value was written to disk, not only held in memory.
        Einstellungsdatei neu(ordner / "TAVONA.INI");
        EXPECT_EQ(neu.lies(tavona_ini::SummenIntervalle), f.intervalle);
        EXPECT_EQ(neu.lies(tavona_ini::SummenGrenze), 90) << "written together";
    }
    EXPECT_EQ(Intervalle_Titel(12), "Anzahl der Intervalle = 12");
}

TEST(Summeneinstellungen, GrenzeMitDerFrageDesMenues) {
    struct Fall {
        std::optional<std::string> eingabe;
        int grenze;
        bool meldung;
    };
    // 1..100 is accepted. 0 and 101 fall back to 90 with a message, "x" falls back to 90 silently,
    // and cancelling keeps the stored 80.
    const Fall faelle[] = {
        {"95", 95, false}, {"100", 100, false}, {"0", 90, true},
        {"101", 90, true}, {"x", 90, false},    {std::nullopt, 80, false},
    };
    for (const auto& f : faelle) {
        test::TempVerzeichnis ordner;
        Einstellungsdatei ini(ordner / "TAVONA.INI");
        ini.schreibe(tavona_ini::SummenGrenze, 80);
        test::SkriptDialoge dialoge;
        dialoge.eingaben.push_back(f.eingabe);
        EXPECT_EQ(Grenze_einstellen(dialoge, ini, kFrageGrenzeGrafik), f.grenze);
        EXPECT_EQ(dialoge.texte.front(), "Summenhäufigkeit: 2. obere Grenze [%] (>50) ?");
        EXPECT_EQ(dialoge.texte.size(), f.meldung ? 2u : 1u);
        if (f.meldung) {
            EXPECT_EQ(dialoge.texte.back(), "Fehlerhafter Wert. Grenze wird auf 90 gesetzt.");
        }
        // The interval count reads 16 afterwards, although no case sets it.
        EXPECT_EQ(ini.lies(tavona_ini::SummenIntervalle), 16);
    }
    EXPECT_EQ(Percentil_Titel(95), "Percentil 1 = 95 %");
    EXPECT_EQ(Grenze_Titel(95), "2. obere Grenze = 95 %");
}
