/*
 * Writes "hilfe.ini" texts into temporary folders and checks how Hilfethemen_lesen pairs the
 * document entries of [files] with the titles of [list]. It also checks the topic count from
 * "number", the start topic from "index", and where relative document names are resolved.
 * Thema_mit_Dokument and Hilfeordner are covered as well.
 */
#include "help/hilfethemen.h"

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::hilfe {
namespace {

using test::datei_schreiben;
using test::TempVerzeichnis;

// "hilfe.ini" with these lines in [files] and [list]; titles and documents of
// topic i are "Thema i" and "t<i>.htm" unless a test writes its own.
std::string ini(const std::string& files, const std::string& list) {
    // Each section's lines must end in "\r\n" themselves, as the lines from eintraege do.
    return "[files]\r\n" + files + "[list]\r\n" + list;
}

// For example, eintraege(1, 2, false) gives "entry1=t1.htm\r\nentry2=t2.htm\r\n", and with titel
// true it gives "entry1=Thema 1\r\nentry2=Thema 2\r\n".
std::string eintraege(int von, int bis, bool titel) {
    std::string text;
    for (int i = von; i <= bis; ++i)
        text += "entry" + std::to_string(i) + "=" + (titel ? "Thema " : "t") + std::to_string(i) +
                (titel ? "" : ".htm") + "\r\n";
    return text;
}

std::vector<std::string> titel(const Hilfethemen& themen) {
    std::vector<std::string> t;
    for (const auto& thema : themen.Themen)
        t.push_back(thema.Titel);
    return t;
}

struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::string> titel;
    // Empty when no topic is selected at all.
    std::optional<std::size_t> start;
};

TEST(Hilfethemen, NumberIndexAndIncompleteEntriesAsTheFileSays) {
    const std::vector<std::string> zwanzig = [] {
        std::vector<std::string> t;
        for (int i = 1; i <= 20; ++i)
            t.push_back("Thema " + std::to_string(i));
        return t;
    }();
    const Fall faelle[] = {
        {"25 complete entries: only the first 20",
         ini("number=25\r\nindex=0\r\n" + eintraege(1, 25, false), eintraege(1, 25, true)), zwanzig,
         0},
        {"number above 20 never reads entry 21",
         ini("number=30\r\n" + eintraege(1, 2, false) + "entry21=t21.htm\r\n",
             eintraege(1, 2, true) + "entry21=Thema 21\r\n"),
         {"Thema 1", "Thema 2"},
         0},
        {"a title without document and a document without title are left out",
         ini("number=4\r\nindex=1\r\nentry1=t1.htm\r\nentry3=t3.htm\r\nentry4=t4.htm\r\n",
             "entry1=Thema 1\r\nentry2=Thema 2\r\nentry3=  \r\nentry4=Thema 4\r\n"),
         {"Thema 1", "Thema 4"},
         1},
        {"index past the list selects the first topic",
         ini("number=3\r\nindex=7\r\n" + eintraege(1, 3, false), eintraege(1, 3, true)),
         {"Thema 1", "Thema 2", "Thema 3"},
         0},
        {"negative index selects the first topic",
         ini("number=2\r\nindex=-1\r\n" + eintraege(1, 2, false), eintraege(1, 2, true)),
         {"Thema 1", "Thema 2"},
         0},
        {"number 0: empty",
         ini("number=0\r\n" + eintraege(1, 2, false), eintraege(1, 2, true)),
         {},
         std::nullopt},
        {"negative number: empty",
         ini("number=-3\r\n" + eintraege(1, 2, false), eintraege(1, 2, true)),
         {},
         std::nullopt},
        {"number that is no number: empty",
         ini("number=zwei\r\n" + eintraege(1, 2, false), eintraege(1, 2, true)),
         {},
         std::nullopt},
        {"no number at all: empty",
         ini(eintraege(1, 2, false), eintraege(1, 2, true)),
         {},
         std::nullopt},
        {"every entry incomplete: nothing selected",
         ini("number=2\r\n", eintraege(1, 2, true)),
         {},
         std::nullopt},
    };
    for (const auto& fall : faelle) {
        TempVerzeichnis ordner;
        datei_schreiben(ordner / "hilfe.ini", fall.inhalt);
        const Hilfethemen themen = Hilfethemen_lesen(ordner.pfad());
        EXPECT_EQ(titel(themen), fall.titel) << fall.name;
        EXPECT_EQ(themen.Start, fall.start) << fall.name;
    }
}

TEST(Hilfethemen, NoFileNoTopics) {
    TempVerzeichnis ordner;
    EXPECT_TRUE(Hilfethemen_lesen(ordner.pfad()).Themen.empty());
    // A folder without hilfe.ini is not chosen as the help folder.
    EXPECT_FALSE(Hilfeordner({ordner.pfad()}));
}

// The current directory of a program on Linux is wherever it was started
// from: documents are found beside "hilfe.ini", names written for a system
// that ignores case and uses "\" included.
TEST(Hilfethemen, RelativeDocumentsLieBesideTheTopicList) {
    TempVerzeichnis ordner;
    std::filesystem::create_directories(ordner / "hilfe");
    datei_schreiben(ordner / "hilfe" / "tageswerte.htm", "<html></html>");
    // This file is never written, yet its topic is still listed.
    const auto absolut = (ordner / "anderswo.txt").string();
    datei_schreiben(
        ordner / "HILFE.INI",
        ini("number=3\r\nentry1=hilfe/tageswerte.htm\r\nentry2=HILFE\\Tageswerte.HTM\r\n"
            "entry3=" +
                absolut + "\r\n",
            "entry1=A\r\nentry2=B\r\nentry3=C\r\n"));
    const Hilfethemen themen = Hilfethemen_lesen(ordner.pfad());
    ASSERT_EQ(themen.Themen.size(), 3u);
    EXPECT_EQ(themen.Themen[0].Dokument, ordner / "hilfe" / "tageswerte.htm");
    EXPECT_EQ(themen.Themen[1].Dokument, ordner / "hilfe" / "tageswerte.htm");
    EXPECT_EQ(themen.Themen[2].Dokument, std::filesystem::path(absolut));
    // Thema_mit_Dokument matches by file name ignoring case and returns the topic's position; the
    // first match wins, which is topic 0 for the two names of one file.
    EXPECT_EQ(Thema_mit_Dokument(themen, "TAGESWERTE.htm"), 0u);
    EXPECT_EQ(Thema_mit_Dokument(themen, "anderswo.txt"), 2u);
    EXPECT_FALSE(Thema_mit_Dokument(themen, "fehlt.htm"));
}

TEST(Hilfethemen, TheWorkstationsOwnListComesBeforeTheInstalledOne) {
    TempVerzeichnis arbeitsplatz, programm, leer;
    datei_schreiben(programm / "hilfe.ini", "[files]\r\n");
    // Hilfeordner returns the first folder, in the given order, that holds a hilfe.ini; an empty
    // path and a folder without the file are passed over.
    EXPECT_EQ(Hilfeordner({arbeitsplatz.pfad(), programm.pfad()}), programm.pfad());
    datei_schreiben(arbeitsplatz / "hilfe.ini", "[files]\r\n");
    EXPECT_EQ(Hilfeordner({arbeitsplatz.pfad(), programm.pfad()}), arbeitsplatz.pfad());
    EXPECT_EQ(Hilfeordner({{}, leer.pfad(), programm.pfad()}), programm.pfad());
}

} // namespace
} // namespace tavona::hilfe
