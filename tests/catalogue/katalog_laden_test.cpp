/*
 * Tests how Init_Names_und_Groups loads a plant's catalogue from the files a fake server holds per
 * plant. These are parameter records in XNAM32.TVW, group names in XGRUP.TVW, annual columns in
 * JPARM32.TVW, report and graph template lists, and LIMITS.INI for roles and plant values. SetUp
 * writes a small valid plant, and each test alters one file, loads into ziel and checks the
 * Ladestatus, catalogue, counters, messages, protocol and server command list. Faulty record or
 * group files and an unexpected server error end loading with a status other than Erfolg. A bad
 * annual file, an incomplete annual group or a missing template list only add a message.
 */
#include "catalogue/katalog_laden.h"

#include "catalogue/jahresspalte.h"
#include "catalogue/katalogsaetze.h"

#include "katalogtest.h"

#include <functional>

using namespace tavona;
using namespace tavona::katalog;
using test::Satz;
using test::XNAM32;

namespace {

// A small plant: weather key and two inflow values in group 2, a difference
// formula, an invisible parameter, six annual values and an empty record.
std::vector<Katalogsatz> Kleine_Anlage() {
    // The records are not in index order, and positions follow this file order rather than the
    // index.
    std::vector<Katalogsatz> s = {
        Satz(56, 2, "Zulauf min"),   Satz(1, 1, "Wetter"),
        Satz(61, 2, "Gesamtzulauf"), Satz(60, 2, "Zähler Differenz", "d00059"),
        Satz(70, 0, "unsichtbar"),
    };
    // Indices 181 to 186 in group 9 form the annual group: they are counted as reserved and get no
    // position.
    for (int index = 181; index <= 186; ++index)
        s.push_back(Satz(index, 9));
    return s;
}

class KatalogLadenTest : public test::KatalogAnlage {
protected:
    void SetUp() override {
        // Every role is given, so an unchanged plant loads with no configuration bits.
        limits();
        anlage()["XNAM32.TVW"] = XNAM32(Kleine_Anlage());
        // The byte \xE4 in this group file comes back as ä in the loaded group name.
        anlage()["XGRUP.TVW"] =
            "2,Zulauf Kl\xE4ranlage\r\n1,Wetter\r\n9,Jahresbericht\r\n0,Unsichtbar\r\n";
        anlage()["JPARM32.TVW"] = Jahresspalte{{"Zulauf"}, "m3", "SUMME"}.schreiben();
        anlage()["CxP.TXT"] = "Monat\r\n";
        anlage()["CxG.TXT"] = "Regen\r\nTrocken\r\n";
    }

    // Every load goes into the same ziel, so later loads in a test show what an earlier load left
    // in place.
    Ladestatus laden() { return Init_Names_und_Groups(u, ziel); }
    // Rebuilds LIMITS.INI from all roles, with rollen overriding single keys, and places
    // anlagenschluessel inside [Anlage] after Ausbaugroesse.
    void limits(const std::string& anlagenschluessel = "",
                const std::map<std::string, int>& rollen = {}) {
        anlage()["LIMITS.INI"] = test::Vollstaendige_Rollen(rollen) +
                                 "[Anlage]\r\nAusbaugroesse=5000\r\n" + anlagenschluessel +
                                 "[Textausgabe]\r\nAlias_1=trocken|Regen\r\n"
                                 "[Differenzberechnung]\r\nPar_60=1\r\n";
    }
};

} // namespace

TEST_F(KatalogLadenTest, VollstaendigeAnlage) {
    ASSERT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
    // Requests are checked in order, one per file or list, each naming the plant.
    EXPECT_EQ(server.befehle, (std::vector<std::string>{
                                  "CX @_ANL1 EigUebOnline2024.TXT",
                                  "CX @_ANL1 EIGENUEB_BINDUNG.TVW",
                                  "CX @_ANL1 SELEKTION@_ANL1.TVW",
                                  "CX @_ANL1 LIMITS.INI",
                                  "CN @_ANL1",
                                  "CJ @_ANL1",
                                  "CG @_ANL1",
                                  "C1 @_ANL1",
                                  "C2 @_ANL1",
                              }));
    // RGM2..RGM4 default to 1 while their roles after pre-clarification are 0.
    EXPECT_EQ(protokolltexte(), (std::vector<std::string>{
                                    "LIMITS.INI für @_ANL1 neu eingelesen.",
                                    "Index CSB Ablauf-Vorklärung nicht vorhanden!",
                                    "Index N Ablauf-Vorklärung nicht vorhanden!",
                                    "Index P Ablauf-Vorklärung nicht vorhanden!",
                                }));

    const Katalog& k = ziel.katalog;
    // There are five values, every non-empty record outside the annual group, including parameter
    // 70 in group 0.
    ASSERT_EQ(k.Wertzahl(), 5);
    EXPECT_EQ(k.parameter(56).Position, 1);
    EXPECT_EQ(k.parameter(1).Position, 2);
    EXPECT_EQ(k.parameter(181).Position, 0);
    // Formulas are upper-cased and wrapped as $F...$, and the difference formula of index 60 also
    // gains *1.
    EXPECT_EQ(k.eintrag(4).Formel, "$FD00059*1$");
    EXPECT_EQ(k.eintrag(1).Formel, "");
    EXPECT_TRUE(k.parameter(1).Alias);
    EXPECT_FALSE(k.parameter(56).Alias);
    // Names padded to "MaxName" (30), units to the longest unit.
    EXPECT_EQ(k.eintrag(4).Name, "Zähler Differenz              ");
    EXPECT_EQ(k.eintrag(1).Einheit, "mg/l");
    // Groups: the display list runs by group, group 0 is not shown.
    EXPECT_EQ(k.Gruppenfolge(), (std::vector<int>{1, 2}));
    // The display list runs by group number and then by file order within a group, leaving out
    // group 0 and the annual group 9.
    EXPECT_EQ(k.Anzeigeliste(), (std::vector<int>{1, 56, 61, 60}));
    // Group names are padded to the longest shown name. Group 9 keeps an empty name although
    // XGRUP.TVW names it, and the highest group is 2.
    EXPECT_EQ(k.gruppe(1).Name, "Wetter           ");
    EXPECT_EQ(k.gruppe(2).Name, "Zulauf Kläranlage");
    EXPECT_EQ(k.gruppe(9).Name, "");
    EXPECT_EQ(k.hoechste_Gruppe(), 2);

    // Of 11 records, 6 are reserved and 1 is in group 0, which leaves 4 values and 2 shown groups.
    EXPECT_EQ(ziel.zaehler.Saetze, 11);
    EXPECT_EQ(ziel.zaehler.reserviert, 6);
    EXPECT_EQ(ziel.zaehler.Gruppe0, 1);
    EXPECT_EQ(ziel.zaehler.Werte(), 4);
    EXPECT_EQ(ziel.zaehler.Gruppen, 2);
    EXPECT_EQ(ziel.Konfigurationsbits, 0);
    EXPECT_EQ(ziel.anlage.Ausbaugroesse, 5000);
    // The marker is empty for a plant with effluent values and no pump station.
    EXPECT_EQ(ziel.anlage.Marker(), "");
    EXPECT_FALSE(ziel.Selektionsliste);
    // The template lists hold one entry per line of CxP.TXT and CxG.TXT.
    EXPECT_EQ(ziel.vorlagen.Berichte, std::vector<std::string>{"Monat"});
    EXPECT_EQ(ziel.vorlagen.Grafik, (std::vector<std::string>{"Regen", "Trocken"}));
    // Report selection all on, graph selection all off after loading.
    EXPECT_TRUE(k.parameter(56).Berichtsauswahl);
    EXPECT_FALSE(k.parameter(56).Grafik.ausgewaehlt());
}

TEST_F(KatalogLadenTest, FelderJePositionUndJeIndex) {
    Katalogsatz s = Satz(40, 3, "NH4-N Zulauf");
    s.Kopftexte = {"NH4-N", "Zulauf", "mg/l"};
    s.Eingabe_unten = 0;
    s.Eingabe_oben = 500;
    s.Warnung_unten = 1;
    s.Warnung_oben = 80;
    s.mit_Fehlwerten = true;
    s.Stellen = 20;
    s.Dezimalen = 3;
    s.Berichtsoptionen = 5;
    s.Formel = "w00041+1";
    Katalogzaehler zaehler;
    // Takes records straight into a catalogue without server files. This checks which fields go to
    // the entry by position and which go to the parameter data by index.
    ASSERT_EQ(Katalogsaetze_uebernehmen({s}, limits_ini, dialoge, ziel.katalog, zaehler),
              Ladestatus::Erfolg);
    const Katalogeintrag& e = ziel.katalog.eintrag(1);
    EXPECT_EQ(e.Index, 40);
    EXPECT_EQ(e.Kopftexte, s.Kopftexte);
    EXPECT_EQ(e.Eingabe_oben, 500);
    EXPECT_TRUE(e.mit_Fehlwerten);
    EXPECT_EQ(e.Berichtsoptionen, 5);
    EXPECT_EQ(e.Formel, "$FW00041+1$");
    const Parameterdaten& p = ziel.katalog.parameter(40);
    EXPECT_EQ(p.Position, 1);
    EXPECT_EQ(p.Gruppe, 3);
    EXPECT_EQ(p.Stellen, 14); // capped
    EXPECT_EQ(p.Dezimalen, 3);
    EXPECT_EQ(p.Warnung_unten, 1);
    EXPECT_EQ(p.Warnung_oben, 80);
}

TEST_F(KatalogLadenTest, FehlerhafteDateienBeendenDenLadevorgang) {
    // Appends extra records to the small plant, so each case breaks only one rule.
    auto mit = [](std::vector<Katalogsatz> zusatz) {
        auto s = Kleine_Anlage();
        s.insert(s.end(), zusatz.begin(), zusatz.end());
        return XNAM32(s);
    };
    std::vector<Katalogsatz> voll;
    // Fifty-one members in group 5 exceed the 50 allowed per group, so the check fails at index
    // 150.
    for (int index = 100; index <= 150; ++index)
        voll.push_back(Satz(index, 5));
    struct Fall {
        const char* name;
        std::function<void(std::map<std::string, std::string>&)> aendern;
        Ladestatus status;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {"XNAM32 fehlt",
         [](auto& d) { d.erase("XNAM32.TVW"); },
         Ladestatus::XNAM32_fehlt,
         {"Kann die Datei XNAM32.TVW  nicht finden !"}},
        {"179 Bytes",
         [](auto& d) { d["XNAM32.TVW"] = XNAM32({Satz(2, 1)}) + "x"; },
         Ladestatus::Veraltetes_Format,
         {"Veraltetes Format von  XNAM32.TVW  !"}},
        {"doppelter Index",
         [&](auto& d) { d["XNAM32.TVW"] = mit({Satz(61, 1)}); },
         Ladestatus::Index_doppelt,
         {"Fehlerhafte Daten in XNAM32.TVW", "Index ist doppelt vorhanden."}},
        {"alte Formel",
         [&](auto& d) { d["XNAM32.TVW"] = mit({Satz(62, 1, "", "W00001#2")}); },
         Ladestatus::Veraltete_Formel,
         {"Veraltetes Formelformat in XNAM32.TVW"}},
        {"Index 300",
         [&](auto& d) { d["XNAM32.TVW"] = mit({Satz(300, 1)}); },
         Ladestatus::Katalog_ueberfuellt,
         {"Fehlerhafte Daten in XNAM32.TVW", "Index 300 liegt außerhalb von 1..253."}},
        {"Gruppe 51",
         [&](auto& d) { d["XNAM32.TVW"] = mit({Satz(62, 51)}); },
         Ladestatus::Katalog_ueberfuellt,
         {"Fehlerhafte Daten in XNAM32.TVW", "Index 62 : Gruppe 51 liegt außerhalb von 0..50."}},
        {"Gruppe -1",
         [&](auto& d) { d["XNAM32.TVW"] = mit({Satz(62, -1)}); },
         Ladestatus::Katalog_ueberfuellt,
         {"Fehlerhafte Daten in XNAM32.TVW", "Index 62 : Gruppe -1 liegt außerhalb von 0..50."}},
        {"51 Mitglieder",
         [&](auto& d) { d["XNAM32.TVW"] = mit(voll); },
         Ladestatus::Katalog_ueberfuellt,
         {"Fehlerhafte Daten in XNAM32.TVW", "Index 150 : Gruppe 5 hat mehr als 50 Parameter."}},
        {"XGRUP fehlt",
         [](auto& d) { d.erase("XGRUP.TVW"); },
         Ladestatus::XGRUP_fehlt,
         {"Fehler beim Öffnen von XGRUP.TVW"}},
        {"Gruppenzeile ohne Nummer",
         [](auto& d) { d["XGRUP.TVW"] = "1,Wetter\r\nZulauf\r\n"; },
         Ladestatus::Gruppenzeile_fehlerhaft,
         {"Fehlerhafte Daten in XGRUP.TVW",
          "Die Zeile > Zulauf < beginnt nicht mit einer Gruppennummer 0..50."}},
        {"Gruppenzeile 51",
         [](auto& d) { d["XGRUP.TVW"] = "51,Zu viel\r\n"; },
         Ladestatus::Gruppenzeile_fehlerhaft,
         {"Fehlerhafte Daten in XGRUP.TVW",
          "Die Zeile > 51,Zu viel < beginnt nicht mit einer Gruppennummer 0..50."}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // SetUp rewrites every file, so each case starts from the valid plant.
        SetUp();
        dialoge.texte.clear();
        fall.aendern(anlage());
        EXPECT_EQ(laden(), fall.status);
        EXPECT_EQ(dialoge.texte, fall.meldungen);
    }
}

TEST_F(KatalogLadenTest, AnlageOhneLimitsBehaeltDieVorige) {
    ASSERT_EQ(laden(), Ladestatus::Erfolg);
    sitzung.Anlagenkennung = "@_ANL2";
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    // The unknown plant is reported, the previous catalogue stays loaded, and loading still counts
    // as Erfolg.
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Die Anlage @_ANL2 existiert nicht.\r\n"
                                                      "Überprüfen Sie die Server-Konfiguration !"});
    // No request follows the one for LIMITS.INI of the new plant.
    EXPECT_EQ(server.befehle.back(), "CX @_ANL2 LIMITS.INI");
    EXPECT_EQ(ziel.katalog.Wertzahl(), 5);

    // The plant exists but sent no settings file.
    dialoge.texte.clear();
    server.dateien["@_ANL2"]["XNAM32.TVW"] = anlage()["XNAM32.TVW"];
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    // When the records exist but LIMITS.INI does not arrive, the message names the expected local
    // copy in tmp.
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Datei > " + (tmp / "LIMITS.INI").string() +
                                                      " <  nicht gefunden."});
    EXPECT_EQ(server.befehle.back(), "CX @_ANL2 LIMITS.INI");
}

TEST_F(KatalogLadenTest, JahresgruppeUnvollstaendig) {
    auto saetze = Kleine_Anlage();
    saetze.resize(saetze.size() - 2); // 181..184 remain
    anlage()["XNAM32.TVW"] = XNAM32(saetze);
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{
                                 "Gruppe JAHRESBERICHT besteht nur\r\naus 4 von 6 Parametern !"});
    // The warning and the reserved count both use the four annual records present out of six.
    EXPECT_EQ(ziel.zaehler.reserviert, 4);

    // Only with system warnings on, and never for a pump station.
    dialoge.texte.clear();
    tavona_ini.schreibe_bool("Programm", "Warnungen", false);
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
    tavona_ini.schreibe_bool("Programm", "Warnungen", true);
    limits("Pumpstation=1\r\n");
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
    // Pumpstation=1 in [Anlage] gives the marker P and suppresses the annual-group warning.
    EXPECT_EQ(ziel.anlage.Marker(), "P");
}

TEST_F(KatalogLadenTest, NeueAnlageOhneRollenOeffnetDieIndexdialoge) {
    anlage()["LIMITS.INI"] = "[Anlage]\r\nAusbaugroesse=5000\r\n"
                             "[Zulaufmengen]\r\nZulauf1=56\r\nZulauf2=0\r\nZulauf3=61\r\n"
                             "[Abbauleistung]\r\nAbbau1=143\r\n";
    int geoeffnet = 0;
    // The index dialogs run through this hook, once here because configuration bits are set.
    u.Indexdialoge = [&](Anlagenkatalog& k) {
        ++geoeffnet;
        // What the dialogs store is in place before the base indices are made.
        k.rollen.setzen(Rollengruppe::MesZul, 1, 34);
    };
    EXPECT_EQ(laden(), Ladestatus::Erfolg);
    // 1+2+4 Messungen, 8+16+32 Frachten, 128 Abbau, 256 Auslast; 1024: Abbau1 is not in the
    // catalogue.
    EXPECT_EQ(ziel.Konfigurationsbits, 1 + 2 + 4 + 8 + 16 + 32 + 128 + 256 + 1024);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Sie haben Ihre Konfiguration geändert [1471].\r\n"
                                       "Bitte überprüfen Sie Ihre Parameter-Indizes !"});
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(ziel.Messbasis[0], 34);
}

TEST_F(KatalogLadenTest, AnlageOhneAblaufwerte) {
    limits("Ablaufwerte=0\r\n", {{"MesAbl1", 36}, {"MesZul1", 34}});
    ASSERT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(ziel.anlage.Marker(), "xA");
    // The evaluations read 249; the configuration (and what is saved) stays.
    EXPECT_EQ(ziel.rollen(Rollengruppe::MesAbl, 1), 249);
    EXPECT_EQ(ziel.rollen(Rollengruppe::FraAbl, 4), 249);
    EXPECT_EQ(ziel.rollen.konfiguriert(Rollengruppe::MesAbl, 1), 36);
    // Inflow roles still read their configured index.
    EXPECT_EQ(ziel.rollen(Rollengruppe::MesZul, 1), 34);
    // Without effluent values the options after pre-clarification are not checked.
    EXPECT_EQ(protokolltexte(), std::vector<std::string>{"LIMITS.INI für @_ANL1 neu eingelesen."});
}

TEST_F(KatalogLadenTest, NamenSchmalerUndLeereSaetze) {
    // Narrows names to 20 characters, so longer names are cut and shorter ones padded to that
    // width.
    tavona_ini.schreibe_ganzzahl("Programm", "MaxName", 20);
    auto saetze = Kleine_Anlage();
    saetze.push_back(Satz(0, 0));
    saetze.push_back(Satz(62, 2, "Ein Name von dreißig Zeichen!!"));
    anlage()["XNAM32.TVW"] = XNAM32(saetze);
    ASSERT_EQ(laden(), Ladestatus::Erfolg);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{
                  "Anzahl der Werte inkonsistent !\r\nBenachrichtigen Sie Varnholt Systems."});
    EXPECT_EQ(ziel.katalog.eintrag_von(62)->Name, "Ein Name von dreißig");
    EXPECT_EQ(ziel.katalog.eintrag_von(1)->Name, "Wetter              ");
    // The index-0 record counts as empty, not as a value, so adding 62 makes 5 values.
    EXPECT_EQ(ziel.zaehler.leer, 1);
    EXPECT_EQ(ziel.zaehler.Werte(), 5);
}

TEST_F(KatalogLadenTest, HoechstensZweihundertneunundvierzigSaetze) {
    // Only the first 249 records are read, so the record for index 2 in position 250 is never
    // loaded.
    std::vector<Katalogsatz> saetze(249, Satz(0, 0));
    saetze.push_back(Satz(2, 1));
    anlage()["XNAM32.TVW"] = XNAM32(saetze);
    laden();
    EXPECT_EQ(ziel.zaehler.Saetze, 249);
    EXPECT_FALSE(ziel.katalog.enthaelt(2));
}

TEST_F(KatalogLadenTest, JahresspaltenWerdenNurGeprueft) {
    struct Fall {
        std::optional<std::string> datei;
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {std::nullopt, {"Kann die Datei  JPARM32.TVW  nicht finden !"}},
        {std::string(54, 'x'), {"Veraltetes Format von  JPARM32.TVW  !"}},
        {std::string(201 * 53, '\0'), {"Fehler : JPARM32.TVW enthält mehr als 200 Parameter !"}},
    };
    for (const auto& fall : faelle) {
        dialoge.texte.clear();
        if (fall.datei)
            anlage()["JPARM32.TVW"] = *fall.datei;
        else
            anlage().erase("JPARM32.TVW");
        // Problems with the annual columns only warn, so loading succeeds and the five values
        // stay.
        EXPECT_EQ(laden(), Ladestatus::Erfolg);
        EXPECT_EQ(dialoge.texte, fall.meldungen);
        EXPECT_EQ(ziel.katalog.Wertzahl(), 5);
    }
}

TEST_F(KatalogLadenTest, UnerwarteterFehlerIstKeinErfolg) {
    // The fake server throws on the CG request.
    server.werfen = {"CG"};
    EXPECT_EQ(laden(), Ladestatus::unerwarteter_Fehler);
    // The failure is logged as the last protocol line, naming the loading function.
    EXPECT_EQ(protokolltexte().back(), "*Info* : Fehler ! Init_Names_und_Groups");
}

TEST_F(KatalogLadenTest, SelektionslisteUndFehlendeVorlagenlisten) {
    anlage()["SELEKTION@_ANL1.TVW"] = "56\r\n";
    // With C1 and C2 disturbed, each template list gives its own message and stays empty, while
    // loading succeeds.
    server.gestoert = {"C1", "C2"};
    ASSERT_EQ(laden(), Ladestatus::Erfolg);
    // A selection file for the plant turns Selektionsliste on.
    EXPECT_TRUE(ziel.Selektionsliste);
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Berichtsgruppen konnten nicht gelesen werden !",
                                        "Grafikgruppen konnten nicht gelesen werden !"}));
    EXPECT_TRUE(ziel.vorlagen.Berichte.empty());
}
