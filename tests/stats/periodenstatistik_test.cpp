/*
 * Tests Statistik_berechnen over a synthetic container file, plus SumHauf and Statistik_Anzahl.
 * Umgebung writes one serialised Tag record per day into STATDAT.ZZZ in a temporary folder,
 * optionally filtered by a predicate to leave gaps. It then runs the statistic for a date range
 * and a parameter selection, capturing dialog texts and protocol lines. Each test or case builds
 * its own Umgebung, so files and captured messages never carry over.
 */
#include "stats/periodenstatistik.h"

#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "core/uhr.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "report/protokolltest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// Day values of the container: parameter 2 is the day of the month,
// parameter 3 lies above 30000, parameter 4 is always missing, the weather
// key alternates dry (1), rain (4) and no key (9).
Tagessatz Tag(double datum) {
    Tagessatz s = Tagessatz::leer(Datum_dekodieren(datum));
    const int d = s.datum().tag;
    s.setze(1, d % 3 == 0 ? 4.0 : d % 3 == 1 ? 1.0 : 9.0);
    s.setze(2, d);
    // 40000 - d keeps every value above 30000, which shows whether the minimum starts from a value
    // below such data.
    s.setze(3, 40000.0 - d);
    return s;
}

struct Umgebung {
    test::TempVerzeichnis ordner;
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2024, 6, 1)};
    Protokoll protokoll{ordner.pfad(), uhr};

    // Encoded dates step by 1.0 from von to bis inclusive. An empty predicate keeps every day, and
    // each call overwrites the same file.
    std::filesystem::path Container(double von, double bis,
                                    const std::function<bool(double)>& mit = {}) {
        std::string bytes;
        for (double d = von; d <= bis; d += 1.0)
            if (!mit || mit(d))
                bytes += Tag(d).schreiben();
        const auto pfad = ordner / "STATDAT.ZZZ";
        test::datei_schreiben(pfad, bytes);
        return pfad;
    }

    // The default selection includes index 1, the weather key slot, which the weather day counts
    // need.
    Periodenstatistik rechnen(const std::filesystem::path& datei, Datum von, Datum bis,
                              std::vector<int> indizes = {1, 2, 3, 4}) {
        return Statistik_berechnen(datei, {von, bis}, Wahl_aus(indizes), dialoge, protokoll);
    }
};

const double k1Maerz = Datum_kodieren(2024, 3, 1);
const double k30April = Datum_kodieren(2024, 4, 30);

} // namespace

// 15 March..10 April is 17 + 10 = 27 days. The sum is (15 + 31) * 17 / 2 = 391 for March plus 55
// for April, 446 in all. The minimum 1 falls on 1 April and the maximum 31 in March.
TEST(Periodenstatistik, StartAmFuenfzehntenUeberspringtVierzehnTage) {
    Umgebung u;
    const auto s = u.rechnen(u.Container(k1Maerz, k30April), {2024, 3, 15}, {2024, 4, 10});
    ASSERT_TRUE(s.gueltig) << (u.dialoge.texte.empty() ? "" : u.dialoge.texte.front());
    EXPECT_EQ(s.Tage, 27);
    EXPECT_EQ(s.Werte.zeile(2).front(), 15.0);
    EXPECT_EQ(s.Werte.zeile(2).back(), 10.0);
    const auto& tag = s.Statistik[2];
    EXPECT_EQ(tag.Anzahl, 27);
    EXPECT_EQ(tag.Min, 1.0);
    EXPECT_EQ(int(tag.MinTag), 1);
    EXPECT_EQ(int(tag.MinMonat), 4);
    EXPECT_EQ(tag.Max, 31.0);
    EXPECT_EQ(int(tag.MaxMonat), 3);
    // 15..31 March and 1..10 April.
    EXPECT_DOUBLE_EQ(tag.Summe, (15 + 31) * 17 / 2 + 55);
    EXPECT_DOUBLE_EQ(tag.Mittel, tag.Summe / 27);
    // Above 30000: the real minimum, not a start value.
    EXPECT_EQ(s.Statistik[3].Min, 40000.0 - 31);
    EXPECT_EQ(s.Statistik[3].Max, 40000.0 - 1);
    // Days 15..31 and 1..10 by day % 3: 0 → rain, 1 → dry, 2 → no key.
    EXPECT_EQ(s.TW_Tage, 10);
    EXPECT_EQ(s.MW_Tage, 9);
    EXPECT_TRUE(test::protokolliert(u.protokoll, "Statistik über 27 Tage. 10 TW-Tage."));
}

// Parameter 4 is never set in any record, so its count is 0 and Min and Max keep their start
// constants.
TEST(Periodenstatistik, NurFehlwerteBehaltenDieStartwerte) {
    Umgebung u;
    const auto s = u.rechnen(u.Container(k1Maerz, k30April), {2024, 3, 1}, {2024, 3, 31});
    ASSERT_TRUE(s.gueltig);
    EXPECT_EQ(s.Statistik[4].Anzahl, 0);
    EXPECT_EQ(s.Statistik[4].Min, kStartMin);
    EXPECT_EQ(s.Statistik[4].Max, kStartMax);
    // Unselected parameters are not read at all.
    EXPECT_EQ(s.Statistik[5].Anzahl, 0);
    EXPECT_TRUE(s.Werte.zeile(5).empty());
}

// Index 1 is not selected, so no day is classed by weather, and the protocol reports 0.
TEST(Periodenstatistik, OhneWetterschluesselKeineWettertage) {
    Umgebung u;
    const auto s = u.rechnen(u.Container(k1Maerz, k30April), {2024, 3, 1}, {2024, 3, 10}, {2, 3});
    ASSERT_TRUE(s.gueltig);
    EXPECT_EQ(s.TW_Tage + s.MW_Tage, 0);
    EXPECT_TRUE(test::protokolliert(u.protokoll, "Statistik über 10 Tage. 0 TW-Tage."));
}

// In every case the result is invalid with exactly one dialog text. A gap and a late first day
// both give the wrong-date message, a short container gives incomplete, a start beyond the file
// gives start not found, and a reversed range gives the selection message.
TEST(Periodenstatistik, UnvollstaendigerContainerWirdGemeldet) {
    struct Fall {
        const char* name;
        std::function<bool(double)> mit; // days the container holds
        Datum von, bis;
        std::string meldung;
    };
    const double luecke = Datum_kodieren(2024, 3, 20);
    const Fall faelle[] = {
        {"a day missing",
         [&](double d) { return d != luecke; },
         {2024, 3, 1},
         {2024, 3, 31},
         "Falsches Datum in Statistikdatei !"},
        {"April missing",
         [](double d) { return d < Datum_kodieren(2024, 4, 1); },
         {2024, 3, 1},
         {2024, 4, 30},
         "Monatsdaten sind nicht vollständig !"},
        {"start after the container",
         [](double d) { return d < Datum_kodieren(2024, 4, 1); },
         {2024, 4, 5},
         {2024, 4, 30},
         "Statistik_berechnen : Startdatum wurde nicht gefunden !"},
        {"container begins later",
         [](double d) { return d >= Datum_kodieren(2024, 3, 10); },
         {2024, 3, 1},
         {2024, 3, 31},
         "Falsches Datum in Statistikdatei !"},
        {"start after end", {}, {2024, 3, 31}, {2024, 3, 1}, "Datumsauswahl ist nicht korrekt !"},
    };
    for (const auto& f : faelle) {
        Umgebung u;
        const auto s = u.rechnen(u.Container(k1Maerz, k30April, f.mit), f.von, f.bis);
        EXPECT_FALSE(s.gueltig) << f.name;
        ASSERT_EQ(u.dialoge.texte.size(), 1u) << f.name;
        EXPECT_EQ(u.dialoge.texte.front(), f.meldung) << f.name;
    }
}

// Container is never called, so the file does not exist, and the message carries its full path.
TEST(Periodenstatistik, FehlendeDateiWirdGemeldet) {
    Umgebung u;
    const auto s = u.rechnen(u.ordner / "STATDAT.ZZZ", {2024, 3, 1}, {2024, 3, 2});
    EXPECT_FALSE(s.gueltig);
    ASSERT_EQ(u.dialoge.texte.size(), 1u);
    EXPECT_EQ(u.dialoge.texte.front(),
              "Statistikdatei " + (u.ordner / "STATDAT.ZZZ").string() + " nicht gefunden !");
}

TEST(Periodenstatistik, SumHaufGibtBeidePercentileAusDreissigIntervallen) {
    Umgebung u;
    auto s = u.rechnen(u.Container(k1Maerz, k30April), {2024, 3, 1}, {2024, 3, 31});
    SumHauf(s, Wahl_aus({2, 4}), 90, u.dialoge);
    // 1..31 in 30 intervals of width 1 (the first holds 1 and 2): 50 % of
    // 31 values is 15.5 values, reached half-way from 15 to 16.
    EXPECT_NEAR(s.WertLimit1[2], 15.5, 1e-9);
    // The second limit uses the passed 90 the same way: 90 % of 31 values is 27.9 values.
    // Parameter 4 has no values and gives 0, while parameter 3 was not selected and is left at 0.
    EXPECT_NEAR(s.WertLimit2[2], 27.9, 1e-9);
    EXPECT_EQ(s.WertLimit1[4], 0.0);
    EXPECT_EQ(s.WertLimit2[4], 0.0);
    EXPECT_EQ(s.WertLimit1[3], 0.0) << "not asked for";
}

// Expects three entries, {2, 4} then {3, 6}, and Gruppen 2 from this catalogue, with parameter 5
// deselected.
TEST(Periodenstatistik, StatistikAnzahlLaesstDieErsteGruppeAus) {
    // Groups 1..3 with 2 parameters each (indices 2..7); 5 deselected.
    const auto k = bericht::Katalog_mit(3, 2, {5});
    const auto liste = Statistik_Anzahl(k);
    ASSERT_EQ(liste.Eintraege.size(), 3u);
    EXPECT_EQ(liste.Eintraege[0], (bericht::Protokolleintrag{2, 4}));
    EXPECT_EQ(liste.Eintraege[1], (bericht::Protokolleintrag{3, 6}));
    EXPECT_EQ(liste.Gruppen, 2);
}
