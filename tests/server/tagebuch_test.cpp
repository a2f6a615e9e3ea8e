// The diary on the server: empty days up to today from the start on, and the
// checks that keep a written day record sound.

#include "server/servertest.h"

#include "core/data_info.h"
#include "core/kalender.h"
#include "core/win1252.h"

#include <cmath>
#include <limits>

using namespace tavona;
using namespace tavona::test;

namespace {

// Asks for the plant's DI reply and parses it; a reply that does not parse yields a default
// MyDataInfo, so the caller's comparisons fail instead of the test crashing.
net::MyDataInfo fenster(Testclient& c, const std::string& anlage) {
    const auto n = c.anfrage("DI", anlage, kHeute);
    EXPECT_EQ(n.kopf.sAntwort, "OK");
    return net::MyDataInfo::lesen(n.nutzlast).value_or(net::MyDataInfo{});
}

class Tagebuch : public ServerTest {};

} // namespace

TEST_F(Tagebuch, Start_legt_leere_Tage_bis_heute_an) {
    // A plant made on 05.03. has five days; the server, started on the 15th, adds the rest.
    ASSERT_EQ(tavona_server({"--daten", verzeichnis.pfad().string(), "--heute", "05.03.2024",
                             "anlage-anlegen", "Sued", "--beginn", "01.03.2024"})
                  .code,
              0);
    // Created with "today" 05.03.2024 and beginning 01.03.2024, plant 2 has the days 1 to 5 of
    // March.
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM tage WHERE anlage = 2"), 5);
    // The restart uses kHeute, 15.03.2024, so the server adds 06.03. to 15.03.: ten days, 15 in
    // all.
    server_starten();

    const auto info = fenster(*client, "@_ANL2");
    EXPECT_EQ(info.MinDatum, *Datum_lesen("01.03.2024"));
    EXPECT_EQ(info.MaxDatum, *Datum_lesen(kHeute));
    EXPECT_EQ(info.Satzzahl, 15);
    EXPECT_TRUE(info.stimmig());
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM tage WHERE anlage = 2"), 15);
    const auto n = client->anfrage("DR", "@_ANL2", "10.03.2024");
    EXPECT_EQ(n.kopf.sText, "9");
    // A day the server created reads back as the empty record of that date.
    EXPECT_EQ(n.nutzlast, leerer_Tag("10.03.2024").schreiben());
}

TEST_F(Tagebuch, Tage_ausserhalb_des_Tagebuchs_gibt_es_nicht) {
    // Each date lies one day outside the diary: before the start 01.01.2024 or after today
    // 15.03.2024; reads give FE and no payload.
    for (const char* datum : {"31.12.2023", "16.03.2024"})
        for (const char* befehl : {"DR", "HR"}) {
            const auto n = client->anfrage(befehl, kAnlage, datum);
            EXPECT_EQ(n.kopf.sAntwort, "FE") << befehl << " " << datum;
            EXPECT_TRUE(n.nutzlast.empty());
        }
    // The reply text is Windows-1252, so it is converted to UTF-8 before it is compared with the
    // literal.
    EXPECT_EQ(win1252_nach_utf8(client->anfrage("DR", kAnlage, "31.02.2024").kopf.sText),
              "Ungültiges Datum : 31.02.2024");
}

TEST_F(Tagebuch, DW_verweigert_unstimmige_Tagessaetze) {
    const std::string datum = "05.03.2024";
    // An empty record of the date with one slot changed, so each case breaks exactly one rule.
    const auto mit = [&](int slot, double wert) {
        Tagessatz satz = leerer_Tag(datum);
        satz.setze(slot, wert);
        return satz.schreiben();
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Tagessatz riesig = leerer_Tag(datum);
    // 1.7e308 + 1.7e308 = 3.4e308 exceeds the largest double, about 1.8e308, so a sum over the
    // slots overflows to infinity.
    riesig.setze(2, 1.7e308);
    riesig.setze(3, 1.7e308); // each finite, the checksum of the reply not
    // Each row pairs a broken record or date with the refusal text; the texts show a record length
    // of 2024 bytes, so 2023, 2025 and 0 are all refused.
    const struct {
        const char* fall;
        std::string datum;
        std::string nutzlast;
        const char* text;
    } faelle[] = {
        {"zu kurz", datum, mit(2, 1.0).substr(0, 2023), "Größe 2023 statt 2024 Bytes !"},
        {"zu lang", datum, mit(2, 1.0) + "x", "Größe 2025 statt 2024 Bytes !"},
        {"leer", datum, "", "Größe 0 statt 2024 Bytes !"},
        {"NaN", datum, mit(17, nan), "Tagessatz enthält ungültige Zahlen !"},
        {"unendlich", datum, mit(249, inf), "Tagessatz enthält ungültige Zahlen !"},
        {"minus unendlich", datum, mit(1, -inf), "Tagessatz enthält ungültige Zahlen !"},
        {"Summe unendlich", datum, riesig.schreiben(), "Tagessatz enthält ungültige Zahlen !"},
        {"Tag falsch", datum, mit(kSlotTag, 6), "Datum im Tagessatz passt nicht !"},
        {"Tag gebrochen", datum, mit(kSlotTag, 5.5), "Datum im Tagessatz passt nicht !"},
        {"Monat falsch", datum, mit(kSlotMonat, 4), "Datum im Tagessatz passt nicht !"},
        {"Jahr falsch", datum, mit(kSlotJahr, 2023), "Datum im Tagessatz passt nicht !"},
        {"Datum NaN", datum, mit(kSlotJahr, nan), "Tagessatz enthält ungültige Zahlen !"},
        {"vor dem Beginn", "31.12.2023", Tag_mit_Wert("31.12.2023", 1.0),
         "Tag liegt außerhalb des Tagebuchs !"},
        {"nach heute", "16.03.2024", Tag_mit_Wert("16.03.2024", 1.0),
         "Tag liegt außerhalb des Tagebuchs !"},
        {"kein Datum", "5.3.24", Tag_mit_Wert(datum, 1.0), "Ungültiges Datum : 5.3.24"},
    };
    const std::string vorher = client->anfrage("DR", kAnlage, datum).nutzlast;
    for (const auto& f : faelle)
        for (const char* befehl : {"DW", "DZ"}) {
            SCOPED_TRACE(std::string(befehl) + " " + f.fall);
            const auto n = client->anfrage(befehl, kAnlage, f.datum, "", f.nutzlast);
            EXPECT_EQ(n.kopf.sAntwort, "FE");
            EXPECT_EQ(win1252_nach_utf8(n.kopf.sText), f.text);
            EXPECT_TRUE(n.nutzlast.empty());
        }
    // No refused write may change the stored day.
    EXPECT_EQ(client->anfrage("DR", kAnlage, datum).nutzlast, vorher);
    // No row is added either: 01.01.2024 to 15.03.2024 is 31 + 29 + 15 = 75 days for plant 1.
    EXPECT_EQ(Datenbankwert(verzeichnis.pfad(), "SELECT count(*) FROM tage"), 75);
}

TEST_F(Tagebuch, Gesperrte_Tage_bleiben_wie_sie_sind) {
    // The day is written while still open, then locked by an admin command up to and including
    // that date.
    ASSERT_EQ(client->anfrage("DW", kAnlage, "10.01.2024", "", Tag_mit_Wert("10.01.2024", 4.0))
                  .kopf.sAntwort,
              "OK");
    const Ergebnis e = verwaltung({"sperren", "--anlage", "1", "--bis", "10.01.2024"});
    ASSERT_EQ(e.code, 0) << e.fehler;

    const std::string gesperrt = client->anfrage("DR", kAnlage, "10.01.2024").nutzlast;
    // Locking puts the lock mark in kSlotSperre and keeps the stored value 4.0.
    EXPECT_EQ(Tagessatz::lesen(gesperrt)->wert(kSlotSperre), kGesperrt);
    EXPECT_EQ(Tagessatz::lesen(gesperrt)->wert(2), 4.0);
    // Both writes are refused although the new record carries no lock mark.
    for (const char* befehl : {"DW", "DZ"}) {
        // Also a record that would lift the lock.
        const auto n =
            client->anfrage(befehl, kAnlage, "10.01.2024", "", Tag_mit_Wert("10.01.2024", 5.0));
        EXPECT_EQ(n.kopf.sAntwort, "FE");
        EXPECT_EQ(n.kopf.sText, "Tag ist gesperrt !");
    }
    EXPECT_EQ(client->anfrage("DR", kAnlage, "10.01.2024").nutzlast, gesperrt);
    // The day after the --bis date stays writable.
    EXPECT_EQ(client->anfrage("DW", kAnlage, "11.01.2024", "", Tag_mit_Wert("11.01.2024", 5.0))
                  .kopf.sAntwort,
              "OK");
}

// Only the administrator locks days: a workstation's record with the mark, its
// whole part or the mark exactly, is refused and the day stays open.
TEST_F(Tagebuch, Sperrmarke_vom_Arbeitsplatz_wird_abgelehnt) {
    const std::string vorher = client->anfrage("DR", kAnlage, "12.01.2024").nutzlast;
    for (const char* befehl : {"DW", "DZ"})
        for (double marke : {kGesperrt, 999999.4}) {
            SCOPED_TRACE(std::string(befehl) + " " + std::to_string(marke));
            Tagessatz satz = leerer_Tag("12.01.2024");
            satz.setze(kSlotSperre, marke);
            const auto n = client->anfrage(befehl, kAnlage, "12.01.2024", "", satz.schreiben());
            EXPECT_EQ(n.kopf.sAntwort, "FE");
            EXPECT_EQ(win1252_nach_utf8(n.kopf.sText), "Sperrvermerk setzt nur der Server !");
        }
    // The day must read back unchanged after all four refusals.
    EXPECT_EQ(client->anfrage("DR", kAnlage, "12.01.2024").nutzlast, vorher);
    // A record without the mark is still accepted, so the refusal comes from the mark alone.
    EXPECT_EQ(client->anfrage("DW", kAnlage, "12.01.2024", "", Tag_mit_Wert("12.01.2024", 1.0))
                  .kopf.sAntwort,
              "OK");
}
