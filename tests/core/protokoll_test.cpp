/*
 * Tests the message log with a fixed clock and a fresh temporary folder, so timestamps and the
 * file path are predictable. It covers three line styles (timestamped, info-prefixed and raw), the
 * in-memory window that moves to the log file only at a later timestamped message, and appending
 * with CRLF and Windows-1252 bytes. It also covers rotation into numbered files past a size limit,
 * reuse of a file whose name differs in case, and keeping lines when the file cannot be written.
 */
#include "core/protokoll.h"

#include "core/kalender.h"
#include "core/uhr.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using test::datei_lesen;
using test::datei_schreiben;

namespace {

// Records what the log pushes to its display, appended lines in order and a clear when the window
// is emptied, so a test can compare it with zeilen().
class AnzeigeSpion : public ProtokollAnzeige {
public:
    std::vector<std::string> zeilen;
    void zeile_angefuegt(const std::string& zeile) override { zeilen.push_back(zeile); }
    void geleert() override { zeilen.clear(); }
};

class ProtokollTest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    // 14:05:09 as a day fraction: (14*3600 + 5*60 + 9) / 86400 = 50709 / 86400, added to the
    // encoded date; Meldung prints it as "07.03.2024, 14:05:09".
    FesteUhr uhr{Datum_kodieren(2024, 3, 7) + (14 * 3600 + 5 * 60 + 9) / 86400.0};
    Protokoll protokoll{tmp.pfad(), uhr};
    std::filesystem::path logdatei = tmp / "TAVONA_LOG.TXT";
};

} // namespace

TEST_F(ProtokollTest, Zeilenformate) {
    bool netzfehler = false;
    // Here the callback stays silent for Meldung and InfoMeldung and fires for the raw error line.
    protokoll.setze_Netzfehler_Meldung([&] { netzfehler = true; });
    protokoll.Meldung("Verbunden.");
    protokoll.InfoMeldung("Mit dem Server verbinden...");
    EXPECT_FALSE(netzfehler);
    protokoll.MeldungRoh("Fehler: Datei fehlt");
    EXPECT_TRUE(netzfehler);
    EXPECT_EQ(protokoll.zeilen(), (std::vector<std::string>{"07.03.2024, 14:05:09 > Verbunden.",
                                                            "*Info* : Mit dem Server verbinden...",
                                                            "Fehler: Datei fehlt"}));
}

// 201 info lines and one raw line all stay in memory; the move happens only at the next
// timestamped Meldung, which writes every earlier line to the file and leaves just the new one in
// the window.
TEST_F(ProtokollTest, Die201ZeileWandertMitDerNaechstenInDieDatei) {
    AnzeigeSpion anzeige;
    protokoll.setze_Anzeige(&anzeige);
    for (int i = 1; i <= 201; ++i)
        protokoll.InfoMeldung("Zeile " + std::to_string(i));
    EXPECT_FALSE(std::filesystem::exists(logdatei));
    // MeldungRoh never moves lines.
    protokoll.MeldungRoh("roh");
    EXPECT_EQ(protokoll.zeilen().size(), 202u);
    protokoll.Meldung("danach");
    ASSERT_EQ(protokoll.zeilen().size(), 1u);
    // The display was cleared and refilled along with the window, so it holds the same single
    // line.
    EXPECT_EQ(anzeige.zeilen, protokoll.zeilen());
    const std::string inhalt = datei_lesen(logdatei);
    // rfind from position 0 checks that the file begins with these lines, so nothing was written
    // before them.
    EXPECT_EQ(inhalt.rfind("*Info* : Zeile 1\r\n*Info* : Zeile 2\r\n", 0), 0u);
    EXPECT_NE(inhalt.find("*Info* : Zeile 201\r\nroh\r\n"), std::string::npos);
    EXPECT_EQ(inhalt.find("danach"), std::string::npos);
}

// An empty window adds nothing to an existing file; a non-empty one is appended after the old
// content in Windows-1252, and the window is emptied.
TEST_F(ProtokollTest, AnhaengenNieUeberschreibenUndLeeresFensterLaesstDieDateiInRuhe) {
    datei_schreiben(logdatei, "alt\r\n");
    protokoll.Meldungen_speichern();
    EXPECT_EQ(datei_lesen(logdatei), "alt\r\n");
    protokoll.MeldungRoh("Kläranlage");
    protokoll.Meldungen_speichern();
    EXPECT_EQ(datei_lesen(logdatei), "alt\r\nKl\xE4ranlage\r\n");
    EXPECT_TRUE(protokoll.zeilen().empty());
}

// Past its limit the file moves to ".1", older ones move up, three are kept.
TEST_F(ProtokollTest, VolleDateiWirdRotiert) {
    // With a 10-byte limit each of the four saves rotates: afterwards the current file holds
    // "vier", .1 "drei", .2 "zwei", .3 "eins", and the seeded content has been pushed past .3 and
    // dropped.
    protokoll.setze_Grenze(10);
    datei_schreiben(logdatei, "0123456789\r\n");
    for (const char* zeile : {"eins", "zwei", "drei", "vier"}) {
        protokoll.MeldungRoh(zeile);
        protokoll.Meldungen_speichern();
    }
    EXPECT_EQ(datei_lesen(logdatei), "vier\r\n");
    EXPECT_EQ(datei_lesen(tmp / "TAVONA_LOG.TXT.1"), "drei\r\n");
    EXPECT_EQ(datei_lesen(tmp / "TAVONA_LOG.TXT.3"), "eins\r\n");
    EXPECT_FALSE(std::filesystem::exists(tmp / "TAVONA_LOG.TXT.4"));

    // Lines that fit are appended as before.
    protokoll.setze_Grenze(100);
    // At limit 100, "fünf" is appended next to "vier\r\n"; ü is written as the single byte 0xFC.
    protokoll.MeldungRoh("fünf");
    protokoll.Meldungen_speichern();
    EXPECT_EQ(datei_lesen(logdatei), "vier\r\nf\xFCnf\r\n");
}

// An existing log file whose name differs only in letter case is found and appended to.
TEST_F(ProtokollTest, DateiAnderenNamensfallsWirdWeitergefuehrt) {
    datei_schreiben(tmp / "tavona_log.txt", "alt\r\n");
    protokoll.MeldungRoh("neu");
    protokoll.Meldungen_speichern();
    EXPECT_EQ(datei_lesen(tmp / "tavona_log.txt"), "alt\r\nneu\r\n");
}

TEST_F(ProtokollTest, SchreibfehlerBehaeltDieZeilen) {
    // A folder in place of the log file makes it unwritable, also for root.
    std::filesystem::create_directory(logdatei);
    protokoll.MeldungRoh("wichtig");
    protokoll.Meldungen_speichern();
    // The failed write keeps the line and adds one notice to the window.
    ASSERT_EQ(protokoll.zeilen().size(), 2u);
    EXPECT_EQ(protokoll.zeilen()[0], "wichtig");
    EXPECT_NE(protokoll.zeilen()[1].find("kann nicht geschrieben werden"), std::string::npos);
    protokoll.Meldungen_speichern();
    EXPECT_EQ(protokoll.zeilen().size(), 2u); // said once, not at every attempt
    std::filesystem::remove(logdatei);
    // Once the folder is gone, the next save writes everything kept, including "wichtig", and
    // empties the window.
    protokoll.Meldungen_speichern();
    EXPECT_TRUE(protokoll.zeilen().empty());
    EXPECT_NE(datei_lesen(logdatei).find("wichtig\r\n"), std::string::npos);
}
