// The admin commands of tavona-server, with and without a running server.

#include "gemeinsam/testspeicher.h"
#include "server/servertest.h"

#include "core/data_info.h"
#include "core/kalender.h"
#include "core/win1252.h"

#include <fstream>
#include <sstream>

using namespace tavona;
using namespace tavona::test;

namespace {

class Verwaltung : public ServerTest {
protected:
    // Checks the exit code, then looks for the text in standard output when success is expected
    // and in error output otherwise. This is a substring match, so the text need only be part of
    // the output.
    void erwarte(const Ergebnis& e, int code, const std::string& text) {
        EXPECT_EQ(e.code, code) << e.fehler;
        EXPECT_NE((code == 0 ? e.ausgabe : e.fehler).find(text), std::string::npos)
            << e.ausgabe << e.fehler;
    }
    // Reads the whole file byte for byte, without any line-ending translation.
    std::string datei(const std::filesystem::path& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        std::stringstream text;
        text << ein.rdbuf();
        return text.str();
    }
};

} // namespace

TEST_F(Verwaltung, Anlagen_bekommen_die_naechste_Nummer_und_stehen_in_SERVER_INI) {
    // The new plant gets @_ANL2 because the fixture's store already holds @_ANL1 (Nord). 75 days
    // is 31 + 29 + 15, from 01.01.2024 to today, 15.03.2024, counted inclusively.
    erwarte(verwaltung({"anlage-anlegen", "Süd"}), 0, "@_ANL2\n");
    erwarte(verwaltung({"anlagen"}), 0,
            "@_ANL1  01.01.2024 - 15.03.2024  75 Tage  Nord\n"
            "@_ANL2  01.01.2024 - 15.03.2024  75 Tage  Süd\n");
    // The INI text goes over the wire in Windows-1252 with CRLF line ends, so the expected part is
    // converted before searching.
    const auto ini = client->anfrage("CA", "@_ANL0", kHeute).nutzlast;
    EXPECT_NE(ini.find(utf8_nach_win1252("[Multi]\r\nAnlage1=Nord\r\nAnlage2=Süd\r\n")),
              std::string::npos)
        << ini;
    // The running server sees the new plant at once.
    const auto info = net::MyDataInfo::lesen(client->anfrage("DI", "@_ANL2", kHeute).nutzlast);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Satzzahl, 75);
}

TEST_F(Verwaltung, Anlage_anlegen_prueft_seine_Angaben) {
    // Plants A2 to A20 make 19 new ones; with the existing one that is 20, so the next attempt
    // must fail.
    for (int n = 2; n <= 20; ++n)
        ASSERT_EQ(verwaltung({"anlage-anlegen", std::string("A").append(std::to_string(n)),
                              "--beginn", "14.03.2024"})
                      .code,
                  0);
    erwarte(verwaltung({"anlage-anlegen", "Zuviel"}), 1, "Es gibt schon 20 Anlagen.");
    // A start after today is refused, as are dates before 1900, an impossible day such as 32
    // January, and a name with a line break. The count of 20 afterwards shows that none of these
    // failures stored a row.
    erwarte(verwaltung({"anlage-anlegen", "Morgen", "--beginn", "16.03.2024"}), 1,
            "liegt nach dem heutigen Tag");
    erwarte(verwaltung({"anlage-anlegen", "Alt", "--beginn", "31.12.1899"}), 1, "liegt vor 1900");
    erwarte(verwaltung({"anlage-anlegen", "X", "--beginn", "32.01.2024"}), 1,
            "Ungültiges Datum bei --beginn: 32.01.2024");
    erwarte(verwaltung({"anlage-anlegen", "Zwei\nZeilen"}), 1, "Ungültiger Anlagenname");
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM anlagen"), 20);
}

TEST_F(Verwaltung, Benutzer_anlegen_aendern_loeschen) {
    // The name is stored upper-cased ("meier" becomes MEIER), so creating "Meier" afterwards
    // counts as a duplicate.
    erwarte(verwaltung({"benutzer-anlegen", "meier", "--stufe", "2", "--passwort", "abc1"}), 0,
            "Benutzer MEIER mit Stufe 2 angelegt.");
    erwarte(verwaltung({"benutzer-anlegen", "Meier", "--stufe", "3", "--passwort", "xy"}), 1,
            "Den Benutzer MEIER gibt es schon.");
    erwarte(verwaltung({"benutzer"}), 0, "MEIER  Stufe 2\nNRNVMWY  Stufe 1\n");
    const auto anmelden = [&](const std::string& kennwort) {
        return client->anfrage("PP", kAnlage, kHeute, "MEIER", Passwortblock(kennwort))
            .kopf.sAntwort;
    };
    // The password was given as abc1 and is accepted as ABC1.
    EXPECT_EQ(anmelden("ABC1"), "OK");
    erwarte(verwaltung({"benutzer-passwort", "MEIER", "--passwort", "neu99"}), 0,
            "Kennwort von MEIER geändert.");
    EXPECT_EQ(anmelden("ABC1"), "NO");
    EXPECT_EQ(anmelden("NEU99"), "OK");
    // Deleting with mixed case finds the upper-cased name; afterwards both login and a second
    // delete fail.
    erwarte(verwaltung({"benutzer-loeschen", "Meier"}), 0, "Benutzer MEIER gelöscht.");
    EXPECT_EQ(anmelden("NEU99"), "NO");
    erwarte(verwaltung({"benutzer-loeschen", "MEIER"}), 1, "Den Benutzer MEIER gibt es nicht.");
    erwarte(verwaltung({"benutzer-passwort", "MEIER", "--passwort", "zz"}), 1, "gibt es nicht");
}

TEST_F(Verwaltung, Benutzerangaben_werden_geprueft) {
    // Each case must exit with code 1 and the given text: a level outside 1 to 4 or not a number,
    // a one-character password, an empty name and a 41-character name. The user count of 1
    // afterwards proves nothing was stored.
    const struct {
        std::vector<std::string> args;
        const char* text;
    } faelle[] = {
        {{"benutzer-anlegen", "A", "--stufe", "0", "--passwort", "xx"}, "Stufe muß 1, 2, 3 oder 4"},
        {{"benutzer-anlegen", "A", "--stufe", "5", "--passwort", "xx"}, "Stufe muß 1, 2, 3 oder 4"},
        {{"benutzer-anlegen", "A", "--stufe", "zwei", "--passwort", "xx"}, "Stufe muß"},
        {{"benutzer-anlegen", "A", "--stufe", "1", "--passwort", "x"}, "2 bis 255 Zeichen"},
        {{"benutzer-anlegen", "", "--stufe", "1", "--passwort", "xx"}, "Ungültiger Benutzername"},
        {{"benutzer-anlegen", std::string(41, 'N'), "--stufe", "1", "--passwort", "xx"},
         "Ungültiger Benutzername"},
        {{"benutzer-passwort", "NRNVMWY", "--passwort", "x"}, "2 bis 255 Zeichen"},
    };
    for (const auto& f : faelle)
        erwarte(verwaltung(f.args), 1, f.text);
    erwarte(verwaltung({"benutzer"}), 0, "NRNVMWY  Stufe 1\n");
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM benutzer"), 1);
}

TEST_F(Verwaltung, Sperren_zaehlt_nur_neu_gesperrte_Tage) {
    // Locking up to 31.01 covers 31 days. Extending to 05.02 counts only the 5 new days. Extending
    // to 2030 counts 39 (24 days from 06.02 to 29.02 plus 15 in March), so the lock stops at
    // today, 15.03.2024.
    erwarte(verwaltung({"sperren", "--anlage", "1", "--bis", "31.01.2024"}), 0,
            "31 Tage von @_ANL1 bis 31.01.2024 gesperrt.");
    erwarte(verwaltung({"sperren", "--anlage", "1", "--bis", "05.02.2024"}), 0, "5 Tage");
    erwarte(verwaltung({"sperren", "--anlage", "1", "--bis", "01.01.2030"}), 0, "39 Tage");
    erwarte(verwaltung({"sperren", "--anlage", "2", "--bis", "01.01.2024"}), 1,
            "Die Anlage 2 gibt es nicht.");
    // A write on a locked day gets a reply whose text says so.
    EXPECT_EQ(client->anfrage("DW", kAnlage, kHeute, "", Tag_mit_Wert(kHeute, 1.0)).kopf.sText,
              "Tag ist gesperrt !");
}

TEST_F(Verwaltung, Entsperren_oeffnet_genau_den_Zeitraum) {
    erwarte(verwaltung({"sperren", "--anlage", "1", "--bis", "31.01.2024"}), 0, "31 Tage");
    // Unlocking 10.01 to 12.01 frees 3 days. The second range, 09.01 to 11.01, counts only 09.01,
    // because 10 and 11 are already open.
    erwarte(
        verwaltung({"entsperren", "--anlage", "1", "--von", "10.01.2024", "--bis", "12.01.2024"}),
        0, "3 Tage von @_ANL1 vom 10.01.2024 bis 12.01.2024 entsperrt.");
    erwarte(
        verwaltung({"entsperren", "--anlage", "1", "--von", "09.01.2024", "--bis", "11.01.2024"}),
        0, "1 Tage");
    // The days just outside the unlocked range (08.01 and 13.01) stay locked, while its edges
    // (09.01 and 12.01) accept writes. An empty text means the write went through, and reading the
    // day back then must show it unlocked.
    const struct {
        const char* tag;
        const char* antwort;
    } faelle[] = {{"08.01.2024", "Tag ist gesperrt !"},
                  {"09.01.2024", ""},
                  {"12.01.2024", ""},
                  {"13.01.2024", "Tag ist gesperrt !"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        const auto n = client->anfrage("DW", kAnlage, f.tag, "", Tag_mit_Wert(f.tag, 2.0));
        EXPECT_EQ(n.kopf.sText, f.antwort);
        if (!*f.antwort) {
            EXPECT_FALSE(
                Tagessatz::lesen(client->anfrage("DR", kAnlage, f.tag).nutzlast)->gesperrt());
        }
    }
    // A reversed range exits with 1; leaving out --von exits with 2 and names the option.
    erwarte(
        verwaltung({"entsperren", "--anlage", "1", "--von", "12.01.2024", "--bis", "10.01.2024"}),
        1, "liegt nach");
    erwarte(verwaltung({"entsperren", "--anlage", "1", "--bis", "12.01.2024"}), 2, "--von");
}

TEST_F(Verwaltung, Sichern_waehrend_der_Server_laeuft) {
    // The value written before the backup must turn up in the copy read by a second server below.
    ASSERT_EQ(client->anfrage("DW", kAnlage, "01.03.2024", "", Tag_mit_Wert("01.03.2024", 8.5))
                  .kopf.sAntwort,
              "OK");
    const auto ziel = verzeichnis / "sicherung.db";
    erwarte(verwaltung({"sichern", ziel.string()}), 0, "Sicherung nach");
    // The backup is checked for integrity, and the running server must keep answering afterwards.
    EXPECT_EQ(Integritaet(ziel), "ok");
    EXPECT_EQ(client->anfrage("DI", kAnlage, kHeute).kopf.sAntwort, "OK");

    // The copy is a data directory of its own (a shared database is saved
    // as such a file too).
    OhneTestspeicher sqlite;
    TempVerzeichnis kopie;
    // Copied under the name tavona.db into an empty directory, the backup starts its own server,
    // which returns the day exactly as written.
    std::filesystem::copy_file(ziel, kopie / "tavona.db");
    Serverprozess zweiter(kopie.pfad(), {"--heute", kHeute});
    Testclient c(zweiter.port());
    EXPECT_EQ(c.anfrage("DR", kAnlage, "01.03.2024").nutzlast, Tag_mit_Wert("01.03.2024", 8.5));

    // A backup onto an existing file is refused.
    erwarte(verwaltung({"sichern", ziel.string()}), 1, "gibt es schon");
}

TEST_F(Verwaltung, Dateien_ablegen_und_holen) {
    const auto quelle = verzeichnis / "Zulauf.CxP";
    // A 253-byte file: the lookup "zulauf.cxp" ignores case, and C1 lists the name without its
    // extension, ending in CRLF.
    datei_schreiben(quelle, std::string(253, '\1'));
    erwarte(verwaltung({"datei-ablegen", "--anlage", "1", quelle.string()}), 0,
            "Zulauf.CxP (253 Bytes) bei @_ANL1 abgelegt.");
    EXPECT_EQ(client->anfrage("CX", kAnlage, kHeute, "zulauf.cxp").nutzlast,
              std::string(253, '\1'));
    EXPECT_EQ(client->anfrage("C1", kAnlage, kHeute).nutzlast, "Zulauf\r\n");

    const auto rechte = verzeichnis / "RECHTE.TVW";
    datei_schreiben(rechte, std::string(64, 'R'));
    // Plant number 0 addresses @_ANL0.
    erwarte(verwaltung({"datei-ablegen", "--anlage", "0", rechte.string()}), 0, "bei @_ANL0");
    EXPECT_EQ(client->anfrage("CX", "@_ANL0", kHeute, "RECHTE.TVW").nutzlast, std::string(64, 'R'));

    const auto ziel = verzeichnis / "server.ini";
    // The fetched SERVER.INI must match byte for byte what "CA" returns for @_ANL0.
    erwarte(verwaltung({"datei-holen", "--anlage", "0", "SERVER.INI", ziel.string()}), 0,
            "SERVER.INI");
    EXPECT_EQ(datei(ziel), client->anfrage("CA", "@_ANL0", kHeute).nutzlast);

    erwarte(verwaltung({"datei-holen", "--anlage", "1", "FEHLT.TVW", ziel.string()}), 1,
            "Die Datei FEHLT.TVW gibt es bei @_ANL1 nicht.");
    erwarte(verwaltung({"datei-ablegen", "--anlage", "3", quelle.string()}), 1,
            "Die Anlage 3 gibt es nicht.");
    erwarte(verwaltung({"datei-ablegen", "--anlage", "1", (verzeichnis / "fehlt").string()}), 1,
            "lässt sich nicht lesen");
    // A base name of 41 characters is refused, and so is a file of 164001 bytes.
    const auto lang = verzeichnis / (std::string(41, 'L') + ".TVW");
    datei_schreiben(lang, "x");
    erwarte(verwaltung({"datei-ablegen", "--anlage", "1", lang.string()}), 1,
            "Ungültiger Dateiname");
    const auto gross = verzeichnis / "GROSS.TVW";
    datei_schreiben(gross, std::string(164001, 'g'));
    erwarte(verwaltung({"datei-ablegen", "--anlage", "1", gross.string()}), 1, "größer als");
}

TEST_F(Verwaltung, Beginn_ist_ohne_Angabe_der_erste_Januar) {
    // Runs the server binary directly with a different today and no --beginn. The start falls back
    // to 01.01.2023, giving 31 + 3 = 34 days.
    erwarte(tavona_server({"--daten", verzeichnis.pfad().string(), "--heute", "03.02.2023",
                           "anlage-anlegen", "Alt"}),
            0, "@_ANL2");
    erwarte(verwaltung({"anlagen"}), 0, "@_ANL2  01.01.2023 - 03.02.2023  34 Tage  Alt");
}

// The password comes from standard input, never from the process arguments.
TEST_F(Verwaltung, Kennwort_von_der_Standardeingabe) {
    // Puts --daten in front of the given arguments and feeds ein as standard input, with a
    // 20-second limit.
    const auto mit_eingabe = [&](const std::vector<std::string>& args, const std::string& ein) {
        std::vector<std::string> alle = {"--daten", verzeichnis.pfad().string()};
        alle.insert(alle.end(), args.begin(), args.end());
        return tavona_server(alle, std::chrono::seconds(20), ein);
    };
    const auto anmelden = [&](const std::string& kennwort) {
        return client->anfrage("PP", kAnlage, kHeute, "MEIER", Passwortblock(kennwort))
            .kopf.sAntwort;
    };
    // "-" makes it read the password from standard input; the trailing newline is not part of it,
    // so login with GEHEIM1 succeeds.
    erwarte(
        mit_eingabe({"benutzer-anlegen", "meier", "--stufe", "2", "--passwort", "-"}, "geheim1\n"),
        0, "Benutzer MEIER mit Stufe 2 angelegt.");
    EXPECT_EQ(anmelden("GEHEIM1"), "OK");

    // Without --passwort it asks.
    const Ergebnis gefragt = mit_eingabe({"benutzer-passwort", "MEIER"}, "neu99\r\n");
    erwarte(gefragt, 0, "Kennwort von MEIER geändert.");
    EXPECT_NE(gefragt.fehler.find("Kennwort: "), std::string::npos);
    EXPECT_EQ(anmelden("NEU99"), "OK");

    // Empty input and a one-character password both fail. The final login shows the earlier
    // password is still in force.
    erwarte(mit_eingabe({"benutzer-passwort", "MEIER", "--passwort", "-"}, ""), 1,
            "Kein Kennwort auf der Standardeingabe.");
    erwarte(mit_eingabe({"benutzer-passwort", "MEIER", "--passwort", "-"}, "x\n"), 1,
            "2 bis 255 Zeichen");
    EXPECT_EQ(anmelden("NEU99"), "OK");
}

// The data and its log are for the server's user alone.
TEST_F(Verwaltung, Datenverzeichnis_und_Dateien_nur_fuer_den_Server) {
    NUR_MIT_SQLITE();
    namespace fs = std::filesystem;
    // Neither directory level exists yet; the server must create both, each for the owner only.
    const fs::path neu = verzeichnis.pfad() / "neu" / "daten";
    {
        // The inner scope ends this server before any permissions are checked.
        Serverprozess s(neu, {"--heute", kHeute});
        Testclient c(s.port());
        EXPECT_EQ(c.anfrage("CA", "@_ANL0", kHeute).kopf.sAntwort, "OK");
    }
    const auto rechte = [](const fs::path& p) {
        // Masking with perms::all drops the set-id and sticky bits, so only the nine access bits
        // are compared.
        return fs::status(p).permissions() & fs::perms::all;
    };
    EXPECT_EQ(rechte(neu), fs::perms::owner_all);
    EXPECT_EQ(rechte(neu.parent_path()), fs::perms::owner_all);
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(neu)) {
        if (!e.is_regular_file())
            continue;
        ++dateien;
        EXPECT_EQ(rechte(e.path()), fs::perms::owner_read | fs::perms::owner_write) << e.path();
    }
    EXPECT_GE(dateien, 2); // the database and the request log at least

    // A database an older version left readable is closed to others at the start.
    fs::permissions(neu / "tavona.db", fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    Serverprozess s(neu, {"--heute", kHeute});
    EXPECT_EQ(rechte(neu / "tavona.db"), fs::perms::owner_read | fs::perms::owner_write);
}
