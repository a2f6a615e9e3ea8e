// The configuration file of the self-monitoring report: the four string
// forms, the round trip, damaged files, and what saving checks.

#include "ekvo/ekvo_konfiguration.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/uhr.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::ekvo;

namespace {

// Writes n as four bytes, lowest first.
std::string u32(std::uint32_t n) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(char((n >> (8 * i)) & 0xFF));
    return s;
}

// One text in the given form, as another writer may have chosen it.
std::string Text(std::uint8_t art, const std::string& bytes, std::uint32_t laenge) {
    // The first byte names the text's form.
    std::string s(1, char(art));
    // Form 6 stores its length in one byte, every other form in four. The length is passed
    // separately, so a test can declare more than it gives, or count UTF-16 units instead of
    // bytes.
    s += art == 6 ? std::string(1, char(laenge)) : u32(laenge);
    return s + bytes;
}

std::string Kurz(const std::string& t) {
    // Form 6 with the true byte length; the one-byte length limits it to 255 bytes.
    return Text(6, t, std::uint32_t(t.size()));
}

// A file of `anzahl` texts: entry names from `namen`, every other text "0"
// or "$n".
std::string Datei(const std::vector<std::string>& texte, int anzahl = 500) {
    // The file starts with byte 1, holds the given texts padded with "0" up to `anzahl`, and ends
    // with a zero byte.
    std::string s(1, '\x01');
    for (int i = 0; i < anzahl; ++i)
        s += i < int(texte.size()) ? texte[std::size_t(i)] : Kurz("0");
    return s + '\0';
}

// A catalogue holding just the given indices, each in group 1.
katalog::Katalog Katalog_mit(std::initializer_list<int> indizes) {
    katalog::Katalog k;
    for (int i : indizes) {
        katalog::Katalogeintrag e;
        e.Index = i;
        e.Name = "Wert " + std::to_string(i);
        e.Einheit = "mg/l";
        katalog::Parameterdaten d;
        d.Gruppe = 1;
        k.aufnehmen(e, d);
    }
    return k;
}

struct Ordner {
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2025, 1, 1)};
    Protokoll protokoll{tmp.pfad(), uhr};
    // Each Ordner gets its own temporary folder, so every case starts without a configuration
    // file.
    std::filesystem::path datei = tmp / kKonfigurationsdatei;
};

} // namespace

TEST(EKVO_Konfiguration, LiestAlleVierTextformen) {
    // Entries 1..4: "BSB" short ASCII, a 300-character ASCII name, "NH₄" as
    // UTF-8 and "€-Kosten" as UTF-16.
    const std::string lang(300, 'x');
    const std::string nh4 = "NH\u2084-N";
    const std::u16string euro = u"\u20AC-Kosten";
    // UTF-16 is stored low byte first.
    std::string utf16;
    for (char16_t c : euro) {
        utf16.push_back(char(c & 0xFF));
        utf16.push_back(char(c >> 8));
    }
    // The UTF-16 text declares its length in units (8), not bytes (16); the UTF-8 text declares
    // its length in bytes.
    const auto k = EKVO_lesen(
        Datei({Kurz("BSB"), Text(12, lang, 300), Text(20, nh4, std::uint32_t(nh4.size())),
               Text(18, utf16, std::uint32_t(euro.size()))}));
    EXPECT_EQ(k.text(Feld::Name, 1), "BSB");
    EXPECT_EQ(k.text(Feld::Name, 2), lang);
    EXPECT_EQ(k.text(Feld::Name, 3), nh4);
    EXPECT_EQ(k.text(Feld::Name, 4), "\u20AC-Kosten");
}

// 255 letters still fit form 6, and 256 need form 12. "Heizölverbrauch" takes 16 bytes in UTF-8
// against 30 in UTF-16, while three characters of three UTF-8 bytes each take 9 bytes against 6 in
// UTF-16.
TEST(EKVO_Konfiguration, SchreibtDieKuerzesteFormJedesTextes) {
    struct Fall {
        std::string text;
        std::uint8_t art;
    } faelle[] = {
        {"CSB", 6},
        {std::string(255, 'a'), 6},
        {std::string(256, 'a'), 12},
        {"Heizölverbrauch", 20},    // one umlaut: UTF-8 is shorter than UTF-16
        {"\u6C34\u6C34\u6C34", 18}, // three bytes per character: UTF-16 is shorter
    };
    for (const auto& f : faelle) {
        auto k = EKVO_Vorgaben();
        k.text(Feld::Name, 1) = f.text;
        const std::string bytes = EKVO_schreiben(k);
        // bytes[1] is the form byte of the first text, right after the leading byte 1.
        EXPECT_EQ(std::uint8_t(bytes[1]), f.art) << f.text;
        // Every form reads back to the same text.
        EXPECT_EQ(EKVO_lesen(bytes).text(Feld::Name, 1), f.text);
    }
}

TEST(EKVO_Konfiguration, GeschriebenUndGelesenGibtDieselben500Texte) {
    auto k = EKVO_Vorgaben();
    k.text(Feld::Name, 10) = "Säure-Kapazität";
    k.text(Feld::Index, 13) = "36";
    k.text(Feld::Wahl, 13) = "v.V.";
    k.text(Feld::Index2, 13) = "17";
    k.text(Feld::Index3, 74) = "120";
    k.text(Feld::Wahl, 74) = "3.0 Landwirtschaft";
    const std::string bytes = EKVO_schreiben(k);
    EXPECT_EQ(bytes.front(), '\x01');
    EXPECT_EQ(bytes.back(), '\0');

    const auto zurueck = EKVO_lesen(bytes);
    // Reading gives the same 500 texts, and writing them again gives the same bytes.
    EXPECT_EQ(zurueck.texte, k.texte);
    // Entry 30 has no controls: "$n" in each of its five places.
    EXPECT_EQ(EKVO_schreiben(zurueck), bytes);
    // Counts each short "$n" text: form 6, length 2.
    std::size_t n = 0;
    for (std::size_t p = bytes.find("\x06\x02$n"); p != std::string::npos;
         p = bytes.find("\x06\x02$n", p + 1))
        ++n;
    int ohne = 0;
    for (int f = 0; f < kFelder; ++f)
        for (int e = 1; e <= kEintraege; ++e)
            ohne += !Hat_Feld(Feld(f), e);
    // Each "$n" in the file stands for one field place an entry lacks, so the two counts must
    // match.
    EXPECT_EQ(int(n), ohne);
}

TEST(EKVO_Konfiguration, OhneFeldInIndex2Oder3WirdNull) {
    // With "$n" everywhere, the second and third index fields read as "0", not as "$n".
    const auto k = EKVO_lesen(Datei(std::vector<std::string>(500, Kurz("$n"))));
    EXPECT_EQ(k.text(Feld::Index2, 1), "0");
    EXPECT_EQ(k.text(Feld::Index3, 71), "0");
}

TEST(EKVO_Konfiguration, BeschaedigteDateiGibtMeldungUndVorgabenOhneSieZuUeberschreiben) {
    const std::string gut = EKVO_schreiben(EKVO_Vorgaben());
    std::string falsche_kennung = gut;
    // Form 7 is none of the four read forms.
    falsche_kennung[1] = '\x07';
    // Declares 1000 bytes where only 3 follow, running past the end.
    std::string zu_lang = Datei({Text(12, "abc", 1000)});
    const struct {
        const char* name;
        std::string bytes;
    } faelle[] = {
        {"falsche Kennung", falsche_kennung}, {"Länge über das Ende", zu_lang},
        {"499 Texte", Datei({}, 499)},        {"501 Texte", Datei({}, 501)},
        {"ohne Listenanfang", gut.substr(1)}, {"leer", ""},
    };
    for (const auto& f : faelle) {
        // Reading throws in every case. Loading the same bytes from a file gives defaults,
        // vorhanden false and exactly one kLadefehler message, and leaves the file as it was.
        EXPECT_THROW(EKVO_lesen(f.bytes), EKVO_Dateifehler) << f.name;
        Ordner o;
        test::datei_schreiben(o.datei, f.bytes);
        const auto ladung = EKVO_laden(o.datei, o.dialoge, o.protokoll);
        EXPECT_FALSE(ladung.vorhanden) << f.name;
        EXPECT_EQ(ladung.konfiguration.texte, EKVO_Vorgaben().texte) << f.name;
        EXPECT_EQ(o.dialoge.texte, std::vector<std::string>{kLadefehler}) << f.name;
        EXPECT_EQ(test::datei_lesen(o.datei), f.bytes) << f.name;
    }
}

// A file that does not exist is not an error: it gives defaults without a message.
TEST(EKVO_Konfiguration, FehlendeDateiGibtVorgabenOhneMeldung) {
    Ordner o;
    const auto ladung = EKVO_laden(o.datei, o.dialoge, o.protokoll);
    EXPECT_FALSE(ladung.vorhanden);
    EXPECT_TRUE(o.dialoge.texte.empty());
    EXPECT_EQ(ladung.konfiguration.text(Feld::Name, 71), "Rechengut nass");
    EXPECT_EQ(ladung.konfiguration.text(Feld::Index, 71), "0");
}

// Only the first index of each entry is checked against the catalogue, and a missing one is
// reported with its group label. The defaults add no line.
TEST(EKVO_Konfiguration, FehlendeIndizesNachGruppe) {
    auto k = EKVO_Vorgaben();
    k.text(Feld::Index, 2) = "5";     // in the catalogue
    k.text(Feld::Index, 14) = "250";  // not
    k.text(Feld::Index2, 14) = "251"; // second indices are not checked
    k.text(Feld::Index, 50) = "77";
    k.text(Feld::Index, 72) = "78";
    EXPECT_EQ(
        Fehlende_Indizes(k, Katalog_mit({5})),
        (std::vector<std::string>{"Zulauf / Ablauf , Index : 250", "Betrieb / Verbr. , Index : 77",
                                  "Abfäl. / Behandl. , Index : 78"}));
}

// 185 lies in the reserved 181..189 and blocks saving even with missing indices set to zero. A
// missing 250 is written as "0" only when that option is on, and a catalogued 17 stays.
TEST(EKVO_Konfiguration, SpeichernPruefungen) {
    const auto katalog = Katalog_mit({5, 17});
    struct Fall {
        const char* name;
        std::string index;
        bool auf_null;
        bool geschrieben;
        std::string gespeichert;
    } faelle[] = {
        {"reservierter Index", "185", false, false, ""},
        {"reserviert, auch mit auf >0<", "185", true, false, ""},
        {"fehlender Index auf >0< gesetzt", "250", true, true, "0"},
        {"fehlender Index bleibt ohne Haken", "250", false, true, "250"},
        {"vorhandener Index", "17", true, true, "17"},
    };
    for (const auto& f : faelle) {
        Ordner o;
        auto k = EKVO_Vorgaben();
        k.text(Feld::Index, 3) = f.index;
        // The result tells whether the file was written, and the file exists exactly then.
        EXPECT_EQ(EKVO_speichern(k, katalog, f.auf_null, o.datei, o.dialoge), f.geschrieben)
            << f.name;
        EXPECT_EQ(std::filesystem::exists(o.datei), f.geschrieben) << f.name;
        if (!f.geschrieben) {
            EXPECT_EQ(o.dialoge.texte,
                      std::vector<std::string>{"Indizes 181..189 sind reserviert !"});
            continue;
        }
        EXPECT_EQ(EKVO_laden(o.datei, o.dialoge, o.protokoll).konfiguration.text(Feld::Index, 3),
                  f.gespeichert)
            << f.name;
    }
}

// One line per entry: "->" followed by name, index, choice, second and third index, with "$n"
// where the entry has no such field.
TEST(EKVO_Konfiguration, ListeEineZeileJeEintrag) {
    auto k = EKVO_Vorgaben();
    k.text(Feld::Index, 1) = "3";
    k.text(Feld::Wahl, 1) = "DIN";
    const auto liste = EKVO_Liste(k);
    ASSERT_EQ(liste.size(), 100u);
    EXPECT_EQ(liste[0], "->BSB5 3 DIN 0 $n");
    // Position 29 is entry 30, which has no fields.
    EXPECT_EQ(liste[29], "-> $n $n $n $n");
}
