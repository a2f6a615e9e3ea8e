// The request log of the server does not grow without end: past its size
// limit it starts anew and keeps three older generations.

#include "server/servertest.h"

#include <fstream>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& datei) {
    std::ifstream ein(datei);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// The numbers of the logged requests "[Anfrage N]" in file order.
std::vector<int> Anfragen(const fs::path& datei) {
    std::vector<int> nummern;
    const std::string text = Inhalt(datei);
    const std::string marke = "[Anfrage ";
    for (auto pos = text.find(marke); pos != std::string::npos; pos = text.find(marke, pos + 1))
        nummern.push_back(std::stoi(text.substr(pos + marke.size())));
    if (nummern.empty())
        nummern.push_back(-1);
    return nummern;
}

TEST(Protokollrotation, Drei_Generationen_unter_der_Grenze) {
    TempVerzeichnis verzeichnis;
    constexpr std::uintmax_t kGrenze = 2048;
    {
        Serverprozess server(verzeichnis.pfad(), {"--protokollgrenze", std::to_string(kGrenze)});
        Testclient client(server.port());
        for (int i = 0; i < 200; ++i)
            client.anfrage("DI", "@_ANL1", "01.03.2024", "Anfrage " + std::to_string(i));
        client.anfrage("DI", "@_ANL1", "01.03.2024", "die letzte");
    }
    const fs::path log = verzeichnis / "tavona-server.log";
    for (const char* endung : {"", ".1", ".2", ".3"}) {
        const fs::path datei = log.string() + endung;
        ASSERT_TRUE(fs::exists(datei)) << datei;
        EXPECT_LE(fs::file_size(datei), kGrenze) << datei;
    }
    EXPECT_FALSE(fs::exists(log.string() + ".4"));
    // Generation by generation the requests follow each other, the newest in the current file.
    EXPECT_LT(Anfragen(log.string() + ".3").back(), Anfragen(log.string() + ".2").front());
    EXPECT_EQ(Anfragen(log.string() + ".2").back() + 1, Anfragen(log.string() + ".1").front());
    EXPECT_NE(Inhalt(log).find("[die letzte]"), std::string::npos);
}

} // namespace
