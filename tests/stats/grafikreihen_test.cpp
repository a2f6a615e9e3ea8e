// The series of the graphs: which parameters they show and how the records
// of the month files land on their days (by date, never by position).

#include "stats/grafikreihen.h"

#include "catalogue/katalog.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "core/uhr.h"
#include "month/monatsdatei.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/protokolliert.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::statistik;

namespace {

// A record of the day; slot 2 holds the day of the month, slot 1 the weather.
std::string Satz(int jahr, int monat, int tag, double wetter = 1) {
    // Starting from an empty record leaves every slot except 1 and 2 at what leer puts there, so
    // each test depends only on the date, the weather and the day number.
    Tagessatz satz = Tagessatz::leer({jahr, monat, tag});
    satz.setze(1, wetter);
    // Storing the day number as the value shows which record landed in each slot: wert(t) == t + 1
    // means the record for day t + 1 sits at offset t.
    satz.setze(2, tag);
    return satz.schreiben();
}

// Records are appended in the order listed, so a repeated or skipped number gives a month file
// with exactly that duplicate or gap.
std::string Tage(int jahr, int monat, const std::vector<int>& tage) {
    std::string bytes;
    for (int t : tage)
        bytes += Satz(jahr, monat, t);
    return bytes;
}

// Yields 1..n, and an empty list for n <= 0.
std::vector<int> Bis(int n) {
    std::vector<int> tage;
    for (int t = 1; t <= n; ++t)
        tage.push_back(t);
    return tage;
}

// Builds a series for parameter 2 only over start..ende, feeds the bytes through Saetze_einordnen,
// and collects every text the callback reports in log. The result flags such as fehlt_ab and
// Datumsfehler stay in e.
struct Einordnen {
    std::vector<std::string> log;
    Einordnung e;
    Grafikdaten d;

    // d is created in the initializer list because the body reads the records into it. The default
    // diary end of 1e9 lies beyond every date these tests encode, so that end never cuts the
    // series.
    Einordnen(double start, double ende, const std::string& bytes, double letzter = 1e9)
        : d(Grafikdaten_anlegen(start, ende, {2})) {
        e = Saetze_einordnen(bytes, d, letzter, "Multigrafik",
                             [this](const std::string& t) { log.push_back(t); });
    }
    // Werte[0] is the series of the single parameter. t is the offset from the start date, not the
    // day of the month.
    double wert(int t) const { return d.Werte[0][std::size_t(t)]; }
};

const double k1Jan = Datum_kodieren(2024, 1, 1);
const double k31Jan = Datum_kodieren(2024, 1, 31);

} // namespace

// 15..31 January is 17 days. The file holds days 1..31, so the first 14 records are passed over:
// offset 0 holds 15 and offset 16 holds 31. Skipping ahead logs nothing.
TEST(Grafikreihen, EinZeitraumAbDem15SpringtVierzehnSaetzeUeber) {
    const Einordnen x(Datum_kodieren(2024, 1, 15), k31Jan, Tage(2024, 1, Bis(31)));
    ASSERT_EQ(x.d.Tage(), 17);
    EXPECT_EQ(x.wert(0), 15);
    EXPECT_EQ(x.wert(16), 31);
    EXPECT_EQ(x.d.gelesene_Tage(), 17);
    EXPECT_FALSE(x.e.fehlt_ab);
    EXPECT_TRUE(x.log.empty());
}

TEST(Grafikreihen, EinDoppelterTagWirdUebersprungenUndDieFolgendenBleibenAnIhremPlatz) {
    const Einordnen x(k1Jan, k31Jan, Tage(2024, 1, {1, 2, 3, 3, 4, 5}), Datum_kodieren(2024, 1, 5));
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(x.wert(t), t + 1) << "day " << t + 1;
    ASSERT_EQ(x.log.size(), 1u);
    EXPECT_EQ(x.log[0], "Multigrafik : Timeout bei der Daten-Übertragung ! Tag=4\r\n03.01.2024 "
                        "(Ist) <> 04.01.2024 (Soll)");
}

// Day 3 is absent, so offset 2 holds kFehlwert and weather 0, while days 4 and 5 stay at offsets 3
// and 4. fehlt_ab stays unset because the file reaches the diary's last day.
TEST(Grafikreihen, EinFehlenderTagBleibtLueckeUndVerschiebtNichts) {
    const Einordnen x(k1Jan, k31Jan, Tage(2024, 1, {1, 2, 4, 5}), Datum_kodieren(2024, 1, 5));
    EXPECT_EQ(x.wert(1), 2);
    EXPECT_EQ(x.wert(2), kFehlwert);
    EXPECT_EQ(x.wert(3), 4);
    EXPECT_EQ(x.wert(4), 5);
    EXPECT_EQ(x.d.Wetter[2], 0);
    EXPECT_FALSE(x.e.fehlt_ab);
}

TEST(Grafikreihen, TageNachDemEndeDesTagebuchsFehlenUndWerdenNichtErfunden) {
    // The file ends with the diary's last day: complete, the rest missing.
    const Einordnen voll(k1Jan, k31Jan, Tage(2024, 1, Bis(20)), Datum_kodieren(2024, 1, 20));
    EXPECT_FALSE(voll.e.fehlt_ab);
    EXPECT_EQ(voll.wert(19), 20);
    // Offsets 20..30 are 21..31 January, all after the diary's last day.
    for (int t = 20; t < 31; ++t)
        EXPECT_EQ(voll.wert(t), kFehlwert);
    // Records after the last day (empty days the server made) are not read.
    const Einordnen danach(k1Jan, k31Jan, Tage(2024, 1, Bis(31)), Datum_kodieren(2024, 1, 20));
    // Offset 20 is 21 January, after the diary end, so it stays missing even though the file holds
    // it. Only 20 days count as read.
    EXPECT_EQ(danach.wert(20), kFehlwert);
    EXPECT_EQ(danach.d.gelesene_Tage(), 20);
    // A file that ends before the diary does is incomplete.
    const Einordnen kurz(k1Jan, k31Jan, Tage(2024, 1, Bis(18)), Datum_kodieren(2024, 1, 20));
    // The file stops at day 18 and the diary at day 20, so fehlt_ab marks the first uncovered day,
    // 19 January.
    EXPECT_EQ(kurz.e.fehlt_ab, Datum_kodieren(2024, 1, 19));
}

// The keys 2, 5, 9, -999 and 7.5 come out as 2, 5, 0, 0, 7. Out-of-range keys become 0, and 7.5 is
// cut to 7 rather than rejected.
TEST(Grafikreihen, WetterschluesselAusserhalbNullBisSiebenZaehltAlsNull) {
    std::string bytes;
    const double schluessel[] = {2, 5, 9, -999, 7.5};
    for (int t = 1; t <= 5; ++t)
        bytes += Satz(2024, 1, t, schluessel[t - 1]);
    const Einordnen x(k1Jan, Datum_kodieren(2024, 1, 5), bytes);
    EXPECT_EQ(x.d.Wetter, (std::vector<int>{2, 5, 0, 0, 7}));
}

// The impossible 30 February record stops reading, so the valid 3 January record after it is never
// reached and only 2 days count as read.
TEST(Grafikreihen, EinUnmoeglichesDatumBeendetDasLesen) {
    std::string bytes = Tage(2024, 1, {1, 2});
    Tagessatz kaputt = Tagessatz::leer({2024, 2, 30});
    bytes += kaputt.schreiben() + Satz(2024, 1, 3);
    const Einordnen x(k1Jan, k31Jan, bytes);
    EXPECT_TRUE(x.e.Datumsfehler);
    EXPECT_EQ(x.d.gelesene_Tage(), 2);
}

// Nine entries are added, and 90 is left out by its Anzeige of -1. With both flags set, the first
// seven of the remaining eight come back in ascending order, so 250 is dropped. With one flag set,
// only the index in the third field comes back; with neither, the list is empty.
TEST(Grafikreihen, AchtMarkierteParameterGebenDieErstenSiebenNachIndex) {
    katalog::Katalog katalog;
    for (int index : {40, 2, 250, 12, 7, 33, 90, 5, 18}) {
        katalog::Katalogeintrag eintrag;
        eintrag.Index = index;
        katalog::Parameterdaten daten;
        daten.Grafik.Anzeige = index == 90 ? -1 : 0;
        katalog.aufnehmen(eintrag, daten);
    }
    EXPECT_EQ(Grafikparameter_waehlen(katalog, {true, true, 33}),
              (std::vector<int>{2, 5, 7, 12, 18, 33, 40}));
    EXPECT_EQ(Grafikparameter_waehlen(katalog, {true, false, 33}), (std::vector<int>{33}));
    EXPECT_EQ(Grafikparameter_waehlen(katalog, {false, true, 12}), (std::vector<int>{12}));
    EXPECT_TRUE(Grafikparameter_waehlen(katalog, {false, false, 0}).empty());
}

// Members initialise in declaration order: sitzung, server and protokoll use tmp, and protokoll
// uses uhr, so those must stay declared first. The clock is read from the system once and then
// stays fixed.
class GrafikLaden : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp);
    test::FakeServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    monat::Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};

    // The month file is stored under "@_ANL1" with the name Monatsdatei_Name gives for host
    // "localhost". Note the month-then-year order here against Tage's year-then-month.
    void auf_dem_Server(int monat, int jahr, const std::vector<int>& tage) {
        server.dateien["@_ANL1"][monat::Monatsdatei_Name("localhost", "@_ANL1", monat, jahr)] =
            Tage(jahr, monat, tage);
    }
};

// 2024 has 366 days, and June is never placed on the server. 1 July still lands at its own date
// offset, 10 June stays missing, and the last offset 365 holds 31 for 31 December.
TEST_F(GrafikLaden, EinJahrFuegtDieMonateZusammenUndLaesstFehlendeMonateAlsLuecke) {
    for (int m = 1; m <= 12; ++m)
        if (m != 6)
            auf_dem_Server(m, 2024, Bis(Tage_im_Monat(m, 2024)));
    const auto d = Grafik_Laden(
        u, {2024, kGanzesJahr, {2}, Datum_kodieren(2019, 1, 1), Datum_kodieren(2024, 12, 31)});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Tage(), 366);
    EXPECT_EQ(d->Werte[0][std::size_t(Datum_kodieren(2024, 7, 1) - k1Jan)], 1) << "1 July";
    EXPECT_EQ(d->Werte[0][std::size_t(Datum_kodieren(2024, 6, 10) - k1Jan)], kFehlwert);
    EXPECT_EQ(d->Werte[0][365], 31);
}

// No file exists for March, so the result is empty and exactly one dialog text is shown.
TEST_F(GrafikLaden, OhneMonatsdateiSchliesstDasFensterMitMeldung) {
    const auto d = Grafik_Laden(u, {2024, 3, {2}, 0, Datum_kodieren(2024, 12, 31)});
    EXPECT_FALSE(d);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{"Monatsdaten nicht gefunden !"}));
}

// The file is present, but the server is set to fail on "RX", and the load returns nothing.
TEST_F(GrafikLaden, EinNetzfehlerSchliesstDasFenster) {
    auf_dem_Server(3, 2024, Bis(31));
    server.gestoert.insert("RX");
    EXPECT_FALSE(Grafik_Laden(u, {2024, 3, {2}, 0, 0}));
}

// Only day 1 exists while the diary runs on, so the data still comes back. The dialog reports the
// file as incomplete, and the protocol notes fewer than two values.
TEST_F(GrafikLaden, KurzeDateiUndWenigerAlsZweiTage) {
    auf_dem_Server(3, 2024, {1});
    const auto d = Grafik_Laden(u, {2024, 3, {2}, 0, Datum_kodieren(2024, 12, 31)});
    ASSERT_TRUE(d);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{"Monatsdaten sind nicht vollständig !"}));
    EXPECT_TRUE(test::protokolliert(
        protokoll, "Grafische Darstellung nicht möglich ! Weniger als zwei Werte."));
}

// April lies after the diary end of 31 March, so nothing is returned. The empty befehle shows no
// request reached the server.
TEST_F(GrafikLaden, DieWertgrafikNachDemEndeDesTagebuchsZeichnetNichts) {
    auf_dem_Server(3, 2024, Bis(31));
    const auto d = WertGrafik(u, {2024, 4, {2}, 0, Datum_kodieren(2024, 3, 31)});
    EXPECT_FALSE(d);
    EXPECT_TRUE(test::protokolliert(
        protokoll, "Für dieses Auswahl-Datum ist keine grafische Darstellung möglich !"));
    EXPECT_TRUE(server.befehle.empty());
}
