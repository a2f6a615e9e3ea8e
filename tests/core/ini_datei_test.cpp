/*
 * Checks IniDatei, the raw layer below the typed settings. It looks up sections and keys
 * regardless of case, lets the first of duplicate keys win, and reads Windows-1252 text with mixed
 * line ends. Typed reads return the caller's default on bad text. Each write goes to disk at once
 * in CR LF form. A file replaced on disk is seen by the next read, and a failed write is reported
 * through the optional callback while the stored state stays as before.
 */
#include "core/ini_datei.h"
#include <unistd.h>

#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>
#include <thread>

using namespace tavona;
using test::datei_lesen;
using test::datei_schreiben;

namespace {

class IniDateiTest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    // Every test uses the same file name, but inside its own temporary folder.
    std::filesystem::path pfad = tmp / "TAVONA.INI";
};

} // namespace

TEST_F(IniDateiTest, LesenWieWindows) {
    // LF and CR LF mixed, no final newline, a duplicate key, a line without
    // "=", a comment, keys before any section, Windows-1252 umlauts.
    datei_schreiben(pfad, "verloren=1\n"
                          "[Programm]\r\n"
                          "Startverschiebung=3\n"
                          "startverschiebung=9\r\n"
                          "ohne Gleichheitszeichen\n"
                          "; Kommentar=5\n"
                          "  MaxName  =  40 \n"
                          "\xC4ndern_Timeout=15\r\n"
                          "Leer=\n"
                          "Pfad=C:\\A=B\\\n"
                          "[TCP/IP]\n"
                          "Server=10.0.0.5");
    IniDatei ini(pfad);
    // Of the two Startverschiebung lines the first wins, found here with all-uppercase names.
    EXPECT_EQ(ini.lese("PROGRAMM", "STARTVERSCHIEBUNG"), "3");
    EXPECT_EQ(ini.lese_ganzzahl("programm", "Startverschiebung", 1), 3);
    // The key is trimmed but the value keeps its spaces, and the integer reader still accepts "
    // 40 ".
    EXPECT_EQ(ini.lese("Programm", "MaxName"), "  40 ");
    EXPECT_EQ(ini.lese_ganzzahl("Programm", "MaxName", 30), 40);
    // Umlauts also match regardless of case: "ändern_timeout" finds the key stored with a
    // Windows-1252 Ä.
    EXPECT_EQ(ini.lese("Programm", "ändern_timeout"), "15");
    EXPECT_EQ(ini.lese("Programm", "Leer"), "");
    // Only the first "=" splits the line, so the value may hold further "=" and backslashes.
    EXPECT_EQ(ini.lese("Programm", "Pfad"), "C:\\A=B\\");
    EXPECT_EQ(ini.lese("tcp/ip", "server"), "10.0.0.5");
    // Comment lines and keys before the first section are never found.
    EXPECT_FALSE(ini.lese("Programm", "; Kommentar"));
    EXPECT_FALSE(ini.lese("Programm", "verloren"));
    EXPECT_FALSE(ini.lese("Fehlt", "Server"));
    // schluessel lists keys in file order with the first occurrence's spelling, converted to
    // UTF-8. The duplicate and the line without "=" are left out.
    EXPECT_EQ(ini.schluessel("Programm"),
              (std::vector<std::string>{"Startverschiebung", "MaxName", "Ändern_Timeout", "Leer",
                                        "Pfad"}));
}

TEST_F(IniDateiTest, TypisierteLeserFallenAufDieVorgabe) {
    datei_schreiben(pfad, "[A]\nzahl=12x\nwahr=2\nfalsch=0\nkaputt=ja\nkomma=1,5\npunkt=2.5\n"
                          "text=abc\n");
    IniDatei ini(pfad);
    // "12x" is not a whole number, so the default 7 comes back instead of 12.
    EXPECT_EQ(ini.lese_ganzzahl("A", "zahl", 7), 7);
    EXPECT_EQ(ini.lese_ganzzahl("A", "fehlt", -1), -1);
    // Any nonzero number counts as true and 0 as false. Text that is not a number returns the
    // default either way.
    EXPECT_TRUE(ini.lese_bool("A", "wahr", false));
    EXPECT_FALSE(ini.lese_bool("A", "falsch", true));
    EXPECT_TRUE(ini.lese_bool("A", "kaputt", true));
    EXPECT_FALSE(ini.lese_bool("A", "kaputt", false));
    EXPECT_TRUE(ini.lese_bool("A", "fehlt", true));
    // Both comma and point are accepted as the decimal separator.
    EXPECT_EQ(ini.lese_dezimal("A", "komma", 0), 1.5);
    EXPECT_EQ(ini.lese_dezimal("A", "punkt", 0), 2.5);
    EXPECT_EQ(ini.lese_dezimal("A", "text", 9.5), 9.5);
    EXPECT_EQ(ini.lese_text("A", "fehlt", "vorgabe"), "vorgabe");
}

TEST_F(IniDateiTest, SchreibenSofortMitCrLfUndWindows1252) {
    datei_schreiben(pfad, "[Programm]\nA=1\n\n[Farben]\nBlock1=33023\n");
    IniDatei ini(pfad);
    ASSERT_TRUE(ini.schreibe("programm", "a", "2")); // replaces, keeps the spelling of the file
    ASSERT_TRUE(ini.schreibe("Programm", "Ändern_Timeout", "10")); // new key after the last line
    ASSERT_TRUE(ini.schreibe("Neu", "Schlüssel", "Wert ä"));       // new section at the end
    // Every line is rewritten with CR LF, not only the changed ones, and umlauts go back out as
    // Windows-1252 bytes.
    EXPECT_EQ(datei_lesen(pfad), "[Programm]\r\nA=2\r\n\xC4ndern_Timeout=10\r\n\r\n"
                                 "[Farben]\r\nBlock1=33023\r\n\r\n"
                                 "[Neu]\r\nSchl\xFCssel=Wert \xE4\r\n");
    // A fresh reader proves the written bytes decode back to the same UTF-8 text.
    IniDatei neu(pfad);
    EXPECT_EQ(neu.lese("NEU", "SCHLÜSSEL"), "Wert ä");
}

TEST_F(IniDateiTest, NeueDateiEntstehtBeimErstenSchreiben) {
    IniDatei ini(pfad);
    // A missing file reads as having no keys and is not created by reading.
    EXPECT_FALSE(ini.lese("Programm", "Tips"));
    EXPECT_FALSE(std::filesystem::exists(pfad));
    ASSERT_TRUE(ini.schreibe_bool("Programm", "Warnungen", false));
    ASSERT_TRUE(ini.schreibe_ganzzahl("Programm", "Drucker", -1));
    // Booleans are written as 0 or 1.
    EXPECT_EQ(datei_lesen(pfad), "[Programm]\r\nWarnungen=0\r\nDrucker=-1\r\n");
}

TEST_F(IniDateiTest, AustauschDurchAndereWirdGelesen) {
    datei_schreiben(pfad, "[Anlage]\nEinwohner=100\n");
    IniDatei ini(pfad);
    EXPECT_EQ(ini.lese("Anlage", "Einwohner"), "100");
    // The server delivers a fresh copy (another size, another time).
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The pause lets the new copy get a later file time as well as another size.
    datei_schreiben(pfad, "[Anlage]\nEinwohner=25000\n");
    EXPECT_EQ(ini.lese("Anlage", "Einwohner"), "25000");
    std::filesystem::remove(pfad);
    // Once the file is removed, reads find nothing instead of the cached value.
    EXPECT_FALSE(ini.lese("Anlage", "Einwohner"));
}

TEST_F(IniDateiTest, NichtSchreibbareDateiMeldetUndBehaeltDenStand) {
    // root can write despite the permission bits, so the failure could not happen there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    datei_schreiben(pfad, "[Programm]\nA=1\n");
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    std::vector<std::string> meldungen;
    IniDatei ini(pfad, [&](const std::string& m) { meldungen.push_back(m); });
    // The failed write returns false, reports once, and leaves both the read value and the file
    // bytes unchanged.
    EXPECT_FALSE(ini.schreibe("Programm", "A", "2"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("kann nicht geschrieben werden"), std::string::npos);
    EXPECT_EQ(ini.lese("Programm", "A"), "1");
    EXPECT_EQ(datei_lesen(pfad), "[Programm]\nA=1\n");
}

TEST_F(IniDateiTest, NichtSchreibbaresVerzeichnisMeldet) {
    // Also for root: a folder that is really a file cannot hold the INI file.
    datei_schreiben(tmp / "kein_ordner", "x");
    std::vector<std::string> meldungen;
    IniDatei ini(tmp / "kein_ordner" / "TAVONA.INI",
                 [&](const std::string& m) { meldungen.push_back(m); });
    // The write fails without creating anything, and the value is not kept in memory either.
    EXPECT_FALSE(ini.schreibe("Programm", "A", "2"));
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_FALSE(ini.lese("Programm", "A"));
}
