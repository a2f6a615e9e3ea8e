// The month remarks between editor and server, and the year overview, against
// a server without network that keeps the remark files by name.

#include "core/kalender.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/jahresuebersicht.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

namespace tavona::bemerkung {
namespace {

using test::datei_lesen;
using test::datei_schreiben;

TEST(Bemerkungsdatei, NamesCarryTwoDigitMonthFourDigitYearAndPlant) {
    // The month takes two digits, the year four, and the plant suffix follows directly, before
    // ".TVW". The overview name carries only the year.
    EXPECT_EQ(Bemerkungsdatei_Name(7, 2024, "@_ANL1"), "B_072024@_ANL1.TVW");
    EXPECT_EQ(Bemerkungsdatei_Name(12, 2024, "@_ANL13"), "B_122024@_ANL13.TVW");
    EXPECT_EQ(Uebersicht_Name(2024), "B_2024.TVW");
    EXPECT_EQ(Monatsueberschrift(3, 2024), "Bemerkungen für März 2024");
}

TEST(Bemerkungsdatei, SaveAsPicksTheFormByTheNamesExtension) {
    struct Fall {
        const char* name;
        const char* ergaenzt;
        Dateiform form;
    };
    // In these cases, ".RTF" is added only when the name has no extension. Only ".txt" in any case
    // and ".tvw" give plain text; every other extension, ".doc" included, gives rich text.
    const Fall faelle[] = {
        {"notiz", "notiz.RTF", Dateiform::Rtf},
        {"notiz.rtf", "notiz.rtf", Dateiform::Rtf},
        {"notiz.doc", "notiz.doc", Dateiform::Rtf},
        {"notiz.TXT", "notiz.TXT", Dateiform::Klartext},
        {"notiz.txt", "notiz.txt", Dateiform::Klartext},
        {"B_2024.tvw", "B_2024.tvw", Dateiform::Klartext},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Endung_ergaenzen(f.name), f.ergaenzt) << f.name;
        EXPECT_EQ(Form_nach_Endung(Endung_ergaenzen(f.name)), f.form) << f.name;
    }
}

TEST(Bemerkungsdatei, PlainTextIsWindows1252WithCrLf) {
    test::TempVerzeichnis ordner;
    const auto dok = Neues_Dokument("Bemerkungen für März 2024");
    auto mit_text = dok;
    // The heading and one line of text give two paragraphs, written as two lines.
    mit_text.Absaetze[1].Laeufe.push_back({"Gebläse 2: 120 €", {}});
    ASSERT_TRUE(Dokument_schreiben(ordner / "b.txt", mit_text, Dateiform::Klartext));
    // Windows-1252 stores ü as 0xFC, ä as 0xE4 and € as 0x80. The lines are joined by CRLF, with
    // no CRLF after the last line.
    EXPECT_EQ(datei_lesen(ordner / "b.txt"),
              "Bemerkungen f\xfcr M\xe4rz 2024\r\nGebl\xe4se 2: 120 \x80");
    ASSERT_TRUE(Dokument_schreiben(ordner / "b.rtf", mit_text, Dateiform::Rtf));
    // The rich text form reads back to an equal document. A missing file gives an empty result
    // instead of an empty document.
    EXPECT_EQ(Dokument_lesen(ordner / "b.rtf"), mit_text);
    EXPECT_FALSE(Dokument_lesen(ordner / "fehlt.rtf"));
}

TEST(Bemerkungsdatei, NewDocumentHasTheBlueCentredHeadingAndOneEmptyLine) {
    const auto dok = Neues_Dokument("Bemerkungen für Juli 2024");
    ASSERT_EQ(dok.Absaetze.size(), 2u);
    const auto& kopf = dok.Absaetze[0];
    EXPECT_EQ(kopf.ausrichtung, Ausrichtung::zentriert);
    ASSERT_EQ(kopf.Laeufe.size(), 1u);
    const auto& f = kopf.Laeufe[0].Format;
    EXPECT_TRUE(f.fett && f.unterstrichen && f.mit_Farbe && !f.kursiv);
    // The heading's single run is bold, underlined and blue (0, 0, 255), but not italic.
    EXPECT_EQ(f.Farbe, (Rgb{0, 0, 255}));
    EXPECT_TRUE(dok.Absaetze[1].Laeufe.empty());
}

class Bemerkungen : public ::testing::Test {
protected:
    test::TempVerzeichnis ordner;
    // The fake server keeps files as dateien[plant][name] and records each command and date it
    // receives. It fails only the commands listed in `gestoert`.
    test::FakeServer server{ordner.pfad()};
    test::SkriptDialoge dialoge;
    // The session stands on 15 July 2024, so July is the month the button opens.
    Sitzung sitzung = test::Testsitzung(ordner, Datum_kodieren(2024, 7, 15));
    Bemerkungsumgebung u{sitzung, server, dialoge};

    void ablegen(int monat, const Rtf_Dokument& dok) {
        server.dateien["@_ANL1"][Bemerkungsdatei_Name(monat, 2024, "@_ANL1")] = Rtf_schreiben(dok);
    }
};

// Cases: a file on the server opens; no file opens only in edit mode; no file outside edit mode
// shows kKeine_Bemerkungen; a failed read shows the network error even in edit mode.
TEST_F(Bemerkungen, TheButtonOpensTheEditorOnlyWithRemarksOrInAnEditMode) {
    struct Fall {
        bool auf_dem_Server;
        bool gestoert;
        bool bearbeitung;
        bool oeffnet;
        const char* meldung;
    };
    const Fall faelle[] = {
        {true, false, false, true, nullptr},
        {false, false, true, true, nullptr},
        {false, false, false, false, kKeine_Bemerkungen},
        {true, true, true, false, kNetzfehler_Lesen},
    };
    const auto lokal = ordner / "B_072024@_ANL1.TVW";
    for (const auto& f : faelle) {
        server.dateien.clear();
        server.gestoert.clear();
        dialoge.texte.clear();
        if (f.auf_dem_Server)
            ablegen(7, Neues_Dokument("Bemerkungen für Juli 2024"));
        else
            server.dateien["@_ANL1"]["LIMITS.INI"] = "x";
        if (f.gestoert)
            server.gestoert.insert("RB");
        // A copy left from an earlier fetch must not pass for the server's.
        datei_schreiben(lokal, "alt");
        const auto m = Bemerkung_oeffnen(u, f.bearbeitung);
        EXPECT_EQ(m.has_value(), f.oeffnet);
        // The local copy exists afterwards only when the server delivered the file; a failure
        // removes the stale copy too.
        EXPECT_EQ(std::filesystem::exists(lokal), f.auf_dem_Server && !f.gestoert);
        EXPECT_EQ(dialoge.texte,
                  f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{});
        if (m) {
            EXPECT_EQ(m->name, "B_072024@_ANL1.TVW");
            EXPECT_EQ(m->monat, 7);
            EXPECT_EQ(m->jahr, 2024);
        }
    }
    // The read names the plant and the file, and it sends the session's current date.
    EXPECT_EQ(server.befehle.back(), "RB @_ANL1 B_072024@_ANL1.TVW");
    EXPECT_EQ(server.datumsangaben.back(), sitzung.aktuelles_Datum);
}

TEST_F(Bemerkungen, SavingWritesRichTextAndSendsItOnlyWhenEditingIsAllowed) {
    const Monatsbemerkung m{7, 2024, "B_072024@_ANL1.TVW", ordner / "B_072024@_ANL1.TVW"};
    auto dok = Neues_Dokument("Bemerkungen für Juli 2024");
    dok.Absaetze[1].Laeufe.push_back({"Rechen gereinigt", {}});

    // Without permission to edit, the user gets a message and nothing is written, either locally
    // or to the server.
    EXPECT_FALSE(Monat_speichern(u, m, dok, false));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kAendern_nicht_erlaubt});
    EXPECT_TRUE(server.befehle.empty());
    EXPECT_FALSE(std::filesystem::exists(m.datei));

    ASSERT_TRUE(Monat_speichern(u, m, dok, true));
    // What arrives on the server is rich text equal to the edited document, sent with WB.
    const auto& gesendet = server.empfangen["@_ANL1"]["B_072024@_ANL1.TVW"];
    EXPECT_TRUE(ist_Rtf(gesendet));
    EXPECT_EQ(Rtf_lesen(gesendet), dok);
    EXPECT_EQ(server.befehle.back(), "WB @_ANL1 B_072024@_ANL1.TVW");
    EXPECT_EQ(server.datumsangaben.back(), sitzung.aktuelles_Datum);

    // The server refuses (a locked month), or is gone: the user hears which,
    // and the caller keeps the text.
    server.gestoert.insert("WB");
    dialoge.texte.clear();
    EXPECT_FALSE(Monat_speichern(u, m, dok, true));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kAbgelehnt_Speichern});
    // A server whose commands always fail, while its last answer still reads "OK" from an earlier
    // command. Saving must report the network error rather than trust that stale answer.
    struct Stumm : Server {
        bool ServerBefehl(const std::string&, const std::string&, double) override { return false; }
    } stumm;
    Bemerkungsumgebung ohne_Server{sitzung, stumm, dialoge};
    stumm.daten().letzte_Antwort = "OK"; // from an earlier command
    dialoge.texte.clear();
    EXPECT_FALSE(Monat_speichern(ohne_Server, m, dok, true));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kNetzfehler_Speichern});
}

TEST_F(Bemerkungen, ClosingAsksOnlyAboutChangesThatMayBeSaved) {
    struct Fall {
        Bemerktyp typ;
        bool geaendert;
        bool erlaubt;
        Antwort antwort;
        Schliessen ergebnis;
        std::vector<std::string> texte;
    };
    const std::string frage = "Änderungen speichern ?";
    // The question is asked only when the text has changed and may be saved. Otherwise it is
    // discarded silently. Closing the year overview adds a note that it is not saved before
    // asking.
    const Fall faelle[] = {
        {Bemerktyp::Monat, false, true, Antwort::Ja, Schliessen::verwerfen, {}},
        {Bemerktyp::Monat, true, false, Antwort::Ja, Schliessen::verwerfen, {}},
        {Bemerktyp::Monat, true, true, Antwort::Ja, Schliessen::speichern, {frage}},
        {Bemerktyp::Monat, true, true, Antwort::Nein, Schliessen::verwerfen, {frage}},
        {Bemerktyp::Monat, true, true, Antwort::Abbrechen, Schliessen::offen_lassen, {frage}},
        {Bemerktyp::Jahr,
         true,
         true,
         Antwort::Abbrechen,
         Schliessen::offen_lassen,
         {kUebersicht_nicht_gespeichert, frage}},
    };
    for (const auto& f : faelle) {
        dialoge.texte.clear();
        dialoge.antworten3 = {f.antwort};
        EXPECT_EQ(Schliessen_abfragen(dialoge, f.typ, f.geaendert, f.erlaubt), f.ergebnis);
        EXPECT_EQ(dialoge.texte, f.texte);
    }
}

// Joins the runs of each paragraph into one line; a paragraph without runs gives "".
std::vector<std::string> Zeilen(const Rtf_Dokument& dok) {
    std::vector<std::string> zeilen;
    for (const auto& a : dok.Absaetze) {
        std::string text;
        for (const auto& l : a.Laeufe)
            text += l.Text;
        zeilen.push_back(text);
    }
    return zeilen;
}

TEST_F(Bemerkungen, YearOverviewHoldsTheMonthsWithRemarksUnderShortenedHeadings) {
    auto maerz = Neues_Dokument("Bemerkungen für März 2024");
    maerz.Absaetze[1].Laeufe.push_back({"Die Bemerkungen für das Amt stehen im Ordner.", {}});
    auto oktober = Neues_Dokument("Bemerkungen für Oktober 2024");
    Zeichenformat fett;
    fett.fett = true;
    oktober.Absaetze[1].Laeufe.push_back({"Gebläse 1 getauscht", fett});
    ablegen(3, maerz);
    ablegen(10, oktober);

    const auto j = Jahresuebersicht_bauen(u, 2024);
    // Only months with a file appear, yet every one of the twelve months is requested with RB.
    EXPECT_EQ(j.Monate, (std::vector<int>{3, 10}));
    EXPECT_TRUE(j.Netzfehler.empty());
    EXPECT_TRUE(dialoge.texte.empty());
    // Title, a blank line, then for each month its shortened heading and its text. A blank line
    // separates the months.
    EXPECT_EQ(Zeilen(j.dokument),
              (std::vector<std::string>{"Bemerkungen des Jahres 2024", "", "März 2024",
                                        "Die Bemerkungen für das Amt stehen im Ordner.", "",
                                        "Oktober 2024", "Gebläse 1 getauscht"}));
    // The month heading keeps its look, the text its bold.
    const auto& kopf = j.dokument.Absaetze[2];
    EXPECT_EQ(kopf.ausrichtung, Ausrichtung::zentriert);
    EXPECT_TRUE(kopf.Laeufe[0].Format.fett && kopf.Laeufe[0].Format.mit_Farbe);
    // Paragraph 6 is October's text, which keeps its bold run.
    EXPECT_TRUE(j.dokument.Absaetze[6].Laeufe[0].Format.fett);
    EXPECT_EQ(std::count_if(server.befehle.begin(), server.befehle.end(),
                            [](const std::string& b) { return b.starts_with("RB "); }),
              12);
}

TEST_F(Bemerkungen, YearOverviewGoesOnAfterAMonthTheServerDidNotAnswer) {
    ablegen(3, Neues_Dokument("Bemerkungen für März 2024"));
    // Every RB fails, so each of the twelve months adds an error and a message, and the overview
    // goes on to the end with only its title.
    server.gestoert.insert("RB");
    const auto j = Jahresuebersicht_bauen(u, 2024);
    EXPECT_TRUE(j.Monate.empty());
    EXPECT_EQ(j.Netzfehler.size(), 12u);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>(12, kNetzfehler_Lesen));
    EXPECT_EQ(Zeilen(j.dokument), std::vector<std::string>{"Bemerkungen des Jahres 2024"});
}

TEST_F(Bemerkungen, YearOverviewAsksForTheFirstDiaryDayInTheMonthTheDiaryBegins) {
    // The diary starts on 15 March 2024. That month is asked with its first diary day, and every
    // other month with day 1; index 1 is February.
    server.daten().DataInfo.MinDatum = Datum_kodieren(2024, 3, 15);
    Jahresuebersicht_bauen(u, 2024);
    ASSERT_EQ(server.datumsangaben.size(), 12u);
    EXPECT_EQ(server.datumsangaben[1], Datum_kodieren(2024, 2, 1));
    EXPECT_EQ(server.datumsangaben[2], Datum_kodieren(2024, 3, 15));
    EXPECT_EQ(server.datumsangaben[3], Datum_kodieren(2024, 4, 1));
}

TEST(Monatsueberschrift, OnlyALeadingHeadingLosesItsWords) {
    struct Fall {
        std::vector<std::string> vorher;
        std::vector<std::string> nachher;
    };
    // Only the first paragraph with text is shortened, and leading spaces go with the words. A
    // line that does not begin with "Bemerkungen für " stays as it is. A heading made of the words
    // alone becomes empty.
    const Fall faelle[] = {
        {{"Bemerkungen für Mai 2024", "Bemerkungen für Mai 2024 folgen"},
         {"Mai 2024", "Bemerkungen für Mai 2024 folgen"}},
        {{"", "  Bemerkungen für Mai 2024"}, {"", "Mai 2024"}},
        {{"Pumpe: Bemerkungen für Mai", "x"}, {"Pumpe: Bemerkungen für Mai", "x"}},
        {{"Bemerkungen für "}, {""}},
    };
    for (const auto& f : faelle) {
        Rtf_Dokument dok;
        for (const auto& z : f.vorher) {
            Absatz a;
            // An empty line gives a paragraph without runs.
            if (!z.empty())
                a.Laeufe.push_back({z, {}});
            dok.Absaetze.push_back(a);
        }
        Monatsueberschrift_kuerzen(dok);
        EXPECT_EQ(Zeilen(dok), f.nachher) << f.vorher.back();
    }
}

TEST(Monatsueberschrift, AHeadingSplitOverRunsLosesTheWordsAcrossThem) {
    Absatz kopf;
    // The words span two runs. The first run goes entirely, "für " is cut from the second leaving
    // "Juni", and the third run stays.
    kopf.Laeufe = {{"Bemerkungen ", {}}, {"für Juni", {}}, {" 2024", {}}};
    Rtf_Dokument dok{{kopf}};
    Monatsueberschrift_kuerzen(dok);
    ASSERT_EQ(dok.Absaetze[0].Laeufe.size(), 2u);
    EXPECT_EQ(dok.Absaetze[0].Laeufe[0].Text, "Juni");
    EXPECT_EQ(dok.Absaetze[0].Laeufe[1].Text, " 2024");
}

} // namespace
} // namespace tavona::bemerkung
