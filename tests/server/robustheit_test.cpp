// Broken frames, rubbish and load: the server drops what it cannot read,
// answers what it can, loses nothing stored, and stays available.

#include "server/servertest.h"

#include "core/kalender.h"

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

using namespace tavona;
using namespace tavona::test;

namespace {

class Robustheit : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_EQ(client->anfrage("DW", kAnlage, "05.03.2024", "", gespeichert).kopf.sAntwort,
                  "OK");
    }

    // A new connection still gets its answers, and the stored day is unchanged.
    void erwarte_unbeschadet() {
        Testclient neu(server->port());
        EXPECT_EQ(neu.anfrage("DR", kAnlage, "05.03.2024").nutzlast, gespeichert);
        EXPECT_EQ(neu.anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
    }

    long long speicher_kb() {
        std::ifstream status("/proc/" + std::to_string(server->pid()) + "/status");
        std::string zeile;
        while (std::getline(status, zeile))
            if (zeile.starts_with("VmRSS:"))
                return std::stoll(zeile.substr(6));
        return 0;
    }

    const std::string gespeichert = Tag_mit_Wert("05.03.2024", 42.0);
};

std::string kopfbytes(const std::string& befehl, const std::string& laenge) {
    net::MyTCPheader k = Kopf(befehl, kAnlage, kHeute);
    k.sLaenge = laenge;
    return k.schreiben();
}

} // namespace

TEST_F(Robustheit, Falsche_Kennungen_beenden_die_Verbindung) {
    std::string kopf = Kopf("DR", kAnlage, kHeute).schreiben();
    std::string anfang = kopf, ende = kopf;
    anfang.replace(1, 4, "$UX$");
    ende.replace(89, 4, "$VX$");
    for (const std::string& bytes : {anfang, ende}) {
        Testclient c(server->port());
        c.senden(bytes);
        EXPECT_TRUE(c.geschlossen());
    }
    erwarte_unbeschadet();
}

TEST_F(Robustheit, Laenge_ueber_der_Grenze_wird_nicht_gelesen) {
    const long long vorher = speicher_kb();
    std::vector<std::unique_ptr<Testclient>> clients;
    for (int i = 0; i < 10; ++i) {
        clients.push_back(std::make_unique<Testclient>(server->port()));
        // Announces 99 MB and sends the first of them; nothing more comes.
        clients.back()->senden(kopfbytes("WX", "99999999") + std::string(1000, 'x'));
    }
    for (auto& c : clients)
        EXPECT_TRUE(c->geschlossen());
    EXPECT_LT(speicher_kb() - vorher, 20 * 1024);

    // The last length a workstation can send is taken, one more is not.
    const std::size_t grenze = net::kMaxAnfrageNutzlast;
    EXPECT_EQ(
        client->anfrage("WX", kAnlage, kHeute, "GROSS.TVW", std::string(grenze, 'g')).kopf.sAntwort,
        "OK");
    Testclient c(server->port());
    net::MyTCPheader k = Kopf("WX", kAnlage, kHeute, "GROESSER.TVW");
    c.senden(net::Nachricht_bauen(k, std::string(grenze + 1, 'g')));
    EXPECT_TRUE(c.geschlossen());
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "GROESSER.TVW").nutzlast, "");
    erwarte_unbeschadet();
}

// Bytes after such a header cannot be told from the next message.
TEST_F(Robustheit, Laenge_die_keine_Zahl_ist_beendet_die_Verbindung) {
    for (const char* laenge : {"0000x024", "-0000001", "abcdefgh", "+0000001", " 0000001"}) {
        Testclient c(server->port());
        c.senden(kopfbytes("DI", laenge));
        EXPECT_FALSE(c.empfangen(2s)) << laenge;
        EXPECT_TRUE(c.geschlossen()) << laenge;
    }
    erwarte_unbeschadet();
}

// A reply "XX" would reach the workstation as a notification.
TEST_F(Robustheit, XX_einer_Arbeitsstation_wird_nicht_beantwortet) {
    client->senden(net::Nachricht_bauen(Kopf("XX", kAnlage, kHeute, "DATE"), ""));
    EXPECT_FALSE(client->empfangen(500ms));
    EXPECT_EQ(client->anfrage("DR", kAnlage, "05.03.2024").nutzlast, gespeichert);
}

// 2000 connections each send half of the largest message and then nothing:
// beyond the caps they are closed at once, the rest when their time is up,
// and the server holds little memory meanwhile.
TEST_F(Robustheit, Halbe_Nachrichten_werden_nach_der_Frist_getrennt) {
    server_starten({"--rahmenfrist", "2"});
    const long long vorher = speicher_kb();
    net::MyTCPheader k = Kopf("WX", kAnlage, kHeute, "HALB.TVW");
    const std::string ganz = net::Nachricht_bauen(k, std::string(net::kMaxAnfrageNutzlast, 'h'));
    const std::string_view halb = std::string_view(ganz).substr(0, ganz.size() / 2);
    std::vector<std::unique_ptr<Testclient>> clients;
    long long hoechstens = 0;
    for (int i = 0; i < 2000; ++i) {
        clients.push_back(std::make_unique<Testclient>(server->port()));
        clients.back()->senden(halb);
        if (i % 100 == 0)
            hoechstens = std::max(hoechstens, speicher_kb() - vorher);
    }
    // What the server took in of the last ones counts too.
    std::this_thread::sleep_for(300ms);
    hoechstens = std::max(hoechstens, speicher_kb() - vorher);
    EXPECT_LT(hoechstens, 100 * 1024);
    const auto bis = std::chrono::steady_clock::now() + 10s;
    int offen = 0;
    for (auto& c : clients)
        offen += c->geschlossen(std::chrono::duration_cast<std::chrono::milliseconds>(
                     bis - std::chrono::steady_clock::now()))
                     ? 0
                     : 1;
    EXPECT_EQ(offen, 0);
    clients.clear();
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "HALB.TVW").nutzlast, "");
    erwarte_unbeschadet();
}

TEST_F(Robustheit, Langsame_ganze_Nachrichten_bleiben_unter_der_Frist) {
    server_starten({"--rahmenfrist", "1"});
    const std::string nachricht = net::Nachricht_bauen(Kopf("DR", kAnlage, "05.03.2024"), "");
    // Each message takes 0,6 s, two of them more than the time: it runs per message.
    for (int runde = 0; runde < 2; ++runde) {
        client->senden(std::string_view(nachricht).substr(0, 50));
        std::this_thread::sleep_for(600ms);
        client->senden(std::string_view(nachricht).substr(50));
        const auto n = client->empfangen(2s);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->nutzlast, gespeichert);
    }
    // Idle between messages is no message begun: the connection stays.
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(client->anfrage("DR", kAnlage, "05.03.2024").nutzlast, gespeichert);
}

TEST_F(Robustheit, Falsche_Pruefsumme_wird_mit_Text_abgelehnt) {
    net::MyTCPheader k = Kopf("DW", kAnlage, "05.03.2024");
    std::string nachricht = net::Nachricht_bauen(k, Tag_mit_Wert("05.03.2024", 1.0));
    nachricht[100] ^= 0x01; // one payload bit flipped on the way
    client->senden(nachricht);
    const auto n = client->empfangen();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->kopf.sAntwort, "FE");
    EXPECT_EQ(n->kopf.sText, "Checksumme der Anfrage falsch !");
    EXPECT_EQ(client->anfrage("DR", kAnlage, "05.03.2024").nutzlast, gespeichert);
}

TEST_F(Robustheit, Abgebrochene_Nachrichten_schaden_nicht) {
    const std::string ganz =
        net::Nachricht_bauen(Kopf("DW", kAnlage, "05.03.2024"), Tag_mit_Wert("05.03.2024", 9.0));
    for (std::size_t bis :
         {std::size_t(1), std::size_t(50), std::size_t(93), std::size_t(1000), ganz.size() - 1}) {
        Testclient c(server->port());
        c.senden(std::string_view(ganz).substr(0, bis));
    }
    erwarte_unbeschadet();
}

TEST_F(Robustheit, Zufallsbytes_schaden_nicht) {
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 5; ++runde) {
        std::string bytes(64 * 1024, '\0');
        for (char& b : bytes)
            b = char(zufall());
        Testclient c(server->port());
        c.senden(bytes);
        EXPECT_TRUE(c.geschlossen());
    }
    erwarte_unbeschadet();
}

TEST_F(Robustheit, Zwanzig_Verbindungen_bekommen_je_genau_ihre_Antworten) {
    constexpr int kVerbindungen = 20;
    constexpr int kAnfragen = 300;
    std::atomic<int> fehler = 0;
    const auto arbeiten = [&](int nummer) {
        try {
            Testclient c(server->port());
            if (!c.anmelden(kVerwalter, kVerwalterKennwort))
                ++fehler;
            // Each connection writes its own day and reads all kinds of things, all at once.
            const std::string tag = Datum_formatieren(Datum_kodieren(2024, 2, 1 + nummer));
            std::string anfragen;
            std::vector<std::string> erwartet;
            for (int i = 0; i < kAnfragen; ++i) {
                switch (i % 4) {
                case 0:
                    anfragen += net::Nachricht_bauen(Kopf("DW", kAnlage, tag),
                                                     Tag_mit_Wert(tag, nummer * 1000 + i));
                    erwartet.push_back("DW" + tag);
                    break;
                case 1:
                    anfragen += net::Nachricht_bauen(Kopf("DR", kAnlage, tag), "");
                    erwartet.push_back("DR" + tag + Tag_mit_Wert(tag, nummer * 1000 + i - 1));
                    break;
                case 2:
                    anfragen += net::Nachricht_bauen(Kopf("DI", kAnlage, tag), "");
                    erwartet.push_back("DI" + tag);
                    break;
                default:
                    anfragen += net::Nachricht_bauen(Kopf("CA", "@_ANL0", tag), "");
                    erwartet.push_back("CA" + tag);
                }
            }
            c.senden(anfragen);
            for (const auto& e : erwartet) {
                const auto n = c.empfangen(20s);
                if (!n || n->kopf.sAntwort != "OK" ||
                    e != n->kopf.sBefehl + n->kopf.sDatum +
                             (n->kopf.sBefehl == "DR" ? n->nutzlast : ""))
                    ++fehler;
            }
            if (c.empfangen(200ms))
                ++fehler; // one reply per request, no more
        } catch (const std::exception&) {
            ++fehler;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int i = 0; i < kVerbindungen; ++i)
        threads.emplace_back(arbeiten, i);
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(fehler, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    erwarte_unbeschadet();
}

TEST_F(Robustheit, Wer_nicht_liest_haelt_den_Server_nicht_auf) {
    constexpr int kAnfragen = 10000; // about 21 MB of replies
    const std::string eine = net::Nachricht_bauen(Kopf("DR", kAnlage, "05.03.2024"), "");
    std::string alle;
    for (int i = 0; i < kAnfragen; ++i)
        alle += eine;
    Testclient langsam(server->port());
    const long long vorher = speicher_kb();
    std::thread sender([&] { langsam.senden(alle); });
    std::this_thread::sleep_for(500ms);

    // Meanwhile others are served, and the unread replies do not pile up in the server.
    EXPECT_EQ(client->anfrage("DR", kAnlage, "05.03.2024").nutzlast, gespeichert);
    EXPECT_LT(speicher_kb() - vorher, 8 * 1024);

    int antworten = 0;
    while (const auto n = langsam.empfangen(antworten < kAnfragen ? 10s : 200ms)) {
        EXPECT_EQ(n->nutzlast, gespeichert);
        ++antworten;
    }
    sender.join();
    EXPECT_EQ(antworten, kAnfragen);
}
