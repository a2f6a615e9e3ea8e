// Starting the server: the command line, a fresh data directory, and the
// refusal to run twice on one directory or one port.

#include "gemeinsam/testspeicher.h"
#include "server/servertest.h"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace tavona;
using namespace tavona::test;

namespace {

class Start : public ServerTest {};

// Reads the whole file as text; a file that cannot be opened gives an empty string.
std::string lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

bool lokale_Kennung_belegt() {
    // Tries to connect to an abstract Unix socket of that name; the connection succeeds only while
    // some process listens on it.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string name = "TAVONA_TCP_LOCALServer";
    // sun_path[0] stays zero from the value-initialised struct, which makes the name abstract; the
    // name is copied from index 1.
    std::copy(name.begin(), name.end(), adresse.sun_path + 1); // abstract: leading NUL
    // The length covers the family field, the leading zero byte and the name, with no trailing
    // NUL, because an abstract name is exactly that many bytes.
    const auto laenge = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const bool belegt = connect(fd, reinterpret_cast<sockaddr*>(&adresse), laenge) == 0;
    close(fd);
    return belegt;
}

// An IPv4 address of this computer that is not loopback, if it has one.
std::string netzadresse() {
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0)
        return {};
    std::string gefunden;
    // The loop stops at the first match, since it continues only while nothing has been found.
    for (ifaddrs* i = liste; i && gefunden.empty(); i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* a = reinterpret_cast<sockaddr_in*>(i->ifa_addr);
        if (ntohl(a->sin_addr.s_addr) >> 24 == 127)
            continue;
        char text[INET_ADDRSTRLEN];
        gefunden = inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
    }
    freeifaddrs(liste);
    return gefunden;
}

// Counts a completed connection as reachable and any exception from Testclient as unreachable.
bool erreichbar(const std::string& adresse, std::uint16_t port) {
    try {
        Testclient c(port, adresse);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TEST_F(Start, Ohne_Adresse_nur_auf_diesem_Rechner_erreichbar) {
    const std::string netz = netzadresse();
    if (netz.empty())
        GTEST_SKIP() << "Dieser Rechner hat keine Netzadresse außer loopback.";
    EXPECT_TRUE(erreichbar("127.0.0.1", server->port()));
    // The fixture's server, started without --adresse, must refuse connections on the network
    // address.
    EXPECT_FALSE(erreichbar(netz, server->port()));

    TempVerzeichnis offen;
    // A second server needs its own directory, since one directory serves only one server.
    Serverprozess alle(offen.pfad(), {"--adresse", "0.0.0.0"});
    EXPECT_TRUE(erreichbar(netz, alle.port()));
}

TEST_F(Start, Zweiter_Server_auf_demselben_Verzeichnis_startet_nicht) {
    // Port 0 asks for any free port, so the only reason to fail is the directory the fixture's
    // server already holds; exit code 1, message on stderr, nothing on stdout.
    const Ergebnis e = tavona_server({"--daten", verzeichnis.pfad().string(), "--port", "0"}, 10s);
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("läuft schon ein Datenserver"), std::string::npos) << e.fehler;
    EXPECT_EQ(e.ausgabe, "");
    EXPECT_EQ(client->anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");
}

TEST_F(Start, Zweiter_Server_auf_demselben_Port_startet_nicht) {
    TempVerzeichnis anderes;
    // A fresh directory with the fixture server's port, so only the port can clash.
    const Ergebnis e = tavona_server(
        {"--daten", anderes.pfad().string(), "--port", std::to_string(server->port())}, 10s);
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("Port " + std::to_string(server->port())), std::string::npos)
        << e.fehler;
    EXPECT_NE(e.fehler.find("nicht verfügbar"), std::string::npos) << e.fehler;
}

TEST_F(Start, Falsche_Befehlszeile_wird_erklaert) {
    const std::string dir = verzeichnis.pfad().string();
    // Each row pairs a command line with a fragment its error text must contain; all must end with
    // exit code 2. 70000 lies above the largest TCP port, 65535.
    const struct {
        std::vector<std::string> args;
        const char* text;
    } faelle[] = {
        {{"--port", "0"}, "--daten DIR"},
        {{"--daten", dir, "--port", "70000"}, "Ungültiger Port: 70000"},
        {{"--daten", dir, "--port", "x"}, "Ungültiger Port: x"},
        {{"--daten", dir, "--adresse", "nirgendwo"}, "Ungültige Adresse: nirgendwo"},
        {{"--daten", dir, "--heute", "31.02.2024"}, "--heute: 31.02.2024"},
        {{"--daten", dir, "--farbe", "rot"}, "Option --farbe gehört zu keinem Befehl"},
        {{"--daten", dir, "--daten"}, "Option --daten braucht einen Wert"},
        {{"--daten", dir, "starten"}, "Unbekannter Befehl: starten"},
        {{"--daten", dir, "benutzer-anlegen", "MEIER"}, "braucht --stufe"},
        {{"--daten", dir, "anlagen", "zuviel"}, "Aufruf: tavona-server --daten DIR anlagen"},
        {{"--daten", dir, "anlagen", "--stufe", "1"}, "--stufe passt nicht zu anlagen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const Ergebnis e = tavona_server(f.args, 10s);
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.fehler.find(f.text), std::string::npos) << e.fehler;
    }
}

TEST_F(Start, Hilfe_nennt_Befehle_und_Testoption) {
    // Help goes to standard output with exit code 0; each listed word must appear in it.
    const Ergebnis e = tavona_server({"--help"});
    EXPECT_EQ(e.code, 0);
    for (const char* wort : {"--daten DIR",
                             "--port",
                             "--adresse",
                             "anlage-anlegen",
                             "anlagen",
                             "benutzer-anlegen",
                             "benutzer-passwort",
                             "benutzer-loeschen",
                             "sperren",
                             "sichern",
                             "datei-holen",
                             "datei-ablegen",
                             "--heute TT.MM.JJJJ",
                             "nur für Tests",
                             "import --anlage N DATEI",
                             "--zuordnung",
                             "pruefen --anlage N",
                             "--sicherung ZIEL [--behalten N]",
                             "--uhr DATEI",
                             "--protokollgrenze",
                             "onlinedaten.ini"})
        EXPECT_NE(e.ausgabe.find(wort), std::string::npos) << wort;
}

TEST_F(Start, Datenverzeichnis_mit_Datenbank_und_Protokoll) {
    NUR_MIT_SQLITE();
    // The database starts with one user row.
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM benutzer"), 1);
    std::ifstream ein(verzeichnis / "tavona.db", std::ios::binary);
    std::string kopf(20, '\0');
    ein.read(kopf.data(), 20);
    // A SQLite file begins with "SQLite format 3" and a zero byte; byte 18 is the write format
    // version, and 2 means write-ahead logging.
    EXPECT_TRUE(kopf.starts_with("SQLite format 3"));
    EXPECT_EQ(kopf[18], 2) << "write-ahead log";

    // The two requests give the log one OK line and one FE line; "zu kurz" is a 7-byte payload the
    // server rejects for its size.
    client->anfrage("CX", kAnlage, kHeute, "LIMITS.INI");
    client->anfrage("WM", kAnlage, "01.01.2024", "", "zu kurz");
    const std::string protokoll = lesen(verzeichnis / "tavona-server.log");
    EXPECT_NE(protokoll.find("Datenserver gestartet"), std::string::npos);
    EXPECT_NE(protokoll.find("@_ANL1  CX  15.03.2024  OK  0 -> 0 Bytes  [LIMITS.INI]"),
              std::string::npos)
        << protokoll;
    EXPECT_NE(protokoll.find("@_ANL1  WM  01.01.2024  FE  7 -> 0 Bytes  Größe 7 statt 11881"),
              std::string::npos)
        << protokoll;
    // Log lines carry the client's address and port.
    EXPECT_NE(protokoll.find("127.0.0.1:"), std::string::npos);
}

TEST_F(Start, Laufender_Server_haelt_die_lokale_Kennung) {
    // Another test's server may hold the name and end just now; this one
    // then takes it over within a second.
    bool belegt = lokale_Kennung_belegt();
    // Up to 50 retries at 100 ms each give the server about five seconds to take the name.
    for (int versuch = 0; !belegt && versuch < 50; ++versuch) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        belegt = lokale_Kennung_belegt();
    }
    EXPECT_TRUE(belegt);
}
