// The demo installation of a fresh data directory: its files load as a
// workstation loads a plant, its diaries cover their period with values a
// plant could have measured, its formula values are what the formula texts
// give, and it is made once and always alike.

#include "catalogue/auswahldateien.h"
#include "catalogue/jahresspalte.h"
#include "catalogue/katalog_laden.h"
#include "catalogue/katalogtest.h"
#include "catalogue/satzfolge.h"
#include "catalogue/vorlagenliste.h"
#include "core/data_info.h"
#include "core/ini_datei.h"
#include "core/kalender.h"
#include "core/win1252.h"
#include "core/zahlen.h"
#include "gemeinsam/testspeicher.h"
#include "server/befehlszeile.h"
#include "server/benutzerverwaltung.h"
#include "server/demo_installation.h"
#include "server/demo_katalog.h"
#include "server/servertest.h"
#include "server/speicher.h"
#include "server/speicherkopie.h"
#include "server/tagebuch.h"
#include "server/testclient.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

using namespace tavona;
using namespace tavona::katalog;
using namespace tavona::test;
using server::Datenbank;

namespace {

// The fixed day every demo installation here is built for: each diary ends on it, and the server
// test passes the same text through --heute so its installation matches this one.
constexpr const char* kDemoHeute = "12.12.2025";
// Day count of that date, the form in which Demo_anlegen, the diary's period and the stored day
// records take a date.
const auto kHeuteTag = std::int64_t(*Datum_lesen(kDemoHeute));

// Members are initialised in declaration order, so the temporary folder exists before the store is
// opened in it, and the store is open before Demo_anlegen fills it. angelegt keeps the result so
// each test can assert that the installation really happened.
struct Installation {
    TempVerzeichnis ordner;
    std::unique_ptr<Datenbank> db = server::Speicher_oeffnen(Testspeicherort(ordner.pfad()));
    bool angelegt = server::Demo_anlegen(*db, kHeuteTag);
};

// One installation for the tests that only read it.
Installation& Demo() {
    // A function-local static is built on the first call only, so all reading tests share one
    // installation and pay for creating it once; tests that need a fresh store build their own
    // Installation.
    static Installation i;
    return i;
}

// Collects all stored files of one plant as name to content; plant 0 holds the server-wide files
// such as SERVER.INI and TAVONA_VARIABLE.TVW. The map is sorted by name, so two installations
// compare equal exactly when they hold the same names with the same bytes.
std::map<std::string, std::string> Dateien(Datenbank& db, int anlage) {
    auto a = db.anweisung("SELECT name, inhalt FROM dateien WHERE anlage = ?1");
    a.binden(1, anlage);
    std::map<std::string, std::string> dateien;
    while (a.schritt())
        dateien[a.text(0)] = a.blob(1);
    return dateien;
}

// Day count → record, in date order.
std::vector<std::pair<std::int64_t, Tagessatz>> Tage(Datenbank& db, int anlage) {
    // Ordering by datum makes position i the i-th stored day, which the coverage test relies on
    // when it expects beginn + i.
    auto a = db.anweisung("SELECT datum, satz FROM tage WHERE anlage = ?1 ORDER BY datum");
    a.binden(1, anlage);
    std::vector<std::pair<std::int64_t, Tagessatz>> tage;
    while (a.schritt())
        tage.emplace_back(a.ganzzahl(0), *Tagessatz::lesen(a.blob(1)));
    return tage;
}

// Everything a start could change, salts of the passwords included.
// Row counts and checksums of every table.
std::vector<server::Tabellenstand> Abzug(Datenbank& db) {
    // Taken before and after an operation; equal snapshots show that the operation wrote nothing.
    return server::Speicherstand(db);
}

std::vector<Katalogsatz> Katalog_von(Datenbank& db, int anlage) {
    // Parses the plant's catalogue file XNAM32.TVW. at() throws if the file is missing and value()
    // throws if its records do not parse, so either fails the calling test.
    return Saetze_lesen<Katalogsatz>(Dateien(db, anlage).at("XNAM32.TVW")).value();
}

// LIMITS.INI of a plant, readable through the settings reader.
class Limits {
public:
    // The settings reader works on a file, so the stored LIMITS.INI is written into this object's
    // own temporary folder.
    Limits(Datenbank& db, int anlage) {
        datei_schreiben(ordner_ / "LIMITS.INI", Dateien(db, anlage).at("LIMITS.INI"));
    }
    std::string text(const std::string& sektion, const std::string& schluessel) const {
        // A missing section or key gives an empty text instead of failing; the tests then turn it
        // into a number or compare it.
        return ini_.lese(sektion, schluessel).value_or("");
    }

private:
    TempVerzeichnis ordner_;
    IniDatei ini_{ordner_ / "LIMITS.INI"};
};

// Expected facts of one demo plant: its number as used in "@_ANL<n>", its name, its first diary
// day and a lower bound for its catalogue's parameter count.
struct Demoanlage {
    int nummer;
    const char* name;
    const char* beginn;
    int mindestens_Parameter;
};
// Numbers must stay 1 and 2 in this order: another test indexes the built catalogues with nummer -
// 1.
const Demoanlage kAnlagen[] = {{1, "Musterstadt", "01.01.2023", 40},
                               {2, "Pumpwerk Talweg", "01.12.2024", 7}};

// --- Files ------------------------------------------------------------------------------------

class DemoKatalog : public KatalogAnlage {};

TEST_F(DemoKatalog, Beide_Anlagen_laden_ohne_jede_Meldung) {
    ASSERT_TRUE(Demo().angelegt);
    for (const auto& anlage : kAnlagen) {
        SCOPED_TRACE(anlage.name);
        // The plant identifier a workstation sends, e.g. "@_ANL1" for Musterstadt.
        const std::string kennung = "@_ANL" + std::to_string(anlage.nummer);
        sitzung.Anlagenkennung = kennung;
        // The stored files go into the fixture's fake server, so the catalogue is loaded along the
        // same path a workstation takes.
        for (const auto& [name, inhalt] : Dateien(*Demo().db, anlage.nummer))
            server.dateien[kennung][name] = inhalt;
        // Dialogs of the previous plant are dropped so the empty check below concerns this plant
        // only.
        dialoge.texte.clear();
        // Loading must add exactly one log line, the LIMITS.INI notice checked below, and nothing
        // else.
        const auto zeilen = protokolltexte().size();
        Anlagenkatalog geladen;
        ASSERT_EQ(Init_Names_und_Groups(u, geladen), Ladestatus::Erfolg);
        EXPECT_EQ(dialoge.texte, std::vector<std::string>{});
        EXPECT_EQ(protokolltexte().size(), zeilen + 1);
        EXPECT_EQ(protokolltexte().back(), "LIMITS.INI für " + kennung + " neu eingelesen.");
        EXPECT_EQ(geladen.Konfigurationsbits, 0);

        const Katalog& k = geladen.katalog;
        EXPECT_GE(k.Wertzahl(), anlage.mindestens_Parameter);
        EXPECT_TRUE(k.parameter(1).Alias);
        // Every configured role names a catalogue parameter.
        for (int g = 0; g < limits_ini::kRollengruppen; ++g) {
            const auto gruppe = limits_ini::Rollengruppe(g);
            for (int zeile = 1; zeile <= limits_ini::Rollenart_von(gruppe).zeilen; ++zeile) {
                // 0 means the role is not configured; any other value must be an index present in
                // the catalogue.
                const int index = geladen.rollen.konfiguriert(gruppe, zeile);
                EXPECT_TRUE(index == 0 || k.enthaelt(index))
                    << limits_ini::Rollenart_von(gruppe).praefix << zeile << " = " << index;
            }
        }
    }
}

TEST_F(DemoKatalog, Musterstadt_hat_Gruppen_Formeln_Jahreswerte_und_Vorlagen) {
    // Only Musterstadt's files are loaded here, into the fixture's target catalogue.
    for (const auto& [name, inhalt] : Dateien(*Demo().db, 1))
        server.dateien["@_ANL1"][name] = inhalt;
    ASSERT_EQ(Init_Names_und_Groups(u, ziel), Ladestatus::Erfolg);
    const Katalog& k = ziel.katalog;
    EXPECT_GE(k.Gruppenfolge().size(), 6u);
    EXPECT_EQ(ziel.zaehler.reserviert, 9);
    EXPECT_TRUE(ziel.Selektionsliste);
    EXPECT_EQ(ziel.anlage.Ausbaugroesse, 25000);
    EXPECT_EQ(ziel.anlage.Grenzwerte.CSB, 75);
    EXPECT_EQ(ziel.anlage.Grenzwerte.P, 1);

    // Every kind of formula is there, prepared with the plant's options.
    std::map<char, int> arten;
    for (int p = 1; p <= k.Wertzahl(); ++p)
        if (!k.eintrag(p).Formel.empty())
            ++arten[k.eintrag(p).Formel[2]];
    EXPECT_GE(arten['W'], 12);
    EXPECT_GE(arten['D'], 1);
    EXPECT_GE(arten['S'], 1);
    EXPECT_GE(arten['V'], 1);
    EXPECT_GE(arten['J'], 1);
    // The stored text D00070 of parameter 71 is prepared with its option "1" from LIMITS.INI into
    // this frame.
    EXPECT_EQ(k.eintrag_von(71)->Formel, "$FD00070*1$");
    EXPECT_EQ(k.eintrag_von(62)->Formel, "$FS00061*1$");
    // An arithmetic formula keeps its text inside the frame: value 39 times value 61 divided by
    // 1000, the form Formelwert parses below.
    EXPECT_EQ(k.eintrag_von(143)->Formel, "$FW00039*W00061/1000$");

    // The templates the lists name are there and select catalogue parameters only.
    ASSERT_EQ(ziel.vorlagen.Berichte, (std::vector<std::string>{"Ablaufwerte", "Frachten"}));
    ASSERT_EQ(ziel.vorlagen.Grafik, (std::vector<std::string>{"Zulauf", "Ablauf"}));
    const auto dateien = Dateien(*Demo().db, 1);
    for (const auto& name : ziel.vorlagen.Berichte) {
        // Report templates are stored as <name>.CxP and graph templates as <name>.CxG.
        const auto auswahl = Berichtsauswahl::lesen(dateien.at(name + ".CxP"));
        ASSERT_TRUE(auswahl) << name;
        // gewaehlt counts from 0 for index 1, so index n is element n - 1; a selected index must
        // be in the catalogue.
        for (int index = 1; index <= kIndexzahl; ++index)
            EXPECT_TRUE(!auswahl->gewaehlt[std::size_t(index - 1)] || k.enthaelt(index)) << index;
    }
    for (const auto& name : ziel.vorlagen.Grafik) {
        const auto auswahl = Grafikauswahl::lesen(dateien.at(name + ".CxG"));
        ASSERT_TRUE(auswahl) << name;
        const auto& e = auswahl->einstellungen;
        const auto n = std::count_if(e.begin(), e.end(), [](auto& g) { return g.ausgewaehlt(); });
        EXPECT_TRUE(n >= 1 && n <= 7) << name; // a graph shows at most seven curves
    }
}

TEST(DemoDateien, Saetze_kommen_unverkuerzt_an_und_Jahresspalten_nennen_Katalogwerte) {
    auto& db = *Demo().db;
    // The catalogues as the demo code builds them, in plant order, to compare with what was stored
    // and read back.
    const server::demo::Demokatalog gebaut[] = {server::demo::Katalog_Musterstadt(),
                                                server::demo::Katalog_Talweg()};
    for (const auto& anlage : kAnlagen) {
        SCOPED_TRACE(anlage.name);
        const auto dateien = Dateien(db, anlage.nummer);
        const auto katalog = Katalog_von(db, anlage.nummer);
        // A text longer than its field would come back cut.
        const auto& soll = gebaut[anlage.nummer - 1].parameter;
        ASSERT_EQ(katalog.size(), soll.size());
        for (std::size_t i = 0; i < katalog.size(); ++i) {
            const Katalogsatz& s = katalog[i];
            // Equality compares every field, so a text cut to its field width when written would
            // show up here.
            EXPECT_EQ(s, soll[i].satz) << s.Index;
            // Each warning band lies within its input band.
            EXPECT_LE(s.Eingabe_unten, s.Warnung_unten) << s.Index;
            EXPECT_LE(s.Warnung_oben, s.Eingabe_oben) << s.Index;
        }
        const auto spalten = Saetze_lesen<Jahresspalte>(dateien.at("JPARM32.TVW"));
        ASSERT_TRUE(spalten);
        EXPECT_GE(spalten->size(), anlage.nummer == 1 ? 12u : 6u);
        // A statistic key is a three-letter code and a three-digit index, e.g. "Mit061" gives code
        // Mit and index 61; group 2 yields the index.
        const std::regex schluessel("(Anz|Sum|Ueb|Mit|Max|Min)(\\d{3})");
        for (const auto& spalte : *spalten) {
            std::smatch m;
            ASSERT_TRUE(std::regex_match(spalte.Statistik, m, schluessel)) << spalte.Statistik;
            const int index = std::stoi(m[2]);
            EXPECT_TRUE(std::any_of(katalog.begin(), katalog.end(), [&](const Katalogsatz& s) {
                return s.Index == index;
            })) << spalte.Statistik;
        }
    }
}

// The annual report of the treatment plant finds every statistic code and
// the evaluation's own figures among its columns, an estimated annual
// wastewater volume that the settings dialog sums to the same figure, extra
// indices in use, limits in each of the five rows and the inflow limits.
TEST(DemoDateien, Musterstadt_hat_was_der_Jahresbericht_braucht) {
    auto& db = *Demo().db;
    const auto spalten = Saetze_lesen<Jahresspalte>(Dateien(db, 1).at("JPARM32.TVW")).value();
    std::set<std::string> codes;
    std::set<int> eigene;
    for (const auto& spalte : spalten) {
        // Cutting the last three characters leaves the code: "Sum061" gives "Sum" and index 61.
        codes.insert(spalte.Statistik.substr(0, spalte.Statistik.size() - 3));
        const int index = std::stoi(spalte.Statistik.substr(spalte.Statistik.size() - 3));
        // Indices 181 to 189 are the evaluation's own figures; the columns must name 181 to 188,
        // none of them missing.
        if (index >= 181 && index <= 189)
            eigene.insert(index);
    }
    EXPECT_EQ(codes, (std::set<std::string>{"Anz", "Max", "Min", "Mit", "Sum", "Ueb"}));
    EXPECT_EQ(eigene, (std::set<int>{181, 182, 183, 184, 185, 186, 187, 188}));

    const Limits limits(db, 1);
    // Reads a numeric setting given as a section and name pair; a missing or unreadable value
    // gives -1, which then fails the positivity checks.
    const auto zahl = [&](const auto& schluessel) {
        return Zahl_umwandeln(limits.text(schluessel.sektion, schluessel.name)).value_or(-1.0);
    };
    // Qs = drinking water less its share not reaching the plant, own supply
    // likewise, other and industrial wastewater.
    const auto menge = [&](int n) { return zahl(limits_ini::Schmutzwassermengen(n)); };
    // Each supply share is rounded down to whole units before the sum, as the settings dialog
    // does. Example: 1000 m³ drinking water with 10 % not reaching the plant gives floor(1000 * 90
    // / 100) = 900, and 55 with 50 % gives floor(27.5) = 27.
    const double qs = std::floor(menge(6) * (100 - menge(7)) / 100) +
                      std::floor(menge(8) * (100 - menge(9)) / 100) + menge(10) + menge(11);
    EXPECT_GT(qs, 0.0);
    // Exact equality: the stored annual volume must be the very same sum, not merely close to it.
    EXPECT_EQ(zahl(limits_ini::Schmutzwassermenge), qs);
    const auto katalog = Katalog_von(db, 1);
    for (const auto* k : {&limits_ini::Zusatzindex_1, &limits_ini::Zusatzindex_2}) {
        // Each extra index is stored as a number and must name a catalogue parameter.
        const int index = int(zahl(*k));
        EXPECT_TRUE(std::any_of(katalog.begin(), katalog.end(), [&](const Katalogsatz& s) {
            return s.Index == index;
        })) << k->name;
    }
    for (int n = 1; n <= 5; ++n) {
        // In each of the five rows the declared limit must be positive and lower than the permit
        // limit, and the permit limit lower than 999.
        const double bescheid = zahl(limits_ini::Bescheidsgrenzwerte(n));
        const double erklaert = zahl(limits_ini::Erklaerte_Grenzwerte(n));
        EXPECT_GT(erklaert, 0.0) << n;
        EXPECT_LT(erklaert, bescheid) << n;
        EXPECT_LT(bescheid, 999.0) << n;
    }
    // Inflow limits set: the default 999 m³/d would count every dry day as exceedance.
    for (int n = 12; n <= 14; ++n) {
        const double grenze = zahl(limits_ini::Zulaufgrenzen(n));
        EXPECT_GT(grenze, 0.0) << n;
        EXPECT_NE(grenze, 999.0) << n;
    }
}

TEST(DemoDateien, SERVER_INI_nennt_beide_Anlagen) {
    // Plant 0 holds SERVER.INI. Its lines end in CRLF, so each search includes "\r\n" to match a
    // whole line, and no third plant is listed.
    const std::string ini = Dateien(*Demo().db, 0).at("SERVER.INI");
    for (const char* zeile :
         {"Anlage1=Musterstadt\r\n", "Anlage2=Pumpwerk Talweg\r\n", "Klaerwerk=Musterstadt\r\n"})
        EXPECT_NE(ini.find(zeile), std::string::npos) << zeile << ini;
    EXPECT_EQ(ini.find("Anlage3="), std::string::npos);
}

// The internal variables the monthly evaluation fills have names from the start.
TEST(DemoDateien, Liste_der_internen_Variablen) {
    // The list is stored in Windows-1252; converting it to UTF-8 lets the comparisons below write
    // "³" and "ü" as they are.
    const std::string liste = win1252_nach_utf8(Dateien(*Demo().db, 0).at("TAVONA_VARIABLE.TVW"));
    std::vector<std::string> zeilen;
    // Splits at each CRLF; text after the last CRLF is not collected, so all 100 lines must be
    // terminated.
    for (std::size_t a = 0, e; (e = liste.find("\r\n", a)) != std::string::npos; a = e + 2)
        zeilen.push_back(liste.substr(a, e - a));
    ASSERT_EQ(zeilen.size(), 100u);
    EXPECT_EQ(zeilen[0], "TW-Tage\td\t1\t0");
    EXPECT_EQ(zeilen[1], "Tages-TW-Mittel\tm³/d\t2\t1");
    EXPECT_EQ(zeilen[11], "\t\t12\t1");
    EXPECT_EQ(zeilen[22], "BSB-Fracht Zulauf\tkg/d\t23\t1");
    EXPECT_EQ(zeilen[37], "N-ges-Abbauleistung\t%\t38\t1");
    EXPECT_EQ(zeilen[44], "Zulauf bei BSB-Max.\tm³/d\t45\t0");
    EXPECT_EQ(zeilen[72], "Zulauf bei N-ges-Max.\tm³/d\t73\t0");
    EXPECT_EQ(zeilen[91], "Klassifizierte Tage\td\t92\t0");
    for (const auto& z : zeilen)
        EXPECT_LE(z.substr(0, z.find('\t')).size(), 33u) << z; // 30 characters, "ü" takes two bytes
}

TEST(DemoDateien, Benutzer_jeder_Stufe_mit_ihren_Kennwoertern) {
    // pruefen gives the level of a matching name and password; alle() must hold exactly these five
    // users.
    server::Benutzerverwaltung benutzer(*Demo().db);
    const struct {
        const char* name;
        const char* kennwort;
        int stufe;
    } kFaelle[] = {{"BETRIEBSLEITER", "leitung", 1},
                   {"MEISTER", "meister", 2},
                   {"KLAERWAERTER", "klaerwerk", 3},
                   {"GAST", "gast", 4},
                   {"NRNVMWY", "TAVONA", 1}};
    for (const auto& f : kFaelle)
        EXPECT_EQ(benutzer.pruefen(f.name, f.kennwort), f.stufe) << f.name;
    EXPECT_EQ(benutzer.alle().size(), std::size(kFaelle));
}

// --- Diaries ----------------------------------------------------------------------------------

TEST(DemoTagebuch, Deckt_den_Zeitraum_ab_bis_zum_leeren_heutigen_Tag) {
    auto& db = *Demo().db;
    for (const auto& anlage : kAnlagen) {
        SCOPED_TRACE(anlage.name);
        // The diary entry of a plant holds its name and an inclusive period from beginn to ende;
        // satzzahl is the number of day records in it.
        const auto a = server::Tagebuch(db).anlage(anlage.nummer);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->name, anlage.name);
        EXPECT_EQ(a->beginn, std::int64_t(*Datum_lesen(anlage.beginn)));
        EXPECT_EQ(a->ende, kHeuteTag);
        const auto tage = Tage(db, anlage.nummer);
        ASSERT_EQ(std::int64_t(tage.size()), a->satzzahl());
        for (std::size_t i = 0; i < tage.size(); ++i) {
            const auto& [tag, satz] = tage[i];
            // One record per day with no gap: record i belongs to day beginn + i, and its stored
            // date matches its key.
            ASSERT_EQ(tag, a->beginn + std::int64_t(i));
            ASSERT_EQ(satz.datum(), Datum_dekodieren(double(tag)));
            EXPECT_FALSE(satz.gesperrt());
            // Index 1 holds the day's weather code; every day but today has one from 1 to 7.
            const bool mit_Wetter = satz.wert(1) >= 1 && satz.wert(1) <= 7;
            ASSERT_TRUE(mit_Wetter || tag == kHeuteTag) << Datum_formatieren(tag);
        }
        // Today exists in the diary but equals an empty record for its date.
        EXPECT_EQ(tage.back().second, Tagessatz::leer(Datum_dekodieren(double(kHeuteTag))));
    }
}

TEST(DemoTagebuch, Werte_liegen_in_den_Eingabegrenzen_und_nur_Katalogwerte_sind_belegt) {
    auto& db = *Demo().db;
    for (const auto& anlage : kAnlagen) {
        SCOPED_TRACE(anlage.name);
        std::map<int, const Katalogsatz*> katalog;
        const auto saetze = Katalog_von(db, anlage.nummer);
        for (const auto& s : saetze)
            katalog[s.Index] = &s;
        int ausserhalb = 0, fremd = 0;
        std::string erster;
        for (const auto& [tag, satz] : Tage(db, anlage.nummer)) {
            for (int slot = 1; slot <= 249; ++slot) {
                const double v = satz.wert(slot);
                if (v == kFehlwert)
                    continue;
                const auto s = katalog.find(slot);
                // A value in a slot without a catalogue parameter, or in 181 to 189 where the
                // evaluation writes its own figures, counts as foreign.
                if (s == katalog.end() || (slot >= 181 && slot <= 189))
                    ++fremd;
                else if ((v < s->second->Eingabe_unten || v > s->second->Eingabe_oben) &&
                         ausserhalb++ == 0)
                    erster = "Index " + std::to_string(slot) + " am " + Datum_formatieren(tag) +
                             ": " + std::to_string(v);
            }
        }
        EXPECT_EQ(ausserhalb, 0) << erster;
        EXPECT_EQ(fremd, 0);
    }
}

// What a formula of the demo gives for a day, worked out from its text and
// its option in LIMITS.INI without rounding: an independent check of the
// values the formula engine stored.
double Formelwert(const std::string& formel, const std::string& option, int ziel,
                  const Tagessatz& heute, const Tagessatz& vortag) {
    // Arithmetic form: an optional "<number>-" to subtract from, then an operand, an optional
    // factor and an optional divisor, each a value reference W plus five digits or a whole number.
    // Missing factor or divisor counts as 1. Example: W00039*W00061/1000 with W39 = 50 and W61 =
    // 2000 gives 100.
    static const std::regex kRechnung("(?:(\\d+)-)?(W\\d{5}|\\d+)(?:\\*(W\\d{5}|\\d+))?"
                                      "(?:/(W\\d{5}|\\d+))?");
    static const std::regex kVerweis("([DSVJ])(\\d{5})");
    static const std::regex kVergleich("(.+)\\|(.+):(.+)/(.+)");
    const auto fehlt = fehlt_fuer_Formel;
    std::smatch m;
    if (std::regex_match(formel, m, kRechnung)) {
        std::vector<double> w;
        for (int i = 2; i <= 4; ++i) {
            const std::string t = m[i];
            w.push_back(t.empty()     ? 1.0
                        : t[0] == 'W' ? heute.wert(std::stoi(t.substr(1)))
                                      : std::stod(t));
            // Any missing operand makes the whole result missing.
            if (fehlt(w.back()))
                return kFehlwert;
        }
        // A divisor within 0.00001 of zero gives a missing result instead of a division.
        if (std::fabs(w[2]) < 0.00001)
            return kFehlwert;
        const double r = w[0] * w[1] / w[2];
        // With the leading number, e.g. 100-W00040 and W40 = 30, the result is 100 - 30 = 70.
        return m[1].matched ? std::stod(m[1]) - r : r;
    }
    // Every other formula refers to one index, e.g. D00070: a kind letter and five digits.
    EXPECT_TRUE(std::regex_match(formel, m, kVerweis)) << formel;
    const int index = std::stoi(m[2]);
    const double x = heute.wert(index);
    switch (formel[0]) {
    case 'D': {
        EXPECT_EQ(option, "1");
        // Difference to the day before: a missing previous reading counts as today's, giving 0. A
        // counter that fell yields today's reading itself. Example: 1200 then 1250 gives 50; 1300
        // then 50 gives 50.
        const double p = fehlt(vortag.wert(index)) ? x : vortag.wert(index);
        return fehlt(x) ? kFehlwert : p > x ? x : x - p;
    }
    case 'S': {
        EXPECT_EQ(option, "1");
        // Running sum within a month: on the first of the month or with today missing it starts
        // again. Otherwise today's value is added to the previous day's result at ziel, the
        // formula's own index, e.g. 3 on day 1 and 4 on day 2 give 3 and 7.
        if (heute.datum().tag == 1 || fehlt(x))
            return fehlt(x) ? kFehlwert : x;
        return x + (fehlt(vortag.wert(ziel)) ? 0.0 : vortag.wert(ziel));
    }
    case 'V': {
        std::smatch o;
        // Option "a|b:c/d": a missing value gives a, a value of at least b gives c, any other
        // value gives d; with "0|10:1/2", 12 gives 1.
        EXPECT_TRUE(std::regex_match(option, o, kVergleich)) << option;
        const auto zahl = [&](int i) { return Zahl_umwandeln(o[i].str()).value(); };
        return fehlt(x) ? zahl(1) : x >= zahl(2) ? zahl(3) : zahl(4);
    }
    default:
        // J yields 1 when the referenced value is present and 0 when it is missing.
        return fehlt(x) ? 0.0 : 1.0;
    }
}

TEST(DemoTagebuch, Formelwerte_sind_was_die_Formeltexte_ergeben) {
    auto& db = *Demo().db;
    for (const auto& anlage : kAnlagen) {
        SCOPED_TRACE(anlage.name);
        const Limits limits(db, anlage.nummer);
        const auto tage = Tage(db, anlage.nummer);
        int geprueft = 0;
        for (const auto& s : Katalog_von(db, anlage.nummer)) {
            if (s.Formel.empty())
                continue;
            // LIMITS.INI keeps the option of a D, S or V formula under key Par_<index> in the
            // section for its kind; other kinds get an empty option.
            const std::map<char, std::string> kSektion = {{'D', "Differenzberechnung"},
                                                          {'S', "Summenberechnung"},
                                                          {'V', "Vergleichsberechnung"}};
            const auto sektion = kSektion.find(s.Formel[0]);
            const std::string option =
                sektion == kSektion.end()
                    ? ""
                    : limits.text(sektion->second, "Par_" + std::to_string(s.Index));
            // The first diary day is checked against a default-constructed record as its day
            // before.
            Tagessatz vortag;
            for (const auto& [tag, satz] : tage) {
                // Today comes last and has no values yet, so the check stops there.
                if (tag == kHeuteTag)
                    break;
                const double soll = Formelwert(s.Formel, option, s.Index, satz, vortag);
                const double ist = satz.wert(s.Index);
                // Every step of a formula is rounded to five decimals: the stored value
                // is such a decimal number, a few hundred-thousandths from the unrounded
                // result at most.
                ASSERT_EQ(ist, std::round(ist * 1e5) / 1e5)
                    << s.Formel << " am " << Datum_formatieren(tag);
                // Within 2e-5 of the unrounded result, which allows for the rounding of each step.
                ASSERT_NEAR(ist, soll, 2e-5) << s.Formel << " am " << Datum_formatieren(tag);
                // The whole record is kept, so D reads the referenced index and S its own previous
                // result.
                vortag = satz;
                ++geprueft;
            }
        }
        EXPECT_GT(geprueft, 0);
    }
}

// Mean of a parameter over the days that have it and pass the filter.
template <typename Filter>
double Mittel(const std::vector<std::pair<std::int64_t, Tagessatz>>& tage, int index, Filter f) {
    double summe = 0.0;
    int anzahl = 0;
    for (const auto& [tag, satz] : tage)
        if (satz.wert(index) != kFehlwert && f(satz)) {
            summe += satz.wert(index);
            ++anzahl;
        }
    // No matching day gives 0.
    return anzahl ? summe / anzahl : 0.0;
}

bool trocken(const Tagessatz& s) {
    // Weather codes 1 and 2 count as dry, 3 to 7 as wet.
    return s.wert(1) >= 1 && s.wert(1) < 3;
}
bool nass(const Tagessatz& s) {
    return s.wert(1) >= 3 && s.wert(1) < 8;
}

TEST(DemoTagebuch, Werte_sind_plausibel) {
    auto tage = Tage(*Demo().db, 1);
    tage.pop_back(); // today has no values yet
    // Rain raises the inflow, for both plants.
    EXPECT_GT(Mittel(tage, 61, nass), 1.2 * Mittel(tage, 61, trocken));
    auto pumpwerk = Tage(*Demo().db, 2);
    pumpwerk.pop_back();
    EXPECT_GT(Mittel(pumpwerk, 61, nass), 1.2 * Mittel(pumpwerk, 61, trocken));

    // Effluent CSB keeps the permit limit of 75 mg/l on nearly every day, not on all.
    int csb = 0, ueber = 0;
    for (const auto& [tag, satz] : tage)
        if (satz.wert(39) != kFehlwert) {
            ++csb;
            // The comparison adds 1 for each day above the limit.
            ueber += satz.wert(39) > 75;
        }
    EXPECT_GE(ueber, 1);
    // At least one such day, but fewer than one in fifty days with a value.
    EXPECT_LT(ueber, csb / 50);

    // A few laboratory values are missing; inflow and meters never.
    EXPECT_GT(csb, int(tage.size()) * 95 / 100);
    EXPECT_LT(csb, int(tage.size()));
    for (const auto& [tag, satz] : tage)
        for (int index : {61, 70, 72})
            ASSERT_NE(satz.wert(index), kFehlwert) << index << " am " << Datum_formatieren(tag);

    // The wastewater is warmer in summer; the energy meter only counts up.
    const auto monat = [](int m) {
        // Builds a filter for the days of month m.
        return [m](const Tagessatz& s) { return s.datum().monat == m; };
    };
    // Index 80: the August mean must exceed the February mean by more than 5.
    EXPECT_GT(Mittel(tage, 80, monat(8)), Mittel(tage, 80, monat(2)) + 5.0);
    for (std::size_t i = 1; i < tage.size(); ++i)
        ASSERT_GE(tage[i].second.wert(70), tage[i - 1].second.wert(70));
    // About four days in ten are wet.
    const auto nasse =
        std::count_if(tage.begin(), tage.end(), [](auto& t) { return nass(t.second); });
    // Between 30 % and 55 % of the days are wet.
    EXPECT_GT(nasse, std::ptrdiff_t(tage.size()) * 3 / 10);
    EXPECT_LT(nasse, std::ptrdiff_t(tage.size()) * 55 / 100);
}

// --- Once and always alike --------------------------------------------------------------------

TEST(DemoAnlegen, Gleicher_Tag_gibt_gleiche_Daten) {
    // A second, independent installation for the same day must give the same files and day records
    // byte for byte.
    Installation zweite;
    ASSERT_TRUE(zweite.angelegt);
    for (const auto& anlage : kAnlagen) {
        EXPECT_EQ(Dateien(*zweite.db, anlage.nummer), Dateien(*Demo().db, anlage.nummer));
        EXPECT_TRUE(Tage(*zweite.db, anlage.nummer) == Tage(*Demo().db, anlage.nummer));
    }
    // The server-wide files of plant 0 must match as well.
    EXPECT_EQ(Dateien(*zweite.db, 0), Dateien(*Demo().db, 0));
}

TEST(DemoAnlegen, Ein_zweites_Mal_aendert_nichts) {
    auto& db = *Demo().db;
    const auto vorher = Abzug(db);
    // Even a later day is refused once the demo exists, and the unchanged snapshot, salts
    // included, shows nothing was rewritten.
    EXPECT_FALSE(server::Demo_anlegen(db, kHeuteTag + 1));
    EXPECT_EQ(Abzug(db), vorher);
}

TEST(DemoAnlegen, Nicht_wenn_es_schon_eine_Anlage_gibt) {
    TempVerzeichnis ordner;
    auto db = server::Speicher_oeffnen(Testspeicherort(ordner.pfad()));
    // Any existing plant makes Demo_anlegen refuse, leaving the store as it was.
    server::Tagebuch(*db).anlegen("Nord", kHeuteTag - 10, kHeuteTag);
    const auto vorher = Abzug(*db);
    EXPECT_FALSE(server::Demo_anlegen(*db, kHeuteTag));
    EXPECT_EQ(Abzug(*db), vorher);
}

// --- The server program -----------------------------------------------------------------------

TEST(DemoServer, Demo_gehoert_zum_Start_des_Servers) {
    const auto lesen = [](std::vector<std::string> args) {
        // Every command line gets a data folder first; the parser returns either a Befehlszeile or
        // an error text.
        args.insert(args.begin(), {"--daten", "d"});
        return server::Befehlszeile_lesen(args);
    };
    const auto start = lesen({"--demo", "--port", "0"});
    ASSERT_TRUE(std::holds_alternative<server::Befehlszeile>(start));
    EXPECT_TRUE(std::get<server::Befehlszeile>(start).demo);
    EXPECT_FALSE(std::get<server::Befehlszeile>(lesen({})).demo);
    // After a subcommand such as anlagen, --demo is refused with this text.
    EXPECT_EQ(std::get<std::string>(lesen({"anlagen", "--demo"})),
              "--demo gehört zum Start des Servers, nicht zu anlagen.");
}

TEST(DemoServer, Startet_mit_der_Demo_und_legt_sie_nur_einmal_an) {
    TempVerzeichnis ordner;
    // --heute fixes today, so the server's demo ends on the same day as the one in these tests.
    const std::vector<std::string> args = {"--demo", "--heute", kDemoHeute};
    long long tage = 0;
    {
        Serverprozess server(ordner.pfad(), args);
        Testclient client(server.port());
        const auto info =
            net::MyDataInfo::lesen(client.anfrage("DI", "@_ANL1", kDemoHeute).nutzlast);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->MinDatum, *Datum_lesen("01.01.2023"));
        EXPECT_EQ(info->MaxDatum, kHeuteTag);
        // Yesterday's record of plant 2 must have an inflow value.
        const auto gestern = client.anfrage("DR", "@_ANL2", "11.12.2025");
        ASSERT_EQ(gestern.kopf.sAntwort, "OK");
        EXPECT_GE(Tagessatz::lesen(gestern.nutzlast)->wert(61), 0.0);
        const auto anmeldung =
            client.anfrage("PP", "@_ANL1", kDemoHeute, "MEISTER", Passwortblock("MEISTER"));
        EXPECT_EQ(anmeldung.kopf.sAntwort, "OK");
        // The login of MEISTER returns a single byte holding level 2, as in the user table.
        EXPECT_EQ(anmeldung.nutzlast, std::string(1, '\2'));
        // Day records after the first start, to compare after the second.
        tage = Datenbankwert(ordner.pfad(), "SELECT count(*) FROM tage");
    }
    { Serverprozess wieder(ordner.pfad(), args); }
    // The same number of days shows the second start did not create the demo again.
    EXPECT_EQ(Datenbankwert(ordner.pfad(), "SELECT count(*) FROM tage"), tage);
    EXPECT_EQ(Datenbankwert(ordner.pfad(), "SELECT count(*) FROM anlagen"), 2);
    const std::string log = datei_lesen(ordner / "tavona-server.log");
    EXPECT_NE(log.find("Demo-Anlage angelegt: Musterstadt und Pumpwerk Talweg"), std::string::npos);
    EXPECT_NE(log.find("Demo-Anlage wird nicht erneut angelegt"), std::string::npos);
}

} // namespace
