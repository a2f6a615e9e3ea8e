// The annual wastewater volume by both methods on small hand-worked years,
// the checks of the annual data file, and the extraneous-water pass over the
// month results.

#include "year/jahresschmutzwasser.h"

#include "core/limits_ini.h"
#include "year/jahresauswertung.h"

#include "jahrestest.h"

using namespace tavona;
using namespace tavona::jahr;
using test::kZulauf3;

namespace {

class Jahresschmutzwasser_Test : public test::Jahrestest {
protected:
    std::optional<Jahresschmutzwasser> berechnen(bool gleitend) {
        Dateien_schreiben();
        auto u = umgebung();
        return Jahresschmutzwasser_berechnen(u, jahr, gleitend, tmp / kJahresdatei);
    }
};

std::vector<Tageszeile> Zeilen(std::vector<double> q) {
    std::vector<Tageszeile> t;
    for (double v : q)
        t.push_back({v, v});
    return t;
}

TEST(GleitendesMinimum, GrenzeUndUntergrenze) {
    // 30 days of 100; the tested day is 15, whose window has the minimum 100.
    const struct {
        double tag15;
        double qv15; // after the lower bound
        double akzeptiert;
    } faelle[] = {
        {120.0, 120.0, 120.0}, // exactly 1.2 times the minimum is accepted
        {120.5, 120.5, -1.0},  // above it is not
        {10.0, -1.0, -1.0},    // below the lower bound: no candidate, not accepted
    };
    for (const auto& f : faelle) {
        auto tage = Zeilen(std::vector<double>(30, 100.0));
        tage[14] = {f.tag15, f.qv15};
        const double jsw = Gleitendes_Minimum(tage);
        EXPECT_EQ(tage[14].QAkz, f.akzeptiert) << f.tag15;
        EXPECT_EQ(tage[14].MinGl, 100.0) << f.tag15;
        const double summe = 29 * 100.0 + std::max(f.akzeptiert, 0.0);
        const int anzahl = 29 + (f.akzeptiert > 0);
        EXPECT_DOUBLE_EQ(jsw, summe / anzahl * 30) << f.tag15;
    }
}

TEST(GleitendesMinimum, OhneAkzeptiertenTagNull) {
    auto tage = Zeilen(std::vector<double>(25, -1.0));
    EXPECT_EQ(Gleitendes_Minimum(tage), 0.0);
    EXPECT_EQ(tage[0].MinGl, -1.0);
}

TEST_F(Jahresschmutzwasser_Test, BeideMethodenAmHandgerechnetenJahr) {
    // 2023: 1..10 January rain with 5000 m³, June dry with 1300 m³, every
    // other day dry with 1000 m³.
    for (int d = 1; d <= 10; ++d) {
        tag(1, d).setze(1, 3);
        tag(1, d).setze(kZulauf3, 5000.0);
    }
    for (int d = 1; d <= 30; ++d)
        tag(6, d).setze(kZulauf3, 1300.0);
    const auto tw = berechnen(false);
    ASSERT_TRUE(tw);
    EXPECT_DOUBLE_EQ(tw->JSW, (325 * 1000.0 + 30 * 1300.0) / 355 * 365);
    // Moving minimum with Qs 0: the rain days and the June days whose
    // window reaches May or July lie above 1.2 x 1000; 11..20 June have the
    // window minimum 1300 and are accepted.
    const auto gm = berechnen(true);
    ASSERT_TRUE(gm);
    EXPECT_DOUBLE_EQ(gm->JSW, (325 * 1000.0 + 10 * 1300.0) / 335 * 365);
    ASSERT_EQ(gm->Tage.size(), 365u);
    EXPECT_EQ(gm->Tage[151 + 14].MinGl, 1300.0); // 15 June
    EXPECT_EQ(gm->Tage[151].QAkz, -1.0);         // 1 June
}

TEST_F(Jahresschmutzwasser_Test, SchaltjahrUndQsNull) {
    jahr = 2024;
    tage = Jahr(2024);
    tag(1, 10).setze(kZulauf3, 10.0);
    // Qs 0: the small day is a candidate and keeps the days 1..20 of its
    // windows (1000 > 1.2 x 10) from being accepted, only itself is.
    auto gm = berechnen(true);
    ASSERT_TRUE(gm);
    EXPECT_DOUBLE_EQ(gm->JSW, (10.0 + 346 * 1000.0) / 347 * 366);
    // Qs 366000 m³/a: lower bound 800 m³/d, the small day is no candidate.
    limits.schreibe(limits_ini::Schmutzwassermenge, "366000");
    gm = berechnen(true);
    EXPECT_DOUBLE_EQ(gm->JSW, 366000.0);
    EXPECT_EQ(gm->Tage[9].Qv, -1.0);
}

TEST_F(Jahresschmutzwasser_Test, OhneTrockenwetterZuflussNull) {
    for (auto& t : tage)
        t.setze(1, 4);
    const auto tw = berechnen(false);
    ASSERT_TRUE(tw);
    EXPECT_EQ(tw->JSW, 0.0);
}

TEST_F(Jahresschmutzwasser_Test, JahresdateiFehlerhaft) {
    const struct {
        const char* fall;
        int entfernen; // position of the removed day
        const char* meldung;
    } faelle[] = {
        {"Lücke", 60, "Jahr_berechnen : Jahresdatei ist nicht kontinuierlich !"},
        {"kurz", 364, "Jahr_berechnen : Jahresdatei ist nicht vollständig !"},
    };
    for (const auto& f : faelle) {
        tage = Jahr(2023);
        tage.erase(tage.begin() + f.entfernen);
        dialoge.texte.clear();
        const auto j = berechnen(false);
        ASSERT_TRUE(j) << f.fall;
        EXPECT_TRUE(j->Fehler) << f.fall;
        EXPECT_TRUE(gezeigt(f.meldung)) << f.fall;
    }
    std::filesystem::remove(tmp / kJahresdatei);
    auto u = umgebung();
    EXPECT_FALSE(Jahresschmutzwasser_berechnen(u, jahr, false, tmp / kJahresdatei));
    EXPECT_TRUE(gezeigt("Jahr_berechnen : Jahresdatei " + (tmp / kJahresdatei).string() +
                        " nicht gefunden !"));
}

TEST_F(Jahresschmutzwasser_Test, UnvollstaendigesJahrOhneJSW) {
    neuester_Tag = Datum_kodieren(2023, 12, 30);
    const auto j = berechnen(true);
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->Fehler);
    EXPECT_EQ(j->JSW, 0.0);
    EXPECT_TRUE(gezeigt("Jahresdaten sind nicht komplett.\r\nJahresschmutzwasserberechnung wird "
                        "nicht durchgeführt !"));
}

class Fremdwasser_Test : public test::Jahrestest {
protected:
    Jahresbericht b;
    void berechnen(bool ignorieren) {
        b.Jahr = jahr;
        b.Einstellungen.Fehlende_Monatsberichte_ignorieren = ignorieren;
        auto u = umgebung();
        Fremdwasser_berechnen(u, b);
    }
};

TEST_F(Fremdwasser_Test, MonatszeilenUndJahresanteil) {
    for (int m = 1; m <= 12; ++m) {
        if (m == 4 || m == 7)
            continue;
        monat::Monatsergebnis e;
        e.Fremdwasseranteil = 10.0 * m;
        e.Fremdwasservolumen = 100.0 * m;
        e.GeZuBeiMin = 1000.0;
        e.Min_TW_Zulauf = 20.0;
        e.Nachtzufluss = 16.0;
        e.Tag_entscheidend = m + 1;
        Ergebnis_schreiben(m, e);
    }
    berechnen(false);
    EXPECT_TRUE(gezeigt("Fremdwasserwerte : Monatsdatei für Monat(e) 4,7, fehlt!"));
    const double fw = 100.0 * (78 - 4 - 7);
    EXPECT_DOUBLE_EQ(b.Fremdwasser_Prozent, fw / 10000.0 * 100.0);
    EXPECT_EQ(b.Monatsprozent[3], 30.0);
    EXPECT_EQ(b.Monatsprozent[4], 0.0);
    const FremdwasserMonat& m3 = b.Fremdwasser[3];
    EXPECT_EQ(m3.Tag, 4);
    EXPECT_EQ(m3.Differenz, 4.0);
    EXPECT_EQ(m3.FWMenge, 300.0);
    EXPECT_EQ(m3.Zusatz1, -1.0);
    EXPECT_EQ(b.Fremdwasser[4], FremdwasserMonat{});
}

TEST_F(Fremdwasser_Test, AlleMonatsergebnisseFehlen) {
    berechnen(false);
    EXPECT_TRUE(gezeigt("Fremdwasserwerte : Monatsdatei für Monat(e) 1,2,3,4,5,6,7,8,9,10,11,12, "
                        "fehlt!"));
    EXPECT_TRUE(gezeigt("Das Jahresfremdwasser aus der Summe der \r\nEinzelzuläufe konnte nicht "
                        "berechnet werden !\r\nSie müssen die Monatsberichte neu erstellen."));
    EXPECT_EQ(b.Fremdwasser_Prozent, 0.0);
    dialoge.texte.clear();
    berechnen(true);
    EXPECT_EQ(dialoge.texte.size(), 1u); // only the annual share
}

} // namespace

namespace {

TEST(GleitendesMinimum, BrauchtGeschaetzteSchmutzwassermenge) {
    const struct {
        const char* qs;
        bool moeglich;
    } faelle[] = {{"0", false}, {"", false}, {"-5", false}, {"viel", false}, {"1250000", true}};
    for (const auto& f : faelle) {
        test::TempVerzeichnis tmp;
        test::SkriptDialoge dialoge;
        Einstellungsdatei limits{tmp / "LIMITS.INI"};
        limits.schreibe(limits_ini::Schmutzwassermenge, f.qs);
        EXPECT_EQ(Gleitendes_Minimum_moeglich(limits, dialoge), f.moeglich) << f.qs;
        EXPECT_EQ(dialoge.texte.size(), f.moeglich ? 0u : 1u) << f.qs;
    }
    test::SkriptDialoge dialoge;
    test::TempVerzeichnis tmp;
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    Gleitendes_Minimum_moeglich(limits, dialoge);
    EXPECT_EQ(dialoge.texte.at(0),
              "Geschätzte Jahresschmutzwassermenge Qs muss noch eingestellt "
              "werden !\r\nMethode nach gleit. Minimum kann nicht durchgeführt "
              "werden.");
}

} // namespace
