// What the server allows a workstation: connections in all and from one
// address, the networks it serves, and how much a plant may store.

#include "server/servertest.h"

#include <thread>

using namespace tavona;
using namespace tavona::test;

namespace {

using Grenzen = ServerTest;

// Connections beyond the cap are closed at once; once one ends, a new
// workstation is served again.
TEST_F(Grenzen, Verbindungen_insgesamt_und_je_Adresse) {
    // Each option in turn with a limit of 3; all clients connect from the loopback address, so
    // both limits allow three connections here.
    for (const char* option : {"--max-verbindungen", "--max-je-adresse"}) {
        SCOPED_TRACE(option);
        // The fixture's own client is the first of the three.
        server_starten({option, "3"});
        Testclient zweiter(server->port());
        // Held in a unique_ptr so this connection can be closed during the test.
        auto dritter = std::make_unique<Testclient>(server->port());
        EXPECT_EQ(dritter->anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
        Testclient zuviel(server->port());
        // The fourth connection is closed at once instead of being served.
        EXPECT_TRUE(zuviel.geschlossen(2s));
        EXPECT_EQ(zweiter.anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");

        dritter.reset();
        // The server sees the end of the connection on its next turn.
        std::this_thread::sleep_for(200ms);
        Testclient neu(server->port());
        EXPECT_EQ(neu.anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
    }
}

TEST_F(Grenzen, Nur_erlaubte_Netze_werden_bedient) {
    // Neither network contains the loopback address, so the fixture's client is closed.
    server_starten({"--erlaubt", "10.0.0.0/8,192.168.10.0/24"}, false);
    EXPECT_TRUE(client->geschlossen(2s));
    // A single address without prefix length is accepted as an entry.
    server_starten({"--erlaubt", "192.168.10.0/24,127.0.0.1"});
    EXPECT_EQ(client->anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
    server_starten({"--erlaubt", "127.0.0.0/8"});
    EXPECT_EQ(client->anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
}

TEST_F(Grenzen, Falsche_Grenzen_verhindern_den_Start) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--erlaubt", "192.168.10.0/33"},
          {"--erlaubt", "irgendwo"},
          {"--erlaubt", ","},
          {"--max-verbindungen", "0"},
          {"--max-je-adresse", "viele"},
          {"--rahmenfrist", "0"},
          {"--max-dateien", "-1"},
          {"--max-dateispeicher", "0"}}) {
        std::vector<std::string> alle = {"--daten", verzeichnis.pfad().string(), "--port", "0"};
        alle.insert(alle.end(), args.begin(), args.end());
        const Ergebnis e = tavona_server(alle);
        // Each bad value stops the start with exit code 2 and a message naming its option.
        EXPECT_EQ(e.code, 2) << args[0] << " " << args[1];
        EXPECT_NE(e.fehler.find("--" + args[0].substr(2)), std::string::npos) << e.fehler;
    }
    // Limit options belong to the server start; an admin command refuses them.
    const Ergebnis e = verwaltung({"anlagen", "--max-dateien", "5"});
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.fehler.find("gehört zum Start des Servers"), std::string::npos) << e.fehler;
}

TEST_F(Grenzen, Dateien_je_Anlage_nach_Zahl) {
    // The plant already holds files, so the limit leaves room for exactly two more.
    const long long vorhanden =
        Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM dateien WHERE anlage = 1");
    server_starten({"--max-dateien", std::to_string(vorhanden + 2)});
    const auto ablegen = [&](const std::string& name, const std::string& inhalt) {
        const auto n = client->anfrage("WX", kAnlage, kHeute, name, inhalt);
        return n.kopf.sAntwort == "OK" ? std::string("OK") : n.kopf.sText;
    };
    EXPECT_EQ(ablegen("A.TVW", "a"), "OK");
    EXPECT_EQ(ablegen("B.TVW", "b"), "OK");
    EXPECT_EQ(ablegen("C.TVW", "c"), "Zu viele Dateien bei der Anlage !");
    // Replacing a file adds none.
    EXPECT_EQ(ablegen("a.tvw", "neu"), "OK");
    // The refused C.TVW was not stored; reading it gives empty content.
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "C.TVW").nutzlast, "");

    // Deleting "b.tvw" removes B.TVW regardless of case and frees a place for C.TVW.
    const Ergebnis e = verwaltung({"datei-loeschen", "--anlage", "1", "b.tvw"});
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "B.TVW").nutzlast, "");
    EXPECT_EQ(ablegen("C.TVW", "c"), "OK");
    // A file that is no longer there, or a plant that holds no such file, gives exit code 1.
    EXPECT_EQ(verwaltung({"datei-loeschen", "--anlage", "1", "B.TVW"}).code, 1);
    EXPECT_EQ(verwaltung({"datei-loeschen", "--anlage", "7", "C.TVW"}).code, 1);
}

TEST_F(Grenzen, Geloeschte_Vorlage_verlaesst_ihre_Liste) {
    for (const char* name : {"Zulauf.CxP", "Ablauf.CxP", "Rest.CxP"})
        ASSERT_EQ(client->anfrage("WX", kAnlage, kHeute, name, "v").kopf.sAntwort, "OK");
    const Ergebnis e = verwaltung({"datei-loeschen", "--anlage", "1", "ablauf.cxp"});
    EXPECT_EQ(e.code, 0) << e.fehler;
    // The list gives the remaining templates in stored order without extension, each ending in
    // CRLF.
    EXPECT_EQ(client->anfrage("C1", kAnlage, kHeute).nutzlast, "Zulauf\r\nRest\r\n");
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "Ablauf.CxP").nutzlast, "");
}

TEST_F(Grenzen, Dateien_je_Anlage_nach_Groesse) {
    // A limit of 1 caps a plant's total file content, which the check below expects to stay within
    // 1024 * 1024 bytes.
    server_starten({"--max-dateispeicher", "1"});
    const std::string gross(150 * 1024, 'g');
    int gespeichert = 0;
    std::string abgelehnt;
    // Stores 150 KiB files until the first refusal, at most ten; the plant's existing files count
    // too, so at least five must fit.
    for (int i = 0; i < 10 && abgelehnt.empty(); ++i) {
        std::string name = "G";
        name += std::to_string(i) + ".TVW";
        const auto n = client->anfrage("WX", kAnlage, kHeute, name, gross);
        if (n.kopf.sAntwort == "OK")
            ++gespeichert;
        else
            abgelehnt = n.kopf.sText;
    }
    EXPECT_EQ(abgelehnt, "Dateispeicher der Anlage voll !");
    EXPECT_GE(gespeichert, 5);
    EXPECT_LE(Datenbankwert(verzeichnis.pfad(),
                            "SELECT sum(length(inhalt)) FROM dateien WHERE anlage = 1"),
              1024 * 1024);
    // Another plant's files are its own.
    EXPECT_EQ(client->anfrage("WX", "@_ANL0", kHeute, "X.TVW", gross).kopf.sAntwort, "OK");
}

} // namespace
