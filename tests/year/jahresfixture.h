/*
 * Builds one annual report by hand as four public parts: catalogue, report, column list and sheet
 * texts. A test changes any of these fields and then calls blatt(), which rebuilds the whole sheet
 * from the current fields on every call. A change made after an earlier blatt() therefore shows in
 * the next one. The same static builders also serve tests that need only the catalogue, such as
 * Jahresanlage_lesen.
 */
#pragma once
// A small annual report by hand for the tests of the report forms: three
// months of 2023 with an estimated and a measured wastewater month and one
// without wastewater, a catalogue with the effluent parameters, limits,
// stages, the previous year, and ten annual columns covering the codes, the
// derived parameters and one unknown key.

#include "catalogue/anlagenkatalog.h"
#include "year/jahresblatt.h"

#include <vector>

namespace tavona::test {

// These are the catalogue indices the fixture registers. The other indices it uses (181 to 187)
// are not added to the catalogue.
inline constexpr int kBSB = 20, kCSB = 21, kNH4 = 22, kNO3 = 23, kNO2 = 24, kPges = 25, kNges = 26,
                     kZulauf = 30, kAbbauBSB = 40;

struct Jahresfixture {
    katalog::Anlagenkatalog anlage = Anlage();
    jahr::Jahresbericht bericht = Bericht();
    std::vector<katalog::Jahresspalte> spalten = Spalten();
    jahr::Jahresanlage texte = Texte();

    // ',' is the decimal separator, so every expected number cell uses a comma.
    jahr::Jahresblattquellen quellen() const { return {bericht, spalten, anlage, texte, ','}; }
    jahr::Jahresblatt blatt() const { return jahr::Jahresblatt_bauen(quellen()); }

    static katalog::Anlagenkatalog Anlage() {
        katalog::Anlagenkatalog a;
        // nk is the parameter's number of decimals. Each name gets two trailing blanks, which the
        // expected block heads no longer show.
        const auto aufnehmen = [&](int index, const char* name, const char* einheit, int nk) {
            katalog::Katalogeintrag e;
            e.Index = index;
            e.Name = std::string(name) + "  ";
            e.Einheit = einheit;
            katalog::Parameterdaten d;
            d.Dezimalen = nk;
            a.katalog.aufnehmen(e, d);
        };
        aufnehmen(kBSB, "BSB Ablauf", "mg/l", 1);
        aufnehmen(kCSB, "CSB Ablauf", "mg/l", 0);
        aufnehmen(kNH4, "NH4-N Ablauf", "mg/l", 2);
        aufnehmen(kNO3, "NO3-N Ablauf", "mg/l", 1);
        aufnehmen(kNO2, "NO2-N Ablauf", "mg/l", 2);
        aufnehmen(kPges, "P-ges Ablauf", "mg/l", 2);
        aufnehmen(kNges, "N-ges Ablauf", "mg/l", 1);
        aufnehmen(kZulauf, "Tageszulauf", "m³/d", 1);
        aufnehmen(kAbbauBSB, "Abbau BSB", "%", 1);
        using katalog::Rollengruppe;
        // MesAbl role r takes ablauf[r - 1], so role 6 is P-ges and role 7 N-ges.
        const int ablauf[] = {kBSB, kCSB, kNH4, kNO3, kNO2, kPges, kNges};
        for (int r = 1; r <= 7; ++r)
            a.rollen.setzen(Rollengruppe::MesAbl, r, ablauf[r - 1]);
        a.rollen.setzen(Rollengruppe::Abbau, 1, kAbbauBSB);
        // Abbau roles 2 to 4 are 0, meaning unset; the efficiency row shows "-" in three of its
        // cells.
        a.rollen.setzen(Rollengruppe::Abbau, 2, 0);
        a.rollen.setzen(Rollengruppe::Abbau, 3, 0);
        a.rollen.setzen(Rollengruppe::Abbau, 4, 0);
        return a;
    }

    // Summe is derived as mittel * anzahl, e.g. 1234.5 * 31 = 38269.5 for January's inflow, so the
    // sum always matches the mean and count.
    static monat::Parameterstatistik Statistik(double min, double max, double mittel, int anzahl) {
        monat::Parameterstatistik s;
        s.Min = min;
        s.Max = max;
        s.Mittel = mittel;
        s.Summe = mittel * anzahl;
        s.Anzahl = anzahl;
        return s;
    }

    static jahr::Jahresbericht Bericht() {
        jahr::Jahresbericht b;
        b.Jahr = 2023;
        // Three months give three month rows, "Januar :" to "März :".
        b.LetzterMonat = 3;
        b.Monate.resize(3);
        b.Monate[0].Statistik[kZulauf] = Statistik(800, 2000, 1234.5, 31);
        b.Monate[0].Statistik[183].Summe = 30000;
        b.Monate[0].Schmutzwasser = 31000;
        b.Monate[0].MaxTWZulauf = 1500;
        b.Monate[0].AnzTW = 12;
        b.Monate[1].Statistik[kZulauf] = Statistik(700, 2500, 1100.25, 28);
        b.Monate[1].Statistik[183].Summe = 27000;
        b.Monate[1].Schmutzwasser = 28000;
        // geschaetzt and Monatsprozent are indexed by month number from 1, while Monate counts
        // from 0. geschaetzt[2] marks February (Monate[1]), shown with " *".
        b.geschaetzt[2] = true;
        b.Monate[2].Schmutzwasser = -1;
        b.Monatsprozent[1] = 25.04;
        b.Monatsprozent[2] = 30.0;

        auto& w = b.Jahreswerte;
        w[kZulauf] = Statistik(700, 2500, 1100, 90);
        // 48000 over 40 days gives the 1200 per dry-weather day of the annual row.
        w[181].Anzahl = 40;
        w[187].Summe = 48000;
        w[182].Summe = 470000;
        w[kBSB].Mittel = 5.5;
        w[kCSB].Mittel = 30.25;
        w[kNH4].Mittel = 1.234;
        w[kNO3].Mittel = 4.5;
        w[kNO2].Mittel = 0.1;
        w[kPges].Mittel = 0.8;
        w[kNges].Mittel = 9.95;
        w[kAbbauBSB].Mittel = 97.25;
        w[kCSB].Ueberschreitungen = 4;
        b.JSW = 350000;
        b.Fremdwasser_Prozent = 27.5;
        // This total differs from w[182].Summe (470000) so a test can tell which source the total
        // column took.
        b.Gesamtzulauf_Monatsergebnisse = 480000;

        // The fields are: limit of the notice, declared limit, overshoots of the first, overshoots
        // of the second. A limit of 999 leaves its cell empty. Stufen follow the MesAbl role
        // order.
        b.Grenzwerte[kBSB] = {15, 10, 2, 5};
        b.Grenzwerte[kCSB] = {90, 999, 1, 0};
        b.Grenzwerte[kNH4] = {10, 5.5, 0, 3};
        b.Grenzwerte[kNges] = {18, 999, 0, 0};
        b.Stufen = {2, 3, 2, 2, 2, 3, 2};

        b.Vorjahr_vorhanden = true;
        b.Vorjahr[kZulauf] = Statistik(650, 2400, 1000, 365);
        b.Vorjahr[183].Summe = 300000;
        b.Vorjahr[185].Mittel = 20;

        b.Fremdwasser[1] = {16, 49.6, 10, 39.6, 3421, 5878, 58.2, 7.5, -1};
        b.Zusatzindex = {0, kZulauf, 0};
        return b;
    }

    // Column 9's key "Xyz030" is rejected by Spaltenschluessel_lesen, so all its cells stay empty.
    static std::vector<katalog::Jahresspalte> Spalten() {
        return {{{"Zulauf", "Mittel", ""}, "m³/d", "Mit030"},
                {{"Zulauf", "Maximum", ""}, "m³/d", "Max030"},
                {{"Jahres-", "schmutz-", "wasser"}, "m³", "Sum183"},
                {{"Fremd-", "wasser", ""}, "%", "Mit185"},
                {{"TW-Zulauf", "", ""}, "m³/h", "Mit186"},
                {{"TW-Zulauf", "Maximum", ""}, "m³/d", "Max184"},
                {{"Regen-", "tage", ""}, "d", "Sum181"},
                {{"CSB", "Ablauf", "Überschr."}, "Anzahl", "Ueb021"},
                {{"Gesamt-", "zulauf", ""}, "m³", "Sum182"},
                {{"Unbekannt", "", ""}, "", "Xyz030"}};
    }

    // Teilanlage stays empty and no mayor is set, so the third signature shows the supervisor.
    static jahr::Jahresanlage Texte() {
        jahr::Jahresanlage t;
        t.Klaerwerk = "Klärwerk Seestadt";
        t.Landkreis = "Seekreis";
        t.Abgabenummer = "123 456";
        t.Einwohner = "12000";
        t.Ort = "Seestadt";
        t.Unterzeichner.namen = {"A. Leiter", "B. Schutz", "C. Chef"};
        t.Unterzeichner.rollen = {"Betriebsleiter", "Gewässerschutzbeauftragter",
                                  "Dienstvorgesetzter"};
        return t;
    }
};

} // namespace tavona::test
