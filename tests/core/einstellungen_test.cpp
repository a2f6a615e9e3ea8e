/*
 * Checks the typed settings layer over the INI files. Einstellungsdatei reads key descriptors from
 * tavona_ini, server_ini and limits_ini, and returns a descriptor's default when its key is
 * missing or unreadable. Helper functions clamp menu inputs, pair signer roles with names and
 * report bad limits through the scripted dialogs, whose texte collects every text shown. Each test
 * gets a fresh temporary folder. Some descriptors store their default on first read, so the tests
 * check both the returned values and the exact bytes left on disk.
 */
#include "core/limits_ini.h"
#include "core/server_ini.h"
#include "core/tavona_ini.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using test::datei_lesen;
using test::datei_schreiben;

namespace {

class EinstellungenTest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    // Writes the content under name in the test's temporary folder and opens it, so a test starts
    // from a file it fully controls.
    Einstellungsdatei datei(const std::string& name, const std::string& inhalt) {
        datei_schreiben(tmp / name, inhalt);
        return Einstellungsdatei(tmp / name);
    }
};

} // namespace

TEST_F(EinstellungenTest, TavonaIniVorgabenUndZurueckgeschriebeneSchluessel) {
    // No file exists beforehand, so every value read below is a descriptor default.
    Einstellungsdatei ini(tmp / "TAVONA.INI");
    EXPECT_EQ(ini.lies(tavona_ini::Server), "localhost");
    EXPECT_EQ(ini.lies(tavona_ini::Port), 28160);
    EXPECT_EQ(ini.lies(tavona_ini::TimeOut), 20);
    EXPECT_EQ(ini.lies(tavona_ini::PASS1), "@|@");
    EXPECT_EQ(ini.lies(tavona_ini::Tips), "Ja");
    EXPECT_EQ(ini.lies(tavona_ini::FarbeP2), kFarbeSchaltflaeche);
    EXPECT_TRUE(ini.lies(tavona_ini::Warnungen));
    EXPECT_FALSE(ini.lies(tavona_ini::Schnellstop));
    // Keys read so far without the write-back rule leave no trace.
    EXPECT_FALSE(std::filesystem::exists(tmp / "TAVONA.INI"));

    // These keys carry the write-back rule: the first read stores the default, and that read
    // creates the file.
    EXPECT_EQ(ini.lies(tavona_ini::Startverschiebung), 1);
    EXPECT_EQ(ini.lies(tavona_ini::Aendern_Timeout), 10);
    EXPECT_TRUE(ini.lies(tavona_ini::QuittiereWechsel));
    EXPECT_EQ(ini.lies(tavona_ini::Block2), 16752706);
    EXPECT_EQ(ini.lies(tavona_ini::Vorlage_Monat), "Monatsbericht_2016.lst");
    EXPECT_EQ(tavona_ini::ListboxZeilen_lesen(ini), 14);
    EXPECT_EQ(ini.lies(tavona_ini::T_LinkerRand_2), 1400);
    // The stored file uses CR LF line ends and a blank line between sections. Sections appear in
    // the order of their first write, and the key Ändern_Timeout is kept as a Windows-1252 byte.
    // ListboxZeilen_lesen writes back like the descriptors above.
    EXPECT_EQ(datei_lesen(tmp / "TAVONA.INI"),
              "[Programm]\r\nStartverschiebung=1\r\n\xC4ndern_Timeout=10\r\nQuittiereWechsel=1\r\n"
              "\r\n[Farben]\r\nBlock2=16752706\r\n\r\n[ListLabel]\r\n"
              "Vorlage_Monat=Monatsbericht_2016.lst\r\n\r\n[Hauptform]\r\nListboxZeilen=14\r\n"
              "\r\n[Monatsbericht]\r\nT_LinkerRand_2=1400\r\n");
}

TEST_F(EinstellungenTest, TavonaIniWerteUndLinuxVorgaben) {
    // Section and key names match regardless of case, and LF-only line ends are read as well.
    auto ini = datei("TAVONA.INI", "[programm]\nstartverschiebung=0\nWarnungen=0\n"
                                   "[HAUPTFORM]\nListboxZeilen=22\n");
    EXPECT_EQ(ini.lies(tavona_ini::Startverschiebung), 0);
    EXPECT_FALSE(ini.lies(tavona_ini::Warnungen));
    EXPECT_EQ(tavona_ini::ListboxZeilen_lesen(ini), 22);
    // The program folder comes from the caller, so path defaults are built from it and not from
    // where the test runs.
    const std::filesystem::path programm = "/opt/tavona";
    EXPECT_EQ(ini.lies(tavona_ini::Serverpfad(programm)), "/opt/tavona/tavona-server");
    EXPECT_EQ(tavona_ini::Exportverzeichnis_Vorschlag(programm), "/opt/tavona/TAVONA_EXPORT/");
    // Exportverzeichnis() takes no folder, so only the fixed tail of its default can be checked.
    const std::string export_ordner = ini.lies(tavona_ini::Exportverzeichnis());
    EXPECT_EQ(export_ordner.substr(export_ordner.size() - 15), "/TAVONA_EXPORT/");
    EXPECT_EQ(ini.lies(tavona_ini::Pegelview_Pfad(programm)), "/opt/tavona/pegelview");
    // Reading Pegelview_Pfad stored its default, so the key now exists in the file.
    EXPECT_TRUE(ini.hat("Programm", "Pegelview-Pfad"));
}

TEST_F(EinstellungenTest, EingabenDerMenues) {
    // A negative refresh value clamps to 0, while a value already in range passes through
    // unchanged.
    EXPECT_EQ(tavona_ini::Aktualisierung_bereinigen(-3), 0);
    EXPECT_EQ(tavona_ini::Aktualisierung_bereinigen(4), 4);
    // 30 is the top of the allowed 5..30 range and is kept. 31 and 4 fall outside and both become
    // 16, with the message.
    EXPECT_EQ(tavona_ini::SummenIntervalle_pruefen(30).wert, 30);
    EXPECT_EQ(tavona_ini::SummenIntervalle_pruefen(31).meldung,
              "Nur 5..30 Intervalle erlaubt! Wert wird auf 16 gesetzt.");
    EXPECT_EQ(tavona_ini::SummenIntervalle_pruefen(4).wert, 16);
    // An accepted limit yields an empty message. 0 is rejected and replaced by 90.
    EXPECT_EQ(tavona_ini::SummenGrenze_pruefen(100).meldung, "");
    EXPECT_EQ(tavona_ini::SummenGrenze_pruefen(0).wert, 90);
    EXPECT_EQ(tavona_ini::SummenGrenze_pruefen(0).meldung,
              "Fehlerhafter Wert. Grenze wird auf 90 gesetzt.");
}

TEST_F(EinstellungenTest, DezimalwerteMitKomma) {
    Einstellungsdatei ini(tmp / "LIMITS.INI");
    ini.schreibe(limits_ini::Geschaetzte_Werte(3), 2750.5);
    ini.schreibe(limits_ini::UeberTemp, 12.0);
    ini.schreibe(limits_ini::Nachtzufluss, 0.125);
    // Geschaetzte_Werte(3) maps to the key Geschätzte_Werte_1_3 in section Monatsbericht, umlaut
    // included.
    EXPECT_EQ(ini.lese("Monatsbericht", "Geschätzte_Werte_1_3"), "2750,5");
    EXPECT_EQ(ini.lese("Jahresbericht", "UeberTemp"), "12");
    EXPECT_EQ(ini.lies(limits_ini::Nachtzufluss), 0.125);
    // Small and negative values are written in full decimal form, never with an exponent.
    EXPECT_EQ(Dezimal_als_Text(1e-7), "0,0000001");
    EXPECT_EQ(Dezimal_als_Text(-2.5), "-2,5");
    // Text that is not a number makes lies return the descriptor default, which is 16 for
    // Nachtzufluss.
    ini.schreibe("Monatsbericht", "Nachtzufluss", "abc");
    EXPECT_EQ(ini.lies(limits_ini::Nachtzufluss), 16.0);
}

TEST_F(EinstellungenTest, ServerIniPersonenAnlagenKlaerwerk) {
    auto ini = datei("SERVER.INI", "[Multi]\nAnlage1=Musterstadt\nAnlage2=Pumpwerk\nAnlage4=Weg\n"
                                   "[Personen]\nBetriebsleiter=Erika Beispiel\nName2=Hans Wasser\n"
                                   "Unterzeichner3=Werkleiter\n"
                                   "[Anlage]\nKlaerwerk=Talheim\n");
    // Anlage4 is not returned while Anlage3 is absent.
    EXPECT_EQ(server_ini::Anlagen(ini), (std::vector<std::string>{"Musterstadt", "Pumpwerk"}));
    // Entries missing from [Personen] take their defaults, as role 2 and name 3 do here.
    const auto u = server_ini::Unterzeichner_lesen(ini);
    EXPECT_EQ(u.rollen[0], "Betriebsleiter");
    EXPECT_EQ(u.rollen[1], "Gewässerschutzbeauftragter");
    EXPECT_EQ(u.rollen[2], "Werkleiter");
    EXPECT_EQ(u.namen[0], "Erika Beispiel");
    EXPECT_EQ(u.namen[1], "Hans Wasser");
    EXPECT_EQ(u.namen[2], "Dr. B.Muster");
    // The mayor's default means "none": the superior's name is used instead.
    EXPECT_EQ(u.buergermeister, "");
    EXPECT_EQ(u.vorgesetzter, "Dr. B.Muster");
    // Klaerwerk_Bezeichnung puts a fixed prefix before the [Anlage] Klaerwerk value.
    EXPECT_EQ(server_ini::Klaerwerk_Bezeichnung(ini), "Klärwerk Talheim");
    // Without a Landkreis key the result is an empty text.
    EXPECT_EQ(server_ini::Landkreis_lesen(ini), "");
    EXPECT_EQ(ini.lies(server_ini::InterneVariable), "TAVONA_VARIABLE.TVW");

    // This file sets the mayor and the district but has no [Multi] section, so the list of plants
    // comes back empty.
    auto mit = datei("SERVER2.INI", "[Personen]\nBuergermeister=Anna Amt\n"
                                    "[Anlage]\nLandkreis=Kreis Nord\n");
    EXPECT_EQ(server_ini::Unterzeichner_lesen(mit).buergermeister, "Anna Amt");
    EXPECT_EQ(server_ini::Landkreis_lesen(mit), "Kreis Nord");
    EXPECT_TRUE(server_ini::Anlagen(mit).empty());
}

TEST_F(EinstellungenTest, LimitsIniGrenzwerte) {
    auto ini =
        datei("LIMITS.INI", "[Jahresbericht]\nP-Limit*10=15\nBSB-Limit=15\nCSB-Limit=75,5\n");
    // Grenzwerte_lesen reads each limit key as a decimal and reports unreadable text through
    // dialoge.
    const auto g = limits_ini::Grenzwerte_lesen(ini, dialoge);
    // The value of P-Limit*10 is divided by 10: 15 gives 1.5.
    EXPECT_EQ(g.P, 1.5);
    EXPECT_EQ(g.BSB, 15.0);
    // The comma in "75,5" is read as the decimal separator.
    EXPECT_EQ(g.CSB, 75.5);
    // NGes has no key and falls back to 999.
    EXPECT_EQ(g.NGes, 999.0);
    // Missing keys produce no message; only unreadable text does.
    EXPECT_TRUE(dialoge.texte.empty());
    // Each text read is copied unchanged.
    EXPECT_EQ(ini.lese("Jahresbericht", "Bescheidsgrenzwerte_5"), "999");
    // Default values are copied as well, so these keys exist even for limits absent from the file.
    EXPECT_EQ(ini.lese("Jahresbericht", "Bescheidsgrenzwerte_2"), "75,5");
    EXPECT_EQ(ini.lese("Jahresbericht", "Bescheidsgrenzwerte_1"), "15");

    // Without the *10 key, P-Limit=2 is taken as it stands. The unreadable NH4 text gives 999 and
    // one message for the whole read.
    auto kaputt = datei("LIMITS2.INI", "[Jahresbericht]\nNH4-Limit=zehn\nP-Limit=2\n");
    const auto k = limits_ini::Grenzwerte_lesen(kaputt, dialoge);
    EXPECT_EQ(k.NH4, 999.0);
    EXPECT_EQ(k.P, 2.0);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{
                                 "Fehler beim Lesen der P/N/BSB/CSB Grenzwerte (.ini-Datei) !"}));
}

TEST_F(EinstellungenTest, LimitsIniAnlageUndMonatsbericht) {
    auto ini = datei("LIMITS.INI", "[Anlage]\nEinwohner=abc\nPumpstation=1\n"
                                   "[Monatsbericht]\nFremdwassertage=3\nRGM1=1\n"
                                   "[Jahresbericht]\nZulaufgrenzen_13=viel\nZulaufgrenzen_14=12,5\n"
                                   "[Messungen]\nMesZul1=34\n");
    // Unreadable Einwohner text makes Einwohner_lesen fall back to 19999.
    EXPECT_EQ(limits_ini::Einwohner_lesen(ini), 19999);
    EXPECT_TRUE(ini.lies(limits_ini::Pumpstation));
    // Ablaufwerte has no key here and defaults to true.
    EXPECT_TRUE(ini.lies(limits_ini::Ablaufwerte));
    EXPECT_EQ(limits_ini::Fremdwassertage_lesen(ini), 0);
    EXPECT_EQ(ini.lies(limits_ini::RGM(1)), 1);
    // RGM(2) is absent and reads the same default, 1, that RGM(1) holds in the file.
    EXPECT_EQ(ini.lies(limits_ini::RGM(2)), 1);
    // No CB keys are present: CB(13) defaults to true, while CB(16) and CB(61) default to false.
    EXPECT_TRUE(ini.lies(limits_ini::CB(13)));
    EXPECT_FALSE(ini.lies(limits_ini::CB(61)));
    EXPECT_FALSE(ini.lies(limits_ini::CB(16)));
    // A missing limit (12) gives 999 but unreadable text (13) gives 10000, so the two cases fall
    // back differently. Limit 14 reads "12,5" with its comma.
    EXPECT_EQ(limits_ini::Zulaufgrenze_lesen(ini, 12), 999.0);
    EXPECT_EQ(limits_ini::Zulaufgrenze_lesen(ini, 13), 10000.0);
    EXPECT_EQ(limits_ini::Zulaufgrenze_lesen(ini, 14), 12.5);
    // Indexrolle builds the key from the group name plus the index, as in FraZulBio4. MesZul1 is
    // found in [Messungen], and the absent StromGB2 gives -1.
    EXPECT_EQ(ini.lies(limits_ini::Indexrolle(limits_ini::Rollengruppe::MesZul, 1)), 34);
    EXPECT_EQ(ini.lies(limits_ini::Indexrolle(limits_ini::Rollengruppe::StromGB, 2)), -1);
    EXPECT_EQ(limits_ini::Indexrolle(limits_ini::Rollengruppe::FraZulBio, 4).name, "FraZulBio4");
    // Text defaults come back exactly as stored, commas and separators included.
    EXPECT_EQ(ini.lies(limits_ini::Vergleichsberechnung(77)), "-999,0|0,5:1/0");
    EXPECT_EQ(ini.lies(limits_ini::PgesStufen), "0,5|1,0|2,0|5,0|5,1");
    EXPECT_EQ(limits_ini::Betreiber_lesen(ini).Gemeinde, "Varnholt Systems");

    // Reading Gesamtzulauf_hochrechnen writes its default back as "1".
    EXPECT_TRUE(ini.lies(limits_ini::Gesamtzulauf_hochrechnen));
    EXPECT_EQ(ini.lese("Monatsbericht", "Gesamtzulauf_hochrechnen"), "1");

    // Without an Ausbaugroesse key, the read shows a message and yields 30000. After schreibe, the
    // stored 45000 is returned without falling back.
    EXPECT_EQ(limits_ini::Ausbaugroesse_lesen(ini, dialoge), 30000);
    EXPECT_EQ(dialoge.texte.back(), "Ausbaugröße wurde nicht angegeben ! Wird auf 30000 gesetzt.");
    ini.schreibe(limits_ini::Ausbaugroesse, 45000);
    EXPECT_EQ(limits_ini::Ausbaugroesse_lesen(ini, dialoge), 45000);
}
