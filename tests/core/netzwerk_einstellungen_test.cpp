/*
 * Checks Netzwerkeinstellungen, which asks through the scripted dialogs for the server address,
 * port, wait time and refresh interval and stores only input that passes. Address validation and
 * the export folder choice are checked too. Each answer is taken in turn from dialoge.eingaben,
 * and nullopt stands for cancel. A true third constructor argument makes a stored address or port
 * change add the restart notice. The optional fourth argument gives the program folder and a
 * search function, used for addresses other than localhost.
 */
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
    // This notice follows a stored change once the program is already running.
    const std::string kNeustart = "Eine Änderung wird erst nach dem Neustart von Tavona wirksam !";
};

} // namespace

TEST_F(NetzwerkTest, GanzzahlenBisZurGueltigenEingabeImBereich) {
    Netzwerkeinstellungen n(ini, dialoge, true);
    // Anything but a whole number inside the prompt's range asks again: a port
    // the next start could not use is never stored.
    dialoge.eingaben = {"28.160", "abc", "99999", "999", "28160"};
    // "28.160" and "abc" are not whole numbers, and "99999" and "999" fall outside 1000..28160;
    // "28160" is taken. Each rejection shows its error and then the prompt again.
    EXPECT_TRUE(n.Server_Port());
    EXPECT_EQ(ini.lies(tavona_ini::Port), 28160);
    const std::string frage = "Netzwerk: TCP-Portnummer (1000..28160) ?";
    const std::string bereich = "Nur Werte von 1000 bis 28160 sind erlaubt !";
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{frage, "Fehlerhafte Eingabe !", frage,
                                                       "Fehlerhafte Eingabe !", frage, bereich,
                                                       frage, bereich, frage, kNeustart}));
}

TEST_F(NetzwerkTest, WartezeitUndAktualisierungNurImBereich) {
    ini.schreibe(tavona_ini::TimeOut, 30);
    Netzwerkeinstellungen n(ini, dialoge, true);
    // "5" and "61" lie outside 10..60, then cancel: the call returns false and the stored 30
    // stays.
    dialoge.eingaben = {"5", "61", std::nullopt};
    EXPECT_FALSE(n.Max_Wartezeit());
    EXPECT_EQ(ini.lies(tavona_ini::TimeOut), 30);
    EXPECT_EQ(dialoge.texte[1], "Nur Werte von 10 bis 60 sind erlaubt !");

    dialoge.texte.clear();
    // The refresh range is 0..5: "6" is refused and "5" is stored.
    dialoge.eingaben = {"6", "5"};
    EXPECT_TRUE(n.Aktualisierung());
    EXPECT_EQ(ini.lies(tavona_ini::Aktualisierung), 5);
    EXPECT_EQ(dialoge.texte[1], "Nur Werte von 0 bis 5 sind erlaubt !");
}

TEST(Serveradresse, RechnernamenUndIpAdressen) {
    // Accepted are host names with inner hyphens, dotted IPv4 addresses and IPv6 forms.
    for (const char* gut : {"localhost", "127.0.0.1", "192.168.178.20", "server.klaerwerk.local",
                            "ka-nord", "::1", "fe80::1:2", "SRV01"})
        EXPECT_TRUE(Serveradresse_gueltig(gut)) << gut;
    // Rejected are empty text, spaces, an octet above 255, wrong group counts, a leading or
    // trailing hyphen, empty labels, slashes, URLs and non-ASCII letters.
    for (const char* schlecht : {"", "abc def", "256.1.1.1", "1.2.3", "1.2.3.4.5", "-server",
                                 "server-", "a..b", "srv/1", "http://srv", "10.0.0.x.", "ä.de"})
        EXPECT_FALSE(Serveradresse_gueltig(schlecht)) << schlecht;
}

TEST_F(NetzwerkTest, UngueltigeAdresseWirdNichtGespeichert) {
    Netzwerkeinstellungen n(ini, dialoge, true);
    dialoge.eingaben = {"klaer werk", std::nullopt};
    // A bad address shows the error and the prompt again; cancelling then keeps the default.
    EXPECT_FALSE(n.Server_Adresse());
    EXPECT_EQ(ini.lies(tavona_ini::Server), "localhost");
    EXPECT_EQ(
        dialoge.texte[1].rfind("Die Adresse ist weder ein Rechnername noch eine IP-Adresse !", 0),
        0u);
}

TEST_F(NetzwerkTest, EntfernteAdresseBietetDieServersucheAn) {
    std::string gesucht_in;
    Netzwerkeinstellungen n(ini, dialoge, false,
                            {tmp.pfad(), [&](const std::string& ordner) {
                                 gesucht_in = ordner;
                                 return std::optional<std::string>("/opt/tavona/tavona-server");
                             }});
    // localhost does not call the search, so gesucht_in stays empty.
    dialoge.eingaben = {"localhost"};
    EXPECT_TRUE(n.Server_Adresse());
    EXPECT_EQ(gesucht_in, "");
    // A remote address passes the program folder to the search function, and its result is stored
    // as Serverpfad for that folder.
    dialoge.eingaben = {"10.1.2.3"};
    EXPECT_TRUE(n.Server_Adresse());
    EXPECT_EQ(gesucht_in, tmp.pfad().string());
    EXPECT_EQ(ini.lies(tavona_ini::Serverpfad(tmp.pfad())), "/opt/tavona/tavona-server");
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
    // A negative value is stored as 0. Only the prompt is shown, with no restart notice.
    dialoge.eingaben = {"-3"};
    EXPECT_TRUE(n.Aktualisierung());
    EXPECT_EQ(ini.lies(tavona_ini::Aktualisierung), 0);
    EXPECT_EQ(dialoge.texte.size(), 1u);
}

TEST_F(NetzwerkTest, AdresseMitNeustartHinweisNurNachDemStart) {
    // Before the start the prompt is the only text; after the start the restart notice follows a
    // stored address.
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
    // The chosen folder is created with its parents and stored with a trailing slash.
    EXPECT_TRUE(Exportverzeichnis_waehlen(ini, dialoge, tmp.pfad()));
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
    EXPECT_EQ(ini.lies(tavona_ini::Exportverzeichnis()), ordner + "/");

    // A file in the way: the folder cannot be made.
    test::datei_schreiben(tmp / "datei", "x");
    dialoge.eingaben = {(tmp / "datei" / "unter").string()};
    // If the folder cannot be created, the message shows the path with a slash added and the
    // stored folder keeps its previous value.
    EXPECT_FALSE(Exportverzeichnis_waehlen(ini, dialoge, tmp.pfad()));
    EXPECT_EQ(dialoge.texte.back(), "Verzeichnis  > " + (tmp / "datei" / "unter").string() +
                                        "/ <  kann nicht erstellt werden !");
    EXPECT_EQ(ini.lies(tavona_ini::Exportverzeichnis()), ordner + "/");
}
