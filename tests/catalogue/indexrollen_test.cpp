/*
 * Tests how index roles are read from and saved to LIMITS.INI, how the six measurement bases are
 * derived from them, and how the index dialogs fill, check and store their fields. Indexrollen
 * holds a configured index per role group and row. Indizes_lesen fills it, sets the plant values
 * and returns one bit per key group with a missing key. Messbasis and
 * Rollen_ausserhalb_des_Katalogs derive their results from the roles, while Felder_fuellen,
 * Nicht_konfiguriert and Felder_speichern map dialog fields onto them. The dialog tests show that
 * storing takes all fields or none.
 */
#include "catalogue/anlagenwerte.h"
#include "catalogue/indexdialog.h"
#include "catalogue/indexrollen.h"
#include "catalogue/indizes.h"
#include "catalogue/katalog.h"

#include "katalogtest.h"

using namespace tavona;
using namespace tavona::katalog;
using enum limits_ini::Rollengruppe;

namespace {

// Adds plant values and roles to the shared fixture, which supplies tmp, limits_ini, dialoge and
// protokoll.
class IndizesTest : public test::KatalogAnlage {
protected:
    Anlagenwerte anlage;
    Indexrollen rollen;

    // Writes the text as LIMITS.INI in the temporary directory, reads it through limits_ini and
    // returns the configuration bits.
    int lesen(const std::string& ini) {
        test::datei_schreiben(tmp / "LIMITS.INI", ini);
        return Indizes_lesen(limits_ini, anlage, rollen, dialoge, protokoll);
    }
};

Katalog Katalog_mit(std::initializer_list<int> indizes) {
    Katalog k;
    for (int index : indizes) {
        Katalogeintrag e;
        e.Index = index;
        k.aufnehmen(e, Parameterdaten{});
    }
    return k;
}

} // namespace

TEST_F(IndizesTest, FehlendeSchluesselSetzenKonfigurationsbits) {
    const int bits = lesen("[Messungen]\r\nMesZul1=34\r\nMesZul2=37\r\n"
                           "[Zulaufmengen]\r\nZulauf1=56\r\nZulauf3=61\r\n");
    // MesZul3.. missing too; the "StromGB" keys set no bit.
    EXPECT_EQ(bits, 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 + 256);
    EXPECT_EQ(rollen(MesZul, 1), 34);
    // A role whose key is missing reads back as -1.
    EXPECT_EQ(rollen(MesZul, 3), -1);
    EXPECT_EQ(rollen(Zulauf, 3), 61);
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_FALSE(anlage.Pumpstation);
    // Read back with its default, so the key is in the file.
    EXPECT_EQ(limits_ini.lese("Monatsbericht", "Gesamtzulauf_hochrechnen"), "1");

    // A file that gives every role sets no bit.
    EXPECT_EQ(lesen(test::Vollstaendige_Rollen()), 0);
}

TEST_F(IndizesTest, OhneZulaufindizesGiltDieAnlageAlsPumpstation) {
    // An index of 1, 0 or -1 in either key makes the plant a pump station. The values 2, and even
    // the same index in both keys, do not.
    for (const auto& [zulauf1, zulauf3, pumpstation] : std::vector<std::tuple<int, int, bool>>{
             {56, 61, false}, {1, 61, true}, {56, 0, true}, {-1, 61, true}, {2, 2, false}}) {
        // Pumpstation is an input as well as a result, as the end of this test shows, so each case
        // starts from fresh plant values.
        anlage = Anlagenwerte{};
        dialoge.texte.clear();
        lesen(test::Vollstaendige_Rollen({{"Zulauf1", zulauf1}, {"Zulauf3", zulauf3}}));
        EXPECT_EQ(anlage.Pumpstation, pumpstation) << zulauf1 << "/" << zulauf3;
        if (pumpstation) {
            EXPECT_EQ(dialoge.texte,
                      (std::vector<std::string>{
                          "Fehler: Indizes für min. Zulauf und/oder Gesamtzulauf nicht angegeben!",
                          "Bitte Indizes eingeben und BTB neu starten."}));
        }
    }
    // A pump station needs no inflow indices.
    anlage = Anlagenwerte{};
    // When set beforehand, Pumpstation skips the inflow check, so even an empty file raises no
    // message.
    anlage.Pumpstation = true;
    dialoge.texte.clear();
    lesen("");
    EXPECT_TRUE(dialoge.texte.empty());
}

TEST_F(IndizesTest, BerichtsoptionenNachVorklaerung) {
    lesen(test::Vollstaendige_Rollen({{"MesZulBio2", 38}, {"MesZulBio6", -1}}) +
          "[Monatsbericht]\r\nRGM1=1\r\nRGM3=0\r\nGesamtzulauf_hochrechnen=0\r\n");
    // RGM1 and RGM3 come from the file, while RGM2 and RGM4 keep the default 1.
    EXPECT_EQ(anlage.RGM, (std::array<long long, 4>{1, 1, 0, 1}));
    EXPECT_FALSE(anlage.Gesamtzulauf_hochrechnen);
    // RGM2 has its index; MesZulBio6 = -1 is missing, not unused.
    EXPECT_EQ(protokolltexte(),
              std::vector<std::string>{"Index BSB Ablauf-Vorklärung nicht vorhanden!"});
}

TEST_F(IndizesTest, SpeichernNachArt) {
    rollen.setzen(MesAbl, 1, 36);
    rollen.setzen(StromGB, 2, 77);
    rollen.Ablaufwerte_setzen(false);
    // Kind 1 writes the Messungen section, with -1 for roles never set, but not Stromverbrauch,
    // which only kind 2 writes.
    ASSERT_TRUE(Indizes_speichern(1, limits_ini, rollen, dialoge, protokoll));
    EXPECT_EQ(limits_ini.lese("Messungen", "MesAbl1"), "36"); // the configuration, not 249
    EXPECT_EQ(limits_ini.lese("Messungen", "MesZul12"), "-1");
    EXPECT_FALSE(limits_ini.hat("Stromverbrauch", "StromGB2"));
    ASSERT_TRUE(Indizes_speichern(2, limits_ini, rollen, dialoge, protokoll));
    EXPECT_EQ(limits_ini.lese("Stromverbrauch", "StromGB2"), "77");
    EXPECT_EQ(limits_ini.schluessel("Frachten").size(), 12u);

    // Kind 3 is refused with a message and false.
    EXPECT_FALSE(Indizes_speichern(3, limits_ini, rollen, dialoge, protokoll));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Falscher Parameter in Indizes_speichern !"});
}

TEST(IndexrollenTest, Messbasis) {
    struct Fall {
        std::map<std::pair<limits_ini::Rollengruppe, int>, int> rollen;
        std::array<int, 6> basis;
    };
    // The bases run, in order, on inflow rows 1, 2, 7, 6, 1 and 3. Each takes the
    // pre-clarification row (MesZulBio) when that row is nonzero, except the first, which keeps
    // MesZul1 unless it is 0. Rows 3 and 7 replace each other when one is 0.
    const std::vector<Fall> faelle = {
        // Only inflow: every base from the inflow roles.
        {{{{MesZul, 1}, 34},
          {{MesZul, 2}, 37},
          {{MesZul, 3}, 40},
          {{MesZul, 6}, 49},
          {{MesZul, 7}, 152}},
         {34, 37, 152, 49, 34, 40}},
        // After pre-clarification wins except for base 1.
        {{{{MesZul, 1}, 34},
          {{MesZulBio, 1}, 35},
          {{MesZulBio, 2}, 38},
          {{MesZul, 2}, 37},
          {{MesZulBio, 7}, 153},
          {{MesZulBio, 6}, 50},
          {{MesZulBio, 3}, 41}},
         {34, 38, 153, 50, 35, 41}},
        // Base 1 falls back to pre-clarification.
        {{{{MesZul, 1}, 0}, {{MesZulBio, 1}, 35}}, {35, 0, 0, 0, 35, 0}},
        // Bases 3 and 6 stand in for each other.
        {{{{MesZul, 7}, 152}, {{MesZul, 3}, 0}}, {0, 0, 152, 0, 0, 152}},
        {{{{MesZul, 7}, 0}, {{MesZul, 3}, 40}}, {0, 0, 40, 0, 0, 40}},
    };
    for (const auto& fall : faelle) {
        Indexrollen r;
        // All 24 rows start at 0, so unlisted rows count as unused rather than unset (-1).
        for (auto g : {MesZul, MesZulBio})
            for (int zeile = 1; zeile <= 12; ++zeile)
                r.setzen(g, zeile, 0);
        for (const auto& [rolle, index] : fall.rollen)
            r.setzen(rolle.first, rolle.second, index);
        EXPECT_EQ(Messbasis(r), fall.basis);
    }
}

TEST(IndexrollenTest, ZeilenUndRollenAusserhalbDesKatalogs) {
    Indexrollen r;
    // Zulauf has rows 1 to 3 only and rows start at 1, and both setzen and konfiguriert check the
    // row.
    EXPECT_THROW(r.setzen(Zulauf, 4, 1), std::out_of_range);
    EXPECT_THROW(r.konfiguriert(MesZul, 0), std::out_of_range);
    const Katalog k = Katalog_mit({56, 61, 141});
    r.setzen(Zulauf, 1, 56);
    r.setzen(Auslast, 1, 141);
    EXPECT_EQ(Rollen_ausserhalb_des_Katalogs(r, k), 0); // -1 and 0 are not configured indices
    r.setzen(Zulauf, 2, 999);
    r.setzen(Abbau, 4, 147);
    r.setzen(Auslast, 2, 142);
    // Each group with an index outside the catalogue sets one bit: Zulauf 512, Abbau 1024, Auslast
    // 2048.
    EXPECT_EQ(Rollen_ausserhalb_des_Katalogs(r, k), 512 + 1024 + 2048);
}

TEST(IndexdialogTest, FelderZeigenKonfigurationOderVorschlag) {
    Indexrollen r;
    r.setzen(MesZul, 2, 0);
    r.setzen(MesAbl, 1, 99);
    // There are 36 fields, twelve rows each for MesZul, MesZulBio and MesAbl. Unset rows show a
    // proposal (34, 152, 35), while configured rows, even at 0, show their value.
    const auto felder = Felder_fuellen(Indexdialog::Messungen, r);
    ASSERT_EQ(felder.size(), 36u);
    EXPECT_EQ(felder[0], "34");
    EXPECT_EQ(felder[1], "0");
    EXPECT_EQ(felder[6], "152");
    EXPECT_EQ(felder[12], "35");
    EXPECT_EQ(felder[24], "99");

    // Field positions differ from field numbers, so position 12 is number 31.
    const auto zweite = Indexfelder(Indexdialog::Fracht_Zulauf_Wirkgrad);
    ASSERT_EQ(zweite.size(), 23u);
    EXPECT_EQ(zweite[12].Nummer, 31);
    EXPECT_EQ(zweite.back().Nummer, 41);
    const auto f2 = Felder_fuellen(Indexdialog::Fracht_Zulauf_Wirkgrad, r);
    EXPECT_EQ(f2[12], "56");
    EXPECT_EQ(f2[14], "61");
    EXPECT_EQ(f2[19], "141");
}

TEST(IndexdialogTest, NichtKonfigurierteFelderUndSpeichern) {
    const Katalog k = Katalog_mit({34, 138, 56, 61});
    std::vector<std::string> felder(23, "0");
    felder[0] = "138"; // Fracht Zulauf BSB, in the catalogue
    felder[1] = "500"; // not in the catalogue
    felder[12] = "56";
    felder[13] = "zwei";
    felder[22] = "-1";
    // Lists, as label and raw text, each field that is neither 0 nor a catalogue index, including
    // text that is no number.
    EXPECT_EQ(Nicht_konfiguriert(Indexdialog::Fracht_Zulauf_Wirkgrad, felder, k),
              (std::vector<std::string>{"Fracht Zulauf CSB : 500", "Zulaufmenge Max. : zwei",
                                        "Stromverbrauch Biologie : -1"}));

    // Without "Einträge auf >0< setzen" the first field outside 0..249 stops the storing.
    Indexrollen r;
    auto ohne_null = felder;
    EXPECT_EQ(Felder_speichern(Indexdialog::Fracht_Zulauf_Wirkgrad, ohne_null, false, k, r),
              "Index > 500 < für Fracht Zulauf CSB ist ungültig !\r\n"
              "Erlaubt sind 0 (nicht vorhanden) bis 249.");
    EXPECT_EQ(r.konfiguriert(FraZul, 1), -1); // nothing taken

    // With true, the bad fields are set to 0 in the caller's vector before storing, so 500, zwei
    // and -1 all end up as 0.
    ASSERT_EQ(Felder_speichern(Indexdialog::Fracht_Zulauf_Wirkgrad, felder, true, k, r),
              std::nullopt);
    EXPECT_EQ(felder[1], "0");
    EXPECT_EQ(felder[13], "0");
    EXPECT_EQ(felder[0], "138");
    EXPECT_EQ(r.konfiguriert(FraZul, 2), 0);
    EXPECT_EQ(r.konfiguriert(StromGB, 2), 0);
}

TEST(IndexdialogTest, ReservierteIndizesStoppenDasSpeichern) {
    const Katalog k = Katalog_mit({34});
    std::vector<std::string> felder(36, "0");
    felder[0] = "34";
    felder[5] = "185";
    Indexrollen r;
    EXPECT_EQ(Felder_speichern(Indexdialog::Messungen, felder, false, k, r),
              "Indizes 181..189 sind reserviert !");
    EXPECT_EQ(r.konfiguriert(MesZul, 1), -1); // nothing taken
    // Setting missing entries to 0 comes first and clears the reserved one.
    EXPECT_EQ(Felder_speichern(Indexdialog::Messungen, felder, true, k, r), std::nullopt);
    EXPECT_EQ(r.konfiguriert(MesZul, 1), 34);
    EXPECT_EQ(r.konfiguriert(MesZul, 6), 0);
}

TEST(IndexdialogTest, NurIndizesVonNullBis249) {
    const Katalog k = Katalog_mit({34});
    struct Fall {
        std::string text;
        bool gespeichert;
    };
    const Fall faelle[] = {{"0", true},     {"249", true},  {" 34 ", true},
                           {"-1", false},   {"250", false}, {"", false},
                           {"zwei", false}, {"3,5", false}, {"99999999999999999999", false}};
    // Only whole numbers from 0 to 249 pass, with spaces around them allowed. Anything else, an
    // overflowing number too, stops storing with a message that quotes the text unchanged.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::vector<std::string> felder(36, "0");
        felder[12] = f.text; // Mess.Biologie BSB
        Indexrollen r;
        const auto meldung = Felder_speichern(Indexdialog::Messungen, felder, false, k, r);
        EXPECT_EQ(!meldung, f.gespeichert);
        if (meldung) {
            EXPECT_EQ(*meldung, "Index > " + f.text +
                                    " < für Mess.Biologie BSB ist ungültig !"
                                    "\r\nErlaubt sind 0 (nicht vorhanden) bis 249.");
        }
        // MesZul1 is field 0, left at "0", so it is stored only when the whole dialog is taken.
        EXPECT_EQ(r.konfiguriert(MesZul, 1), f.gespeichert ? 0 : -1);
    }
}
