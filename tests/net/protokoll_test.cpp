/*
 * Unit tests for the wire protocol pieces that need no network: the fixed 93-byte message header,
 * the two checksum kinds, the 21-byte data-info record, the command table's date-window rules, the
 * stream reader and the password block. Messages are built with Nachricht_bauen from a header made
 * by kopf, then read back with MyTCPheader::lesen or Nachrichtenleser, so most tests check that
 * writing and reading agree byte for byte.
 */
#include "core/data_info.h"
#include "core/passwort.h"
#include "net/protokoll/befehle.h"
#include "net/protokoll/nachrichtenleser.h"
#include "net/protokoll/tcp_header.h"

#include "core/bytes.h"
#include "core/kalender.h"
#include "core/tagessatz.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::net;

namespace {

// Builds a default header with plant, date and command filled in; answer, length and checksum stay
// unset, so each test sets only what it checks.
MyTCPheader kopf(const std::string& befehl, const std::string& text = "") {
    MyTCPheader k;
    k.sAnlage = "@_ANL1";
    k.sDatum = "07.03.2024";
    k.sBefehl = befehl;
    k.sText = text;
    return k;
}

} // namespace

// Each field is a length byte followed by its characters, padded to a fixed capacity: start marker
// 5 bytes, plant 8 (offsets 5 to 12, so byte 12 is the unused seventh character), date 11, command
// 3, answer 3, length 9 and text 41 (offsets 39 to 79). The checksum is a little-endian double at
// 80 and the end marker fills 88 to 92, which gives 93 bytes.
TEST(TcpHeader, FelderAnIhrenStellen) {
    MyTCPheader k = kopf("CX", "LIMITS.INI");
    k.sAntwort = "OK";
    // setze_laenge writes eight zero-padded digits, so 2024 becomes "00002024".
    k.setze_laenge(2024);
    k.CheckSum = 253.0;
    const std::string b = k.schreiben();
    ASSERT_EQ(b.size(), 93u);
    EXPECT_EQ(b.substr(0, 5), "\x04$US$");
    EXPECT_EQ(b.substr(5, 7), "\x06@_ANL1");
    EXPECT_EQ(b.substr(13, 11), "\x0A"
                                "07.03.2024");
    EXPECT_EQ(b.substr(24, 3), "\x02"
                               "CX");
    EXPECT_EQ(b.substr(27, 3), "\x02OK");
    EXPECT_EQ(b.substr(30, 9), "\x08"
                               "00002024");
    EXPECT_EQ(b.substr(39, 11), "\x0ALIMITS.INI");
    EXPECT_EQ(lese_le<double>(b.data() + 80), 253.0);
    EXPECT_EQ(b.substr(88, 5), "\x04$VS$");

    const MyTCPheader z = MyTCPheader::lesen(b);
    EXPECT_TRUE(z.marken_gueltig());
    EXPECT_EQ(z.sText, "LIMITS.INI");
    EXPECT_EQ(z.laenge(), 2024u);
    EXPECT_EQ(z.CheckSum, 253.0);
}

// Writing cuts values beyond a field's capacity: the three-letter command keeps two characters,
// the plant keeps seven and the 50-character text keeps 40.
TEST(TcpHeader, LangeWerteWerdenGekapptUndLaengenbytesBegrenzt) {
    MyTCPheader k = kopf("CXY", std::string(50, 'a'));
    k.sAnlage = "@_ANL123";
    const MyTCPheader z = MyTCPheader::lesen(k.schreiben());
    EXPECT_EQ(z.sBefehl, "CX");
    EXPECT_EQ(z.sAnlage, "@_ANL12");
    EXPECT_EQ(z.sText, std::string(40, 'a'));
    // A length byte beyond the field is taken as the field's capacity.
    std::string b = kopf("DR").schreiben();
    // Offset 24 is the command's length byte, and 200 exceeds its two-character capacity.
    b[24] = char(200);
    EXPECT_EQ(MyTCPheader::lesen(b).sBefehl.size(), 2u);
}

// laenge() yields nothing when the length field holds a non-digit or is empty.
TEST(TcpHeader, LaengeUndPruefsummen) {
    MyTCPheader k;
    k.sLaenge = "0000x024";
    EXPECT_FALSE(k.laenge());
    k.sLaenge = "";
    EXPECT_FALSE(k.laenge());
    // Bytesumme adds the bytes as unsigned values: 1 + 2 + 250 = 253.
    EXPECT_EQ(Bytesumme(std::string{1, 2, char(250)}), 253.0);
    // Checksums match within a small tolerance: a difference of 0.00009 passes and 0.0002 does
    // not.
    EXPECT_TRUE(Pruefsumme_passt(253.0, 253.00009));
    EXPECT_FALSE(Pruefsumme_passt(253.0, 253.0002));

    Tagessatz satz = Tagessatz::leer({2024, 3, 7});
    satz.setze(2, 12.5);
    const std::string bytes = satz.schreiben();
    // Wertsumme adds the record's numbers, not its bytes: 249 untouched slots at -999, the one set
    // value 12.5, and the date parts 7, 3 and 2024.
    EXPECT_DOUBLE_EQ(Wertsumme(bytes), 249 * -999.0 + 12.5 + 7 + 3 + 2024);

    const std::string ohne = Nachricht_bauen(kopf("DI"), "");
    EXPECT_EQ(ohne.size(), 93u);
    EXPECT_EQ(MyTCPheader::lesen(ohne).sLaenge, "00000000");
    EXPECT_EQ(MyTCPheader::lesen(ohne).CheckSum, 0.0);
    // A day record is 2024 bytes. With Pruefsummenart::Wertsumme the header stores the record's
    // value sum, and the payload follows directly after byte 92.
    const std::string mit = Nachricht_bauen(kopf("DR"), bytes, Pruefsummenart::Wertsumme);
    EXPECT_EQ(MyTCPheader::lesen(mit).sLaenge, "00002024");
    EXPECT_DOUBLE_EQ(MyTCPheader::lesen(mit).CheckSum, Wertsumme(bytes));
    EXPECT_EQ(mit.substr(93), bytes);
}

// The second date is a double at offset 8, the flag is the byte at 16 and the count is a
// little-endian 32-bit integer at 17. The count 67 equals the days from 1 January to 7 March 2024
// inclusive (31 + 29 + 7), and stimmig accepts it but rejects 66. Reading 20 bytes yields nothing.
TEST(DataInfo, Einundzwanzig_Bytes) {
    MyDataInfo info{Datum_kodieren(2024, 1, 1), Datum_kodieren(2024, 3, 7), true, 67};
    const std::string b = info.schreiben();
    ASSERT_EQ(b.size(), 21u);
    EXPECT_EQ(lese_le<double>(b.data() + 8), Datum_kodieren(2024, 3, 7));
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(lese_le<std::int32_t>(b.data() + 17), 67);
    EXPECT_EQ(MyDataInfo::lesen(b), info);
    EXPECT_TRUE(info.stimmig());
    info.Satzzahl = 66;
    EXPECT_FALSE(info.stimmig());
    EXPECT_FALSE(MyDataInfo::lesen(b.substr(1)));
}

// The first list is window-limited for "@_ANL1" but not for "@_ANL0"; the second list is not
// limited even for "@_ANL1".
TEST(Befehle, Datumsfenster) {
    for (const char* code : {"DR", "HR", "DW", "DZ", "CN", "CG", "CJ", "C1", "C2", "RB", "WB", "RX",
                             "WJ", "RM", "WM", "DE", "DK"}) {
        EXPECT_TRUE(unterliegt_Datumsfenster(code, "@_ANL1")) << code;
        EXPECT_FALSE(unterliegt_Datumsfenster(code, "@_ANL0")) << code;
    }
    for (const char* code : {"CA", "DI", "PP", "RJ", "CX", "WX"})
        EXPECT_FALSE(unterliegt_Datumsfenster(code, "@_ANL1")) << code;
    EXPECT_EQ(Antwort_Pruefsummenart("HR"), Pruefsummenart::Wertsumme);
    EXPECT_EQ(Antwort_Pruefsummenart("RX"), Pruefsummenart::Bytesumme);
    EXPECT_FALSE(Befehl_suchen("ZZ"));
    EXPECT_EQ(Befehl_suchen("DW")->anfrage, Befehl::Anfrage::Tagessatz);
}

// The three messages include one with an empty payload and one with 5000 bytes. The piece sizes
// include 93 (exactly one header) and 94 (a header plus one byte). Every split must yield the same
// messages in order and leave nothing buffered.
TEST(Nachrichtenleser, BeliebigeStueckelung) {
    const std::string a = Nachricht_bauen(kopf("CX", "A.TVW"), "Inhalt A");
    const std::string b = Nachricht_bauen(kopf("DI"), "");
    const std::string c = Nachricht_bauen(kopf("RX"), std::string(5000, 'x'));
    const std::string strom = a + b + c;
    // Every piece size, from single bytes to all at once.
    for (std::size_t stueck : {std::size_t(1), std::size_t(7), std::size_t(50), std::size_t(93),
                               std::size_t(94), std::size_t(4096), strom.size()}) {
        Nachrichtenleser leser(kMaxAntwortNutzlast);
        for (std::size_t pos = 0; pos < strom.size(); pos += stueck)
            ASSERT_EQ(leser.einlesen(std::string_view(strom).substr(pos, stueck)),
                      Nachrichtenleser::Fehler::Keiner);
        ASSERT_TRUE(leser.hat_nachricht()) << stueck;
        EXPECT_EQ(leser.naechste().nutzlast, "Inhalt A");
        const Nachricht di = leser.naechste();
        EXPECT_EQ(di.kopf.sBefehl, "DI");
        EXPECT_TRUE(di.nutzlast.empty());
        EXPECT_EQ(leser.naechste().nutzlast.size(), 5000u);
        EXPECT_FALSE(leser.hat_nachricht());
        EXPECT_EQ(leser.gepuffert(), 0u);
    }
}

TEST(Nachrichtenleser, FehlerVerwerfenUndNeuAufsetzen) {
    Nachrichtenleser leser(kMaxAnfrageNutzlast);
    std::string falsch = Nachricht_bauen(kopf("DR"), "");
    // Breaking the start marker discards the whole 93-byte header and empties the buffer.
    falsch[1] = 'X';
    EXPECT_EQ(leser.einlesen(falsch), Nachrichtenleser::Fehler::Marken);
    EXPECT_EQ(leser.verworfen(), 93u);
    EXPECT_EQ(leser.gepuffert(), 0u);

    // A length above the limit is refused from the header alone.
    MyTCPheader gross = kopf("WX", "X");
    gross.sLaenge = "99999999";
    EXPECT_EQ(leser.einlesen(gross.schreiben()), Nachrichtenleser::Fehler::ZuLang);
    EXPECT_EQ(leser.gepuffert(), 0u);
    MyTCPheader grenze = kopf("WX", "X");
    grenze.setze_laenge(kMaxAnfrageNutzlast + 1);
    EXPECT_EQ(leser.einlesen(grenze.schreiben()), Nachrichtenleser::Fehler::ZuLang);

    // A length that is not a number means no payload.
    MyTCPheader kein = kopf("DI");
    kein.sLaenge = "abc";
    EXPECT_EQ(leser.einlesen(kein.schreiben()), Nachrichtenleser::Fehler::Keiner);
    ASSERT_TRUE(leser.hat_nachricht());
    EXPECT_TRUE(leser.naechste().nutzlast.empty());

    // After an error the next good message is read.
    EXPECT_EQ(leser.einlesen(Nachricht_bauen(kopf("DI"), "")), Nachrichtenleser::Fehler::Keiner);
    EXPECT_TRUE(leser.hat_nachricht());
}

// "ABC" encodes to 48, 50, 52, so the shift starts at -17 and grows by one per position. Index 29
// gets +12, and from index 30 on characters pass through unchanged. Decoding restores the input,
// also for bytes at both ends of the range.
TEST(Passwort, KodierenUndBlock) {
    EXPECT_EQ(Passwort_kodieren("ABC"), std::string({char(48), char(50), char(52)}));
    const std::string lang(35, 'Z');
    const std::string k = Passwort_kodieren(lang);
    EXPECT_EQ(k[29], char('Z' + 30 - 18));
    EXPECT_EQ(k[30], 'Z');
    EXPECT_EQ(Passwort_dekodieren(k), lang);
    for (const char* pw : {"\x01\x02", "\xFF\xFE", "GEHEIM"})
        EXPECT_EQ(Passwort_dekodieren(Passwort_kodieren(pw)), pw);

    // One encoded password gives no new password. A separator followed by a second encoded
    // password gives a change, while the plain "@fern" after the separator comes out unchanged.
    const auto nur = Passwortblock_lesen(Passwort_kodieren("ALT"));
    EXPECT_EQ(nur.passwort, "ALT");
    EXPECT_FALSE(nur.neues_passwort);
    const auto wechsel = Passwortblock_lesen(Passwort_kodieren("ALT") + kPasswortTrenner +
                                             Passwort_kodieren("NEU1"));
    EXPECT_EQ(wechsel.passwort, "ALT");
    EXPECT_EQ(wechsel.neues_passwort, "NEU1");
    const auto fern = Passwortblock_lesen(Passwort_kodieren("ALT") + kPasswortTrenner + "@fern");
    EXPECT_EQ(fern.neues_passwort, "@fern");
}
