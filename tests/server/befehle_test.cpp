// Every command of the wire protocol on its way through the real server: what
// it answers, with which payload, size, text and checksum.

#include "server/servertest.h"

#include "core/bytes.h"
#include "core/data_info.h"
#include "core/kalender.h"
#include "net/protokoll/befehle.h"

using namespace tavona;
using namespace tavona::test;

namespace {

class Befehle : public ServerTest {
protected:
    // Defaults to the test plant and today, with an empty text and payload.
    net::Nachricht anfrage(const std::string& befehl, const std::string& datum = kHeute,
                           const std::string& text = "", const std::string& nutzlast = "") {
        return client->anfrage(befehl, kAnlage, datum, text, nutzlast);
    }
    void ablegen(const std::string& name, const std::string& inhalt) {
        // Stores a file through "WX" and stops the test if the server does not confirm it.
        ASSERT_EQ(anfrage("WX", kHeute, name, inhalt).kopf.sAntwort, "OK");
    }
};

void erwarte_ok(const net::Nachricht& n, std::size_t bytes) {
    EXPECT_EQ(n.kopf.sAntwort, "OK") << n.kopf.sText;
    EXPECT_EQ(n.nutzlast.size(), bytes);
    // The header's length must agree with the payload actually received.
    EXPECT_EQ(n.kopf.laenge(), bytes);
}

} // namespace

TEST_F(Befehle, AntwortTraegtAnlageDatumUndBefehlDerAnfrage) {
    const auto n = client->anfrage("DI", kAnlage, "02.02.2024");
    EXPECT_TRUE(n.kopf.marken_gueltig());
    EXPECT_EQ(n.kopf.sAnlage, kAnlage);
    EXPECT_EQ(n.kopf.sDatum, "02.02.2024");
    EXPECT_EQ(n.kopf.sBefehl, "DI");
    // For "DI" the checksum is the plain byte sum of the payload.
    EXPECT_EQ(n.kopf.CheckSum, net::Bytesumme(n.nutzlast));
}

TEST_F(Befehle, CA_sendet_SERVER_INI_mit_der_Anlagenliste) {
    // "@_ANL0" addresses the server itself, which answers with SERVER.INI and its list of plants.
    const auto n = client->anfrage("CA", "@_ANL0", kHeute);
    EXPECT_EQ(n.kopf.sAntwort, "OK");
    EXPECT_NE(n.nutzlast.find("[Multi]\r\nAnlage1=Nord\r\n"), std::string::npos) << n.nutzlast;
    EXPECT_NE(n.nutzlast.find("Klaerwerk=Musterstadt"), std::string::npos);
    EXPECT_EQ(n.kopf.CheckSum, net::Bytesumme(n.nutzlast));
}

TEST_F(Befehle, CA_einer_Anlage_sendet_ihre_LIMITS_INI) {
    ablegen("LIMITS.INI", "[Anlage]\r\nEinwohner=5000\r\n");
    EXPECT_EQ(anfrage("CA").nutzlast, "[Anlage]\r\nEinwohner=5000\r\n");
    // A plant that is not in the list is answered "NO".
    EXPECT_EQ(client->anfrage("CA", "@_ANL4", kHeute).kopf.sAntwort, "NO");
}

TEST_F(Befehle, DI_sendet_das_Datumsfenster) {
    const auto n = anfrage("DI");
    erwarte_ok(n, net::kDataInfoBytes);
    const auto info = net::MyDataInfo::lesen(n.nutzlast);
    ASSERT_TRUE(info);
    // Seventy-five records from 01.01.2024 up to kHeute: January 31, February 29 and March 15.
    // This matches the record number 74 of kHeute below and the 15 March days that "RX" returns.
    EXPECT_EQ(info->MinDatum, *Datum_lesen("01.01.2024"));
    EXPECT_EQ(info->MaxDatum, *Datum_lesen(kHeute));
    EXPECT_EQ(info->Satzzahl, 75);
    EXPECT_TRUE(info->stimmig());
}

// An untouched day comes back empty, with its zero-based record number as text. For example,
// 29.02.2024 is 31 + 28 = 59. The checksum here is the value sum, not the byte sum.
TEST_F(Befehle, DR_und_HR_senden_den_Tag_mit_Satznummer_und_Wertsumme) {
    const struct {
        const char* befehl;
        const char* datum;
        const char* satznummer;
    } faelle[] = {{"DR", "01.01.2024", "0"}, {"DR", kHeute, "74"}, {"HR", "29.02.2024", "59"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.datum);
        const auto n = anfrage(f.befehl, f.datum);
        erwarte_ok(n, kTagessatzBytes);
        EXPECT_EQ(n.kopf.sText, f.satznummer);
        EXPECT_EQ(n.nutzlast, leerer_Tag(f.datum).schreiben());
        EXPECT_EQ(n.kopf.CheckSum, net::Wertsumme(n.nutzlast));
    }
}

TEST_F(Befehle, DW_und_DZ_speichern_den_Tag) {
    const std::string tag1 = Tag_mit_Wert("05.03.2024", 12.5);
    const std::string tag2 = Tag_mit_Wert("06.03.2024", 7.25);
    const auto dw = anfrage("DW", "05.03.2024", "", tag1);
    // A write is confirmed with no payload.
    erwarte_ok(dw, 0);
    erwarte_ok(anfrage("DZ", "06.03.2024", "", tag2), 0);
    EXPECT_EQ(anfrage("DR", "05.03.2024").nutzlast, tag1);
    EXPECT_EQ(anfrage("DR", "06.03.2024").nutzlast, tag2);
}

// Before its file exists, each catalog command answers "OK" with nothing. Afterwards it returns
// the file byte for byte, including its trailing NUL.
TEST_F(Befehle, Katalogbefehle_senden_ihre_Datei) {
    const struct {
        const char* befehl;
        const char* datei;
    } faelle[] = {{"CN", "XNAM32.TVW"},
                  {"CG", "XGRUP.TVW"},
                  {"CJ", "JPARM32.TVW"},
                  {"C1", "CxP.TXT"},
                  {"C2", "CxG.TXT"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        erwarte_ok(anfrage(f.befehl), 0);
        const std::string inhalt = std::string("Inhalt von ") + f.datei + std::string(1, '\0');
        ablegen(f.datei, inhalt);
        const auto n = anfrage(f.befehl);
        erwarte_ok(n, inhalt.size());
        EXPECT_EQ(n.nutzlast, inhalt);
        EXPECT_EQ(n.kopf.CheckSum, net::Bytesumme(inhalt));
    }
}

TEST_F(Befehle, CX_findet_WX_Dateien_in_jeder_Schreibweise) {
    // The first byte 0xFF checks that high bytes come back unchanged.
    std::string inhalt(163907, 'x'); // the largest file a workstation sends
    inhalt[0] = char(0xFF);
    ablegen("Monat_Opt_1.tvw", inhalt);
    EXPECT_EQ(anfrage("CX", kHeute, "MONAT_OPT_1.TVW").nutzlast, inhalt);
    // A name differing only in case replaces the same file.
    ablegen("MONAT_OPT_1.TVW", "neu");
    EXPECT_EQ(anfrage("CX", kHeute, "monat_opt_1.tvw").nutzlast, "neu");
    // Server-wide files live apart from the plant's.
    EXPECT_EQ(client->anfrage("CX", "@_ANL0", kHeute, "Monat_Opt_1.tvw").nutzlast, "");
}

// The remarks file is chosen by the month of the date: "B_" plus MMYYYY plus the plant. For "WB"
// the name comes from the text field. A month without a file answers "OK" with nothing.
TEST_F(Befehle, WB_und_RB_nutzen_die_Bemerkungsdatei_des_Monats) {
    const std::string bemerkung = "{\\rtf1 Pumpe 2 getauscht}";
    ablegen("B_032024@_ANL1.TVW", bemerkung);
    const auto n = anfrage("RB", "10.03.2024");
    erwarte_ok(n, bemerkung.size());
    EXPECT_EQ(n.nutzlast, bemerkung);
    EXPECT_EQ(anfrage("WB", "10.03.2024", "B_022024@_ANL1.TVW", "Februar").kopf.sAntwort, "OK");
    EXPECT_EQ(anfrage("RB", "01.02.2024").nutzlast, "Februar");
    erwarte_ok(anfrage("RB", "01.01.2024"), 0);
}

// "RX" returns one record per day of the month, up to the end of the data window. It returns none
// for a month outside the window. March holds 15 days because the window ends at kHeute.
TEST_F(Befehle, RX_setzt_die_Monatsdatei_aus_den_Tagen_zusammen) {
    ASSERT_EQ(anfrage("DW", "02.03.2024", "", Tag_mit_Wert("02.03.2024", 3.0)).kopf.sAntwort, "OK");
    const struct {
        const char* datum;
        int tage;
    } faelle[] = {{"01.01.2024", 31},
                  {"17.02.2024", 29},
                  {"01.03.2024", 15},
                  {"01.04.2024", 0},
                  {"01.12.2023", 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        const auto n = anfrage("RX", f.datum);
        erwarte_ok(n, std::size_t(f.tage) * kTagessatzBytes);
        EXPECT_EQ(n.kopf.CheckSum, net::Bytesumme(n.nutzlast));
        const Datum monat = Datum_dekodieren(*Datum_lesen(f.datum));
        for (int t = 0; t < f.tage; ++t) {
            // 2024 is the size of one day record; it must equal kTagessatzBytes, which the size
            // check above uses.
            const auto satz = Tagessatz::lesen(std::string_view(n.nutzlast).substr(t * 2024, 2024));
            ASSERT_TRUE(satz);
            EXPECT_EQ(satz->datum(), (Datum{monat.jahr, monat.monat, t + 1}));
        }
    }
    const auto maerz = anfrage("RX", "01.03.2024").nutzlast;
    // The second record of March is the day stored with "DW" above.
    EXPECT_EQ(maerz.substr(2024, 2024), Tag_mit_Wert("02.03.2024", 3.0));
}

TEST_F(Befehle, RM_und_WM_halten_das_Monatsergebnis) {
    const auto leer = anfrage("RM", "01.02.2024");
    erwarte_ok(leer, 0);
    // Without a stored result, the text is anything but "RM"; it reads "RM" only once a result
    // exists.
    EXPECT_NE(leer.kopf.sText, "RM");

    std::string satz(net::kMonatsergebnisBytes, '\0');
    satz[100] = 42;
    erwarte_ok(anfrage("WM", "01.02.2024", "", satz), 0);
    const auto n = anfrage("RM", "01.02.2024");
    erwarte_ok(n, net::kMonatsergebnisBytes);
    EXPECT_EQ(n.kopf.sText, "RM");
    EXPECT_EQ(n.nutzlast, satz);
    // A result is kept per month, so March stays empty.
    EXPECT_NE(anfrage("RM", "01.03.2024").kopf.sText, "RM");
}

TEST_F(Befehle, RJ_und_WJ_halten_die_Jahresstatistik) {
    // A year without statistics answers without "RJ" as text.
    EXPECT_NE(anfrage("RJ", "01.01.2023").kopf.sText, "RJ");
    std::string satz(net::kJahresstatistikBytes, char(7));
    erwarte_ok(anfrage("WJ", "01.01.2024", "", satz), 0);
    const auto n = anfrage("RJ", "01.01.2024");
    erwarte_ok(n, net::kJahresstatistikBytes);
    EXPECT_EQ(n.kopf.sText, "RJ");
    EXPECT_EQ(n.nutzlast, satz);
}

// Any other size is answered "FE", with the size in the text, and nothing is stored. A
// month-result-sized record for "WJ" fails as well, so the two record sizes must differ.
TEST_F(Befehle, Berichtssaetze_nur_in_ihrer_Groesse) {
    const struct {
        const char* befehl;
        std::size_t groesse;
    } faelle[] = {{"WM", net::kMonatsergebnisBytes - 1},
                  {"WM", net::kMonatsergebnisBytes + 1},
                  {"WM", 0},
                  {"WJ", net::kJahresstatistikBytes - 1},
                  {"WJ", net::kMonatsergebnisBytes}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + std::to_string(f.groesse));
        const auto n = anfrage(f.befehl, "01.01.2024", "", std::string(f.groesse, '\1'));
        EXPECT_EQ(n.kopf.sAntwort, "FE");
        EXPECT_NE(n.kopf.sText.find(std::to_string(f.groesse)), std::string::npos) << n.kopf.sText;
        EXPECT_TRUE(n.nutzlast.empty());
    }
    // The refused writes left no record behind.
    EXPECT_NE(anfrage("RM", "01.01.2024").kopf.sText, "RM");
    EXPECT_NE(anfrage("RJ", "01.01.2024").kopf.sText, "RJ");
}

TEST_F(Befehle, Ohne_Datenquelle_und_unbekannt_mit_Fehlertext) {
    const struct {
        const char* befehl;
        const char* text;
    } faelle[] = {{"DE", "Keine externe Datenquelle eingerichtet !"},
                  {"DK", "Keine externe Datenquelle eingerichtet !"},
                  {"QQ", "Unbekannter Befehl : QQ"}};
    // ("XX" from a workstation gets no reply at all: see the robustness tests.)
    for (const auto& f : faelle) {
        // Sent and received by hand, so that the "FE" answer and its echoed command can be checked
        // as they arrive.
        client->senden(net::Nachricht_bauen(Kopf(f.befehl, kAnlage, kHeute), ""));
        const auto n = *client->empfangen();
        EXPECT_EQ(n.kopf.sAntwort, "FE");
        EXPECT_EQ(n.kopf.sBefehl, f.befehl);
        EXPECT_EQ(n.kopf.sText, f.text);
        EXPECT_TRUE(n.nutzlast.empty());
    }
}

// The cases are an unlisted plant, the server's own "@_ANL0", a name without the "@_" prefix and a
// non-digit suffix. Each read command answers "NO" with no payload.
TEST_F(Befehle, Anlage_die_es_nicht_gibt_antwortet_NO) {
    for (const char* befehl : {"DI", "DR", "HR", "RX", "RM", "RJ"})
        for (const char* anlage : {"@_ANL2", "@_ANL0", "ANL1", "@_ANLx"}) {
            SCOPED_TRACE(std::string(befehl) + " " + anlage);
            const auto n = client->anfrage(befehl, anlage, kHeute);
            EXPECT_EQ(n.kopf.sAntwort, "NO");
            EXPECT_TRUE(n.nutzlast.empty());
        }
    const auto n = client->anfrage("DW", "@_ANL2", kHeute, "", Tag_mit_Wert(kHeute, 1.0));
    EXPECT_EQ(n.kopf.sAntwort, "NO");
    // For a write, the text names the missing plant.
    EXPECT_EQ(n.kopf.sText, "Die Anlage @_ANL2 existiert nicht.");
}
