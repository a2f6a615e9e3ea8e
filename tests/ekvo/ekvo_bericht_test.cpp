// The year evaluation and the table of the self-monitoring report.

#include "ekvo/ekvo_bericht.h"

#include "catalogue/anlagenkatalog.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "ekvo/ekvo_export.h"

#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavona;
using namespace tavona::ekvo;
using katalog::Rollengruppe;

namespace {

// Parameter indices of the synthetic days; k24h is the index the configuration below names as the
// second index of entry 1.
enum Index {
    kMinZulauf = 56,   // l/s
    kMaxZulauf = 57,   // l/s
    kTageszulauf = 61, // m³/d
    kFraZul = 70,
    kBSB_Ablauf = 80,
    kCSB_Ablauf = 81,
    kP_Ablauf = 82,
    kN_Ablauf = 83,
    k24h = 17,
    kStrom = 90,
};

// Day k of the year: dry weather on odd days (1000 m³), rain on even ones
// (3000 m³); parameter 17 is 1 on the first 200 days and 100 after them.
Tagessatz Tag(int jahr, int k, bool trocken_moeglich) {
    // Day k lies k - 1 days after 1 January, so k = 366 is 31 December in a leap year.
    const double datum = Datum_kodieren(jahr, 1, 1) + k - 1;
    Tagessatz s = Tagessatz::leer(Datum_dekodieren(datum));
    // A day is dry only when dry days are allowed and k is odd, which gives 183 dry days in both
    // 365 and 366.
    const bool trocken = trocken_moeglich && k % 2 == 1;
    s.setze(1, trocken ? 1.0 : 4.0);
    s.setze(kMinZulauf, 100.0);
    // The maximum inflow equals the day number, so it rises through the year.
    s.setze(kMaxZulauf, k);
    s.setze(kTageszulauf, trocken ? 1000.0 : 3000.0);
    s.setze(kFraZul, 1.2);
    s.setze(kBSB_Ablauf, 2.0);
    s.setze(kCSB_Ablauf, 3.0);
    s.setze(kP_Ablauf, 4.0);
    s.setze(kN_Ablauf, 5.0);
    s.setze(k24h, k <= 200 ? 1.0 : 100.0);
    s.setze(kStrom, 10.0);
    return s;
}

// Each test index gets a catalogue entry of group 1, and the roles then place the inflow, inflow
// load and effluent load indices.
katalog::Anlagenkatalog Anlage() {
    katalog::Anlagenkatalog a;
    for (int i :
         {int(kMinZulauf), int(kMaxZulauf), int(kTageszulauf), int(kFraZul), int(kBSB_Ablauf),
          int(kCSB_Ablauf), int(kP_Ablauf), int(kN_Ablauf), int(k24h), int(kStrom)}) {
        katalog::Katalogeintrag e;
        e.Index = i;
        e.Name = "Wert " + std::to_string(i);
        // Units are padded to six characters; the report shows them trimmed, as "mg/l" and "kWh".
        e.Einheit = i == kStrom ? "kWh   " : "mg/l  ";
        katalog::Parameterdaten d;
        d.Gruppe = 1;
        a.katalog.aufnehmen(e, d);
    }
    a.rollen.setzen(Rollengruppe::Zulauf, 1, kMinZulauf);
    a.rollen.setzen(Rollengruppe::Zulauf, 2, kMaxZulauf);
    a.rollen.setzen(Rollengruppe::Zulauf, 3, kTageszulauf);
    a.rollen.setzen(Rollengruppe::FraZul, 1, kFraZul);
    // The effluent roles run BSB, CSB, P, N, while the annual-loads section lists N before P.
    a.rollen.setzen(Rollengruppe::FraAbl, 1, kBSB_Ablauf);
    a.rollen.setzen(Rollengruppe::FraAbl, 2, kCSB_Ablauf);
    a.rollen.setzen(Rollengruppe::FraAbl, 3, kP_Ablauf);
    a.rollen.setzen(Rollengruppe::FraAbl, 4, kN_Ablauf);
    return a;
}

EKVO_Konfiguration Konfiguration() {
    auto k = EKVO_Vorgaben();
    k.text(Feld::Index2, 1) = "17"; // BSB5 influent: 24-hour samples only
    k.text(Feld::Wahl, 1) = "DIN";
    // Entry 13 points at the effluent BSB index, which fills the BSB5 row of section 5.2.
    k.text(Feld::Index, 13) = std::to_string(kBSB_Ablauf);
    // Entry 49 points at the electricity index, which feeds the electricity line of section 6.
    k.text(Feld::Index, 49) = std::to_string(kStrom);
    return k;
}

struct Jahr {
    test::TempVerzeichnis tmp;
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2025, 6, 1)};
    Protokoll protokoll{tmp.pfad(), uhr};
    katalog::Anlagenkatalog anlage = Anlage();

    // Writes `tage` day records one after another into the statistics file and evaluates it.
    // grenze is the second percentile, which the table headers show as "90-Perc." or "80-Perc.".
    std::optional<EKVO_Auswertung> rechnen(int jahr, int tage, bool trocken = true,
                                           int grenze = 90) {
        std::string bytes;
        for (int k = 1; k <= tage; ++k)
            bytes += Tag(jahr, k, trocken).schreiben();
        test::datei_schreiben(tmp / "STATDAT.ZZZ", bytes);
        return EKVO_auswerten(tmp / "STATDAT.ZZZ", jahr, anlage, 10, grenze, dialoge, protokoll);
    }
    // The plant data appear in the table: the first value as plant name in row 2, the fourth and
    // fifth in row 8.
    austausch::Tabelle tabelle(const EKVO_Auswertung& a) {
        return EKVO_Tabelle(a, Konfiguration(), anlage,
                            {"Nord", "Klärwerk Nord", "123", "180", "19500"}, ',');
    }
};

// Returns the first row whose first cell equals c0, or -1 when none does.
int Zeile_mit(const austausch::Tabelle& t, const std::string& c0) {
    for (int z = 0; z < t.Zeilen(); ++z)
        if (t.zelle(z, 0) == c0)
            return z;
    return -1;
}

} // namespace

TEST(EKVO_Bericht, SchaltjahrMit366TagenUndAllenAbschnitten) {
    Jahr j;
    const auto a = j.rechnen(2024, 366);
    ASSERT_TRUE(a) << j.dialoge.texte.front();
    EXPECT_EQ(a->Werte.tage, 366);
    const auto t = j.tabelle(*a);
    // The report table is 100 by 100 cells.
    ASSERT_EQ(t.Zeilen(), 100);
    ASSERT_EQ(t.Spalten(), 100);

    EXPECT_EQ(t.zelle(1, 0), "Berichtsjahr 2024");
    EXPECT_EQ(t.zelle(2, 0), "Abwasserbehandlungsanlage : Nord");
    EXPECT_EQ(t.zelle(8, 2), "180");
    EXPECT_EQ(t.zelle(8, 3), "19500");
    EXPECT_EQ(t.zelle(9, 2), "366");
    EXPECT_EQ(t.zelle(9, 3), "20 (Mit.)");
    // 183 dry and 183 wet days.
    EXPECT_EQ(t.zelle(13, 2), "732000");
    // The year's flow in row 13 is 183 × 1000 + 183 × 3000 = 732000. The dry-weather flow is the
    // dry-day mean over the whole year, 1000 × 366 = 366000.
    EXPECT_EQ(t.zelle(14, 3), "366000");
    EXPECT_EQ(t.zelle(15, 3), "3162240"); // 100 l/s x 86.4 x 366

    // Index 0 with index 2 = 17: the 2-hour cells stay empty.
    EXPECT_EQ(t.zelle(23, 0), "BSB5");
    EXPECT_EQ(t.zelle(23, 1), "mg/l");
    EXPECT_EQ(t.zelle(23, 2), "DIN");
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(t.zelle(23, c), "") << c;
    // All 366 values of parameter 17 are counted, though the 2-hour cells stay empty.
    EXPECT_EQ(t.zelle(23, 7), "366");
    // 200 of 366 values in the first of ten intervals: the 50 % value lies
    // between the minimum and that interval's bound (1 + 9.9), not at 0.
    const double p50 = a->Statistik.WertLimit1[k24h];
    EXPECT_GT(p50, 1.0);
    EXPECT_LT(p50, 10.9);
    // Column 9 shows that percentile with two decimals and a comma.
    EXPECT_EQ(t.zelle(23, 9), Zahl_formatieren(p50, 2, ','));
    EXPECT_EQ(t.zelle(22, 6), "90-Perc.");

    // 5.2 follows one line of 5.1: r52 = 19 + 1 + 4.
    EXPECT_EQ(t.zelle(25, 0), "5.2 Ablauf Anlage");
    EXPECT_EQ(t.zelle(27, 5), "50-Perc.");
    EXPECT_EQ(t.zelle(28, 0), "BSB5");
    // The effluent BSB mean of 2.0 is shown with one decimal.
    EXPECT_EQ(t.zelle(28, 4), "2,0");
    // r53 = 24 + 1 + 5; the annual loads are mean x 366.
    const int r53 = Zeile_mit(t, "5.3 Jahresfrachten Vorfluter");
    ASSERT_EQ(r53, 30);
    // With effluent values 2, 3, 5 and 4 from Tag, the loads are 732, 1098, 1830 and 1464.
    EXPECT_EQ(t.zelle(r53 + 2, 2), "732");
    EXPECT_EQ(t.zelle(r53 + 3, 2), "1098");
    EXPECT_EQ(t.zelle(r53 + 4, 0), "N-ges");
    EXPECT_EQ(t.zelle(r53 + 4, 2), "1830"); // FraAbl4
    EXPECT_EQ(t.zelle(r53 + 5, 2), "1464"); // FraAbl3
    const int r6 = Zeile_mit(t, "6. Betriebsmittel / Energieverbrauch");
    ASSERT_EQ(r6, r53 + 7);
    EXPECT_EQ(t.zelle(r6 + 2, 0), "Stromverbrauch incl. Heizung");
    EXPECT_EQ(t.zelle(r6 + 2, 1), "kWh");
    // 10 kWh a day over 366 days gives 3660, shown with one decimal.
    EXPECT_EQ(t.zelle(r6 + 2, 2), "3660,0");
    // Sections 7 and 8 follow at fixed offsets from section 6.
    EXPECT_EQ(Zeile_mit(t, "7. Zusatzstoffe zur Abwasser- und Schlammbehandlung "), r6 + 1 + 4);
    EXPECT_EQ(Zeile_mit(t, "8. Abfälle und deren Behandlung / Verwertung / Beseitigung "),
              r6 + 5 + 5);
}

TEST(EKVO_Bericht, OhneTrockenwetterBleibtDieSchmutzwasserzelleLeer) {
    Jahr j;
    // No dry day at all, and an 80 % second percentile.
    const auto a = j.rechnen(2023, 365, false, 80);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Werte.tw_schmutzwasser);
    const auto t = j.tabelle(*a);
    EXPECT_EQ(t.zelle(14, 0), "2.2 Schmutzwassermenge (TW)");
    // Without a dry day there is no dry-weather mean, so the cell stays empty rather than showing
    // 0.
    EXPECT_EQ(t.zelle(14, 3), "");
    // The second percentile's header tells its real percentage.
    EXPECT_EQ(t.zelle(22, 6), "80-Perc.");
    EXPECT_EQ(t.zelle(22, 10), "80-Perc.");
}

TEST(EKVO_Bericht, JahrOhneDezemberendeIstUnvollstaendig) {
    Jahr j;
    // 364 days end on 30 December 2023, so the year is refused with one message and no result.
    EXPECT_FALSE(j.rechnen(2023, 364));
    EXPECT_EQ(j.dialoge.texte, std::vector<std::string>{"Monatsdaten sind nicht vollständig !"});
}

// In these cases, path separators, the dots of "..", line breaks and tabs become underscores,
// while a single dot, spaces and umlauts stay. Whatever the name, the stem lies directly in the
// export folder as "EKVO_<part>_<year>".
TEST(EKVO_Export, TeilanlagennameBleibtImExportordner) {
    const struct {
        std::string name, teil;
    } faelle[] = {
        {"Nord", "Nord"}, {"../../etc/x", "______etc_x"},   {"a\\b", "a_b"},
        {"..", "__"},     {"Zeile\nzwei\t", "Zeile_zwei_"}, {"Süd 2.1", "Süd 2.1"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Dateiname_Teil(f.name), f.teil) << f.name;
        const auto stamm = EKVO_Dateistamm("/export", f.name, 2024);
        EXPECT_EQ(stamm.parent_path(), std::filesystem::path("/export")) << f.name;
        EXPECT_EQ(stamm.filename().string(), "EKVO_" + f.teil + "_2024");
    }
}

TEST(EKVO_Export, SchreibtXlsTxtUndXlsx) {
    Jahr j;
    const auto a = j.rechnen(2024, 366);
    ASSERT_TRUE(a);
    j.dialoge.texte.clear();
    const auto stamm = EKVO_Dateistamm(j.tmp.pfad(), "Nord", 2024);
    // One call writes the table three times from the same stem, once per ending.
    ASSERT_TRUE(Tabelle_speichern(j.tabelle(*a), stamm, ',', j.dialoge));
    for (const char* endung : {".XLS", ".TXT", ".xlsx"})
        EXPECT_TRUE(std::filesystem::exists(stamm.string() + endung)) << endung;
    const std::string txt = test::datei_lesen(stamm.string() + ".TXT");
    EXPECT_EQ(txt.substr(0, txt.find('\t')), "Eigenkontrollbericht (gem. Anhang 3 EKVO)");
    // The TXT file is tab-separated, and row 2.1 carries the 732000 from the leap-year trace.
    EXPECT_NE(txt.find("2.1 Jahresabwassermenge\tm\xB3/a\t732000"), std::string::npos);
}
