// Users and rights: the rights file, its loading, the check of a protected
// command, log-on with password change, and log-off.

#include "core/anmeldung.h"
#include "core/kalender.h"
#include "core/passwort.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/rechte_senden.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "gemeinsam/fake_server.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace tavona;
using test::datei_schreiben;

namespace {

// Dialog texts of the rights loader, the check and the password change; tests compare them
// exactly, including the CRLF between the two sentences.
constexpr const char* kNichtGefunden =
    "Benutzer-Rechte wurden nicht gefunden !\r\nNur der Systemverwalter hat Vollzugriff.";
constexpr const char* kFehlerhaft =
    "Benutzer-Rechte sind fehlerhaft !\r\nNur der Systemverwalter hat Vollzugriff.";
constexpr const char* kKeineRechte = "Sie haben keine ausreichenden Rechte !";
constexpr const char* kZuKurz = "Das Kennwort muß mindestens zwei Zeichen lang sein !";
constexpr const char* kNurAZ09 = "Nur die Zeichen A..Z, 0..9 sind erlaubt !";

// The rights a new server installation hands out.
const std::vector<Rechteeintrag> kVorgabe = Standardrechte();

// Collects the levels of rights 1..kAnzahl in order, the form most expectations below use; the
// loop shows the table is indexed from 1.
std::vector<int> Stufen(const Rechtetabelle& rechte) {
    std::vector<int> stufen;
    for (int k = 1; k <= Rechtetabelle::kAnzahl; ++k)
        stufen.push_back(rechte[k].Stufe);
    return stufen;
}

// The shared fake server, which also answers "PP": it logs on with `Stufe`
// (as the connection leaves the level, 1..4) or refuses when there is none.
class Testserver : public test::FakeServer {
public:
    // One recorded call, including the user name and password block the server data held at that
    // moment, so tests can see what a PP request carried.
    struct Anfrage {
        std::string befehl, anlage;
        double datum;
        std::string Benutzer, Passwortblock;
    };

    Testserver(Sitzung& sitzung, const std::filesystem::path& programmverzeichnis)
        : FakeServer(programmverzeichnis), sitzung_(sitzung) {}

    // Level the next PP log-on grants; empty means the server refuses the log-on.
    std::optional<int> Stufe;
    std::vector<Anfrage> anfragen;

    // Every command is recorded first. A PP not marked as failing never reaches the base class: it
    // sets the session's log-on flag from whether Stufe is set, takes its level (keeping the old
    // one on refusal) and reports success. Other commands, and a failing PP, go to the shared
    // fake.
    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        anfragen.push_back({befehl, anlage, datum, daten_.Benutzer, daten_.Passwortblock});
        if (befehl != "PP" || gestoert.contains(befehl))
            return FakeServer::ServerBefehl(befehl, anlage, datum);
        sitzung_.angemeldet = Stufe.has_value();
        sitzung_.Rechtestufe = Stufe.value_or(sitzung_.Rechtestufe);
        return true;
    }

private:
    // The session the fake writes to on log-on; it must outlive the server, which the fixture
    // ensures by declaring sitzung before server.
    Sitzung& sitzung_;
};

class RechteTest : public ::testing::Test {
protected:
    // The session's plant is @_ANL1, while the rights file is fetched from @_ANL0.
    RechteTest() {
        sitzung.Programmverzeichnis = tmp.pfad();
        sitzung.Anlagenkennung = "@_ANL1";
        sitzung.aktuelles_Datum = Datum_kodieren(2024, 3, 6);
    }

    // The file the fake server delivers for CX on plant @_ANL0; assigning to it places the rights
    // file on the server.
    std::string& rechtedatei() { return server.dateien["@_ANL0"]["RECHTE.TVW"]; }
    // Returns the loader's result: 0 when loaded or skipped, 1 when the file is missing or faulty,
    // -1 when the transfer failed, as the tests below show.
    int laden() { return Rechte_senden(rechte, server, sitzung, protokoll, dialoge); }
    bool protokolliert(const std::string& text) const {
        return test::protokolliert(protokoll, text);
    }

    test::TempVerzeichnis tmp;
    // Noon on 7 March 2024, which log-on lines print as 12:00:00; the session date is 6 March, and
    // CX requests carry the session date while PP requests carry this clock time.
    FesteUhr uhr{Datum_kodieren(2024, 3, 7) + 0.5};
    Sitzung sitzung;
    Protokoll protokoll{tmp.pfad(), uhr};
    test::SkriptDialoge dialoge;
    // Declared after sitzung, since it keeps a reference to it.
    Testserver server{sitzung, tmp.pfad()};
    Rechtetabelle rechte;
};

} // namespace

// Record layout: byte 0 the name length, bytes 1..30 the name in Windows-1252, byte 31 the level;
// "Grenzwerte ändern" is 17 bytes once ä becomes 0xE4, hence length 17.
TEST(Rechteeintrag, ZweiunddreissigBytesMitNameUndStufe) {
    const std::string satz = Rechteeintrag{"Grenzwerte ändern", 3}.schreiben();
    ASSERT_EQ(satz.size(), 32u);
    EXPECT_EQ(satz[0], char(17));
    EXPECT_EQ(satz.substr(1, 17), "Grenzwerte \xE4ndern");
    EXPECT_EQ(satz[31], char(3));
    EXPECT_EQ(Rechteeintrag::lesen(satz), (Rechteeintrag{"Grenzwerte ändern", 3}));

    // Only exactly 32 bytes are read; 31 or 33 give no entry.
    EXPECT_FALSE(Rechteeintrag::lesen(satz.substr(0, 31)));
    EXPECT_FALSE(Rechteeintrag::lesen(satz + '\0'));
}

TEST(Rechteeintrag, NamenHoechstensDreissigZeichen) {
    const std::string lang(35, 'x');
    // Writing cuts a 35-character name to 30.
    EXPECT_EQ(Rechteeintrag::lesen(Rechteeintrag{lang, 2}.schreiben())->Name, lang.substr(0, 30));

    // A length byte beyond the field never reaches into the level byte.
    std::string satz(32, 'y');
    // Length 200 is clamped to the 30-byte field, so the name is 30 'y's and byte 31 still
    // supplies level 4.
    satz[0] = char(200);
    satz[31] = char(4);
    EXPECT_EQ(Rechteeintrag::lesen(satz), (Rechteeintrag{std::string(30, 'y'), 4}));
}

// Loading fetches the file with one CX command, clears the server's user-changed flag and logs
// each named right with its level.
TEST_F(RechteTest, VollstaendigeDateiWirdGeladenUndProtokolliert) {
    auto eintraege = kVorgabe;
    // resize pads the preset list to kAnzahl with default entries, which load as level 0.
    eintraege.resize(Rechtetabelle::kAnzahl);
    rechtedatei() = Rechtedatei_schreiben(eintraege);
    server.daten().Nachrichten.Benutzer_geaendert = true;

    EXPECT_EQ(laden(), 0);

    EXPECT_EQ(server.befehle, std::vector<std::string>{"CX @_ANL0 RECHTE.TVW"});
    EXPECT_EQ(server.anfragen[0].datum, sitzung.aktuelles_Datum);
    EXPECT_FALSE(server.daten().Nachrichten.Benutzer_geaendert);
    EXPECT_EQ(Stufen(rechte),
              (std::vector<int>{1, 1, 1, 2, 1, 3, 3, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rechte[3].Name, "Grenzwerte ändern");
    // Only named rights are listed.
    const std::vector<std::string> erwartet = {"*Info* : TCP-Headergröße : 93",
                                               "*Info* : Benutzer-Rechte :",
                                               "*Info* : 1 : Monatsprotokoll speichern = 1",
                                               "*Info* : 2 : Jahresbericht speichern = 1",
                                               "*Info* : 3 : Grenzwerte ändern = 1",
                                               "*Info* : 4 : Monatsprotokoll einstellen = 2",
                                               "*Info* : 5 : Parameter-Indizes einstellen = 1",
                                               "*Info* : 6 : Messwerte eingeben = 3",
                                               "*Info* : 7 : Schnelleingabe = 3",
                                               "*Info* : 8 : AQS-Werte eingeben = 3",
                                               "*Info* : 9 : Mit externen Servern verbinden = 1",
                                               "*Info* : 10 : Online-Daten abrufen = 2"};
    EXPECT_EQ(protokoll.zeilen(), erwartet);
    EXPECT_TRUE(dialoge.texte.empty());
}

// Six records plus a partial one: the trailing bytes are ignored, records 1..6 are applied, and
// rights 7..20 keep whatever the table already had.
TEST_F(RechteTest, KurzeDateiLaesstDieUebrigenRechteWieSieWaren) {
    const std::vector<Rechteeintrag> sechs(kVorgabe.begin(), kVorgabe.begin() + 6);
    rechtedatei() = Rechtedatei_schreiben(sechs) + "Rest eines Satzes";

    // Before any load: 7..10 stay refused for everybody.
    EXPECT_EQ(laden(), 0);
    // In a fresh table rights beyond six are still 0, so Schnelleingabe is refused even at level
    // 1.
    EXPECT_EQ(Stufen(rechte),
              (std::vector<int>{1, 1, 1, 2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(rechte.erlaubt(Recht::Schnelleingabe, 1));

    // After a full load: 7..20 keep the levels of that load.
    rechtedatei() = Rechtedatei_schreiben(kVorgabe);
    laden();
    // Only right 6 changes, to level 2; rights 7..10 keep 3, 3, 1, 2 from the full load.
    auto geaendert = sechs;
    geaendert[5].Stufe = 2;
    rechtedatei() = Rechtedatei_schreiben(geaendert);
    EXPECT_EQ(laden(), 0);
    EXPECT_EQ(Stufen(rechte),
              (std::vector<int>{1, 1, 1, 2, 1, 2, 3, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Each failing case returns 1, shows a single dialog and sets all twenty rights to level 1, so
// only session level 1 passes the check.
TEST_F(RechteTest, FehlendeOderFehlerhafteDateiGibtAllesDemSystemverwalter) {
    auto falsch = kVorgabe;
    // Swapping the first two records gives a file whose first record has another name, which makes
    // it faulty.
    std::swap(falsch[0], falsch[1]);
    struct Fall {
        const char* name;
        std::optional<std::string> datei;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"keine Datei", std::nullopt, kNichtGefunden},
        {"erster Satz anders benannt", Rechtedatei_schreiben(falsch), kFehlerhaft},
        {"nur ein Satz, anders benannt", Rechtedatei_schreiben({falsch[0]}), kFehlerhaft},
        {"kein ganzer Satz", Rechtedatei_schreiben(kVorgabe).substr(0, 31), kFehlerhaft},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh dialog script, table and emptied server per case, so no case sees the previous
        // case's file or messages.
        test::SkriptDialoge frische_dialoge;
        Rechtetabelle tabelle;
        server.dateien.clear();
        if (fall.datei)
            rechtedatei() = *fall.datei;
        EXPECT_EQ(Rechte_senden(tabelle, server, sitzung, protokoll, frische_dialoge), 1);
        EXPECT_EQ(frische_dialoge.texte, std::vector<std::string>{fall.meldung});
        EXPECT_EQ(Stufen(tabelle), std::vector<int>(20, 1));
    }
    EXPECT_TRUE(protokolliert("> Datei >RECHTE.TVW< ist fehlerhaft !"));
}

// A leftover local copy is not used as the rights file and is deleted during loading, even under
// another letter case.
TEST_F(RechteTest, AlteLokaleKopieZaehltNicht) {
    // A copy from an earlier run, in another spelling; the server has none now.
    datei_schreiben(tmp / "rechte.tvw", Rechtedatei_schreiben(kVorgabe));
    EXPECT_EQ(laden(), 1);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kNichtGefunden});
    EXPECT_FALSE(std::filesystem::exists(tmp / "rechte.tvw"));
}

// With CX failing, the loader returns -1, logs it, shows no dialog and keeps the levels of the
// earlier load, so right 6 is still 3.
TEST_F(RechteTest, UebertragungsfehlerLaesstDieTabelleUnberuehrt) {
    rechtedatei() = Rechtedatei_schreiben(kVorgabe);
    laden();
    server.gestoert.insert("CX");
    EXPECT_EQ(laden(), -1);
    EXPECT_TRUE(protokolliert("> Benutzer-Rechte konnten nicht übertragen werden !"));
    EXPECT_EQ(rechte[6].Stufe, 3);
    EXPECT_TRUE(dialoge.texte.empty());
}

// Stop state 5 skips loading: no request, no log line, result 0.
TEST_F(RechteTest, ImStoppNichtsHolen) {
    sitzung.Stoppstatus = 5;
    EXPECT_EQ(laden(), 0);
    EXPECT_TRUE(server.anfragen.empty());
    EXPECT_TRUE(protokoll.zeilen().empty());
}

TEST_F(RechteTest, RechtNurBisZurStufeDesEintrags) {
    // Right k may be used up to level k - 1.
    for (int k = 1; k <= 4; ++k)
        rechte[k].Stufe = std::uint8_t(k - 1);
    struct Fall {
        int stufe;
        Recht recht;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {2, Recht::Jahresbericht_speichern, false},   // level 1
        {2, Recht::Grenzwerte_aendern, true},         // level 2
        {2, Recht::Monatsprotokoll_einstellen, true}, // level 3
        {1, Recht::Monatsprotokoll_speichern, false}, // level 0: nobody
        {4, Recht::Monatsprotokoll_einstellen, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.recht));
        dialoge.texte.clear();
        sitzung.Rechtestufe = fall.stufe;
        // The check passes when the entry is not 0 and the session level is at most the entry's
        // level, e.g. level 2 against entry 3; a refusal shows one dialog.
        EXPECT_EQ(Recht_pruefen(fall.recht, rechte, sitzung, dialoge), fall.erlaubt);
        EXPECT_EQ(dialoge.texte, fall.erlaubt ? std::vector<std::string>{}
                                              : std::vector<std::string>{kKeineRechte});
    }
}

// Recht_anfordern calls the log-on callback only while nobody is logged on: the second call finds
// the session logged on at level 3 and skips it.
TEST_F(RechteTest, GeschuetzterBefehlMeldetErstAn) {
    rechte[int(Recht::Schnelleingabe)].Stufe = 3;
    int dialoge_geoeffnet = 0;
    const auto anmelden = [&] {
        ++dialoge_geoeffnet;
        sitzung.angemeldet = true;
        sitzung.Rechtestufe = 3;
    };
    EXPECT_TRUE(Recht_anfordern(Recht::Schnelleingabe, rechte, sitzung, dialoge, anmelden));
    EXPECT_TRUE(Recht_anfordern(Recht::Schnelleingabe, rechte, sitzung, dialoge, anmelden));
    EXPECT_EQ(dialoge_geoeffnet, 1);

    // A cancelled dialog still ends in the check.
    sitzung.angemeldet = false;
    // Level 4 is above the entry's 3, so the check refuses and shows its one dialog.
    sitzung.Rechtestufe = 4;
    EXPECT_FALSE(Recht_anfordern(Recht::Schnelleingabe, rechte, sitzung, dialoge, [] {}));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kKeineRechte});
}

namespace {

// Loads the preset rights into the table and lets the fake server grant level 1, so each test
// starts with a working log-on.
class AnmeldungTest : public RechteTest {
protected:
    AnmeldungTest() {
        for (int k = 1; k <= int(kVorgabe.size()); ++k)
            rechte[k] = kVorgabe[std::size_t(k - 1)];
        server.Stufe = 1;
    }

    // Expects exactly one request and returns it; callers clear the list before each case.
    const Testserver::Anfrage& PP() const {
        EXPECT_EQ(server.anfragen.size(), 1u);
        return server.anfragen.front();
    }

    Anmeldung anmeldung{sitzung, server, rechte, protokoll, dialoge, uhr};
};

// Expected password blocks are built with the library encoder net::Passwort_kodieren.
std::string kodiert(const std::string& bytes) {
    return net::Passwort_kodieren(bytes);
}

} // namespace

// OK sends one PP for the session's plant at the clock's time, with the name and password
// upper-cased and the password encoded; the granted level is logged with the name as typed.
TEST_F(AnmeldungTest, AnmeldungMitStufe) {
    anmeldung.Dialog_geoeffnet();
    EXPECT_EQ(anmeldung.OK("nrnvmwy", "abc", ""), Anmeldeergebnis::Angemeldet);

    const auto& pp = PP();
    EXPECT_EQ(pp.befehl, "PP");
    EXPECT_EQ(pp.anlage, "@_ANL1");
    EXPECT_EQ(pp.datum, uhr.jetzt());
    EXPECT_EQ(pp.Benutzer, "NRNVMWY");
    EXPECT_EQ(pp.Passwortblock, (std::string{48, 50, 52})); // "ABC"
    EXPECT_TRUE(sitzung.angemeldet);
    EXPECT_EQ(sitzung.Rechtestufe, 1);
    EXPECT_EQ(sitzung.Benutzername, "nrnvmwy");
    EXPECT_EQ(protokoll.zeilen(),
              std::vector<std::string>{"07.03.2024, 12:00:00 > Benutzer nrnvmwy : Attribut=1"});
    EXPECT_TRUE(dialoge.texte.empty());
}

// Name and password are upper-cased including umlauts, and a 300-character password is cut to 255
// before encoding.
TEST_F(AnmeldungTest, KennwortUndNameReisenInGrossbuchstaben) {
    struct Fall {
        const char* benutzer;
        std::string kennwort;
        const char* name_gesendet;
        std::string block;
    };
    const Fall faelle[] = {
        {"Müller", "Tavona", "MÜLLER", kodiert("TAVONA")},
        {"nrnvmwy", "kläranlage", "NRNVMWY", kodiert("KL\xC4RANLAGE")},
        // Beyond 30 characters nothing is shifted; beyond 255 nothing is sent.
        {"x", std::string(300, 'a'), "X", kodiert(std::string(255, 'A'))},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.benutzer);
        server.anfragen.clear();
        anmeldung.OK(fall.benutzer, fall.kennwort, "");
        EXPECT_EQ(PP().Benutzer, fall.name_gesendet);
        EXPECT_EQ(PP().Passwortblock, fall.block);
    }
}

// Too short a password stops OK before anything is sent, leaves change mode and shows one dialog.
TEST_F(AnmeldungTest, ZuKurzesKennwortSendetNichts) {
    // Characters count, not the bytes of their spelling.
    for (const char* kennwort : {"", "a", "ä"}) {
        SCOPED_TRACE(kennwort);
        dialoge.texte.clear();
        anmeldung.Aendermodus_setzen();
        EXPECT_EQ(anmeldung.OK("nrnvmwy", kennwort, "NEU1"), Anmeldeergebnis::Kennwort_zu_kurz);
        EXPECT_EQ(dialoge.texte, std::vector<std::string>{kZuKurz});
        EXPECT_FALSE(anmeldung.Aendermodus());
    }
    EXPECT_TRUE(server.anfragen.empty());
    EXPECT_FALSE(sitzung.angemeldet);
}

// In change mode the new password follows the old block after a separator; an invalid new one
// leaves only the old block and shows its dialog.
TEST_F(AnmeldungTest, NeuesKennwortImAendermodus) {
    const std::string alt = kodiert("ALT");
    const std::string trenner(1, net::kPasswortTrenner);
    struct Fall {
        const char* neu;
        std::string block;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {"neu123", alt + trenner + kodiert("NEU123"), {}},
        {"@fern", alt + trenner + "@fern", {}},
        // Only the exact reserved value travels as typed.
        {"@FERN", alt, {kNurAZ09}},
        {"neu-123", alt, {kNurAZ09}},
        {"grün1", alt, {kNurAZ09}},
        {"x", alt, {kZuKurz}},
        {"", alt, {kZuKurz}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.neu);
        server.anfragen.clear();
        dialoge.texte.clear();
        anmeldung.Aendermodus_setzen();
        anmeldung.Dialog_geoeffnet();
        // The log-on goes ahead with or without the change.
        EXPECT_EQ(anmeldung.OK("nrnvmwy", "alt", fall.neu), Anmeldeergebnis::Angemeldet);
        EXPECT_EQ(PP().Passwortblock, fall.block);
        EXPECT_EQ(dialoge.texte, fall.meldungen);
        // Change mode ends after every OK, accepted or not.
        EXPECT_FALSE(anmeldung.Aendermodus());
    }
}

// Without change mode the third argument is ignored; Abbrechen also leaves change mode.
TEST_F(AnmeldungTest, OhneAendermodusZaehltDasNeueKennwortNicht) {
    anmeldung.OK("nrnvmwy", "alt", "NEU123");
    EXPECT_EQ(PP().Passwortblock, kodiert("ALT"));

    anmeldung.Aendermodus_setzen();
    anmeldung.Abbrechen();
    EXPECT_FALSE(anmeldung.Aendermodus());
}

// The server grants level 3, above the level 2 set for Messwerte eingeben, so the log-on is undone
// (logged off, level 4, one dialog) although the granted level is still logged.
TEST_F(AnmeldungTest, StufeUeberMesswerteEingebenMeldetWiederAb) {
    rechte[int(Recht::Messwerte_eingeben)].Stufe = 2;
    server.Stufe = 3;
    EXPECT_EQ(anmeldung.OK("gast", "gast", ""), Anmeldeergebnis::Keine_Rechte);
    EXPECT_FALSE(sitzung.angemeldet);
    EXPECT_EQ(sitzung.Rechtestufe, 4);
    EXPECT_TRUE(protokolliert("> Benutzer gast : Attribut=3"));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kKeineRechte});
}

// A guest refused at the log-on a command opened hears it once, from the log-on.
TEST_F(AnmeldungTest, AbgelehnterGastHoertEsEinmal) {
    rechte[int(Recht::Messwerte_eingeben)].Stufe = 2;
    server.Stufe = 3;
    // Opening the dialog and calling OK inside the callback: OK already shows the refusal, and
    // Recht_anfordern then refuses without a second dialog.
    const auto dialog = [this] {
        anmeldung.Dialog_geoeffnet();
        anmeldung.OK("gast", "gast", "");
    };
    EXPECT_FALSE(Recht_anfordern(Recht::Messwerte_eingeben, rechte, sitzung, dialoge, dialog));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kKeineRechte});

    // A cancelled log-on after it still ends in the check's message.
    dialoge.texte.clear();
    // Only opening the dialog leaves the session logged off at level 4, so the check's own dialog
    // appears.
    EXPECT_FALSE(Recht_anfordern(Recht::Messwerte_eingeben, rechte, sitzung, dialoge,
                                 [this] { anmeldung.Dialog_geoeffnet(); }));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{kKeineRechte});
}

// Starts logged on at level 1, so each case below can show the session being reset.
TEST_F(AnmeldungTest, AbgewieseneOderAbgebrocheneAnmeldungHinterlaesstKeineRechte) {
    anmeldung.OK("nrnvmwy", "tavona", "");
    ASSERT_EQ(sitzung.Rechtestufe, 1);

    // Refused by the server.
    server.Stufe.reset();
    anmeldung.Dialog_geoeffnet();
    // A refusal by the server logs off to level 4 and keeps the typed user name.
    EXPECT_EQ(anmeldung.OK("nrnvmwy", "falsch", ""), Anmeldeergebnis::Falsches_Kennwort);
    EXPECT_FALSE(sitzung.angemeldet);
    EXPECT_EQ(sitzung.Rechtestufe, 4);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Falsches Kennwort !"});
    EXPECT_EQ(sitzung.Benutzername, "nrnvmwy");

    // No answer at all.
    server.Stufe = 1;
    anmeldung.OK("nrnvmwy", "tavona", "");
    server.gestoert.insert("PP");
    // A failed PP is treated like a wrong password.
    EXPECT_EQ(anmeldung.OK("nrnvmwy", "tavona", ""), Anmeldeergebnis::Falsches_Kennwort);
    EXPECT_EQ(sitzung.Rechtestufe, 4);

    // Cancelled: opening the dialog already logged off.
    server.gestoert.clear();
    anmeldung.OK("nrnvmwy", "tavona", "");
    anmeldung.Dialog_geoeffnet();
    anmeldung.Abbrechen();
    EXPECT_FALSE(sitzung.angemeldet);
    EXPECT_EQ(sitzung.Rechtestufe, 4);
}

// Abmelden returns true when someone was logged on: it sends an empty PP, resets the session, and
// shows and logs a message. With nobody logged on it does nothing and returns false.
TEST_F(AnmeldungTest, AbmeldenBeimSchliessen) {
    server.Stufe = 2;
    anmeldung.OK("Meier", "kennwort", "");
    // Empties the window, so only the log-off line is checked afterwards.
    protokoll.Meldungen_speichern();

    EXPECT_TRUE(anmeldung.Abmelden());
    EXPECT_FALSE(sitzung.angemeldet);
    EXPECT_EQ(sitzung.Rechtestufe, 4);
    // The server is told too: an empty "PP" ends the connection's log-on.
    ASSERT_EQ(server.anfragen.size(), 2u);
    EXPECT_EQ(server.anfragen.back().befehl, "PP");
    EXPECT_EQ(server.anfragen.back().Benutzer, "");
    EXPECT_EQ(server.anfragen.back().Passwortblock, "");
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Benutzer Meier wurde abgemeldet."});
    EXPECT_EQ(protokoll.zeilen(),
              std::vector<std::string>{"07.03.2024, 12:00:00 > Benutzer Meier wurde abgemeldet."});

    // Nobody logged on: the program may end.
    EXPECT_FALSE(anmeldung.Abmelden());
    EXPECT_EQ(dialoge.texte.size(), 1u);
    EXPECT_EQ(server.anfragen.size(), 2u);
}
