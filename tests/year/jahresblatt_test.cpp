// The texts of the annual report: column keys, the centring rule, the cells
// of months, year, previous year and difference with their marks, the
// footnotes, signatures and the block of the important effluent values.

#include "year/jahresblatt.h"

#include "core/einstellungen.h"

#include "gemeinsam/temp_verzeichnis.h"
#include "year/jahresfixture.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::jahr;
using tavona::test::Jahresfixture;

namespace {

// Each key is a three-letter statistic code in the case shown, then a decimal index. Surrounding
// blanks are ignored and leading zeros are allowed ("Ueb020" gives 20). Index 0 and 254 are
// rejected while 5 and 253 pass. A missing index, a non-digit tail, a lowercase or unknown code,
// or an empty text all give nullopt.
TEST(Spaltenschluessel, KennungUndIndex) {
    const struct {
        const char* text;
        std::optional<Spaltenschluessel> erwartet;
    } faelle[] = {{"Mit185", Spaltenschluessel{"Mit", 185}},
                  {"Anz181", Spaltenschluessel{"Anz", 181}},
                  {" Ueb020 ", Spaltenschluessel{"Ueb", 20}},
                  {"Max5", Spaltenschluessel{"Max", 5}},
                  {"Min253", Spaltenschluessel{"Min", 253}},
                  {"Xyz030", std::nullopt},
                  {"mit030", std::nullopt},
                  {"Mit", std::nullopt},
                  {"Mit0", std::nullopt},
                  {"Mit254", std::nullopt},
                  {"Mit12a", std::nullopt},
                  {"", std::nullopt}};
    // The input is streamed after each check so that a failing case names the key it came from.
    for (const auto& f : faelle)
        EXPECT_EQ(Spaltenschluessel_lesen(f.text), f.erwartet) << f.text;
}

// Mittig trims the text and pads only on the left, by half the free width rounded down: "BSB" in
// 10 gets (10 - 3) / 2 = 3 blanks. "m³" gets (10 - 2) / 2 = 4, so the width counts characters, not
// bytes. A blank text becomes "-" with (10 - 1) / 2 = 4 blanks. A text wider than the field comes
// back unchanged.
TEST(Mittig, NurFuehrendeLeerzeichenUndStrichFuerLeeres) {
    EXPECT_EQ(Mittig("BSB", 10), "   BSB");
    EXPECT_EQ(Mittig("   BSB   ", 10), "   BSB");
    EXPECT_EQ(Mittig("  NH4-N  ", 10), "  NH4-N");
    EXPECT_EQ(Mittig("   ", 10), "    -");
    EXPECT_EQ(Mittig("m³", 10), "    m³");
    EXPECT_EQ(Mittig("Jahresschmutz", 10), "Jahresschmutz");
}

// The display name depends on both the index and the statistic code: 181 reads differently under
// "Anz" and "Sum". Indices without a fixed name, such as 189 and the catalogue index 30, give an
// empty string, as an unknown code does for Statistiklabel.
TEST(Namen, AbgeleiteteParameterUndStatistiklabel) {
    EXPECT_EQ(Anzeigename(181, "Anz"), "Anzahl TW-Tage");
    EXPECT_EQ(Anzeigename(181, "Sum"), "Anzahl MW-Tage");
    EXPECT_EQ(Anzeigename(186, "Mit"), "TW-Zulauf m³/Std.");
    EXPECT_EQ(Anzeigename(189, "Mit"), "");
    EXPECT_EQ(Anzeigename(30, "Mit"), "");
    EXPECT_EQ(Statistiklabel("Ueb"), "Überschr.");
    EXPECT_EQ(Statistiklabel("Anz"), "Anzahl");
    EXPECT_EQ(Statistiklabel("Xyz"), "");
}

// Each test gets a fresh fixture. spalte uses at(), so a wrong column index throws and fails the
// test.
class Jahresblatt_Test : public ::testing::Test {
protected:
    Jahresfixture f;
    const Jahresspaltentexte& spalte(const Jahresblatt& b, std::size_t i) {
        return b.Spalten.at(i);
    }
};

TEST_F(Jahresblatt_Test, KopfUndZeilenbeschriftung) {
    f.texte.Teilanlage = "Nord";
    const Jahresblatt b = f.blatt();
    EXPECT_EQ(b.Titel, "J a h r e s b e r i c h t   für  2023");
    EXPECT_EQ(b.Anlagenzeile, "Klärwerk Seestadt / Seekreis -- Teilanlage : Nord");
    EXPECT_EQ(b.Abgabe, "Abgabe-Nr. 123 456");
    EXPECT_EQ(b.Einwohner, "Angeschlossene Einwohner ca. 12000");
    EXPECT_EQ(b.Monatslabels, (std::vector<std::string>{"Januar :", "Februar :", "März :"}));
    EXPECT_EQ(b.Vorjahrlabel, "Werte 2022 :");
    const auto& s = spalte(b, 2);
    // Each head line goes through Mittig at width 10: "Jahres-" (7 characters) and "schmutz-" (8)
    // get one blank, "wasser" (6) gets two.
    EXPECT_EQ(s.Kopf, (std::array<std::string, 3>{" Jahres-", " schmutz-", "  wasser"}));
    EXPECT_EQ(spalte(b, 0).Kopf[2], "    -");
    EXPECT_EQ(s.Einheit, "    m³");

    // Pumpstation puts "Pumpwerk - " before the sub-plant name. An empty Teilanlage drops the
    // whole " -- Teilanlage : ..." part even while Pumpstation stays set.
    f.texte.Pumpstation = true;
    EXPECT_EQ(f.blatt().Anlagenzeile,
              "Klärwerk Seestadt / Seekreis -- Teilanlage : Pumpwerk - Nord");
    f.texte.Teilanlage = "";
    EXPECT_EQ(f.blatt().Anlagenzeile, "Klärwerk Seestadt / Seekreis");
}

TEST_F(Jahresblatt_Test, MonatszellenMitMarkenUndNichtVorhanden) {
    const Jahresblatt b = f.blatt();
    using V = std::vector<std::string>;
    // Mean with the catalogue's decimal; maximum of a month without values.
    EXPECT_EQ(spalte(b, 0).Monate, (V{"    1234,5", "    1100,3", "       0,0"}));
    // March has no inflow statistic in the fixture. Its maximum shows kNichtVorhanden, while the
    // mean column above shows 0,0 for the same month. January's mean 1234.5 and February's 1100.25
    // keep one decimal, the second rounding up to 1100,3.
    EXPECT_EQ(spalte(b, 1).Monate, (V{"    2000,0", "    2500,0", kNichtVorhanden}));
    // Wastewater: measured " ¹", estimated " *", none below 0.
    EXPECT_EQ(spalte(b, 2).Monate, (V{"     30000 ¹", "     27000 *", kNichtVorhanden}));
    // The month's share of extraneous water, one decimal, whatever the code.
    EXPECT_EQ(spalte(b, 3).Monate, (V{"      25,0", "      30,0", "       0,0"}));
    // A derived maximum without value is "n.v.", never 0.
    EXPECT_EQ(spalte(b, 5).Monate, (V{kNichtVorhanden, kNichtVorhanden, kNichtVorhanden}));
    // The fixture gives the months no overshoot counts, only the annual CSB count of 4, so every
    // month reads 0 with no decimals.
    EXPECT_EQ(spalte(b, 7).Monate, (V{"         0", "         0", "         0"}));
    // An unknown key shows nothing.
    EXPECT_EQ(spalte(b, 9).Monate, (V{"", "", ""}));
    EXPECT_EQ(spalte(b, 9).Jahreswert, "");
}

TEST_F(Jahresblatt_Test, KompatibilitaetNimmtDieMonatswerteDerJahresdatei) {
    f.bericht.Einstellungen.Kompatibilitaet = true;
    f.spalten = {{{"", "", ""}, "", "Anz181"},
                 {{"", "", ""}, "", "Max184"},
                 {{"", "", ""}, "", "Mit186"},
                 {{"", "", ""}, "", "Sum183"}};
    // In compatibility mode the cells have no decimals. January's count reads 12 with only AnzTW
    // set, and February reads the 7 set here.
    f.bericht.Monate[1].Statistik[181].Anzahl = 7;
    f.bericht.Monate[1].MaxTWZulauf = 0.05;
    // January's 183 sum is cleared, yet the cell still reads 31000 from Schmutzwasser, where the
    // default mode showed the sum 30000.
    f.bericht.Monate[0].Statistik[183].Summe = 0;
    const Jahresblatt b = f.blatt();
    using V = std::vector<std::string>;
    EXPECT_EQ(spalte(b, 0).Monate, (V{"        12", "         7", "         0"}));
    // January's 1500 is MaxTWZulauf. February's 0.05 lies below 0.1 and prints 0.
    EXPECT_EQ(spalte(b, 1).Monate, (V{"      1500", "         0", "         0"}));
    // 31000 m³ over 31 days; a month whose largest inflow is below 0.1 shows 0.
    EXPECT_EQ(spalte(b, 2).Monate, (V{"      1000", "         0", "         0"}));
    EXPECT_EQ(spalte(b, 3).Monate.front(), "     31000 ¹");
}

// zeilen bundles the code row, annual value, previous year and difference of one column.
TEST_F(Jahresblatt_Test, JahresVorjahresUndDifferenzzeile) {
    const Jahresblatt b = f.blatt();
    const auto zeilen = [&](std::size_t i) {
        const auto& s = spalte(b, i);
        return std::vector<std::string>{s.Code, s.Jahreswert, s.Vorjahr, s.Differenz};
    };
    using V = std::vector<std::string>;
    // The difference is the annual value minus the previous year: 1100,0 - 1000,0 = 100,0.
    EXPECT_EQ(zeilen(0), (V{" Mit", "    1100,0", "    1000,0", "     100,0"}));
    EXPECT_EQ(zeilen(1), (V{" Max", "    2500,0", "    2400,0", "     100,0"}));
    // The annual wastewater volume with its mark, the code row blank.
    EXPECT_EQ(zeilen(2), (V{"", "    350000 ²", "    300000", "     50000"}));
    // The annual share is the fixture's Fremdwasser_Prozent 27.5 and the previous year is
    // Vorjahr[185].Mittel 20, giving 7,5.
    EXPECT_EQ(zeilen(3), (V{"", "      27,5", "      20,0", "       7,5"}));
    // Dry-weather inflow per dry-weather day: 48000 / 40.
    EXPECT_EQ(zeilen(4), (V{"", "      1200 ³", "         0", "      1200"}));
    // No value this year and none the year before: no difference either.
    EXPECT_EQ(zeilen(5), (V{" Max", kNichtVorhanden, kNichtVorhanden, kNichtVorhanden}));
    // The annual 4 is the CSB's Ueberschreitungen. The previous year has none, so it shows 0.
    EXPECT_EQ(zeilen(7), (V{" Ueb", "         4", "         0", "         4"}));
    // The total of the month results when the inflow is extrapolated.
    EXPECT_EQ(spalte(b, 8).Jahreswert, "    480000");
    // With the flag at its fixture default the cell shows Gesamtzulauf_Monatsergebnisse (480000).
    // Cleared, it shows Jahreswerte[182].Summe (470000).
    f.bericht.Gesamtzulauf_hochrechnen = false;
    EXPECT_EQ(spalte(f.blatt(), 8).Jahreswert, "    470000");
    // The figures tavona-cli reports take the switch they are given.
    EXPECT_EQ(Jahreswerte_anzeigen(f.bericht, true).Werte[182].Summe, 480000);
    EXPECT_EQ(Jahreswerte_anzeigen(f.bericht, false).Werte[182].Summe, 470000);
    EXPECT_EQ(Jahreswerte_anzeigen(f.bericht, false).Tw_Zulauf_je_Tag, 1200);
}

// The fixture's Vorjahr map still holds values, but without Vorjahr_vorhanden every previous-year
// cell is zero in its column's format. The difference then equals the annual value.
TEST_F(Jahresblatt_Test, OhneVorjahrSindAlleVorjahreswerteNull) {
    f.bericht.Vorjahr_vorhanden = false;
    const Jahresblatt b = f.blatt();
    EXPECT_EQ(spalte(b, 1).Vorjahr, "       0,0");
    EXPECT_EQ(spalte(b, 1).Differenz, "    2500,0");
    EXPECT_EQ(spalte(b, 2).Differenz, "    350000");
}

// With zero dry-weather days 48000 is not divided by 0. The cell shows n.v. but keeps its ³ mark,
// the difference is n.v., and Tw_Zulauf_je_Tag tests false.
TEST_F(Jahresblatt_Test, JahrOhneTrockenwettertageZeigtKeinenTwZulaufJeTag) {
    f.bericht.Jahreswerte[181].Anzahl = 0;
    const Jahresblatt b = f.blatt();
    EXPECT_EQ(spalte(b, 4).Jahreswert, std::string(kNichtVorhanden) + " ³");
    EXPECT_EQ(spalte(b, 4).Differenz, kNichtVorhanden);
    EXPECT_FALSE(Jahreswerte_anzeigen(f.bericht, true).Tw_Zulauf_je_Tag);
}

// Only three of the four notes are checked here. The ² text switches with Gleitendes_Minimum.
TEST_F(Jahresblatt_Test, FussnotenNachMethode) {
    const auto b = f.blatt();
    ASSERT_EQ(b.Fussnoten.size(), 4u);
    EXPECT_EQ(b.Fussnoten[0], " *  = Wert wurde wegen NICHT vorhandener TW-Zuläufe geschätzt und "
                              "so aus dem Monatsbericht übernommen");
    EXPECT_EQ(b.Fussnoten[2], " ²  = Jahresschmutzwasser (berechnet aus dem Jahres-TW-Zulauf)");
    EXPECT_EQ(b.Fussnoten[3], " ³  = berechnet aus Jahressumme TW-Zulauf/TW-Tage");
    f.bericht.Einstellungen.Gleitendes_Minimum = true;
    EXPECT_EQ(f.blatt().Fussnoten[2],
              " ²  = Jahresschmutzwasser nach der Methode des gleitenden Minimums");
}

TEST_F(Jahresblatt_Test, UnterschriftenMitUndOhneBuergermeister) {
    auto u = Unterschriften(f.texte, 3);
    EXPECT_EQ(u[0], "Die Unterzeichner bestätigen die Kenntnisnahme der maschinell erstellten "
                    "Protokolle bis Seite 3.");
    EXPECT_EQ(u[1],
              "Seestadt, den ___________, A. Leiter  - Betriebsleiter : ______________________");
    EXPECT_EQ(u[3], "Seestadt, den ___________, C. Chef  - Dienstvorgesetzter : "
                    "______________________");
    f.texte.Unterzeichner.buergermeister = "D. Mayor";
    EXPECT_EQ(Unterschriften(f.texte, 1)[3],
              "Seestadt, den ___________, D. Mayor  - Bürgermeister : ______________________");
}

// The heads are the first word of each effluent parameter's catalogue name, centred by Mittig at
// width 10. N-ges (role 7) stands before P-ges (role 6). The mean row always has two decimals (BSB
// 5.5 gives "5,50", NH4 1.234 gives "1,23"). The limit rows use the catalogue's decimals instead.
// The efficiency 97.25 rounds to "97,3".
TEST_F(Jahresblatt_Test, WichtigeAblaufwerte) {
    const auto b = f.blatt();
    ASSERT_TRUE(b.Ablauf);
    const Ablaufblock& a = *b.Ablauf;
    EXPECT_EQ(a.Koepfe, (std::array<std::string, 7>{"   BSB", "   CSB", "  NH4-N", "  NO3-N",
                                                    "  NO2-N", "  N-ges", "  P-ges"}));
    // All seven effluent roles are set in the fixture, so nothing is flagged.
    EXPECT_FALSE(a.Rollen_unvollstaendig);
    ASSERT_EQ(a.Zeilen.size(), 8u);
    using Z = std::array<std::string, 7>;
    const struct {
        const char* label;
        Z zellen;
    } erwartet[] = {{"Mittelwerte <mg/l>",
                     {"  5,50", "  30,25", "  1,23", "  4,50", "  0,10", "  9,95", "  0,80"}},
                    // Limits with the parameter's decimals; 999 leaves the cell empty.
                    {"Bescheids-Grenzwerte", {"  15,0", "   90", "  10,00", "", "", "  18,0", ""}},
                    {"Überschreitungen", {"    2", "    1", "    0", "", "", "    0", ""}},
                    {"Erklärte Grenzwerte", {"  10,0", "", "  5,50", "", "", "", ""}},
                    {"Überschreitungen", {"    5", "", "    3", "", "", "", ""}},
                    {"NB/SB-Stufe", {"    2", "    3", "    2", "", "", "    2", "    3"}},
                    {"Gesamt NB/SB", {"    2", "", "", "", "", "    2", ""}},
                    // An efficiency role that is not set shows "-".
                    {"Wirkgrad    < % >", {"  97,3", "    -", "", "", "", "    -", "    -"}}};
    // The size check above ends the test before this loop if rows are missing.
    for (std::size_t r = 0; r < 8; ++r) {
        EXPECT_EQ(a.Zeilen[r].Label, erwartet[r].label);
        EXPECT_EQ(a.Zeilen[r].Zellen, erwartet[r].zellen) << erwartet[r].label;
    }
}

// Clearing role 5 flags the block but still builds it. That role's column (NO2-N) then shows 0,00
// in the mean row. Pumpstation or a cleared Ablaufwerte each drop the block, and the fixture's
// default Ablaufwerte keeps it.
TEST_F(Jahresblatt_Test, AblaufblockNurMitAblaufwertenUndOhnePumpstation) {
    f.anlage.rollen.setzen(katalog::Rollengruppe::MesAbl, 5, 0);
    const auto b = f.blatt();
    ASSERT_TRUE(b.Ablauf);
    EXPECT_TRUE(b.Ablauf->Rollen_unvollstaendig);
    EXPECT_EQ(b.Ablauf->Zeilen[0].Zellen[4], "  0,00");
    f.texte.Pumpstation = true;
    EXPECT_FALSE(f.blatt().Ablauf);
    f.texte.Pumpstation = false;
    f.texte.Ablaufwerte = false;
    EXPECT_FALSE(f.blatt().Ablauf);
}

// Plant, district and mayor are read from SERVER.INI, sub-plant, number and place from LIMITS.INI,
// and Einwohner and Pumpstation from the catalogue. The value "Seestadt" comes out as "Klärwerk
// Seestadt" in the plant line, and 8500 is stored as the text "8500".
TEST(Jahresanlage, AusDenEinstellungen) {
    test::TempVerzeichnis tmp;
    Einstellungsdatei server_ini{tmp / "SERVER.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    server_ini.schreibe("Anlage", "Klaerwerk", "Seestadt");
    server_ini.schreibe("Anlage", "Landkreis", "Seekreis");
    server_ini.schreibe("Personen", "Buergermeister", "D. Mayor");
    limits.schreibe("Anlage", "Teilanlage", "Süd");
    limits.schreibe("Anlage", "Abgabenummer", "42");
    limits.schreibe("Anlage", "Ort", "Seedorf");
    auto anlage = Jahresfixture::Anlage();
    anlage.anlage.Einwohner = 8500;
    anlage.anlage.Pumpstation = true;
    const Jahresanlage a = Jahresanlage_lesen(server_ini, limits, anlage);
    EXPECT_EQ(Jahres_Anlagenzeile(a),
              "Klärwerk Seestadt / Seekreis -- Teilanlage : Pumpwerk - Süd");
    EXPECT_EQ(a.Abgabenummer, "42");
    EXPECT_EQ(a.Einwohner, "8500");
    EXPECT_EQ(a.Ort, "Seedorf");
    EXPECT_EQ(a.Unterzeichner.buergermeister, "D. Mayor");
}

} // namespace
