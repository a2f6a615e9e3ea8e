// The server's own check of rights: which user may write what, reads open to
// anyone, the log-on bound to its connection, the slowing down of guessed
// passwords and a log-on that does not hold up other workstations.

#include "server/servertest.h"

#include "core/rechte.h"
#include "core/win1252.h"
#include "net/protokoll/befehle.h"
#include "server/anmeldebremse.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

using namespace tavona;
using namespace tavona::test;
using namespace std::chrono;

namespace {

// The refusal text the tests compare exactly with the answer text.
constexpr const char* kKeineRechte = "Sie haben keine ausreichenden Rechte !";

// Adds three users with levels 2, 3 and 4, each with its own name as password. The test client is
// then replaced by a connection with no log-on.
class Rechte : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        for (const auto& [name, stufe] :
             {std::pair{"MEISTER", "2"}, {"KLAERWAERTER", "3"}, {"GAST", "4"}})
            ASSERT_EQ(
                verwaltung({"benutzer-anlegen", name, "--stufe", stufe, "--passwort", name}).code,
                0);
        // A connection of its own that nobody has logged on at.
        client = std::make_unique<Testclient>(server->port());
    }

    // Gives each command a payload of the right form, so that only rights decide the answer. DW
    // and DZ get a day record with value 7.0, WM and WJ get exactly the size the protocol fixes
    // for them, filled with byte 1, and every other command gets a short text.
    net::Nachricht schreiben(const std::string& befehl, const std::string& anlage,
                             const std::string& datum, const std::string& text = "") {
        std::string nutzlast = "Inhalt";
        if (befehl == "DW" || befehl == "DZ")
            nutzlast = Tag_mit_Wert(datum, 7.0);
        else if (befehl == "WM")
            nutzlast.assign(net::kMonatsergebnisBytes, '\1');
        else if (befehl == "WJ")
            nutzlast.assign(net::kJahresstatistikBytes, '\1');
        return client->anfrage(befehl, anlage, datum, text, nutzlast);
    }
};

// One write request: command, plant, date and file name, empty where the command has no file.
struct Schreibfall {
    const char* befehl;
    const char* anlage;
    const char* datum;
    const char* datei;
};

// One of each kind of write a workstation sends.
constexpr Schreibfall kSchreibfaelle[] = {
    {"DW", kAnlage, "02.01.2024", ""},
    {"DZ", kAnlage, "03.01.2024", ""},
    {"WB", kAnlage, "03.01.2024", "BEM_1_2024.TXT"},
    {"WM", kAnlage, "01.02.2024", ""},
    {"WJ", kAnlage, "01.01.2024", ""},
    {"WX", kAnlage, kHeute, "LIMITS.INI"},
    {"WX", kAnlage, kHeute, "XNAM32.TVW"},
    {"WX", kAnlage, kHeute, "Monat_Opt_1.tvw"},
    {"WX", kAnlage, kHeute, "MOTXT_2_2024.txt"},
    {"WX", kAnlage, kHeute, "AQS_2024.VNS"},
    {"WX", kAnlage, kHeute, "Vorlage.CxP"},
    {"WX", "@_ANL0", kHeute, "TAVONA_VARIABLE.TVW"},
};

} // namespace

TEST_F(Rechte, Ohne_Anmeldung_wird_nichts_geschrieben_gelesen_aber_alles) {
    // Snapshots taken before the refused writes, to show afterwards that nothing changed.
    const std::string tag_vorher = client->anfrage("DR", kAnlage, "02.01.2024").nutzlast;
    const std::string limits_vorher = client->anfrage("CX", kAnlage, kHeute, "LIMITS.INI").nutzlast;
    for (const auto& f : kSchreibfaelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.datei);
        const auto n = schreiben(f.befehl, f.anlage, f.datum, f.datei);
        EXPECT_EQ(n.kopf.sAntwort, "FE");
        EXPECT_EQ(n.kopf.sText, kKeineRechte);
    }
    EXPECT_EQ(client->anfrage("DR", kAnlage, "02.01.2024").nutzlast, tag_vorher);
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "LIMITS.INI").nutzlast, limits_vorher);
    // "KEINE" from RM shows that the refused WM stored no month result.
    EXPECT_EQ(client->anfrage("RM", kAnlage, "01.02.2024").kopf.sText, "KEINE");
    for (const char* befehl : {"DI", "CA", "CN", "RX", "RJ"})
        EXPECT_EQ(client->anfrage(befehl, kAnlage, "01.01.2024").kopf.sAntwort, "OK") << befehl;
}

// The levels of a new installation's rights file: administrator 1, MEISTER 2,
// KLAERWAERTER 3, GAST 4.
TEST_F(Rechte, Jede_Stufe_schreibt_was_die_Rechtetabelle_erlaubt) {
    // The columns follow kSchreibfaelle in order. Each row's array has that table's size, so a new
    // write case needs a new column in every row.
    const struct {
        const char* benutzer;
        bool erlaubt[std::size(kSchreibfaelle)];
    } faelle[] = {
        //                DW DZ WB WM WJ LIM XNAM OPT MOTXT AQS CxP VAR
        {"NRNVMWY", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"MEISTER", {1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0}},
        {"KLAERWAERTER", {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"GAST", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const auto& f : faelle) {
        // The first row's password is set apart; the others use the user name, as SetUp created
        // them.
        const std::string kennwort = f.benutzer == std::string("NRNVMWY") ? "TAVONA" : f.benutzer;
        // Logging on again on the same connection replaces the previous user, so the rows share
        // one connection.
        ASSERT_TRUE(client->anmelden(f.benutzer, kennwort));
        for (std::size_t i = 0; i < std::size(kSchreibfaelle); ++i) {
            const auto& s = kSchreibfaelle[i];
            SCOPED_TRACE(std::string(f.benutzer) + " " + s.befehl + " " + s.datei);
            const auto n = schreiben(s.befehl, s.anlage, s.datum, s.datei);
            EXPECT_EQ(n.kopf.sAntwort, f.erlaubt[i] ? "OK" : "FE") << n.kopf.sText;
            if (!f.erlaubt[i]) {
                EXPECT_EQ(n.kopf.sText, kKeineRechte);
            }
        }
    }
}

TEST_F(Rechte, Die_Rechtetabelle_des_Servers_gilt) {
    auto rechte = Standardrechte();
    // The rights table is indexed by the right's value minus one. Level 4 lets even GAST enter
    // measured values.
    rechte[int(Recht::Messwerte_eingeben) - 1].Stufe = 4;
    // The file is stored under plant 0 through the admin command, and the running server then
    // applies it.
    datei_schreiben(verzeichnis / "RECHTE.TVW", Rechtedatei_schreiben(rechte));
    ASSERT_EQ(
        verwaltung({"datei-ablegen", "--anlage", "0", (verzeichnis / "RECHTE.TVW").string()}).code,
        0);
    ASSERT_TRUE(client->anmelden("GAST", "GAST"));
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sAntwort, "OK");
    // DZ is governed by another right, which stays above GAST's level.
    EXPECT_EQ(schreiben("DZ", kAnlage, "02.01.2024").kopf.sText, kKeineRechte);

    // A file that is not a rights file leaves everything to the administrator.
    datei_schreiben(verzeichnis / "RECHTE.TVW", std::string(64, 'x'));
    ASSERT_EQ(
        verwaltung({"datei-ablegen", "--anlage", "0", (verzeichnis / "RECHTE.TVW").string()}).code,
        0);
    ASSERT_TRUE(client->anmelden("MEISTER", "MEISTER"));
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sText, kKeineRechte);
}

TEST_F(Rechte, Die_Anmeldung_gilt_nur_fuer_ihre_Verbindung_und_bis_zur_naechsten) {
    ASSERT_TRUE(client->anmelden("MEISTER", "MEISTER"));
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sAntwort, "OK");

    // A second connection without a log-on gets no rights from the first one.
    Testclient andere(server->port());
    EXPECT_EQ(
        andere.anfrage("DW", kAnlage, "02.01.2024", "", Tag_mit_Wert("02.01.2024", 1.0)).kopf.sText,
        kKeineRechte);

    // A failed log-on also ends the previous one on the same connection.
    EXPECT_FALSE(client->anmelden("MEISTER", "FALSCH"));
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sText, kKeineRechte);
    ASSERT_TRUE(client->anmelden("MEISTER", "MEISTER"));
    // Switching users on the connection drops MEISTER's rights.
    ASSERT_TRUE(client->anmelden("GAST", "GAST"));
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sText, kKeineRechte);

    // The workstation's log-off, an empty "PP", leaves the connection without rights.
    ASSERT_TRUE(client->anmelden("MEISTER", "MEISTER"));
    // PP without a user or password block is the log-off. Its answer is not OK and carries the
    // text "Abgemeldet.".
    const auto ab = client->anfrage("PP", kAnlage, kHeute);
    EXPECT_NE(ab.kopf.sAntwort, "OK");
    EXPECT_EQ(ab.kopf.sText, "Abgemeldet.");
    EXPECT_EQ(schreiben("DW", kAnlage, "02.01.2024").kopf.sText, kKeineRechte);
}

TEST_F(Rechte, Berichte_nur_fuer_Zeitraeume_des_Tagebuchs) {
    // The diary runs from 01.01.2024 to 15.03.2024.
    ASSERT_TRUE(client->anmelden("NRNVMWY", "TAVONA"));
    const struct {
        const char* befehl;
        const char* datum;
        bool ok;
    } faelle[] = {{"WM", "01.01.2024", true},  {"WM", "01.03.2024", true},
                  {"WM", "01.12.2023", false}, {"WM", "01.04.2024", false},
                  {"WM", "01.01.0001", false}, {"WM", "01.12.9999", false},
                  {"WJ", "01.01.2024", true},  {"WJ", "01.01.2023", false},
                  {"WJ", "01.01.0001", false}, {"WJ", "01.01.9999", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.datum);
        const auto n = schreiben(f.befehl, kAnlage, f.datum);
        EXPECT_EQ(n.kopf.sAntwort, f.ok ? "OK" : "FE");
        if (!f.ok) {
            // The answer text is Windows-1252, so it is converted to UTF-8 before being compared
            // with the UTF-8 literal.
            EXPECT_EQ(win1252_nach_utf8(n.kopf.sText), "Zeitraum liegt außerhalb des Tagebuchs !");
            // A refused write leaves nothing behind, so reading that period gives "KEINE".
            EXPECT_EQ(client->anfrage(f.befehl == std::string("WM") ? "RM" : "RJ", kAnlage, f.datum)
                          .kopf.sText,
                      "KEINE");
        }
    }
}

// A period the admin has locked keeps its stored result: locking January
// closes its month, February stays open.
TEST_F(Rechte, Gesperrte_Zeitraeume_behalten_ihr_Ergebnis) {
    ASSERT_TRUE(client->anmelden("NRNVMWY", "TAVONA"));
    ASSERT_EQ(schreiben("WM", kAnlage, "01.01.2024").kopf.sAntwort, "OK");
    // Locks plant 1 up to 31.01.2024, which covers only January.
    ASSERT_EQ(verwaltung({"sperren", "--anlage", "1", "--bis", "31.01.2024"}).code, 0);
    const auto n = schreiben("WM", kAnlage, "01.01.2024");
    EXPECT_EQ(n.kopf.sAntwort, "FE");
    EXPECT_EQ(n.kopf.sText, "Zeitraum ist gesperrt !");
    EXPECT_EQ(schreiben("WM", kAnlage, "01.02.2024").kopf.sAntwort, "OK");
    // The year statistic is still accepted although January is locked.
    EXPECT_EQ(schreiben("WJ", kAnlage, "01.01.2024").kopf.sAntwort, "OK");
    // The remarks of the locked month stay as they are, February's are open.
    EXPECT_EQ(schreiben("WB", kAnlage, kHeute, "B_012024@_ANL1.TVW").kopf.sText,
              "Zeitraum ist gesperrt !");
    EXPECT_EQ(schreiben("WB", kAnlage, kHeute, "B_022024@_ANL1.TVW").kopf.sAntwort, "OK");
    ASSERT_EQ(
        verwaltung({"entsperren", "--anlage", "1", "--von", "01.01.2024", "--bis", "31.01.2024"})
            .code,
        0);
    EXPECT_EQ(schreiben("WM", kAnlage, "01.01.2024").kopf.sAntwort, "OK");
}

// The password work is the same for a name that does not exist: its refusal
// takes as long as a known user's log-on.
TEST_F(Rechte, Unbekannte_Namen_brauchen_so_lange_wie_bekannte) {
    // Measures the wall time of one log-on, whether it succeeds or not.
    const auto dauer = [&](const std::string& name, const std::string& kennwort) {
        const auto start = steady_clock::now();
        client->anmelden(name, kennwort);
        return duration<double, std::milli>(steady_clock::now() - start).count();
    };
    std::vector<double> bekannt, unbekannt;
    // Fewer failures than slow the address down.
    for (int i = 0; i < server::Anmeldebremse::kFreieFehler - 1; ++i) {
        unbekannt.push_back(dauer("NIEMAND" + std::to_string(i), "MEISTER"));
        bekannt.push_back(dauer("MEISTER", "MEISTER"));
    }
    // The minimum of each series removes scheduling outliers. The two must then lie within a
    // factor of two of each other, in both directions.
    const double u = *std::min_element(unbekannt.begin(), unbekannt.end());
    const double b = *std::min_element(bekannt.begin(), bekannt.end());
    EXPECT_LT(u, 2 * b);
    EXPECT_LT(b, 2 * u);
}

TEST_F(Rechte, Falsche_Kennwoerter_werden_immer_langsamer) {
    using server::Anmeldebremse;
    std::vector<double> dauer;
    // After n failures, attempt n is the first to wait 250 ms, and attempt n+1 waits at least 500
    // ms.
    for (int i = 0; i < Anmeldebremse::kFreieFehler + 2; ++i) {
        const auto start = steady_clock::now();
        EXPECT_FALSE(client->anmelden("MEISTER", "RATEN" + std::to_string(i)));
        dauer.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    const int n = Anmeldebremse::kFreieFehler;
    EXPECT_LT(dauer[0], 200.0);
    EXPECT_GE(dauer[n], 250.0);
    EXPECT_GE(dauer[n + 1], 500.0);
    // The right password still counts, after its wait; it clears the count.
    const auto start = steady_clock::now();
    // After n+2 failures even the right password waits about 1000 ms; 900 ms leaves room for timer
    // jitter.
    EXPECT_TRUE(client->anmelden("MEISTER", "MEISTER"));
    EXPECT_GE(steady_clock::now() - start, 900ms);
    // Not timed: it only has to succeed after the successful log-on.
    EXPECT_TRUE(client->anmelden("MEISTER", "MEISTER"));
}

TEST(Anmeldebremse, Wartet_nach_Namen_und_nach_Adresse) {
    using server::Anmeldebremse;
    // No wait up to kFreieFehler-1 failures, 250 ms at kFreieFehler, 1000 ms two failures later,
    // and a cap at kLaengsteWartezeit.
    EXPECT_EQ(Anmeldebremse::Wartezeit_nach(0), 0ms);
    EXPECT_EQ(Anmeldebremse::Wartezeit_nach(Anmeldebremse::kFreieFehler - 1), 0ms);
    EXPECT_EQ(Anmeldebremse::Wartezeit_nach(Anmeldebremse::kFreieFehler), 250ms);
    EXPECT_EQ(Anmeldebremse::Wartezeit_nach(Anmeldebremse::kFreieFehler + 2), 1000ms);
    EXPECT_EQ(Anmeldebremse::Wartezeit_nach(1000), Anmeldebremse::kLaengsteWartezeit);

    Anmeldebremse b;
    const auto t0 = steady_clock::now();
    for (int i = 0; i < Anmeldebremse::kFreieFehler; ++i)
        b.fehlschlag("MEISTER", "10.0.0.1", t0);
    // The count applies to the name from any address and to the address for any name. Only a pair
    // sharing neither is free.
    EXPECT_EQ(b.wartezeit("MEISTER", "10.0.0.9", t0), 250ms) << "derselbe Name von anderswo";
    EXPECT_EQ(b.wartezeit("GAST", "10.0.0.1", t0), 250ms) << "andere Namen von derselben Adresse";
    EXPECT_EQ(b.wartezeit("GAST", "10.0.0.9", t0), 0ms);
    // The wait runs from the failure: 100 ms after t0, 250 - 100 = 150 ms remain.
    EXPECT_EQ(b.wartezeit("MEISTER", "10.0.0.1", t0 + 100ms), 150ms);
    // Failures older than kVergessen are no longer counted.
    EXPECT_EQ(b.wartezeit("MEISTER", "10.0.0.1", t0 + Anmeldebremse::kVergessen + 1s), 0ms);
    // A success clears the count for this name and address.
    b.erfolg("MEISTER", "10.0.0.1");
    EXPECT_EQ(b.wartezeit("MEISTER", "10.0.0.1", t0), 0ms);
}

// Other workstations' reads go on while log-ons are checked: the key
// derivation runs off the event loop.
TEST_F(Rechte, Anmeldungen_halten_andere_nicht_auf) {
    // Eight connections log on again and again while the main client measures its reads.
    constexpr int kAnmeldungen = 8;
    std::atomic<bool> weiter = true;
    auto anmelder = std::async(std::launch::async, [&] {
        std::vector<std::unique_ptr<Testclient>> verbindungen;
        for (int i = 0; i < kAnmeldungen; ++i)
            verbindungen.push_back(std::make_unique<Testclient>(server->port()));
        int runden = 0;
        while (weiter) {
            // All eight requests are sent before any answer is read, so eight password checks are
            // pending at once.
            for (auto& v : verbindungen)
                v->senden(net::Nachricht_bauen(Kopf("PP", kAnlage, kHeute, "MEISTER"),
                                               Passwortblock("MEISTER")));
            for (auto& v : verbindungen)
                if (!v->empfangen())
                    return -1;
            ++runden;
        }
        return runden;
    });
    std::vector<double> dr;
    // Reads go on for 1.5 s while the log-ons run.
    const auto ende = steady_clock::now() + 1500ms;
    while (steady_clock::now() < ende) {
        const auto start = steady_clock::now();
        ASSERT_EQ(client->anfrage("DR", kAnlage, "02.01.2024").kopf.sAntwort, "OK");
        dr.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
    }
    weiter = false;
    // At least one full round finished, so password checks were running during the measurement.
    EXPECT_GT(anmelder.get(), 0);
    std::sort(dr.begin(), dr.end());
    // The median read stays under 20 ms and the longest under 100 ms, so the password checks did
    // not block the reads.
    EXPECT_LT(dr[dr.size() / 2], 20.0) << "Median";
    EXPECT_LT(dr.back(), 100.0) << "längste";
}
