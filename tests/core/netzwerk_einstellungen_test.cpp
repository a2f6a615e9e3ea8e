#include "core/netzwerk_einstellungen.h"

#include "core/tavona_ini.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;

namespace {

class NetzwerkTest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    const std::string kNeustart = "Eine Änderung wird erst nach dem Neustart von Tavona wirksam !";
};

} // namespace

TEST_F(NetzwerkTest, GanzzahlenBisZurGueltigenEingabe) {
    Netzwerkeinstellungen n(ini, dialoge, true);
    // Anything but a whole number asks again; the ranges in the prompt are advice.
    dialoge.eingaben = {"28.160", "abc", "99999"};
    EXPECT_TRUE(n.Server_Port());
    EXPECT_EQ(ini.lies(tavona_ini::Port), 99999);
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{
                  "Netzwerk: TCP-Portnummer (1000..28160) ?", "Fehlerhafte Eingabe !",
                  "Netzwerk: TCP-Portnummer (1000..28160) ?", "Fehlerhafte Eingabe !",
                  "Netzwerk: TCP-Portnummer (1000..28160) ?", kNeustart}));
}

TEST_F(NetzwerkTest, AbbrechenBehaeltDenAltenWert) {
    ini.schreibe(tavona_ini::TimeOut, 30);
    Netzwerkeinstellungen n(ini, dialoge, true);
    dialoge.eingaben = {std::nullopt};
    EXPECT_FALSE(n.Max_Wartezeit());
    EXPECT_EQ(ini.lies(tavona_ini::TimeOut), 30);
}

TEST_F(NetzwerkTest, AktualisierungNegativWirdNullUndOhneNeustartHinweis) {
    Netzwerkeinstellungen n(ini, dialoge, true);
    dialoge.eingaben = {"-3"};
    EXPECT_TRUE(n.Aktualisierung());
    EXPECT_EQ(ini.lies(tavona_ini::Aktualisierung), 0);
    EXPECT_EQ(dialoge.texte.size(), 1u);
}

TEST_F(NetzwerkTest, AdresseMitNeustartHinweisNurNachDemStart) {
    Netzwerkeinstellungen vor_dem_start(ini, dialoge, false);
    dialoge.eingaben = {"10.0.0.5"};
    EXPECT_TRUE(vor_dem_start.Server_Adresse());
    EXPECT_EQ(ini.lies(tavona_ini::Server), "10.0.0.5");
    EXPECT_EQ(dialoge.texte.size(), 1u);
    Netzwerkeinstellungen danach(ini, dialoge, true);
    dialoge.eingaben = {"server.klaerwerk.local"};
    EXPECT_TRUE(danach.Server_Adresse());
    EXPECT_EQ(dialoge.texte.back(), kNeustart);
}

TEST_F(NetzwerkTest, ExportverzeichnisWirdAngelegt) {
    const std::string ordner = (tmp / "export" / "neu").string();
    dialoge.eingaben = {ordner};
    EXPECT_TRUE(Exportverzeichnis_waehlen(ini, dialoge, tmp.pfad()));
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
    EXPECT_EQ(ini.lies(tavona_ini::Exportverzeichnis()), ordner + "/");

    // A file in the way: the folder cannot be made.
    test::datei_schreiben(tmp / "datei", "x");
    dialoge.eingaben = {(tmp / "datei" / "unter").string()};
    EXPECT_FALSE(Exportverzeichnis_waehlen(ini, dialoge, tmp.pfad()));
    EXPECT_EQ(dialoge.texte.back(), "Verzeichnis  > " + (tmp / "datei" / "unter").string() +
                                        "/ <  kann nicht erstellt werden !");
    EXPECT_EQ(ini.lies(tavona_ini::Exportverzeichnis()), ordner + "/");
}
