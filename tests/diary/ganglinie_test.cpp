// The hydrograph file: what is written is read back unchanged, bad lines are
// reported with their number and left out, and typed fields are checked.

#include "diary/ganglinie.h"

#include "core/kalender.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

namespace tavona::test {
namespace {

using tagebuch::Ganglinie;
using tagebuch::Gangwert;

TEST(Ganglinie, RoundTripKeepsHeadValuesGapsAndUmlauts) {
    // The values include a gap (-999), a time of 23:59, a negative fraction and a leap day.
    // Together they cover everything the writer has to render.
    const Ganglinie linie{"Pegel Vorfluter Süd",
                          "m³/h",
                          {{Datum_kodieren(2025, 3, 1), 6 * 60, 12.5},
                           {Datum_kodieren(2025, 3, 1), 23 * 60 + 59, -999.0},
                           {Datum_kodieren(2025, 12, 31), 0, -0.125},
                           {Datum_kodieren(2024, 2, 29), 7, 123456789.25}}};
    const std::string bytes = tagebuch::Ganglinie_schreiben(linie);
    // The head uses single-byte Latin-1, so "ü" is the one byte 0xFC. This gives 30 bytes:
    // "#Name=Pegel Vorfluter S" (23), "ü", "d", CR LF, then the start of "#Einheit".
    EXPECT_EQ(bytes.substr(0, 30), "#Name=Pegel Vorfluter S\xFC"
                                   "d\r\n#Ei");
    // 6*60 = 360 minutes is written as 06:00, and the decimal separator is a comma. The gap -999
    // is written as an empty value field.
    EXPECT_NE(bytes.find("\r\n01.03.2025;06:00;12,5\r\n01.03.2025;23:59;\r\n"), std::string::npos);
    // Seven minutes after midnight is written as 00:07. The large value keeps all of its digits,
    // with no exponent.
    EXPECT_NE(bytes.find("\r\n29.02.2024;00:07;123456789,25\r\n"), std::string::npos);

    const auto gelesen = tagebuch::Ganglinie_lesen(bytes);
    EXPECT_TRUE(gelesen.fehler.empty());
    // Reading the written bytes gives back an equal line, so the empty field turns back into -999.
    EXPECT_EQ(gelesen.ganglinie, linie);

    TempVerzeichnis ordner;
    ASSERT_TRUE(tagebuch::Ganglinie_speichern(ordner / "PEGEL.GNG", linie));
    const auto geladen = tagebuch::Ganglinie_laden(ordner / "PEGEL.GNG");
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->ganglinie, linie);
    // A file that does not exist yields an empty result rather than an empty hydrograph.
    EXPECT_FALSE(tagebuch::Ganglinie_laden(ordner / "fehlt.GNG"));
}

TEST(Ganglinie, BadLinesAreReportedWithTheirNumberAndLeftOut) {
    // Lines are numbered from 1, and the comment line and the empty line count too, although
    // neither yields a value or an error.
    const std::string bytes = "# Messstelle am Einlauf\n"  // 1 comment
                              "#name=Zulauf\r\n"           // 2 head, any case
                              "\r\n"                       // 3 empty
                              "01.03.2025;06:00;12.5\r\n"  // 4 decimal point
                              "01.03.2025; 6:30 ;1,25\n"   // 5 blanks, one-digit hour
                              "31.02.2025;07:00;1\r\n"     // 6 impossible date
                              "01.03.2025;24:00;1\r\n"     // 7 no such time
                              "01.03.2025;08:00;1,2,3\r\n" // 8 no number
                              "01.03.2025;09:00\r\n"       // 9 field missing
                              "01.03.2025;10:00;7e1";      // 10 last line without CR LF
    const auto gelesen = tagebuch::Ganglinie_lesen(bytes);
    // A head key in lower case ("#name") is still taken as the name.
    EXPECT_EQ(gelesen.ganglinie.name, "Zulauf");
    const double tag = Datum_kodieren(2025, 3, 1);
    // 06:30 is 390 minutes and 10:00 is 600. "7e1" is read as 70, and a last line without CR LF is
    // still read.
    const std::vector<Gangwert> erwartet{{tag, 360, 12.5}, {tag, 390, 1.25}, {tag, 600, 70}};
    EXPECT_EQ(gelesen.ganglinie.werte, erwartet);

    // Exactly the four bad lines are reported, in file order, and none of their values reaches the
    // hydrograph.
    ASSERT_EQ(gelesen.fehler.size(), 4u);
    const int zeilen[] = {6, 7, 8, 9};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gelesen.fehler[i].zeile, zeilen[i]);
    EXPECT_EQ(gelesen.fehler[0].text, tagebuch::Gangdatum_Fehler("31.02.2025"));
    EXPECT_EQ(gelesen.fehler[1].text, tagebuch::Gangzeit_Fehler("24:00"));
    EXPECT_EQ(gelesen.fehler[2].text, "Der Wert > 1,2,3 < ist keine Zahl. Bitte eine Zahl "
                                      "eingeben, z.B. 12,5 (leer: kein Wert).");
    EXPECT_NE(gelesen.fehler[3].text.find("TT.MM.JJJJ;hh:mm;Wert"), std::string::npos);
}

TEST(Ganglinie, TypedFieldsAreCheckedOneByOne) {
    // Day and month may have one digit, but the year needs four.
    EXPECT_EQ(tagebuch::Gangdatum_lesen("5.3.2025"), Datum_kodieren(2025, 3, 5));
    for (const char* falsch : {"", "2025-03-05", "05.03.25", "29.02.2025", "heute"})
        EXPECT_FALSE(tagebuch::Gangdatum_lesen(falsch)) << falsch;

    EXPECT_EQ(tagebuch::Gangzeit_lesen("00:00"), 0);
    // 9*60+5 = 545: the hour may have one digit, the minute needs two.
    EXPECT_EQ(tagebuch::Gangzeit_lesen("9:05"), 545);
    EXPECT_EQ(tagebuch::Gangzeit_lesen("23:59"), 1439);
    // The hour must be 0 to 23 and the minute 0 to 59, in exactly the form h:mm or hh:mm.
    for (const char* falsch : {"", "12", "12:5", "12:60", "-1:00", "123:00", "12:00:00", "a:bc"})
        EXPECT_FALSE(tagebuch::Gangzeit_lesen(falsch)) << falsch;

    // Blanks around the number are trimmed, and either comma or point serves as the decimal
    // separator.
    EXPECT_EQ(tagebuch::Gangwert_lesen(" -3,5 "), -3.5);
    EXPECT_EQ(tagebuch::Gangwert_lesen("0.75"), 0.75);
    // An empty field is no error but the gap value -999.
    EXPECT_EQ(tagebuch::Gangwert_lesen(""), -999.0); // a gap
    // Thousands separators, units, nan and inf are all refused, so only finite plain numbers get
    // in.
    for (const char* falsch : {"abc", "1.234,5", "1,5 m", "nan", "inf"})
        EXPECT_FALSE(tagebuch::Gangwert_lesen(falsch)) << falsch;

    // A field that cannot be read leaves the value as it was.
    Gangwert w{Datum_kodieren(2025, 3, 1), 60, 5};
    // A failed field returns its message text, and the same text is shown for the value in the
    // file reader.
    EXPECT_EQ(
        tagebuch::Gangfeld_setzen(w, tagebuch::Gangfeld::Wert, "abc"),
        "Der Wert > abc < ist keine Zahl. Bitte eine Zahl eingeben, z.B. 12,5 (leer: kein Wert).");
    EXPECT_EQ(tagebuch::Gangfeld_setzen(w, tagebuch::Gangfeld::Datum, "32.01.2025"),
              tagebuch::Gangdatum_Fehler("32.01.2025"));
    // Both refused fields left date, time and value exactly as they were.
    EXPECT_EQ(w, (Gangwert{Datum_kodieren(2025, 3, 1), 60, 5}));
    // Success returns an empty result, and the time is stored as 450 minutes, which is shown again
    // with a leading zero.
    EXPECT_FALSE(tagebuch::Gangfeld_setzen(w, tagebuch::Gangfeld::Uhrzeit, "7:30"));
    EXPECT_EQ(tagebuch::Gangfeld_als_Text(w, tagebuch::Gangfeld::Uhrzeit), "07:30");
}

TEST(Ganglinie, SortingOrdersByDayThenTimeAndKeepsEqualTimesInOrder) {
    const double d1 = Datum_kodieren(2025, 3, 1), d2 = Datum_kodieren(2025, 3, 2);
    // Two rows share day d1 and time 720; value 2 comes before value 4 in the input.
    std::vector<Gangwert> werte{{d2, 0, 1}, {d1, 720, 2}, {d1, 60, 3}, {d1, 720, 4}};
    tagebuch::Gangwerte_sortieren(werte);
    // Day orders first, then time within the day. The tie at 720 keeps 2 before 4, so the sort is
    // stable.
    const std::vector<Gangwert> erwartet{{d1, 60, 3}, {d1, 720, 2}, {d1, 720, 4}, {d2, 0, 1}};
    EXPECT_EQ(werte, erwartet);
}

} // namespace
} // namespace tavona::test
