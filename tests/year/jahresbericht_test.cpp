// The annual evaluation from the files of the program folder to the annual
// values: the year in progress, cut-short and missing months, the pump
// station, the limit counting with its seasonal window, the aggregation with
// its months without value, and what closing the report leaves.

#include "year/jahr_berechnen.h"
#include "year/jahresauswertung.h"
#include "year/jahresstufen.h"

#include "core/bytes.h"
#include "core/limits_ini.h"

#include "jahrestest.h"

using namespace tavona;
using namespace tavona::jahr;
using namespace tavona::test;

namespace {

// Adds nothing to Jahrestest; it gives the tests of this file one fixture name while the folder,
// clock, dialogs and day records come from the base.
class Jahresbericht_Test : public Jahrestest {};

// Only the mean under 188 and a count of 20 under 181 are set; every other field keeps the default
// of a fresh month result.
monat::Monatsergebnis Ergebnis_mit_188(double mittel) {
    monat::Monatsergebnis e;
    e.Statistik[188].Mittel = mittel;
    e.Statistik[181].Anzahl = 20;
    return e;
}

TEST_F(Jahresbericht_Test, LaufendesJahrBisHeute) {
    jahr = 2024;
    // Noon on 15 March 2024 makes 2024 the year in progress, so the report can reach at most month
    // 3.
    uhr.stellen(Datum_kodieren(2024, 3, 15) + 0.5);
    neuester_Tag = Datum_kodieren(2024, 3, 15);
    tage = Jahr(2024);
    // The server's diary ends today; the 16th would be after the end date.
    tage.resize(std::size_t(31 + 29 + 16));
    // Only January to March get a month result, each with a 188 mean of 30.
    for (int m = 1; m <= 3; ++m)
        Ergebnis_schreiben(m, Ergebnis_mit_188(30.0));
    const Jahresbericht b = erstellen();
    EXPECT_TRUE(b.ausgewertet);
    EXPECT_FALSE(b.Lesefehler);
    EXPECT_EQ(b.LetzterMonat, 3);
    ASSERT_EQ(b.Monate.size(), 3u);
    // 31 + 29 + 16 records reach 16 March, but only 15 March days are counted because the newest
    // day is the 15th.
    EXPECT_EQ(b.Monate[2].Statistik[kZulauf3].Anzahl, 15);
    EXPECT_EQ(b.Monate[2].Schmutzwasser, 15 * 1000.0);
    EXPECT_TRUE(gezeigt("Achtung bei Jahresauswertung !\r\nMonatsdaten 3/2024 nicht vollständig."));
    EXPECT_TRUE(gezeigt("Temporärer Jahresbericht erzeugt. Letzter Monat=3"));
    EXPECT_EQ(b.JSW, 0.0);
    // Derived means are divided by the months evaluated, not by 12.
    EXPECT_DOUBLE_EQ(b.Jahreswerte[188].Mittel, 30.0);
    // The temporary file holds one record per evaluated month: three here.
    EXPECT_EQ(std::filesystem::file_size(tmp / kTemporaere_Jahresdatei), 3 * kJahrProtoBytes);
    // A year in progress still yields bytes for the stored statistics, unlike a year cut short by
    // a read error.
    EXPECT_TRUE(Jahresstatistik_zum_Speichern(b));
}

TEST_F(Jahresbericht_Test, MonatMit32SaetzenBeendetDasJahrDavor) {
    // May 10 twice: the 31st record is 30 May, the 32nd overflows.
    Dateien_schreiben();
    std::string mai = datei_lesen(Monatsdatei(5));
    mai.insert(10 * kTagessatzBytes, tag(5, 10).schreiben());
    datei_schreiben(Monatsdatei(5), mai);
    // The duplicate makes May unreadable, so the evaluation stops after April instead of skipping
    // May.
    const Jahresbericht b = auswerten();
    EXPECT_TRUE(gezeigt("Fehler bei Jahresauswertung !\r\nMehr als 31 Monatstage."));
    EXPECT_TRUE(gezeigt("Temporärer Jahresbericht erzeugt. Letzter Monat=4"));
    EXPECT_TRUE(b.Lesefehler);
    EXPECT_EQ(b.LetzterMonat, 4);
    EXPECT_EQ(b.Monate.size(), 4u);
    // Only the four months read before the faulty one are written to the temporary file.
    EXPECT_EQ(std::filesystem::file_size(tmp / kTemporaere_Jahresdatei), 4 * kJahrProtoBytes);
    // A cut-short year never replaces the stored annual statistics.
    EXPECT_FALSE(Jahresstatistik_zum_Speichern(b));
}

TEST_F(Jahresbericht_Test, FehlendeMonatsdateiBleibtLeer) {
    Dateien_schreiben();
    std::filesystem::remove(Monatsdatei(7));
    // A missing month file does not end the year the way an overlong one does: the report still
    // runs to month 12.
    const Jahresbericht b = auswerten();
    EXPECT_TRUE(
        gezeigt("Lese_Monat : Monatsdatei " + Monatsdatei(7).string() + " nicht gefunden !"));
    EXPECT_EQ(b.LetzterMonat, 12);
    EXPECT_TRUE(b.ausgewertet);
    // Monate is 0-based, so index 6 is July, left at its start state.
    EXPECT_EQ(b.Monate[6].Statistik[kZulauf3], monat::Parameterstatistik{});
    // 2023 has 365 days; without July's 31 the count is 334.
    EXPECT_EQ(b.Jahreswerte[kZulauf3].Anzahl, 365 - 31);
}

TEST_F(Jahresbericht_Test, JahrAusserhalbDesTagebuchs) {
    Dateien_schreiben();
    jahr = 2030;
    const Jahresbericht b = auswerten();
    // This message is the only dialog; the notice that the report is being made does not appear.
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Kein Jahresbericht möglich !"});
    EXPECT_FALSE(b.ausgewertet);
    EXPECT_FALSE(Jahresstatistik_zum_Speichern(b));
}

TEST_F(Jahresbericht_Test, Pumpstation) {
    anlage.anlage.Pumpstation = true;
    Dateien_schreiben();
    // Without this file an ordinary plant's evaluation fails (next test); a pump station still
    // evaluates.
    std::filesystem::remove(tmp / kJahresdatei);
    const Jahresbericht b = auswerten();
    EXPECT_TRUE(b.ausgewertet);
    EXPECT_EQ(b.JSW, 0.0);
    EXPECT_EQ(b.Fremdwasser_Prozent, 0.0);
    ASSERT_EQ(b.Monate.size(), 12u);
    const JahrProto& jan = b.Monate[0];
    EXPECT_EQ(jan.AnzTW, 0);
    EXPECT_EQ(jan.SummeZulauf, 0.0);
    EXPECT_EQ(jan.Schmutzwasser, 0.0);
    EXPECT_EQ(jan.MaxTWZulauf, 0.0);
    // The dry-weather and wastewater fields are zero, yet the per-key statistics are filled for
    // all 31 January days.
    EXPECT_EQ(jan.Statistik[1].Anzahl, 31);
    EXPECT_DOUBLE_EQ(jan.Statistik[1].Mittel, 1.0); // the weather key has a mean here
    // Each of the 365 days of 2023 contributes 1000 to the year's sum.
    EXPECT_EQ(b.Jahreswerte[kZulauf3].Summe, 365 * 1000.0);
    EXPECT_TRUE(gezeigt("Jahresbericht für 2023 wird jetzt erstellt.\r\n  Bitte haben Sie dabei "
                        "etwas Geduld."));
    // Only the notice is shown: a pump station raises no further dialog.
    EXPECT_EQ(dialoge.texte.size(), 1u);
}

TEST_F(Jahresbericht_Test, FehlgeschlageneAuswertungSpeichertNichts) {
    Dateien_schreiben();
    std::filesystem::remove(tmp / kJahresdatei);
    // With the annual file removed the evaluation reports an error and nothing is marked
    // evaluated.
    const Jahresbericht b = auswerten();
    EXPECT_TRUE(b.Auswertungsfehler);
    EXPECT_FALSE(b.ausgewertet);
    EXPECT_FALSE(Jahresstatistik_zum_Speichern(b));
    std::filesystem::remove(tmp / kJahresspalten);
    // Cleared so the check below sees only the second run's dialogs.
    dialoge.texte.clear();
    EXPECT_FALSE(auswerten().ausgewertet);
    // Once the column file is gone as well, the shown error names JPARM32.TVW.
    EXPECT_TRUE(gezeigt("Kann Datei  JPARM32.TVW  nicht öffnen !"));
}

TEST_F(Jahresbericht_Test, GrenzwerteImJahreszeitfenster) {
    // NH4-N 5 mg/l on the 15th of every month against the permit limit 2,
    // BSB 25 on every 1st against 20; the declared limits are unset.
    setze(limits_ini::Bescheidsgrenzwerte(1), "20");
    setze(limits_ini::Bescheidsgrenzwerte(4), "2");
    // The plant's own NH4 value does not become the declared limit, which stays kKeinGrenzwert
    // below.
    anlage.anlage.Grenzwerte.NH4 = 3.0;
    for (int m = 1; m <= 12; ++m) {
        tag(m, 15).setze(kNH4, 5.0);
        tag(m, 1).setze(kBSB, 25.0);
    }
    auto b = erstellen();
    const Grenzwert& nh4 = b.Grenzwerte[kNH4];
    EXPECT_EQ(nh4.Bescheid, 2.0);
    // Each month's 15th exceeds 2, but only May to October count, the window that Fenster_lesen
    // returns as 5..10: six months.
    EXPECT_EQ(nh4.UebBescheid, 6); // May .. October
    EXPECT_EQ(nh4.Erklaert, kKeinGrenzwert);
    EXPECT_EQ(nh4.UebErklaert, 0);
    EXPECT_EQ(b.Monate[3].Statistik[kNH4].Ueberschreitungen, 0);  // April
    EXPECT_EQ(b.Monate[4].Statistik[kNH4].Ueberschreitungen, 1);  // May
    EXPECT_EQ(b.Monate[10].Statistik[kNH4].Ueberschreitungen, 0); // November
    EXPECT_EQ(b.Jahreswerte[kNH4].Ueberschreitungen, 6);
    // BSB counts in all 12 months: the seasonal window is applied to NH4 only.
    EXPECT_EQ(b.Grenzwerte[kBSB].UebBescheid, 12);
    const auto block = Wichtige_Ablaufwerte(b, anlage);
    EXPECT_EQ(block[0].Bescheid, 20.0);
    EXPECT_EQ(block[0].UebBescheid, 12);
    // The declared BSB limit and its count are left empty in the block.
    EXPECT_FALSE(block[0].Erklaert); // "999": empty cells
    EXPECT_FALSE(block[0].UebErklaert);

    // By water temperature: 13 and 12.5 count, 12 and a missing one do not.
    limits.schreibe(limits_ini::UeberZeit, false);
    // Switching UeberZeit off makes the temperature of this key decide instead of the month.
    limits.schreibe_ganzzahl("Jahresbericht", "TempIndex", kTemperatur);
    // A comma is read as the decimal separator: the threshold is 12.5.
    setze(limits_ini::UeberTemp, "12,5");
    const double temperatur[] = {13.0, kFehlwert, 12.5, 12.0};
    for (int m = 1; m <= 12; ++m)
        tag(m, 15).setze(kTemperatur, m <= 4 ? temperatur[m - 1] : kFehlwert);
    b = erstellen();
    // Only January (13) and March (12.5, equal counts) reach the threshold: 2.
    EXPECT_EQ(b.Grenzwerte[kNH4].UebBescheid, 2);
    // BSB is unaffected by the temperature window and stays at 12.
    EXPECT_EQ(b.Grenzwerte[kBSB].UebBescheid, 12);
}

TEST_F(Jahresbericht_Test, FalscherGrenzwertWirdProtokolliert) {
    // A text that is no number leaves CSB without a permit limit and is logged.
    setze(limits_ini::Bescheidsgrenzwerte(2), "viel");
    anlage.rollen.setzen(katalog::Rollengruppe::MesAbl, 6, 0);
    const auto b = erstellen();
    EXPECT_EQ(b.Grenzwerte[kCSB].Bescheid, kKeinGrenzwert);
    const auto& z = protokoll.zeilen();
    // Lines are matched by their end, so whatever the log writes before each message does not
    // matter.
    const auto enthalten = [&](const std::string& text) {
        return std::any_of(z.begin(), z.end(),
                           [&](const std::string& l) { return l.ends_with(text); });
    };
    EXPECT_TRUE(enthalten("Jahresbericht : Falscher Bescheidsgrenzwert Nr. 2 bzw. Index "
                          "(Messungen) nicht gesetzt!"));
    EXPECT_TRUE(enthalten("Jahresbericht : Falscher erklärter Grenzwert Nr. 5 bzw. Index "
                          "(Messungen) nicht gesetzt!"));
    // The log also prints the numbering of the limits so the faulty one can be found.
    EXPECT_TRUE(enthalten("1 BSB, 2 CSB, 3 Nges, 4 NH4, 5 P"));
}

TEST_F(Jahresbericht_Test, JahresextremeVomErstenVorhandenenWert) {
    // A meter above 99999 in January and March, nothing in February.
    for (int d = 1; d <= 31; ++d) {
        // January runs 150001..150031, March 149001..149031, both above 99999.
        tag(1, d).setze(kStrom, 150000.0 + d);
        tag(3, d).setze(kStrom, 149000.0 + d);
    }
    const auto b = erstellen();
    const auto& strom = b.Jahreswerte[kStrom];
    // The minimum comes from March and the maximum from January; February has no value and does
    // not pull the minimum to 0.
    EXPECT_EQ(strom.Min, 149001.0);
    EXPECT_EQ(strom.Max, 150031.0);
    // 31 January days plus 31 March days.
    EXPECT_EQ(strom.Anzahl, 62);
    // A parameter without any value keeps its start state.
    EXPECT_EQ(b.Jahreswerte[kCSB], monat::Parameterstatistik{});
}

TEST_F(Jahresbericht_Test, FehlmonateUndGeschaetzterMonat) {
    // February only rain: its wastewater comes from the month result.
    for (int d = 1; d <= 28; ++d)
        tag(2, d).setze(1, 3);
    for (int m = 1; m <= 12; ++m) {
        monat::Monatsergebnis e;
        // February and August have a share of 0, which counts as a month without a value for 185.
        e.Fremdwasseranteil = m == 2 || m == 8 ? 0.0 : 10.0;
        e.Fremdwasservolumen = 100.0;
        e.GeZuBeiMin = 1000.0;
        // A day count of 0 in February marks it as estimated; every other month has its full day
        // count.
        e.Statistik[181].Anzahl = m == 2 ? 0 : Tage_im_Monat(m, jahr);
        e.Monatsschmutzwasser = m == 2 ? 12345.0 : 0.0;
        e.TW_Max_Zulauf3 = m == 2 ? 0.5 : 0.0;
        Ergebnis_schreiben(m, e);
    }
    const auto b = erstellen();
    EXPECT_TRUE(b.geschaetzt[2]);
    EXPECT_FALSE(b.geschaetzt[3]);
    EXPECT_EQ(b.Monate[1].Schmutzwasser, 12345.0);
    EXPECT_EQ(b.Monate[1].MaxTWZulauf, 0.5);
    EXPECT_EQ(b.Fehlmonate[185], 2);
    // The ten months with a share of 10 average to 10, not 100/12.
    EXPECT_DOUBLE_EQ(b.Jahreswerte[185].Mittel, 10.0);
    // February's MaxTWZulauf is not above 1: 186 is the mean of 11 months.
    EXPECT_EQ(b.Fehlmonate[186], 1);
    // February's 0.5 is dropped, so the eleven months of 1000 give a mean of 1000.
    EXPECT_DOUBLE_EQ(b.Jahreswerte[186].Mittel, 1000.0);
    // 365 − 28 = 337 counted days at 1000 each, plus February's estimated 12345.
    EXPECT_DOUBLE_EQ(b.Jahreswerte[183].Summe, 337 * 1000.0 + 12345.0);
    // The year's 181 count is the sum of the month counts: 337.
    EXPECT_EQ(b.Jahreswerte[181].Anzahl, 337);
    EXPECT_DOUBLE_EQ(b.Fremdwasser_Prozent, 10.0);
}

TEST_F(Jahresbericht_Test, AnzeigewerteUndDifferenz) {
    for (int m = 1; m <= 12; ++m) {
        monat::Monatsergebnis e;
        e.Statistik[181].Anzahl = Tage_im_Monat(m, jahr);
        e.Statistik[182].Summe = 2000.0;
        e.Fremdwasservolumen = 100.0;
        e.GeZuBeiMin = 1000.0;
        Ergebnis_schreiben(m, e);
    }
    monat::PtStatRec vorjahr;
    vorjahr[183].Summe = 300000.0;
    vorjahr[185].Mittel = 4.0;
    vorjahr[186].Mittel = 900.0;
    // The previous year's values feed the differences checked below.
    const auto b = erstellen({}, vorjahr);
    const auto w = Anzeigewerte(b);
    EXPECT_EQ(w[182].Summe, 12 * 2000.0); // the month results' total
    // 365 days at 1000 give 365000; minus the previous year's 300000 is the difference 65000.
    EXPECT_DOUBLE_EQ(w[183].Summe, 365000.0);
    EXPECT_DOUBLE_EQ(w[185].Mittel, 10.0);
    EXPECT_DOUBLE_EQ(w[186].Summe, 1000.0);  // its former mean
    EXPECT_DOUBLE_EQ(w[186].Mittel, 1000.0); // 187's sum per dry-weather day
    EXPECT_DOUBLE_EQ(b.Differenz[183].Summe, 65000.0);
    // 10 against the previous year's 4.
    EXPECT_DOUBLE_EQ(b.Differenz[185].Mittel, 6.0);
    // 1000 against the previous year's 900.
    EXPECT_DOUBLE_EQ(b.Differenz[186].Mittel, 100.0);
    const auto bytes = Jahresstatistik_zum_Speichern(b);
    ASSERT_TRUE(bytes);
    // The stored bytes read back to exactly the display values, so these are what is kept for the
    // next year's differences.
    EXPECT_EQ(Jahresstatistik_lesen(*bytes), w);
}

TEST_F(Jahresbericht_Test, JahrOhneTrockenwettertageHat186KeinenWert) {
    // Key 1 set to 3 on every day leaves the year without a dry-weather day.
    for (auto& t : tage)
        t.setze(1, 3);
    const auto b = erstellen();
    ASSERT_TRUE(b.ausgewertet);
    const auto w = Anzeigewerte(b);
    // With no dry-weather day there is no divisor, so 186 holds kFehlwert instead of a number.
    EXPECT_EQ(w[186].Mittel, kFehlwert);
    EXPECT_EQ(b.Differenz[186].Mittel, kFehlwert);
    // kFehlwert survives the write and read of the stored statistics.
    EXPECT_EQ(Jahresstatistik_lesen(*Jahresstatistik_zum_Speichern(b)).value()[186].Mittel,
              kFehlwert);
}

TEST_F(Jahresbericht_Test, JahresdateiWirdDaBayDatei) {
    const auto b = erstellen();
    ASSERT_TRUE(b.ausgewertet);
    const auto temp = datei_lesen(tmp / kTemporaere_Jahresdatei);
    // A file under the lowercase name must not outlive the hand-over.
    datei_schreiben(tmp / "dabay_allstat_@_ANL1_2023.vns", "alt");
    auto u = umgebung();
    EXPECT_TRUE(Jahresdatei_uebergeben(u, 2023));
    EXPECT_FALSE(std::filesystem::exists(tmp / kTemporaere_Jahresdatei));
    EXPECT_FALSE(std::filesystem::exists(tmp / "dabay_allstat_@_ANL1_2023.vns"));
    // The temporary file's content arrives unchanged under the uppercase name.
    EXPECT_EQ(datei_lesen(tmp / "DABAY_ALLSTAT_@_ANL1_2023.VNS"), temp);
    // The temporary file is gone after the first hand-over, so a second one fails and is logged.
    EXPECT_FALSE(Jahresdatei_uebergeben(u, 2023));
    EXPECT_TRUE(protokoll.zeilen().back().ends_with("Kann DABAY_ALLSTAT nicht erzeugen !"));
}

TEST_F(Jahresbericht_Test, ZusatzindizesDerFremdwassertabelle) {
    limits.schreibe(limits_ini::Zusatzindex_1, 40);
    // Index 99 is not in use: it maps to −1 and is logged.
    limits.schreibe(limits_ini::Zusatzindex_2, 99);
    monat::Monatsergebnis e;
    // Day 17 decides March's extra values, so Zusatz1 is read from 17 March.
    e.Tag_entscheidend = 17;
    e.Statistik[188].Mittel = 5.0;
    Ergebnis_schreiben(3, e);
    tag(3, 17).setze(kZusatz, 3.5);
    const auto b = erstellen();
    EXPECT_EQ(b.Zusatzindex[1], kZusatz);
    EXPECT_EQ(b.Zusatzindex[2], -1);
    // Fremdwasser is indexed by month number (3 is March), while Monate below is 0-based (3 is
    // April).
    EXPECT_EQ(b.Fremdwasser[3].Zusatz1, 3.5);
    // April has no month result: its derived values are not March's.
    EXPECT_EQ(b.Monate[3].Statistik[188], monat::Parameterstatistik{});
    // An unused extra index leaves −1 in the table.
    EXPECT_EQ(b.Fremdwasser[3].Zusatz2, -1.0);
    EXPECT_TRUE(protokoll.zeilen().size() > 0);
    const auto& z = protokoll.zeilen();
    EXPECT_TRUE(std::any_of(z.begin(), z.end(), [](const std::string& l) {
        return l.ends_with("Fremdwasserberechnung: Zusatzindex >99< nicht in Benutzung!");
    }));
}

TEST(SBNB_Jahr, StufensummenHalbeZurGeradenZahl) {
    // Means for the default stage tables: BSB 7 (2), CSB 60 (3), NH4 2 (2);
    // N-ges / P-ges by case.
    const struct {
        double nges, pges;
        double nb_nges, nb_pges, nb_gesamt;
    } faelle[] = {
        {10.0, 1.5, 2, 3, 2}, // 2.5 goes to 2
        {15.0, 3.0, 3, 4, 4}, // 3.5 goes to 4
        {8.0, 0.5, 1, 1, 1},  // equal to the threshold stays below
    };
    for (const auto& f : faelle) {
        // Each case gets a fresh folder, log and limits file, so no case sees another's settings.
        test::TempVerzeichnis tmp;
        test::SkriptDialoge dialoge;
        FesteUhr uhr{0.0};
        Protokoll protokoll{tmp.pfad(), uhr};
        Einstellungsdatei limits{tmp / "LIMITS.INI"};
        const auto anlage = Jahrestest::Testanlage();
        Jahresumgebung u{dialoge, protokoll, anlage, limits, tmp.pfad(), "", "", uhr, 0.0};
        Jahresbericht b;
        b.Jahreswerte[kBSB].Mittel = 7.0;
        b.Jahreswerte[kCSB].Mittel = 60.0;
        b.Jahreswerte[kNH4].Mittel = 2.0;
        b.Jahreswerte[kNges].Mittel = f.nges;
        b.Jahreswerte[kPges].Mittel = f.pges;
        b.Jahreswerte[kAbbauBSB].Mittel = 95.5;
        b.Stufen = SBNB_Jahr(u, b);
        EXPECT_EQ(b.Stufen.SB_BSB, 2);
        EXPECT_EQ(b.Stufen.SB_CSB, 3);
        EXPECT_EQ(b.Stufen.SB_NH4, 2);
        // (2 + 3 + 2) / 3 = 2.33 rounds to 2.
        EXPECT_EQ(b.Stufen.SB_gesamt, 2); // 7/3
        EXPECT_EQ(b.Stufen.NB_Nges, f.nb_nges) << f.nges;
        EXPECT_EQ(b.Stufen.NB_Pges, f.nb_pges) << f.pges;
        EXPECT_EQ(b.Stufen.NB_gesamt, f.nb_gesamt) << f.nges;

        const auto block = Wichtige_Ablaufwerte(b, anlage);
        const char* namen[] = {"BSB", "CSB", "NH4-N", "NO3-N", "NO2-N", "N-ges", "P-ges"};
        for (std::size_t i = 0; i < block.size(); ++i)
            EXPECT_EQ(block[i].Name, namen[i]);
        EXPECT_EQ(block[5].Mittel, f.nges);
        EXPECT_EQ(block[5].Stufe, f.nb_nges);
        EXPECT_EQ(block[5].Gesamtstufe, f.nb_gesamt);
        EXPECT_EQ(block[0].Gesamtstufe, 2);
        // Only N-ges and the first block row carry an overall stage here; CSB's is empty.
        EXPECT_FALSE(block[1].Gesamtstufe);
        EXPECT_EQ(block[0].Wirkgrad, 95.5);
        // CSB shows a Wirkgrad cell, but no value fills it.
        EXPECT_TRUE(block[1].hat_Wirkgrad); // role unset: "-"
        EXPECT_FALSE(block[1].Wirkgrad);
        EXPECT_FALSE(block[2].hat_Wirkgrad);
        // NO3-N has no index, so mean, limits and stage all stay empty.
        EXPECT_EQ(block[3].Index, 0); // NO3-N: no role, no limits, no stage
        EXPECT_EQ(block[3].Mittel, 0.0);
        EXPECT_FALSE(block[3].Bescheid);
        EXPECT_FALSE(block[3].UebBescheid);
        EXPECT_FALSE(block[3].Stufe);
    }
}

} // namespace

namespace {

TEST(Ueberschreitungsfenster, Einstellungen) {
    const auto anlage = test::Jahrestest::Testanlage();
    const struct {
        const char* zeit;
        const char* index;
        const char* temperatur;
        bool nach_Zeit;
        double grenze;
    } faelle[] = {
        {"0", "5", "13,5", false, 13.5},
        {"0", "5", "warm", false, 12.0}, // no number: 12
        {"0", "77", "13", true, 13.0},   // a temperature the catalogue lacks
        {"1", "5", "13", true, 13.0},
    };
    for (const auto& f : faelle) {
        test::TempVerzeichnis tmp;
        Einstellungsdatei limits{tmp / "LIMITS.INI"};
        limits.IniDatei::schreibe("Jahresbericht", "UeberZeit", f.zeit);
        limits.IniDatei::schreibe("Jahresbericht", "TempIndex", f.index);
        limits.IniDatei::schreibe("Jahresbericht", "UeberTemp", f.temperatur);
        const auto fenster = Fenster_lesen(limits, anlage.katalog);
        EXPECT_EQ(fenster.UeberZeit, f.nach_Zeit) << f.index << f.temperatur;
        EXPECT_EQ(fenster.UeberTemp, f.grenze) << f.temperatur;
        // Every case reports the same window, May to October.
        EXPECT_EQ(fenster.UebStart, 5);
        EXPECT_EQ(fenster.UebEnde, 10);
    }
}

} // namespace
