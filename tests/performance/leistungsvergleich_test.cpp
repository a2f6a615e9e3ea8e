// The gathering of stored months into the period of a performance
// comparison: which months, which counts and seasons count, the finishing
// steps, the influent table, the period file and the conversions.

#include "performance/gesamtleistungsbericht.h"

#include "core/bytes.h"
#include "performance/leistung_erstellen.h"

#include "leistungstest.h"

#include <fstream>
#include <iterator>

using namespace tavona;
using namespace tavona::leistung;
using tavona::test::Monatstext;

namespace {

class Leistungsvergleich_Test : public test::Leistungsarbeitsplatz {
protected:
    std::optional<Gesamtleistungsbericht> Datei() const {
        std::ifstream ein(tmp / kLeistungsdatei, std::ios::binary);
        if (!ein)
            return std::nullopt;
        return Gesamtleistungsbericht_lesen(std::string{std::istreambuf_iterator<char>(ein), {}});
    }
};

monat::Monatsergebnis Monat(double gesamtzulauf) {
    monat::Monatsergebnis e;
    e.Gesamtzulauf = gesamtzulauf;
    e.TW_Tage = 10;
    e.Tages_TW_Mittel = 100.0;
    e.TW_Zulauf3_Anzahl = 10;
    e.klassifizierte_Tage = 30;
    return e;
}

TEST(Leistungszeitraum, NurEinBisZwoelfFolgendeMonate) {
    const struct {
        Zeitraum z;
        const char* meldung; // nullptr: a valid period
        int monate;
    } faelle[] = {
        {{12, 2024, 2, 2025}, nullptr, 3},
        {{4, 2024, 3, 2025}, nullptr, 12},
        {{1, 2024, 12, 2024}, nullptr, 12},
        {{7, 2024, 7, 2024}, nullptr, 1},
        {{3, 2024, 3, 2025}, "Der Zeitraum (Monat o. Jahr) sind falsch gewählt !", 0},
        {{1, 2023, 1, 2025}, "Der Zeitraum (Jahr) ist falsch gewählt !", 0},
        {{1, 2025, 12, 2024}, "Der Zeitraum (Jahr) ist falsch gewählt !", 0},
        {{5, 2024, 4, 2024}, "Der Zeitraum (Monat) ist falsch gewählt !", 0},
    };
    for (const auto& f : faelle) {
        const auto meldung = Zeitraum_pruefen(f.z);
        EXPECT_EQ(meldung.value_or(""), f.meldung ? f.meldung : "") << f.z.Startmonat;
        if (!f.meldung) {
            EXPECT_EQ(int(Monate_im_Zeitraum(f.z).size()), f.monate) << f.z.Startmonat;
        }
    }
    EXPECT_EQ(Monate_im_Zeitraum({12, 2024, 2, 2025}),
              (std::vector<std::pair<int, int>>{{12, 2024}, {1, 2025}, {2, 2025}}));
}

// December to February: three months across the turn of the year; the total
// inflow is taken to a year (× 12 / 3), the months' own sums are added.
TEST_F(Leistungsvergleich_Test, DezemberBisFebruarWirdAufEinJahrHochgerechnet) {
    speichern(12, 2024, Monat(1000));
    speichern(1, 2025, Monat(2000));
    speichern(2, 2025, Monat(3000));

    const auto e = erstellen(12, 2024, 2, 2025);

    ASSERT_TRUE(e);
    EXPECT_EQ(e->vergleich.Monate, 3);
    EXPECT_DOUBLE_EQ(e->vergleich.Bericht.Werte.Gesamtzulauf, 6000.0 * 12 / 3);
    EXPECT_EQ(e->vergleich.Bericht.Werte.TW_Tage, 30);
    EXPECT_EQ(server.datumsangaben.front(), Datum_kodieren(2024, 12, 1));
    EXPECT_EQ(server.befehle,
              (std::vector<std::string>{"RM @_ANL1", "CX @_ANL1 MOTXT_12_2024.txt", "RM @_ANL1",
                                        "CX @_ANL1 MOTXT_1_2025.txt", "RM @_ANL1",
                                        "CX @_ANL1 MOTXT_2_2025.txt"}));
    // The file holds the period as computed.
    ASSERT_TRUE(Datei());
    EXPECT_EQ(*Datei(), e->vergleich.Bericht);
    EXPECT_TRUE(dialoge.texte.empty()) << dialoge.texte.front();
}

TEST_F(Leistungsvergleich_Test, FalscherZeitraumFragtNichtsAb) {
    const auto e = erstellen(3, 2024, 3, 2025);
    EXPECT_FALSE(e);
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Der Zeitraum (Monat o. Jahr) sind falsch gewählt !"}));
    EXPECT_TRUE(server.befehle.empty());
    EXPECT_FALSE(Datei());
}

// A month without its result or its text ends the run with the message
// naming it; a faulty number names the file and the line. Nothing is written.
TEST_F(Leistungsvergleich_Test, FehlenderOderFehlerhafterMonatBeendetDenLauf) {
    speichern(1, 2025, Monat(1000));
    speichern(2, 2025, Monat(1000));
    server.monatsergebnisse["@_ANL1"].erase(Datum_kodieren(2025, 2, 1));
    EXPECT_FALSE(erstellen(1, 2025, 3, 2025));
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{Monatsergebnis_fehlt(2)}));
    EXPECT_EQ(dialoge.texte.front(), "Der Monatsbericht für Februar ist nicht vorhanden !\r\n"
                                     "Bitte erstellen Sie zuerst den Monatsbericht.");

    dialoge.texte.clear();
    speichern(2, 2025, Monat(1000));
    server.monatsergebnisse["@_ANL1"][Datum_kodieren(2025, 3, 1)] =
        monat::Monatsergebnis_schreiben(Monat(1000));
    EXPECT_FALSE(erstellen(1, 2025, 3, 2025));
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{
                                 "Der ERWEITERTE Monatsbericht für März ist nicht vorhanden !\r\n"
                                 "Bitte erstellen Sie einen neuen Monatsbericht."}));

    dialoge.texte.clear();
    std::string text = Monatstext{}.text();
    text.replace(text.find("Zulauf-Anzahl\t20\t0"), 18, "Zulauf-Anzahl\t20\tzwei");
    server.dateien["@_ANL1"]["MOTXT_3_2025.txt"] = text;
    EXPECT_FALSE(erstellen(1, 2025, 3, 2025));
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Fehlerhafte Zahl in MOTXT_3_2025.txt, Zeile 4"}));
    EXPECT_FALSE(Datei());
}

// Weighted means take a month only with a count of 1..31: a damaged count
// of 40 would outweigh the other months.
TEST_F(Leistungsvergleich_Test, ZaehlerUeber31ZaehltNicht) {
    auto gut = Monat(1000), kaputt = Monat(1000);
    gut.BSB_Fracht = 600;
    gut.FraZul1_Anzahl = 30;
    gut.Einwohnerwerte = 10000;
    gut.Messung_Mittel = {300, 600, 50, 8, 200, 40};
    gut.Messung_Anzahl = {8, 8, 8, 8, 8, 8};
    kaputt.BSB_Fracht = 9000;
    kaputt.FraZul1_Anzahl = 40;
    kaputt.Einwohnerwerte = 150000;
    kaputt.Messung_Mittel = {900, 900, 900, 900, 900, 900};
    kaputt.Messung_Anzahl = {40, 32, 0, -3, 40, 40};
    speichern(5, 2024, gut);
    speichern(6, 2024, kaputt);

    const auto e = erstellen(5, 2024, 6, 2024);

    ASSERT_TRUE(e);
    const auto& p = e->vergleich.Bericht.Werte;
    EXPECT_DOUBLE_EQ(p.BSB_Fracht, 600.0);
    EXPECT_EQ(p.FraZul1_Anzahl, 30);
    EXPECT_DOUBLE_EQ(p.Einwohnerwerte, 10000.0);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(p.Messung_Mittel[i], gut.Messung_Mittel[i]) << i;
        EXPECT_EQ(p.Messung_Anzahl[i], 8) << i;
    }
}

// With "only May to October" the N compounds of March and November do not
// count, BSB, CSB and P-ges do; without it every month counts.
TEST_F(Leistungsvergleich_Test, StickstoffNurImSommer) {
    for (const int m : {3, 6, 11}) {
        auto e = Monat(1000);
        e.Ablauf_Anzahl = {4, 4, 4, 4, 4, 4, 4};
        e.Ablauf_Ueberschreitungen = {1, 1, 2, 2, 2, 1, 2};
        e.Ablauf_Mittel = {5.0 * m, 30, 1.0 * m, 5, 0.1, 1, 10.0 * m};
        e.Ablauf_Max = {10.0 * m, 40, 2.0 * m, 6, 0.2, 2, 20.0 * m};
        speichern(m, 2024, e);
        for (const int zwischen : {4, 5, 7, 8, 9, 10})
            if (m == 3)
                speichern(zwischen, 2024, Monat(1000));
    }
    for (const bool sommer : {true, false}) {
        optionen.nur_Sommer_N = sommer;
        const auto e = erstellen(3, 2024, 11, 2024);
        ASSERT_TRUE(e);
        const auto& p = e->vergleich.Bericht.Werte;
        EXPECT_EQ(p.Ablauf_Ueberschreitungen[Ablauf::BSB], 3) << sommer;
        EXPECT_EQ(p.Ablauf_Ueberschreitungen[Ablauf::NH4], sommer ? 2 : 6) << sommer;
        EXPECT_EQ(p.Ablauf_Ueberschreitungen[Ablauf::Nges], sommer ? 2 : 6) << sommer;
        EXPECT_EQ(p.Ablauf_Anzahl[Ablauf::NO3], sommer ? 4 : 12) << sommer;
        // March and November hold the N extremes; in summer only June counts.
        EXPECT_DOUBLE_EQ(p.Ablauf_Max[Ablauf::NH4], sommer ? 12.0 : 22.0) << sommer;
        EXPECT_DOUBLE_EQ(p.Ablauf_Mittel[Ablauf::Nges], sommer ? 60.0 : 200.0 / 3) << sommer;
        EXPECT_DOUBLE_EQ(p.Ablauf_Mittel[Ablauf::BSB], 5.0 * 20 / 3) << sommer;
    }
}

// The annual wastewater is the dry-weather mean times the classified days,
// at least 365 of them; without dry-weather days it is 0 with a message.
TEST_F(Leistungsvergleich_Test, JahresschmutzwasserMitMindestens365Tagen) {
    for (int m = 1; m <= 12; ++m) {
        auto e = Monat(1000);
        e.klassifizierte_Tage = 25; // 300 in the year
        e.Tages_TW_Mittel = m <= 6 ? 100.0 : 200.0;
        e.TW_Tage = m <= 6 ? 10 : 5;
        e.Fremdwasservolumen = 30;
        e.GeZuBeiMin = 120;
        speichern(m, 2024, e);
    }
    auto e = erstellen(1, 2024, 12, 2024);
    ASSERT_TRUE(e);
    const auto& p = e->vergleich.Bericht.Werte;
    // (60 × 100 + 30 × 200) / 90 dry-weather days × 365.
    EXPECT_DOUBLE_EQ(p.Monatsschmutzwasser, 12000.0 / 90 * 365);
    EXPECT_EQ(e->vergleich.Tage, 365);
    EXPECT_DOUBLE_EQ(p.Gesamtzulauf, 12000.0);
    EXPECT_DOUBLE_EQ(p.Fremdwasseranteil, 25.0);

    for (int m = 1; m <= 2; ++m) {
        auto ohne = Monat(1000);
        ohne.TW_Tage = 0;
        speichern(m, 2025, ohne);
    }
    e = erstellen(1, 2025, 2, 2025);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->vergleich.Bericht.Werte.Monatsschmutzwasser, 0.0);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{"Keine Trockenwettertage !"}));
}

// A month without influent measurements stands in with its pre-clarified
// values, count and sum together: the influent mean is not diluted.
TEST_F(Leistungsvergleich_Test, ZulaufmittelAusVorklaerungOhneVerduennung) {
    Monatstext ohne_zulauf, mit_zulauf;
    ohne_zulauf.vorklaerung[0] = 200;
    ohne_zulauf.vorklaerung_anzahl[0] = 4;
    mit_zulauf.zulauf[0] = 300;
    mit_zulauf.zulauf_anzahl[0] = 4;
    mit_zulauf.vorklaerung[0] = 180;
    mit_zulauf.vorklaerung_anzahl[0] = 4;
    mit_zulauf.zulauf[5] = 9;
    mit_zulauf.zulauf_anzahl[5] = 2;
    mit_zulauf.strom_gesamt = "1000,50";
    mit_zulauf.strom_bio = "kaputt";
    ohne_zulauf.strom_gesamt = "500";
    speichern(5, 2024, Monat(1000), ohne_zulauf);
    speichern(6, 2024, Monat(1000), mit_zulauf);

    const auto e = erstellen(5, 2024, 6, 2024);

    ASSERT_TRUE(e);
    const auto& bsb = e->vergleich.Zulauf[0];
    EXPECT_EQ(bsb.Anzahl, 8);
    EXPECT_DOUBLE_EQ(bsb.Mittel, (200.0 * 4 + 300.0 * 4) / 8);
    EXPECT_DOUBLE_EQ(bsb.Vorklaerung_Mittel, (200.0 * 4 + 180.0 * 4) / 8);
    // Influent load: mean × mean dry-weather inflow (100 m³/d) / 1000.
    EXPECT_DOUBLE_EQ(bsb.Fracht, 25.0);
    EXPECT_DOUBLE_EQ(e->vergleich.Zulauf[5].Mittel, 9.0);
    EXPECT_EQ(e->vergleich.Zulauf[1].Anzahl, 0);
    EXPECT_EQ(e->vergleich.Zulauf[1].Mittel, 0.0);
    EXPECT_DOUBLE_EQ(e->vergleich.StromGes, 1500.5);
    EXPECT_DOUBLE_EQ(e->vergleich.StromBio, 0.0);
}

// The stages of the effluent means against the LIMITS.INI thresholds, and
// the conversions, which change the printed values but not the file.
TEST_F(Leistungsvergleich_Test, StufenUndUmrechnungen) {
    auto m = Monat(1000);
    m.Ablauf_Anzahl = {4, 4, 4, 4, 4, 4, 4};
    m.Ablauf_Mittel = {10.0, 10.1, 25, 0, 0, 0.4, 14};
    m.Messung_Mittel = {300, 600, 50, 8, 200, 40};
    m.Messung_Anzahl = {8, 8, 8, 8, 8, 8};
    speichern(7, 2024, m);
    optionen.rg7.Element = 1;
    optionen.rg9.Element = 1;
    dialoge.antworten = {true, true};

    const auto e = erstellen(7, 2024, 7, 2024);

    ASSERT_TRUE(e);
    const auto& g = e->vergleich.Bericht;
    EXPECT_EQ(g.Stufe, (std::array<std::uint8_t, 7>{2, 1, 5, 0, 0, 1, 3}));
    EXPECT_EQ(g.Grenzwert, (std::array<double, 7>{25, 90, 10, 0, 0, 2, 18}));
    EXPECT_EQ(g.Probenart, (std::array<std::uint8_t, 7>{2, 2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(e->vergleich.BSB_Umrechnung);
    EXPECT_TRUE(e->vergleich.P_Umrechnung);
    EXPECT_DOUBLE_EQ(g.Werte.Messung_Mittel[4], 300.0);
    EXPECT_DOUBLE_EQ(g.Werte.Messung_Mittel[3], 9.0);
    ASSERT_TRUE(Datei());
    EXPECT_DOUBLE_EQ(Datei()->Werte.Messung_Mittel[4], 200.0);
    EXPECT_DOUBLE_EQ(Datei()->Werte.Messung_Mittel[3], 8.0);
    ASSERT_EQ(dialoge.texte.size(), 2u);
    EXPECT_EQ(dialoge.texte[0], "Sie benutzen den BSB-Messwert für Zulauf-BIOLOGIE.\r\nSoll der "
                                "Wert auf den Rohabwasser-Zulauf umgerechnet werden (x 1.5) ?");
}

// "Formular einrichten" gathers the period for the designer but writes and
// asks nothing.
TEST_F(Leistungsvergleich_Test, EinrichtenSchreibtNichts) {
    speichern(7, 2024, Monat(1000));
    optionen.rg7.Element = 1;
    const auto e =
        Leistungsvergleich_erstellen(u, limits, grenzwerte, {7, 2024, 7, 2024}, optionen, true);
    ASSERT_TRUE(e);
    EXPECT_FALSE(Datei());
    EXPECT_TRUE(dialoge.texte.empty());
}

TEST(Gesamtleistungsbericht, LayoutDerPeriode) {
    Gesamtleistungsbericht g;
    g.Werte.Gesamtzulauf = 12345.5;
    g.Werte.FraZul1_Anzahl = 7;
    g.Probenart = {2, 24, 0, 2, 2, 24, 0};
    g.Grenzwert = {25, 90, 10, 0, 0, 2, 18};
    g.Stufe = {2, 1, 5, 0, 0, 1, 3};

    const std::string bytes = Gesamtleistungsbericht_schreiben(g);

    ASSERT_EQ(bytes.size(), 11881u);
    EXPECT_EQ(lese_le<double>(bytes.data() + 36), 12345.5);
    EXPECT_EQ(lese_le<std::int32_t>(bytes.data() + 88), 7);
    EXPECT_EQ(lese_le<std::int32_t>(bytes.data() + 111), 7);
    EXPECT_EQ(bytes[192], 24);
    EXPECT_EQ(lese_le<double>(bytes.data() + 338 + 8), 90.0);
    EXPECT_EQ(lese_le<double>(bytes.data() + 338 + 6 * 8), 18.0);
    EXPECT_EQ(bytes[424], 5);
    EXPECT_EQ(bytes[428], 3);
    // The month layout's statistics and stages stay 0 in the period.
    EXPECT_EQ(bytes.find_first_not_of('\0', 693), std::string::npos);
    EXPECT_EQ(Gesamtleistungsbericht_lesen(bytes), g);
    EXPECT_FALSE(Gesamtleistungsbericht_lesen(bytes.substr(1)));
}

} // namespace
