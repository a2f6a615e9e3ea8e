// The automatic backup of the running server: one copy a day, the newest
// kept. The server's "today" comes from a file the test writes.

#include "gemeinsam/testspeicher.h"
#include "server/servertest.h"

#include "core/kalender.h"

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

using namespace tavona;
using namespace tavona::test;

namespace {

namespace fs = std::filesystem;

// Polls every 20 ms for up to 15 s; the last check runs after the deadline, so a file that appears
// just then still counts.
bool warten_bis_vorhanden(const fs::path& pfad) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!fs::exists(pfad) && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(pfad);
}

std::set<std::string> Ordner(const fs::path& pfad) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad))
        namen.insert(e.path().filename().string());
    return namen;
}

// Uppercase, two digits per byte with the high half first (byte 0x3A gives "3A"), the form
// SQLite's hex() returns, so the two can be compared as text.
std::string Hex(const std::string& bytes) {
    static const char ziffern[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex += ziffern[c >> 4];
        hex += ziffern[c & 15];
    }
    return hex;
}

TEST(Sicherung, Nach_N_plus_2_Tagen_liegen_die_N_neuesten_Kopien_vor) {
    TempVerzeichnis verzeichnis;
    const fs::path daten = verzeichnis / "daten";
    const fs::path ziel = verzeichnis / "sicherung";
    const fs::path uhr = verzeichnis / "heute.txt";
    // The plant begins 01.03.2024 and is created by an admin command before the server holds the
    // directory.
    ASSERT_EQ(tavona_server({"--daten", daten.string(), "--heute", "15.03.2024", "anlage-anlegen",
                             "Nord", "--beginn", "01.03.2024"})
                  .code,
              0);
    // Settings the server keeps beside its database go with every copy.
    std::ofstream(daten / "onlinedaten.ini") << "[@_ANL1]\nAQASYS=export\n";
    // The clock file is written before the server starts, so its first day is the 16th.
    std::ofstream(uhr) << "16.03.2024\n";
    Serverprozess server(daten,
                         {"--uhr", uhr.string(), "--sicherung", ziel.string(), "--behalten", "3"});
    Testclient client(server.port());
    ASSERT_TRUE(client.anmelden(kVerwalter, kVerwalterKennwort));

    constexpr int kBehalten = 3;
    std::string gespeichert;
    // Runs the 16th to the 20th, kBehalten + 2 days; with three kept, the copies of the 16th and
    // 17th must be gone at the end.
    for (int tag = 16; tag <= 16 + kBehalten + 1; ++tag) {
        const std::string datum = Datum_formatieren(Datum_kodieren(2024, 3, tag));
        std::ofstream(uhr) << datum << "\n";
        // Writing only after that day's copy exists puts the value stored on day N into the copy
        // of day N + 1, not N.
        ASSERT_TRUE(warten_bis_vorhanden(ziel / ("tavona-2024-03-" + std::to_string(tag))))
            << datum;
        // What a workstation stores goes into the next day's copy.
        gespeichert = Tag_mit_Wert("01.03.2024", tag);
        ASSERT_EQ(client.anfrage("DW", kAnlage, "01.03.2024", "", gespeichert).kopf.sAntwort, "OK");
    }
    EXPECT_EQ(Ordner(ziel), (std::set<std::string>{"tavona-2024-03-18", "tavona-2024-03-19",
                                                   "tavona-2024-03-20"}));
    for (const auto& name : Ordner(ziel)) {
        // Each kept copy must be a sound database and carry the settings file.
        EXPECT_EQ(Integritaet(ziel / name / "tavona.db"), "ok") << name;
        EXPECT_TRUE(fs::exists(ziel / name / "onlinedaten.ini")) << name;
    }
    // The copy of the 20th holds the value stored on the 19th.
    EXPECT_EQ(
        std::stoll(Sqlite_abfragen(ziel / "tavona-2024-03-20" / "tavona.db",
                                   "SELECT hex(satz) = '" + Hex(Tag_mit_Wert("01.03.2024", 19)) +
                                       "' FROM tage WHERE datum = " +
                                       std::to_string(std::int64_t(Datum_kodieren(2024, 3, 1))))),
        1);
}

TEST(Sicherung, Ein_Fehlschlag_wird_einmal_gemeldet_und_der_Server_dient_weiter) {
    TempVerzeichnis verzeichnis;
    const fs::path daten = verzeichnis / "daten";
    const fs::path belegt = verzeichnis / "keinordner";
    // A plain file stands where the backup folder should be, so every backup attempt fails.
    std::ofstream(belegt) << "eine Datei, kein Ordner";
    fs::create_directories(daten);
    // The test clock makes the server try every 100 ms.
    const fs::path uhr = verzeichnis / "heute.txt";
    std::ofstream(uhr) << "15.03.2024\n";
    Serverprozess server(daten, {"--uhr", uhr.string(), "--sicherung", belegt.string()});
    Testclient client(server.port());
    // About five attempts fit in 500 ms; the log must still show a single failure message.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The server still answers requests after the failures.
    EXPECT_EQ(client.anfrage("CA", "@_ANL0", "15.03.2024").kopf.sAntwort, "OK");
    std::ifstream log(daten / "tavona-server.log");
    std::string zeile;
    int meldungen = 0;
    while (std::getline(log, zeile))
        meldungen += zeile.find("Sicherung fehlgeschlagen") != std::string::npos;
    EXPECT_EQ(meldungen, 1);
}

TEST(Sicherung, Falsche_Angaben_beim_Start) {
    TempVerzeichnis verzeichnis;
    const std::string daten = (verzeichnis / "daten").string();
    // Each case must end with exit code 2: keeping copies without a target, keeping zero, and a
    // backup target given with the "anlagen" command.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--behalten", "3"},
             {"--sicherung", "s", "--behalten", "0"},
             {"--sicherung", "s", "anlagen"},
         }) {
        std::vector<std::string> alle = {"--daten", daten};
        alle.insert(alle.end(), args.begin(), args.end());
        const Ergebnis e = tavona_server(alle);
        EXPECT_EQ(e.code, 2) << args[0];
    }
}

} // namespace
