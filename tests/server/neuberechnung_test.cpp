// The admin command "neuberechnung": the formula values of a plant's stored
// days are recomputed with the plant's catalogue, in date order, without
// touching locked days, and safely beside a running server.

#include "gemeinsam/testspeicher.h"
#include "server/servertest.h"

#include "catalogue/katalogsatz.h"
#include "catalogue/satzfolge.h"
#include "core/kalender.h"
#include "server/dateiablage.h"
#include "server/demo_installation.h"
#include "server/speicher.h"

#include <future>
#include <map>
#include <set>

using namespace tavona;
using namespace tavona::test;

namespace {

// Plant "Nord": two raw values, their load, the monthly sum of the inflow, the
// daily use of a meter, a flag whether a sample was taken, a formula of
// group 0 and a sum formula whose index is faulty.
enum { Zulauf = 2, Konzentration = 3, Fracht = 10, Monatssumme = 11, Zaehler = 12, Verbrauch = 13 };
enum { Probe = 14, Unsichtbar = 20, Fehlerhaft = 21 };

katalog::Katalogsatz Parameter(int index, const std::string& formel, int gruppe = 1) {
    katalog::Katalogsatz s;
    s.Index = std::uint16_t(index);
    s.Gruppe = std::int16_t(gruppe);
    s.Name = "Wert " + std::to_string(index);
    s.Formel = formel;
    return s;
}

const std::string kLimits = "[Summenberechnung]\r\nPar_11=1\r\n"
                            "[Differenzberechnung]\r\nPar_13=1\r\n";

using Tagebuchstand = std::map<std::int64_t, Tagessatz>;
// (day, slot) of every value that differs.
using Unterschiede = std::set<std::pair<std::string, int>>;

Unterschiede vergleichen(const Tagebuchstand& vorher, const Tagebuchstand& nachher) {
    Unterschiede u;
    for (const auto& [tag, satz] : nachher)
        for (int slot = 1; slot <= kSlotzahl; ++slot)
            if (satz.wert(slot) != vorher.at(tag).wert(slot))
                u.emplace(Datum_formatieren(double(tag)), slot);
    return u;
}

Tagebuchstand Tagebuch_lesen(const std::filesystem::path& daten, int anlage) {
    auto db = server::Speicher_oeffnen(Testspeicherort(daten));
    auto a = db->anweisung("SELECT datum, satz FROM tage WHERE anlage = ?1");
    a.binden(1, anlage);
    Tagebuchstand stand;
    while (a.schritt())
        stand.emplace(a.ganzzahl(0), *Tagessatz::lesen(a.blob(1)));
    return stand;
}

class Neuberechnung : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        dateien_ablegen();
        // 01.03. .. 10.03. entered without formulas, no sample on 07.03.
        for (int d = 1; d <= 10; ++d)
            speichern(datum(d), {{Zulauf, 1000.0 + 10 * d},
                                 {Konzentration, d == 7 ? kFehlwert : 200.0},
                                 {Zaehler, 5000.0 + 100 * d * d}});
    }

    void dateien_ablegen(const std::vector<katalog::Katalogsatz>& zusatz = {}) {
        std::vector<katalog::Katalogsatz> saetze = {
            Parameter(Zulauf, ""),
            Parameter(Konzentration, ""),
            Parameter(Fracht, "w00003*w00002/1000"),
            Parameter(Monatssumme, "S00002"),
            Parameter(Zaehler, ""),
            Parameter(Verbrauch, "D00012"),
            Parameter(Probe, "J00003"),
            Parameter(Unsichtbar, "W00002*2", 0),
        };
        saetze.insert(saetze.end(), zusatz.begin(), zusatz.end());
        auto db = server::Speicher_oeffnen(Testspeicherort(verzeichnis.pfad()));
        server::Dateiablage ablage(*db);
        ablage.ablegen(1, "XNAM32.TVW", katalog::Saetze_schreiben(saetze));
        ablage.ablegen(1, "XGRUP.TVW", "1,Werte\r\n");
        ablage.ablegen(1, "LIMITS.INI", kLimits);
    }

    static std::string datum(int tag_im_Maerz) {
        return Datum_formatieren(Datum_kodieren(2024, 3, tag_im_Maerz));
    }

    // Stores the day through the server, as a workstation without formulas would.
    void speichern(const std::string& tag, const std::map<int, double>& werte) {
        Tagessatz satz = leerer_Tag(tag);
        for (const auto& [slot, wert] : werte)
            satz.setze(slot, wert);
        ASSERT_EQ(client->anfrage("DW", kAnlage, tag, "", satz.schreiben()).kopf.sAntwort, "OK");
    }
    Tagessatz lesen(const std::string& tag) {
        return *Tagessatz::lesen(client->anfrage("DR", kAnlage, tag).nutzlast);
    }
    void aendern(const std::string& tag, int slot, double wert) {
        Tagessatz satz = lesen(tag);
        satz.setze(slot, wert);
        ASSERT_EQ(client->anfrage("DW", kAnlage, tag, "", satz.schreiben()).kopf.sAntwort, "OK");
    }

    Ergebnis neuberechnung(const std::vector<std::string>& zusatz = {}) {
        std::vector<std::string> args = {"neuberechnung", "--anlage", "1"};
        args.insert(args.end(), zusatz.begin(), zusatz.end());
        return verwaltung(args);
    }
    // Runs the command and returns what it changed.
    Unterschiede neu_berechnen(const std::string& bericht,
                               const std::vector<std::string>& zusatz = {}) {
        const Tagebuchstand vorher = Tagebuch_lesen(verzeichnis.pfad(), 1);
        const Ergebnis e = neuberechnung(zusatz);
        EXPECT_EQ(e.code, 0) << e.fehler;
        EXPECT_EQ(e.ausgabe, bericht + "\n");
        return vergleichen(vorher, Tagebuch_lesen(verzeichnis.pfad(), 1));
    }
};

TEST_F(Neuberechnung, Berechnet_die_Formeln_der_eingegebenen_Tage) {
    // Four formulas on ten days; on 07.03. the load stays missing.
    const Unterschiede u =
        neu_berechnen("Neuberechnung Anlage 1: 75 Tage geprüft, 10 Tage mit 39 Werten geändert.");
    EXPECT_EQ(u.size(), 39u);
    for (const auto& [tag, slot] : u)
        EXPECT_TRUE(slot == Fracht || slot == Monatssumme || slot == Verbrauch || slot == Probe)
            << tag << " " << slot;

    const Tagessatz fuenfter = lesen("05.03.2024");
    EXPECT_EQ(fuenfter.wert(Fracht), 210); // 1050 * 200 / 1000
    EXPECT_EQ(fuenfter.wert(Monatssumme), 1010 + 1020 + 1030 + 1040 + 1050);
    EXPECT_EQ(fuenfter.wert(Verbrauch), 900); // 7500 - 6600
    EXPECT_EQ(fuenfter.wert(Probe), 1);
    EXPECT_EQ(lesen("07.03.2024").wert(Probe), 0);
    EXPECT_EQ(lesen("01.03.2024").wert(Verbrauch), 0); // no reading the day before
    EXPECT_EQ(fuenfter.wert(Unsichtbar), kFehlwert);   // group 0 is never computed
    // Days nobody entered stay empty.
    EXPECT_EQ(lesen("11.03.2024"), leerer_Tag("11.03.2024"));

    // A second run finds nothing to do.
    EXPECT_EQ(
        neu_berechnen("Neuberechnung Anlage 1: 75 Tage geprüft, 0 Tage mit 0 Werten geändert."),
        Unterschiede{});
}

TEST_F(Neuberechnung, Ein_geaenderter_Rohwert_aendert_genau_die_abhaengigen_Werte) {
    ASSERT_EQ(neuberechnung().code, 0);
    aendern("05.03.2024", Zulauf, 2050);
    const Unterschiede u =
        neu_berechnen("Neuberechnung Anlage 1: 75 Tage geprüft, 6 Tage mit 7 Werten geändert.");
    Unterschiede erwartet = {{"05.03.2024", Fracht}};
    for (int d = 5; d <= 10; ++d)
        erwartet.emplace(datum(d), Monatssumme); // the running sum of the days after
    EXPECT_EQ(u, erwartet);
    EXPECT_EQ(lesen("05.03.2024").wert(Fracht), 410);
    EXPECT_EQ(lesen("10.03.2024").wert(Monatssumme), 10550 + 1000);
}

TEST_F(Neuberechnung, Gesperrte_Tage_bleiben_und_zaehlen_als_Vortag) {
    ASSERT_EQ(neuberechnung().code, 0);
    const Tagessatz dritter = lesen("03.03.2024");
    ASSERT_EQ(verwaltung({"sperren", "--anlage", "1", "--bis", "03.03.2024"}).code, 0);
    // Loads are now in tonnes and the inflow changed on a locked and an open day.
    auto db = server::Speicher_oeffnen(Testspeicherort(verzeichnis.pfad()));
    server::Dateiablage(*db).ablegen(
        1, "XNAM32.TVW",
        katalog::Saetze_schreiben<katalog::Katalogsatz>(
            {Parameter(Zulauf, ""), Parameter(Konzentration, ""),
             Parameter(Fracht, "W00003*W00002/1000000"), Parameter(Monatssumme, "S00002"),
             Parameter(Zaehler, ""), Parameter(Verbrauch, "D00012"), Parameter(Probe, "J00003")}));
    aendern("04.03.2024", Zulauf, 1000);

    const Unterschiede u = neu_berechnen("Neuberechnung Anlage 1: 12 Tage geprüft, 7 Tage mit 13 "
                                         "Werten geändert, 63 gesperrte Tage übersprungen.");
    EXPECT_EQ(u.count({"03.03.2024", Fracht}), 0u);
    EXPECT_EQ(lesen("03.03.2024").wert(Fracht), dritter.wert(Fracht));
    EXPECT_EQ(lesen("04.03.2024").wert(Fracht), 0.2);
    // The locked day before is the start of the running sum.
    EXPECT_EQ(lesen("04.03.2024").wert(Monatssumme), dritter.wert(Monatssumme) + 1000);
}

TEST_F(Neuberechnung, Von_und_bis_begrenzen_die_Tage) {
    ASSERT_EQ(neuberechnung().code, 0);
    aendern("05.03.2024", Zulauf, 2050);
    aendern("06.03.2024", Zulauf, 2060);
    // The day before the range counts as stored, with its old running sum.
    const double fuenfter = lesen("05.03.2024").wert(Monatssumme);
    const Unterschiede u =
        neu_berechnen("Neuberechnung Anlage 1: 1 Tag geprüft, 1 Tag mit 2 Werten geändert.",
                      {"--von", "06.03.2024", "--bis", "06.03.2024"});
    EXPECT_EQ(u, (Unterschiede{{"06.03.2024", Fracht}, {"06.03.2024", Monatssumme}}));
    EXPECT_EQ(lesen("06.03.2024").wert(Monatssumme), fuenfter + 2060);

    // Bounds beyond the diary are the diary's ends.
    neu_berechnen("Neuberechnung Anlage 1: 70 Tage geprüft, 6 Tage mit 7 Werten geändert.",
                  {"--von", "06.01.2024", "--bis", "31.12.2024"});
    neu_berechnen("Neuberechnung Anlage 1: 4 Tage geprüft, 0 Tage mit 0 Werten geändert.",
                  {"--bis", "04.01.2024"});
}

TEST_F(Neuberechnung, Meldungen_der_Formeln_stehen_mit_ihrem_Tag_auf_stderr) {
    dateien_ablegen({Parameter(Fehlerhaft, "S0000X")});
    const Ergebnis e = neuberechnung({"--von", "01.03.2024", "--bis", "03.03.2024"});
    ASSERT_EQ(e.code, 0) << e.fehler;
    // Once per day, not once per pass.
    EXPECT_EQ(e.fehler, "01.03.2024: *** Falscher Index für Summe !\n"
                        "02.03.2024: *** Falscher Index für Summe !\n"
                        "03.03.2024: *** Falscher Index für Summe !\n");
}

TEST_F(Neuberechnung, Falsche_Angaben_aendern_nichts) {
    const Tagebuchstand vorher = Tagebuch_lesen(verzeichnis.pfad(), 1);
    const struct {
        std::vector<std::string> args;
        int code;
        const char* text;
    } kFaelle[] = {
        {{"neuberechnung", "--anlage", "7"}, 1, "Die Anlage 7 gibt es nicht."},
        {{"neuberechnung", "--anlage", "x"}, 1, "Die Anlage x gibt es nicht."},
        {{"neuberechnung", "--anlage", "1", "--von", "30.02.2024"},
         1,
         "Ungültiges Datum bei --von: 30.02.2024 (TT.MM.JJJJ)"},
        {{"neuberechnung", "--anlage", "1", "--bis", "morgen"},
         1,
         "Ungültiges Datum bei --bis: morgen (TT.MM.JJJJ)"},
        {{"neuberechnung", "--anlage", "1", "--von", "05.03.2024", "--bis", "04.03.2024"},
         1,
         "--von 05.03.2024 liegt nach --bis 04.03.2024."},
        {{"neuberechnung"}, 2, "neuberechnung braucht --anlage."},
        {{"neuberechnung", "--anlage", "1", "--tag", "01.03.2024"},
         2,
         "Option --tag passt nicht zu neuberechnung."},
    };
    for (const auto& f : kFaelle) {
        const Ergebnis e = verwaltung(f.args);
        EXPECT_EQ(e.code, f.code) << f.text;
        EXPECT_NE(e.fehler.find(f.text), std::string::npos) << e.fehler;
        EXPECT_EQ(e.ausgabe, "");
    }
    // A plant without its catalogue.
    ASSERT_EQ(verwaltung({"anlage-anlegen", "Süd", "--beginn", "01.03.2024"}).code, 0);
    const Ergebnis e = verwaltung({"neuberechnung", "--anlage", "2"});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.fehler, "Fehler: Die Datei XNAM32.TVW fehlt bei @_ANL2.\n");
    EXPECT_EQ(vergleichen(vorher, Tagebuch_lesen(verzeichnis.pfad(), 1)), Unterschiede{});
}

// --- The demo installation --------------------------------------------------------------------

constexpr const char* kDemoHeute = "12.12.2025";

struct Demodaten {
    TempVerzeichnis ordner;
    Demodaten() {
        auto db = server::Speicher_oeffnen(Testspeicherort(ordner.pfad()));
        server::Demo_anlegen(*db, std::int64_t(*Datum_lesen(kDemoHeute)));
    }
    Ergebnis neuberechnung(int anlage) const {
        return tavona_server({"--daten", ordner.pfad().string(), "--heute", kDemoHeute,
                              "neuberechnung", "--anlage", std::to_string(anlage)});
    }
};

TEST(NeuberechnungDemo, Aendert_am_Demotagebuch_nichts) {
    const Demodaten demo;
    const struct {
        int anlage;
        const char* bericht;
    } kAnlagen[] = {
        {1, "Neuberechnung Anlage 1: 1077 Tage geprüft, 0 Tage mit 0 Werten geändert.\n"},
        {2, "Neuberechnung Anlage 2: 377 Tage geprüft, 0 Tage mit 0 Werten geändert.\n"},
    };
    for (const auto& a : kAnlagen) {
        const Tagebuchstand vorher = Tagebuch_lesen(demo.ordner.pfad(), a.anlage);
        const Ergebnis e = demo.neuberechnung(a.anlage);
        EXPECT_EQ(e.code, 0) << e.fehler;
        EXPECT_EQ(e.ausgabe, a.bericht);
        EXPECT_EQ(e.fehler, "");
        EXPECT_EQ(vergleichen(vorher, Tagebuch_lesen(demo.ordner.pfad(), a.anlage)),
                  Unterschiede{});
    }
}

// Days a workstation stores while the recomputation runs are not lost: it
// reads and writes in one transaction, and the server waits for it.
TEST(NeuberechnungDemo, Neben_dem_laufenden_Server_geht_nichts_verloren) {
    const Demodaten demo;
    Serverprozess server(demo.ordner.pfad(), {"--heute", kDemoHeute});
    Testclient client(server.port());
    ASSERT_TRUE(client.anmelden(kVerwalter, kVerwalterKennwort));
    auto lauf = std::async(std::launch::async, [&] { return demo.neuberechnung(1); });
    std::map<std::string, double> gespeichert;
    const double erster = *Datum_lesen("01.06.2024");
    for (int i = 0; gespeichert.size() < 5 ||
                    lauf.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
         ++i) {
        const std::string tag = Datum_formatieren(erster + i % 200);
        Tagessatz satz = *Tagessatz::lesen(client.anfrage("DR", "@_ANL1", tag).nutzlast);
        satz.setze(87, 100.0 + i); // excess sludge, no formula uses it
        ASSERT_EQ(client.anfrage("DW", "@_ANL1", tag, "", satz.schreiben()).kopf.sAntwort, "OK");
        gespeichert[tag] = 100.0 + i;
    }
    const Ergebnis e = lauf.get();
    EXPECT_EQ(e.code, 0) << e.fehler;
    for (const auto& [tag, wert] : gespeichert)
        EXPECT_EQ(Tagessatz::lesen(client.anfrage("DR", "@_ANL1", tag).nutzlast)->wert(87), wert)
            << tag;
    EXPECT_EQ(Speicherzustand(demo.ordner.pfad()), "ok");
}

} // namespace
