// Both graph sheets as drawn on the recording canvas: texts, curve segments
// and dots with their colours.

#include "stats/jahresgrafik_blatt.h"
#include "stats/multigrafik_blatt.h"

#include "core/tagessatz.h"
#include "report/aufzeichnung.h"
#include "stats/grafikreihen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavona;
using namespace tavona::statistik;
using bericht::Aufzeichnung;

namespace {

// Short name for the missing-value marker used in the value lists below.
constexpr double F = kFehlwert;

// A January 2024 sheet with one band named "CSB". The day scale has as many days as there are
// values, and the band's figures are computed from those same values.
Multigrafik_Blatt Blatt(const std::vector<double>& werte, const std::vector<int>& wetter) {
    Multigrafik_Blatt blatt;
    blatt.Klaeranlage = "Nord";
    blatt.Zeitraumtext = "Januar 2024";
    blatt.Wetter = wetter;
    blatt.Skala = Tagesskala(2024, 1, int(werte.size()));
    Multigrafik_Band band;
    band.Name = "CSB";
    band.Einheit = "mg/l";
    band.Werte = werte;
    band.Zahlen = Statistik(werte);
    band.Einstellung.Anzeige = 0;
    blatt.Baender.push_back(band);
    return blatt;
}

// The curve segments: lines from one position of the band to a later one.
std::vector<bericht::Gezeichnete_Linie> Segmente(const Aufzeichnung& a, int n) {
    const Bandlage b = Multigrafik_Baender(a.Papierbreite_mm(), a.Papierhoehe_mm(), 1)[0];
    std::vector<bericht::Gezeichnete_Linie> segmente;
    for (const auto& l : a.Linienzuege())
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (l.x1 == Position_x(b, i, n) && l.x2 == Position_x(b, j, n))
                    segmente.push_back(l);
    return segmente;
}

} // namespace

TEST(Multigrafik_Blatt, TrockentageGruenRegentageBlau) {
    Aufzeichnung a;
    // Each segment ends on the next day. Segment 1 ends on day 2 with key 4 and must be blue;
    // segments ending on keys 1 and 0 must be green. Every segment is 4 wide.
    Multigrafik_zeichnen(a, Blatt({1, 2, 3, 4, 5}, {1, 1, 4, 7, 0}));
    const auto s = Segmente(a, 5);
    ASSERT_EQ(s.size(), 4u);
    const Farbe erwartet[] = {kGruen, kBlau, kBlau, kGruen};
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].farbe, erwartet[i]) << "segment " << i;
        EXPECT_EQ(s[i].breite, 4);
    }
    // Figures use a decimal comma: 1 to 5 give a minimum of 1,00, a maximum of 5,00 and a mean of
    // 3,00.
    for (const char* text : {"Kläranlage Nord", "Daten von : Januar 2024", "CSB [mg/l]",
                             "Min.=1,00", "Max.=5,00", "Mittel=3,00", "Anzahl=5", "1", "5"})
        EXPECT_TRUE(a.finde(text)) << text;
    // The cumulative caption appears only when kumuliert is set.
    EXPECT_FALSE(a.finde("Summenhäufigkeit : Y-Skala in %"));
}

TEST(Multigrafik_Blatt, LueckenWerdenSchwarzUeberbrueckt) {
    Aufzeichnung a;
    // Days 1 and 2 are missing, so the curve joins day 0 straight to day 3, then day 3 to day 4:
    // two segments, both black.
    Multigrafik_zeichnen(a, Blatt({1, F, F, 4, 5}, {1, 1, 4, 1, 1}));
    const auto s = Segmente(a, 5);
    ASSERT_EQ(s.size(), 2u);
    const Bandlage b = Multigrafik_Baender(a.Papierbreite_mm(), a.Papierhoehe_mm(), 1)[0];
    EXPECT_EQ(s[0].x2, Position_x(b, 3, 5)) << "day 1 joined to day 4";
    for (const auto& l : s)
        EXPECT_EQ(l.farbe, kSchwarz);
}

TEST(Multigrafik_Blatt, SiebenBaenderUndDieSummenhaeufigkeit) {
    // Seven copies of the same band with kumuliert set. The result has one grid per band, each
    // with 5 divisions, and the curve segments are black.
    Multigrafik_Blatt blatt = Blatt({20, 40, 60, 80, 100}, {});
    blatt.kumuliert = true;
    blatt.Baender.resize(7, blatt.Baender[0]);
    Aufzeichnung a;
    const auto gitter = Multigrafik_zeichnen(a, blatt);
    ASSERT_EQ(gitter.size(), 7u);
    EXPECT_EQ(gitter[0].Teilungen, 5);
    EXPECT_TRUE(a.finde("Summenhäufigkeit : Y-Skala in %"));
    for (const auto& l : Segmente(a, 5))
        EXPECT_EQ(l.farbe, kSchwarz);
    // The bands do not overlap and stay on the sheet.
    const auto lagen = Multigrafik_Baender(a.Papierbreite_mm(), a.Papierhoehe_mm(), 7);
    // y grows upward and the sheet lies below zero, so each band's top must be below the previous
    // band's bottom. The last bottom must stay above minus ten times the paper height.
    for (std::size_t i = 1; i < lagen.size(); ++i)
        EXPECT_LT(lagen[i].oben, lagen[i - 1].unten);
    EXPECT_GT(lagen.back().unten, -int(a.Papierhoehe_mm() * 10));
}

TEST(Multigrafik_Blatt, EinSchaltjahrHat366TageUndZwoelfMonatsnamen) {
    // A leap year has 366 entries with a name only on the first of each month. Index 60 is 1 March
    // (31 + 29), and index 335 is 1 December (the days of January through November).
    const auto skala = Tagesskala(2024, kGanzesJahr, 366);
    ASSERT_EQ(skala.size(), 366u);
    EXPECT_EQ(std::count_if(skala.begin(), skala.end(), [](auto& t) { return !t.empty(); }), 12);
    EXPECT_EQ(skala[0], "Januar");
    EXPECT_EQ(skala[60], "März");
    EXPECT_EQ(skala[335], "Dezember");
}

TEST(Multigrafik_Blatt, DieMausFindetDenTag) {
    const Bandlage b{100, 2500, -200, -400};
    // Position_an must give back the day whose x Position_x computed. An x of 50 lies on no day.
    for (int i : {0, 7, 30})
        EXPECT_EQ(Position_an(b, Position_x(b, i, 31), 31), i);
    EXPECT_FALSE(Position_an(b, 50, 31));
}

namespace {

// A white January 2024 sheet. The curves are numbered from 2 upward and named after that number,
// and each curve's figures are computed with the sheet's weather keys.
Jahresgrafik_Blatt Jahresblatt(std::vector<std::vector<double>> kurven, std::vector<int> wetter) {
    Jahresgrafik_Blatt blatt;
    blatt.weiss = true;
    blatt.Jahr = 2024;
    blatt.Monat = 1;
    blatt.Wetter = std::move(wetter);
    int index = 2;
    for (auto& werte : kurven) {
        Jahreskurve k;
        k.Index = index;
        k.Name = "Wert " + std::to_string(index++);
        k.Einheit = "m3";
        k.Werte = std::move(werte);
        Kurvenzahlen_berechnen(k, blatt.Wetter);
        blatt.Kurven.push_back(k);
    }
    return blatt;
}

// The colours of all dots, in the order they were drawn.
std::vector<Farbe> Punktfarben(const Aufzeichnung& a) {
    std::vector<Farbe> farben;
    for (const auto& p : a.Punkte())
        farben.push_back(p.farbe);
    return farben;
}

} // namespace

TEST(Jahresgrafik_Blatt, EineKurveZeigtIhreZahlenUndDieDerTrockentage) {
    Aufzeichnung a;
    const auto meldungen =
        Jahresgrafik_zeichnen(a, Jahresblatt({{2, 4, 6, 8, F}}, {1, 2, 5, 0, 1}));
    EXPECT_TRUE(meldungen.empty());
    for (const char* text : {"Wert 2 in m3", "Januar 2024", "Max.: 8,0", "Min.: 2,0", "Mit.: 5,0",
                             "Ges.Zahl: 4", "TW --> ", "Max.: 4,0", "Mit.: 3,0", "TW-Mes. : 2"})
        EXPECT_TRUE(a.finde(text)) << text;
    // Dry green, rain blue, no key red, the missing value red at 0.
    EXPECT_EQ(Punktfarben(a), (std::vector<Farbe>{kGruen, kGruen, kBlau, kRot, kRot}));
    const Jahreslage lage = Jahresgrafik_Lage(a.Papierbreite_mm(), false, 1, 5);
    EXPECT_EQ(a.Punkte().back().y, lage.unten);
    EXPECT_EQ(a.Punkte().front().durchmesser, 20) << "fewer than 180 values: doubled";
}

TEST(Jahresgrafik_Blatt, NurNullenGebenDieMeldungUndKeinenPunkt) {
    Aufzeichnung a;
    // A curve of zeros only gives this one message and no dots.
    const auto meldungen = Jahresgrafik_zeichnen(a, Jahresblatt({{0, 0, 0}}, {1, 1, 1}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Gesamtanzeige < 0.001 ! Keine Anzeige möglich.\r\nWählen Sie einen "
                            "anderen Monat in der Auswahl-Box (oben links).");
    EXPECT_TRUE(a.Punkte().empty());
}

TEST(Jahresgrafik_Blatt, MehrereKurvenBehaltenIhreFarbeAusserAnRegentagen) {
    Aufzeichnung a;
    // Dots are drawn curve by curve. Day 1 has key 4 and is blue in every curve; the other days
    // keep the curve's own colour (blue, turquoise, red).
    Jahresgrafik_zeichnen(a, Jahresblatt({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {1, 4, 0}));
    EXPECT_EQ(Punktfarben(a), (std::vector<Farbe>{kBlau, kBlau, kBlau, kTuerkis, kBlau, kTuerkis,
                                                  kRot, kBlau, kRot}));
    EXPECT_TRUE(a.finde("Achtung : Kurven dürfen WERTMÄSSIG nicht verglichen werden !"));
    // With several curves the legend pairs each colour with a name; with one curve it shows the
    // mixed-water key instead.
    EXPECT_EQ(Jahresgrafik_Legende({"A", "B", "C"}),
              (std::vector<std::string>{"Blau > A", "Türkis > B", "Rot > C"}));
    EXPECT_EQ(Jahresgrafik_Legende({"A"}).front(), "Blau = Mischwassertage");
}

TEST(Jahresgrafik_Blatt, LinienVerbindenNurBenachbarteTage) {
    Aufzeichnung a;
    // Lines that are neither vertical nor horizontal are the curve links. The missing day 2 breaks
    // the curve, leaving only day 0 to 1 and day 3 to 4.
    Jahresgrafik_zeichnen(a, Jahresblatt({{1, 2, F, 4, 5}}, {1, 1, 1, 1, 1}));
    const Jahreslage lage = Jahresgrafik_Lage(a.Papierbreite_mm(), false, 1, 5);
    int verbindungen = 0;
    for (const auto& l : a.Linienzuege())
        if (l.x1 != l.x2 && l.y1 != l.y2) {
            ++verbindungen;
            EXPECT_EQ(l.x2 - l.x1, Tag_x(lage, 1) - Tag_x(lage, 0)) << "neighbours only";
            EXPECT_EQ(l.farbe, kSchwarz) << "fewer than 365 values";
        }
    EXPECT_EQ(verbindungen, 2);
}

TEST(Grafikblaetter, EinParameterNurMitFehlwertenZeichnetKeineKurve) {
    Aufzeichnung multi;
    // With every value missing, the multigraph draws no segments and no figures but still shows
    // its caption. Its range falls back to 0 to 1.
    const auto gitter = Multigrafik_zeichnen(multi, Blatt({F, F, F}, {1, 4, 1}));
    EXPECT_TRUE(Segmente(multi, 3).empty());
    EXPECT_TRUE(multi.finde("CSB [mg/l]"));
    EXPECT_FALSE(multi.finde("Anzahl=0")) << "no figures without a value";
    EXPECT_EQ(gitter[0].Bereich.Unten, 0);
    EXPECT_EQ(gitter[0].Bereich.Oben, 1);

    Aufzeichnung jahr;
    // The year sheet gives no message and no dots, shows a count of 0 and shows "----" for the
    // maximum.
    EXPECT_TRUE(Jahresgrafik_zeichnen(jahr, Jahresblatt({{F, F, F}}, {1, 1, 1})).empty());
    EXPECT_TRUE(jahr.Punkte().empty());
    EXPECT_TRUE(jahr.finde("Ges.Zahl: 0"));
    EXPECT_TRUE(jahr.finde("Max.: ----"));
}
