// "DE" and "DK" over TCP: the files a control system dropped into the
// plant's folder go into the diary from the shown day on, move into
// "verarbeitet", and every workstation hears "AKTU".

#include "server/importanlage.h"

#include "core/kalender.h"
#include "core/win1252.h"

#include <fstream>

using namespace tavona;
using namespace tavona::test;

namespace {

namespace fs = std::filesystem;

// Texts travel in Windows-1252.
std::string Auf_der_Leitung(const std::string& text) {
    return utf8_nach_win1252(text);
}

class Onlinedaten : public Importanlage {
protected:
    void SetUp() override {
        Importanlage::SetUp();
        fs::create_directories(export_);
    }
    void einrichten(const std::string& eintraege) {
        std::ofstream(verzeichnis / "onlinedaten.ini") << "[@_ANL1]\n" << eintraege;
    }
    // A file of the control system, written `alter` ago.
    void ablegen(const std::string& name, const std::string& inhalt, std::chrono::minutes alter) {
        std::ofstream(export_ / name) << inhalt;
        fs::last_write_time(export_ / name, fs::file_time_type::clock::now() - alter);
    }

    const fs::path export_ = verzeichnis / "leitsystem";
};

TEST_F(Onlinedaten, Ohne_Ordner_ist_keine_Datenquelle_eingerichtet) {
    for (const char* befehl : {"DE", "DK"}) {
        const auto antwort = client->anfrage(befehl, kAnlage, "05.03.2024");
        EXPECT_EQ(antwort.kopf.sAntwort, "FE") << befehl;
        EXPECT_EQ(antwort.kopf.sText, "Keine externe Datenquelle eingerichtet !");
    }
    einrichten("AQASYS=leitsystem\n");
    EXPECT_EQ(client->anfrage("DK", kAnlage, "05.03.2024").kopf.sText,
              "Keine externe Datenquelle eingerichtet !");
}

TEST_F(Onlinedaten, Neue_Dateien_werden_uebernommen_und_allen_gemeldet) {
    einrichten("AQASYS=leitsystem\nAQASYS_Zuordnung=spalten.txt\n");
    std::ofstream(verzeichnis / "spalten.txt") << "FIT101=2\n";
    ablegen("frueh.csv", "Datum;FIT101;CSB Zulauf\n04.03.2024;900;100\n05.03.2024;1000;100\n",
            std::chrono::minutes(20));
    ablegen("spaet.csv", "Datum;FIT101\n05.03.2024;1100\n06.03.2024;1200\n",
            std::chrono::minutes(10));
    ablegen("notiz.pdf", "keine Tabelle", std::chrono::minutes(5));
    Testclient anderer(server->port());
    anderer.anfrage("DI", kAnlage, "05.03.2024"); // connected before the request

    const auto antwort = client->anfrage("DE", kAnlage, "05.03.2024");
    EXPECT_EQ(antwort.kopf.sAntwort, "OK");
    EXPECT_EQ(antwort.kopf.sText, Auf_der_Leitung("2 Dateien, 4 Werte übernommen."));
    const auto mitteilung = anderer.empfangen();
    ASSERT_TRUE(mitteilung);
    EXPECT_EQ(mitteilung->kopf.sBefehl, "XX");
    EXPECT_EQ(mitteilung->kopf.sText, "AKTU");

    // From the shown day on, the newer file winning; the formulas computed.
    EXPECT_EQ(tag("04.03.2024"), leerer_Tag("04.03.2024"));
    EXPECT_EQ(tag("05.03.2024").wert(Zulauf), 1100);
    EXPECT_EQ(tag("05.03.2024").wert(Fracht), 110);
    EXPECT_EQ(tag("06.03.2024").wert(Zulauf), 1200);
    EXPECT_TRUE(fs::exists(export_ / "verarbeitet" / "frueh.csv"));
    EXPECT_TRUE(fs::exists(export_ / "verarbeitet" / "spaet.csv"));
    EXPECT_TRUE(fs::exists(export_ / "notiz.pdf"));

    // Nothing is taken twice; a file of the same name later lands beside the first.
    EXPECT_EQ(client->anfrage("DE", kAnlage, "05.03.2024").kopf.sText, "Keine neuen Online-Daten.");
    ablegen("frueh.csv", "Datum;FIT101\n07.03.2024;1300\n", std::chrono::minutes(1));
    EXPECT_EQ(client->anfrage("DE", kAnlage, "05.03.2024").kopf.sText,
              Auf_der_Leitung("1 Datei, 1 Wert übernommen."));
    EXPECT_TRUE(fs::exists(export_ / "verarbeitet" / "frueh_2.csv"));
}

TEST_F(Onlinedaten, Eine_unlesbare_Datei_bleibt_liegen) {
    einrichten("Kanal=" + export_.string() + "\n");
    ablegen("halb.xlsx", "PK unvollständig", std::chrono::minutes(2));
    ablegen("gut.txt", "Datum\tZulauf\n08.03.2024\t500\n", std::chrono::minutes(1));
    const auto antwort = client->anfrage("DK", kAnlage, "01.03.2024");
    EXPECT_EQ(antwort.kopf.sText, Auf_der_Leitung("1 Datei, 1 Wert übernommen."));
    EXPECT_TRUE(fs::exists(export_ / "halb.xlsx"));
    EXPECT_EQ(tag("08.03.2024").wert(Zulauf), 500);
}

} // namespace
