// The log-on command "PP": the check of name and password, the rights level,
// the password change and the reserved value "@fern".

#include "server/servertest.h"

#include "core/win1252.h"

#include <fstream>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

class Anmeldung : public ServerTest {
protected:
    // Sends "PP" with the name in the text field and the password block as payload. An empty `neu`
    // leaves the password unchanged.
    net::Nachricht anmelden(const std::string& name, const std::string& kennwort,
                            const std::string& neu = "") {
        return client->anfrage("PP", kAnlage, kHeute, name, Passwortblock(kennwort, neu));
    }
    bool angemeldet(const std::string& name, const std::string& kennwort) {
        // True only for an "OK" answer; the answer's payload is not looked at.
        return anmelden(name, kennwort).kopf.sAntwort == "OK";
    }
    std::string protokoll() {
        // The server's log file in its data folder, read whole.
        std::ifstream ein(verzeichnis / "tavona-server.log");
        std::stringstream text;
        text << ein.rdbuf();
        return text.str();
    }
};

// A wrong name and a wrong password get the same answer: "NO", a fixed text and an empty payload.
void erwarte_abgelehnt(const net::Nachricht& n) {
    EXPECT_EQ(n.kopf.sAntwort, "NO");
    EXPECT_EQ(n.kopf.sText, "Falsches Kennwort !");
    EXPECT_TRUE(n.nutzlast.empty());
}

} // namespace

TEST_F(Anmeldung, Voreingestellter_Benutzer_ist_Systemverwalter) {
    const auto n = anmelden("NRNVMWY", "TAVONA");
    EXPECT_EQ(n.kopf.sAntwort, "OK");
    ASSERT_EQ(n.nutzlast.size(), 1u);
    EXPECT_EQ(n.nutzlast[0], 1);
    // The single payload byte 1 also shows up as checksum 1.0.
    EXPECT_EQ(n.kopf.CheckSum, 1.0);
}

// Name and password match regardless of case. A shorter, longer or empty password or name fails,
// and so does an unknown user.
TEST_F(Anmeldung, Name_und_Kennwort_muessen_passen) {
    const struct {
        const char* name;
        const char* kennwort;
        bool ok;
    } faelle[] = {{"NRNVMWY", "TAVONA", true},   {"nrnvmwy", "tavona", true},
                  {"NRNVMWY", "TAVONA1", false}, {"NRNVMWY", "TAVON", false},
                  {"NRNVMWY", "", false},        {"NRNVMW", "TAVONA", false},
                  {"", "TAVONA", false},         {"MEIER", "TAVONA", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " / " + f.kennwort);
        const auto n = anmelden(f.name, f.kennwort);
        if (f.ok)
            EXPECT_EQ(n.kopf.sAntwort, "OK");
        else
            erwarte_abgelehnt(n);
    }
}

// The passwords are created in lowercase and sent in uppercase. The first payload byte must equal
// the level, 1 to 4.
TEST_F(Anmeldung, Stufe_des_Benutzers_im_ersten_Byte) {
    for (int stufe = 1; stufe <= 4; ++stufe) {
        const std::string name = "BENUTZER" + std::to_string(stufe);
        ASSERT_EQ(verwaltung({"benutzer-anlegen", name, "--stufe", std::to_string(stufe),
                              "--passwort", "geheim" + std::to_string(stufe)})
                      .code,
                  0);
        const auto n = anmelden(name, "GEHEIM" + std::to_string(stufe));
        ASSERT_EQ(n.nutzlast.size(), 1u) << name;
        EXPECT_EQ(n.nutzlast[0], stufe);
    }
}

TEST_F(Anmeldung, Kennwort_aendern_und_alle_erfahren_es) {
    // A second client connects before the change, so it must receive the notice as well.
    Testclient zweiter(server->port());
    const auto n = anmelden("NRNVMWY", "TAVONA", "NEU2024");
    EXPECT_EQ(n.kopf.sAntwort, "OK");
    EXPECT_EQ(n.nutzlast, std::string(1, '\1'));
    for (Testclient* c : {client.get(), &zweiter}) {
        // Both clients get an "XX"/"OK"/"USER" notice with no payload, within 5 seconds.
        const auto mitteilung = c->empfangen(5s);
        ASSERT_TRUE(mitteilung);
        EXPECT_EQ(mitteilung->kopf.sBefehl, "XX");
        EXPECT_EQ(mitteilung->kopf.sAntwort, "OK");
        EXPECT_EQ(mitteilung->kopf.sText, "USER");
        EXPECT_TRUE(mitteilung->nutzlast.empty());
    }
    EXPECT_FALSE(angemeldet("NRNVMWY", "TAVONA"));
    EXPECT_TRUE(angemeldet("NRNVMWY", "NEU2024"));
}

TEST_F(Anmeldung, Falsches_altes_Kennwort_aendert_nichts) {
    erwarte_abgelehnt(anmelden("NRNVMWY", "FALSCH", "NEU2024"));
    EXPECT_FALSE(angemeldet("NRNVMWY", "NEU2024"));
    EXPECT_TRUE(angemeldet("NRNVMWY", "TAVONA"));
    // A refused change sends no notice.
    EXPECT_FALSE(client->empfangen(300ms));
}

TEST_F(Anmeldung, Fern_und_zu_kurze_Kennwoerter_werden_nicht_uebernommen) {
    for (const char* neu : {"@fern", "X"}) {
        SCOPED_TRACE(neu);
        const auto n = anmelden("NRNVMWY", "TAVONA", neu);
        EXPECT_EQ(n.kopf.sAntwort, "OK");
        // The log-on itself succeeds with level 1; only the new password is dropped.
        EXPECT_EQ(n.nutzlast, std::string(1, '\1')); // no other level than the user's own
        EXPECT_TRUE(angemeldet("NRNVMWY", "TAVONA"));
        EXPECT_FALSE(angemeldet("NRNVMWY", neu));
    }
    EXPECT_FALSE(client->empfangen(300ms)) << "keine USER-Mitteilung";
    const std::string text = protokoll();
    EXPECT_NE(text.find("@fern\" nicht übernommen"), std::string::npos);
    std::istringstream zeilen(text);
    int anmeldungen = 0;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.find("  PP  ") == std::string::npos)
            continue;
        ++anmeldungen;
        EXPECT_EQ(zeile.find("TAVONA"), std::string::npos) << "kein Kennwort im Protokoll";
        EXPECT_EQ(zeile.find(Passwortblock("TAVONA")), std::string::npos);
    }
    // Each of the two passes sends three "PP" (one change and two checks), which gives six, plus
    // the fixture's own log-on.
    EXPECT_EQ(anmeldungen, 1 + 6); // the fixture's and the six here
}
