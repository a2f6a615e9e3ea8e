/*
 * Tests the selection templates of the catalogue: filling the template box for each kind of
 * selection, applying a named template to the report and graph flags, deciding whether and how a
 * template is saved, refusing bad names, fetching both template lists and building the selective
 * display list. The fixture's nine-entry catalogue is the state every test changes. The
 * KatalogAnlage base supplies the server with its recorded commands and plant files, the dialog
 * texts and inputs, the temporary folder and the log. Files a call will read are put into anlage()
 * before that call.
 */
#include "catalogue/auswahl_holen.h"
#include "catalogue/auswahlvorlagen.h"
#include "catalogue/selektionsdatei.h"
#include "catalogue/selektive_anzeige.h"

#include "katalogtest.h"

using namespace tavona;
using namespace tavona::katalog;

namespace {

class AuswahlTest : public test::KatalogAnlage {
protected:
    Katalog katalog;

    // The seven indices from 34 to 152 are exactly the most that a graph template takes, and 153
    // makes an eighth; index 1 is the one that selective lists put first.
    void SetUp() override {
        for (int index : {1, 34, 37, 40, 43, 46, 49, 152, 153}) {
            Katalogeintrag e;
            e.Index = index;
            katalog.aufnehmen(e, Parameterdaten{});
        }
    }

    // A display value of 0 counts as selected, so this marks each index for the graph without
    // touching its scale values.
    void grafik_waehlen(std::initializer_list<int> indizes) {
        for (int index : indizes)
            katalog.Grafik_setzen(index, Grafikeinstellung{0});
    }
};

} // namespace

// The report box lists "Alle" and "Keine" before the report names and shows "Keine". The Export
// box reads the second, graph list, starts with "Keine" and "Variabel" and shows "Variabel".
TEST_F(AuswahlTest, VorlagenboxJeArt) {
    const Vorlagenlisten listen{{"Monat"}, {"Regen", "Winter"}};
    const auto berichte = Vorlagenbox_fuellen(Auswahlart::Berichte, listen);
    EXPECT_EQ(berichte.Eintraege, (std::vector<std::string>{"Alle", "Keine", "Monat"}));
    EXPECT_EQ(berichte.gezeigt, "Keine");
    const auto grafik = Vorlagenbox_fuellen(Auswahlart::Export, listen);
    EXPECT_EQ(grafik.Eintraege, (std::vector<std::string>{"Keine", "Variabel", "Regen", "Winter"}));
    EXPECT_EQ(grafik.gezeigt, "Variabel");
}

// The built-in names only flip flags locally and send no command. A named template is fetched with
// "CX" and replaces the whole selection.
TEST_F(AuswahlTest, BerichtsvorlageWaehlen) {
    Vorlage_waehlen(Auswahlart::Berichte, "Keine", u, katalog);
    EXPECT_FALSE(katalog.parameter(34).Berichtsauswahl);
    Vorlage_waehlen(Auswahlart::Berichte, "Alle", u, katalog);
    EXPECT_TRUE(katalog.parameter(34).Berichtsauswahl);
    EXPECT_TRUE(server.befehle.empty());

    Berichtsauswahl gespeichert;
    // The slots are zero-based, so slot 36 is index 37.
    gespeichert.gewaehlt[36] = true; // index 37
    anlage()["Monat.CxP"] = gespeichert.schreiben();
    Vorlage_waehlen(Auswahlart::Berichte, "Monat", u, katalog);
    EXPECT_EQ(server.befehle.back(), "CX @_ANL1 Monat.CxP");
    EXPECT_FALSE(katalog.parameter(34).Berichtsauswahl);
    EXPECT_TRUE(katalog.parameter(37).Berichtsauswahl);
    EXPECT_TRUE(dialoge.texte.empty());

    // A file of another size is ignored.
    anlage()["Kurz.CxP"] = std::string(252, '\1');
    Vorlage_waehlen(Auswahlart::Berichte, "Kurz", u, katalog);
    EXPECT_FALSE(katalog.parameter(34).Berichtsauswahl);
    EXPECT_TRUE(dialoge.texte.empty());

    // A missing template and a failing "CX" each give their own message, in call order.
    Vorlage_waehlen(Auswahlart::Berichte, "Fehlt", u, katalog);
    server.gestoert = {"CX"};
    Vorlage_waehlen(Auswahlart::Berichte, "Monat", u, katalog);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{"Auswahl existiert nicht !",
                                                       "Auswahl konnte nicht gelesen werden !"}));
}

// "Variabel" keeps the current graph choice. "Keine" sets only the display field to -1 and keeps
// the scale values, as the check on index 40 shows.
TEST_F(AuswahlTest, GrafikvorlageWaehlen) {
    grafik_waehlen({34, 37});
    Vorlage_waehlen(Auswahlart::Grafik, "Variabel", u, katalog);
    EXPECT_TRUE(katalog.parameter(34).Grafik.ausgewaehlt());

    katalog.Grafik_setzen(40, Grafikeinstellung{2, 1, 50, 5});
    Vorlage_waehlen(Auswahlart::Grafik, "Keine", u, katalog);
    EXPECT_FALSE(katalog.parameter(34).Grafik.ausgewaehlt());
    EXPECT_EQ(katalog.parameter(40).Grafik, (Grafikeinstellung{-1, 1, 50, 5}));

    Grafikauswahl gespeichert;
    gespeichert.einstellungen[151] = Grafikeinstellung{1, 0, 0, 0}; // index 152
    anlage()["Regen.CxG"] = gespeichert.schreiben();
    // The Export kind applies .CxG files too, and loading clears index 40, which the file does not
    // select.
    Vorlage_waehlen(Auswahlart::Export, "Regen", u, katalog);
    EXPECT_EQ(katalog.parameter(152).Grafik.Anzeige, 1);
    EXPECT_FALSE(katalog.parameter(40).Grafik.ausgewaehlt());

    // Cutting the first 28-byte setting leaves 252 entries; the file is ignored silently and index
    // 152 keeps its display 1.
    anlage()["Alt.CxG"] = gespeichert.schreiben().substr(28);
    Vorlage_waehlen(Auswahlart::Grafik, "Alt", u, katalog);
    EXPECT_EQ(katalog.parameter(152).Grafik.Anzeige, 1);
    Vorlage_waehlen(Auswahlart::Grafik, "Fehlt", u, katalog);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Grafik-Auswahl existiert nicht !"});
}

// Reports can always be saved. Graph and Export need at least one graph choice, and only Grafik
// refuses more than seven, with a message; indices 2 and 3 are not in the catalogue and are not
// counted.
TEST_F(AuswahlTest, WannEineGrafikvorlageGespeichertWerdenKann) {
    EXPECT_TRUE(Vorlage_speicherbar(Auswahlart::Berichte, katalog, dialoge));
    EXPECT_FALSE(Vorlage_speicherbar(Auswahlart::Grafik, katalog, dialoge));
    EXPECT_FALSE(Vorlage_speicherbar(Auswahlart::Export, katalog, dialoge));
    EXPECT_TRUE(dialoge.texte.empty());
    // Indices outside the catalogue do not count.
    grafik_waehlen({34, 37, 40, 43, 46, 49, 152, 2, 3});
    EXPECT_TRUE(Vorlage_speicherbar(Auswahlart::Grafik, katalog, dialoge));
    grafik_waehlen({153});
    EXPECT_FALSE(Vorlage_speicherbar(Auswahlart::Grafik, katalog, dialoge));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Mehr als 7 Werte für Grafik ausgewählt !"});
    EXPECT_TRUE(Vorlage_speicherbar(Auswahlart::Export, katalog, dialoge));
}

TEST_F(AuswahlTest, VorlageSpeichern) {
    katalog.Berichtsauswahl_setzen(37, false);
    ASSERT_TRUE(Vorlage_speichern(Auswahlart::Berichte, "Monat", u, katalog));
    const std::string datei = test::datei_lesen(tmp / "Monat.CxP");
    // One byte per index 1 to 253: byte 33 is index 34, still selected, and byte 36 is index 37,
    // cleared above.
    ASSERT_EQ(datei.size(), 253u);
    EXPECT_EQ(datei[33], 1);
    EXPECT_EQ(datei[36], 0);
    // The file is sent to the plant "@_ANL1" byte for byte as it was written locally.
    EXPECT_EQ(server.empfangen["@_ANL1"]["Monat.CxP"], datei);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Auswahl als Datei Monat.CxP gespeichert."});

    dialoge.texte.clear();
    grafik_waehlen({34});
    ASSERT_TRUE(Vorlage_speichern(Auswahlart::Grafik, "Alle", u, katalog));
    EXPECT_EQ(server.empfangen["@_ANL1"]["Alle.CxG"].size(), 253u * 28u);

    dialoge.texte.clear();
    // When "WX" fails, the save returns false with the transfer message.
    server.gestoert = {"WX"};
    EXPECT_FALSE(Vorlage_speichern(Auswahlart::Export, "Export", u, katalog));
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Auswahldatei konnte nicht übertragen werden !"});
}

// A dot or a slash or backslash gives a message. The reserved names and blank names are refused
// silently, and no case reaches the server.
TEST_F(AuswahlTest, UnzulaessigeNamen) {
    struct Fall {
        Auswahlart art;
        std::string name;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {Auswahlart::Berichte, "Regen.neu", {"Name mit . nicht erlaubt !"}},
        {Auswahlart::Berichte, "../Regen", {"Name mit . nicht erlaubt !"}},
        {Auswahlart::Grafik, "Ordner/Regen", {"Name mit / oder \\ nicht erlaubt !"}},
        {Auswahlart::Export, "Ordner\\Regen", {"Name mit / oder \\ nicht erlaubt !"}},
        {Auswahlart::Berichte, "Keine", {}},
        {Auswahlart::Berichte, "Alle", {}},
        {Auswahlart::Grafik, "Keine", {}},
        {Auswahlart::Export, "Variabel", {}},
        {Auswahlart::Berichte, "", {}},
        {Auswahlart::Berichte, "   ", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge.texte.clear();
        EXPECT_FALSE(Vorlage_speichern(f.art, f.name, u, katalog));
        EXPECT_EQ(dialoge.texte, f.meldungen);
    }
    EXPECT_TRUE(server.befehle.empty());
}

// A folder with the file's name makes the local file impossible to create, so nothing is sent.
TEST_F(AuswahlTest, DateiNichtAnlegbar) {
    std::filesystem::create_directory(tmp / "Regen.CxP");
    EXPECT_FALSE(Vorlage_speichern(Auswahlart::Berichte, "Regen", u, katalog));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Kann Auswahldatei nicht anlegen !"});
    EXPECT_TRUE(server.befehle.empty());
}

// The first call takes the queued input; with none left, the second gets nullopt.
TEST_F(AuswahlTest, NameUeberDieEingabebox) {
    dialoge.eingaben = {std::string("Monat")};
    EXPECT_EQ(Vorlagenname_erfragen(dialoge), "Monat");
    EXPECT_EQ(Vorlagenname_erfragen(dialoge), std::nullopt);
    EXPECT_EQ(dialoge.texte.front(), "Berichtsauswahl speichern: Auswahl speichern als ?");
}

// The lists are fetched with "C1", then "C2". The stale local CxG.TXT is deleted first, so a
// server without a graph list leaves it empty.
TEST_F(AuswahlTest, AuswahlHolenLiestBeideListen) {
    anlage()["CxP.TXT"] = "Monat\r\nJahr\r\n";
    test::datei_schreiben(tmp / "CxG.TXT", "veraltet\r\n");
    const auto listen = AuswahlHolen(u);
    EXPECT_EQ(listen.Berichte, (std::vector<std::string>{"Monat", "Jahr"}));
    // The local copy was removed before the fetch; the server has no list.
    EXPECT_TRUE(listen.Grafik.empty());
    EXPECT_FALSE(std::filesystem::exists(tmp / "CxG.TXT"));
    EXPECT_EQ(server.befehle, (std::vector<std::string>{"C1 @_ANL1", "C2 @_ANL1"}));
}

// Index 1 leads any non-empty list and is not repeated. A duplicate 37 is dropped, and 0 and the
// empty line are skipped without a log line. Only 99, "abc" and -4 are logged.
TEST_F(AuswahlTest, SelektiveAnzeige) {
    const auto datei = Selektionsdatei::lesen("37\r\n99\r\n34\r\n37\r\nabc\r\n\r\n1\r\n-4\r\n"
                                              "152\r\n0\r\n40\r\n");
    EXPECT_EQ(Selektive_Anzeigeliste(datei, katalog, protokoll),
              (std::vector<int>{1, 37, 34, 152}));
    EXPECT_EQ(protokolltexte(), (std::vector<std::string>{
                                    "Selektive Eingabe: Index 99 ist nicht vorhanden.",
                                    "Selektive Eingabe: Index abc ist nicht vorhanden.",
                                    "Selektive Eingabe: Index -4 ist nicht vorhanden.",
                                }));
    // A line above 249 ends the list as well; nothing named: the normal list stays.
    EXPECT_EQ(
        Selektive_Anzeigeliste(Selektionsdatei::lesen("43\r\n250\r\n46\r\n"), katalog, protokoll),
        (std::vector<int>{1, 43}));
    // An index outside the catalogue gives no list at all, so index 1 is not added alone.
    EXPECT_TRUE(
        Selektive_Anzeigeliste(Selektionsdatei::lesen("77\r\n"), katalog, protokoll).empty());
    EXPECT_TRUE(Selektive_Anzeigeliste(Selektionsdatei{}, katalog, protokoll).empty());
}
