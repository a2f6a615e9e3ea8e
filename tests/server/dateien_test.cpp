// Named files on the server: which names are refused, what a missing file
// answers, the lists of selection templates, and the server-wide files.

#include "server/servertest.h"

#include "core/bytes.h"
#include "core/win1252.h"

using namespace tavona;
using namespace tavona::test;

namespace {

// Fixture over ServerTest whose dateizahl counts the rows of the dateien table in the server
// database under the test directory, so a test can show that a refused request stored nothing.
class Dateien : public ServerTest {
protected:
    long long dateizahl() {
        return Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM dateien");
    }
};

} // namespace

TEST_F(Dateien, Nur_blanke_Dateinamen) {
    // The refused names cover the empty name, parent references, both kinds of path separator, a
    // name with two dots inside but no separator, and control characters; the NUL name is built
    // with an explicit length of 5 so the embedded zero and the trailing x stay part of it.
    const std::string namen[] = {"",
                                 "..",
                                 "../x",
                                 "x/../../etc/passwd",
                                 "a/b",
                                 "/etc/passwd",
                                 "a\\b",
                                 "..\\LIMITS.INI",
                                 "a..b",
                                 std::string("a\x01") + "b",
                                 "zeile\r\n",
                                 "tab\t",
                                 std::string("nul\0x", 5),
                                 "del\x7F"};
    const long long vorher = dateizahl();
    // Every name is tried with the read command CX and both write commands on @_ANL0 as well as on
    // the test plant, so the name check has to answer the same FE whatever the command or plant.
    for (const auto& name : namen)
        for (const char* befehl : {"CX", "WX", "WB"})
            for (const char* anlage : {"@_ANL0", kAnlage}) {
                // The name is wrapped in > and < so an empty name or trailing whitespace stays
                // visible in the trace.
                SCOPED_TRACE(std::string(befehl) + " " + anlage + " >" + name + "<");
                const auto n = client->anfrage(befehl, anlage, kHeute, name, "Inhalt");
                EXPECT_EQ(n.kopf.sAntwort, "FE");
                // The server sends its text in Windows-1252, so it is converted to UTF-8 before
                // comparing with the literal containing ü.
                EXPECT_EQ(win1252_nach_utf8(n.kopf.sText), "Ungültiger Dateiname !");
                EXPECT_TRUE(n.nutzlast.empty());
            }
    // An unchanged row count shows that none of the refused writes stored anything.
    EXPECT_EQ(dateizahl(), vorher);
}

// A missing file reads as OK with an empty payload on the test plant, on @_ANL0 and even on the
// missing plant @_ANL7; only LIMITS.INI of a missing plant answers NO, and the lower-case case
// shows that this name is matched regardless of case.
TEST_F(Dateien, Fehlende_Datei_ist_leer_ausser_LIMITS_INI_einer_fehlenden_Anlage) {
    const struct {
        const char* anlage;
        const char* name;
        const char* antwort;
    } faelle[] = {
        {kAnlage, "LIMITS.INI", "OK"},    {kAnlage, "EKVO_Hessen.TVW", "OK"},
        {"@_ANL0", "NICHT_DA.TVW", "OK"}, {"@_ANL7", "LIMITS.INI", "NO"},
        {"@_ANL7", "limits.ini", "NO"},   {"@_ANL7", "XNAM32.TVW", "OK"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.anlage) + " " + f.name);
        const auto n = client->anfrage("CX", f.anlage, kHeute, f.name);
        EXPECT_EQ(n.kopf.sAntwort, f.antwort);
        EXPECT_TRUE(n.nutzlast.empty());
        // The header must also announce zero bytes, not just arrive without a payload.
        EXPECT_EQ(n.kopf.laenge(), 0u);
    }
    // On the same missing plant, CN answers OK and CA answers NO.
    EXPECT_EQ(client->anfrage("CN", "@_ANL7", kHeute).kopf.sAntwort, "OK");
    EXPECT_EQ(client->anfrage("CA", "@_ANL7", kHeute).kopf.sAntwort, "NO");
}

// A write to a missing plant answers NO and names the plant, and the row count shows no file was
// created for it.
TEST_F(Dateien, Keine_Dateien_fuer_fehlende_Anlagen) {
    const long long vorher = dateizahl();
    for (const char* befehl : {"WX", "WB"}) {
        const auto n = client->anfrage(befehl, "@_ANL7", kHeute, "LIMITS.INI", "[Anlage]");
        EXPECT_EQ(n.kopf.sAntwort, "NO");
        EXPECT_EQ(n.kopf.sText, "Die Anlage @_ANL7 existiert nicht.");
    }
    EXPECT_EQ(dateizahl(), vorher);
}

TEST_F(Dateien, Vorlagen_kommen_einmal_in_ihre_Liste) {
    // ASSERT_EQ inside a lambda only leaves the lambda on failure, so the test goes on with the
    // remaining writes.
    const auto wx = [&](const std::string& name) {
        ASSERT_EQ(
            client->anfrage("WX", kAnlage, kHeute, name, std::string(253, '\1')).kopf.sAntwort,
            "OK");
    };
    // Writing X.CxP adds X to the C1 list and X.CxG adds it to the C2 list, in the order written;
    // ZULAUF.cxp adds no second line, because the extension and an already listed name are matched
    // regardless of case, while Zulauf.TXT and CxP.TVW add nothing.
    wx("Zulauf.CxP");
    wx("Ablauf.CxP");
    wx("ZULAUF.cxp");
    wx("Grafik 1.CxG");
    wx("Zulauf.TXT");
    wx("CxP.TVW");
    EXPECT_EQ(client->anfrage("C1", kAnlage, kHeute).nutzlast, "Zulauf\r\nAblauf\r\n");
    EXPECT_EQ(client->anfrage("C2", kAnlage, kHeute).nutzlast, "Grafik 1\r\n");
    // The lists belong to each plant, so @_ANL0 has none.
    EXPECT_EQ(client->anfrage("C1", "@_ANL0", kHeute).nutzlast, "");
}

TEST_F(Dateien, Vorlagenliste_ohne_Zeilenende_wird_sauber_ergaenzt) {
    // The C2 list is stored in CxG.TXT; written here by hand, its last line has no CRLF.
    ASSERT_EQ(client->anfrage("WX", kAnlage, kHeute, "CxG.TXT", utf8_nach_win1252("Alt\r\nÄlter"))
                  .kopf.sAntwort,
              "OK");
    // älter differs from the listed Älter only in case, including the umlaut, so it is not added
    // again.
    ASSERT_EQ(
        client->anfrage("WX", kAnlage, kHeute, utf8_nach_win1252("älter.CxG"), "x").kopf.sAntwort,
        "OK");
    ASSERT_EQ(client->anfrage("WX", kAnlage, kHeute, "Neu.CxG", "x").kopf.sAntwort, "OK");
    // Neu is added on its own line after a CRLF is supplied for Älter, and every line ends in
    // CRLF.
    EXPECT_EQ(client->anfrage("C2", kAnlage, kHeute).nutzlast,
              utf8_nach_win1252("Alt\r\nÄlter\r\nNeu\r\n"));
}

// RECHTE.TVW and server.ini cannot be written from a workstation; comparing the RECHTE.TVW content
// and the CA reply before and after the attempts shows that the refused writes left both
// unchanged.
TEST_F(Dateien, Rechte_und_Servereinstellungen_nur_am_Server) {
    const std::string rechte = client->anfrage("CX", "@_ANL0", kHeute, "RECHTE.TVW").nutzlast;
    const std::string ini = client->anfrage("CA", "@_ANL0", kHeute).nutzlast;
    for (const char* name : {"RECHTE.TVW", "server.ini"}) {
        const auto n = client->anfrage("WX", "@_ANL0", kHeute, name, "alles Stufe 4");
        EXPECT_EQ(n.kopf.sAntwort, "FE");
        EXPECT_EQ(win1252_nach_utf8(n.kopf.sText), "Datei nur am Server änderbar !");
    }
    EXPECT_EQ(client->anfrage("CX", "@_ANL0", kHeute, "RECHTE.TVW").nutzlast, rechte);
    EXPECT_EQ(client->anfrage("CA", "@_ANL0", kHeute).nutzlast, ini);
    // The internal-variable file is the workstations' to write.
    EXPECT_EQ(client->anfrage("WX", "@_ANL0", kHeute, "TAVONA_VARIABLE.TVW", "v").kopf.sAntwort,
              "OK");
}

TEST_F(Dateien, Neue_Installation_hat_die_Rechtetabelle) {
    const std::string rechte = client->anfrage("CX", "@_ANL0", kHeute, "RECHTE.TVW").nutzlast;
    // A new installation has 20 records of 32 bytes each.
    ASSERT_EQ(rechte.size(), 20u * 32u);
    const struct {
        int k;
        const char* name;
        int stufe;
    } erwartet[] = {{1, "Monatsprotokoll speichern", 1},
                    {3, "Grenzwerte ändern", 1},
                    {4, "Monatsprotokoll einstellen", 2},
                    {6, "Messwerte eingeben", 3},
                    {10, "Online-Daten abrufen", 2},
                    {11, "", 0},
                    {20, "", 0}};
    for (const auto& e : erwartet) {
        // Record k starts at (k-1)*32; for k = 4 that is byte 96. The name is a short string in
        // the first 30 bytes, and the level is byte 31.
        const char* satz = rechte.data() + (e.k - 1) * 32;
        EXPECT_EQ(win1252_nach_utf8(lese_kurzstring(satz, 30)), e.name) << e.k;
        // The cast through unsigned char keeps a byte above 127 from reading as negative.
        EXPECT_EQ(int(static_cast<unsigned char>(satz[31])), e.stufe) << e.k;
    }
}
