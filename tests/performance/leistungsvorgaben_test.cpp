// What the dialog of the performance comparison starts with: the choice
// rules of the inflow measurements, the performance limits and the stage
// texts of LIMITS.INI.

#include "performance/leistungsvorgaben.h"

#include "catalogue/indexrollen.h"
#include "core/einstellungen.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::leistung;
using katalog::Rollengruppe;

namespace {

class Leistungsvorgaben_Test : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    test::SkriptDialoge dialoge;
    katalog::Indexrollen rollen;

    void SetUp() override {
        for (int g = 0; g < 3; ++g)
            for (int z = 1; z <= 12; ++z)
                rollen.setzen(Rollengruppe(g), z, 0);
        for (int n = 1; n <= 4; ++n)
            limits.schreibe("Leistungsgrenzen", "LeiGr" + std::to_string(n), "10");
    }
};

TEST_F(Leistungsvorgaben_Test, WahlDerZulaufmessungen) {
    const struct {
        std::array<int, 6> basis;
        int bio1, zul7, zul6, bio6;
        Wahl rg7, rg8, rg9;
        int basis4;
    } faelle[] = {
        // Everything measured: RG7 = 1 and RG8 = 1 of LIMITS.INI stand, free to change.
        {{20, 21, 22, 23, 30, 24}, 30, 26, 25, 35, {1, true}, {1, true}, {0, true}, 25},
        // No influent BSB: pre-clarified; no pre-clarified BSB: influent.
        {{0, 21, 22, 23, 30, 24}, 30, 26, 25, 0, {1, false}, {1, true}, {0, false}, 25},
        {{20, 21, 22, 23, 0, 24}, 30, 26, 0, 35, {0, false}, {1, true}, {1, false}, 35},
        // Influent BSB is the pre-clarified role, or the same index twice.
        {{20, 21, 22, 23, 20, 24}, 20, 26, 25, 35, {1, false}, {1, true}, {0, true}, 25},
        {{20, 21, 22, 23, 20, 24}, 0, 26, 25, 35, {0, false}, {1, true}, {0, true}, 25},
        // NH4-N missing, N-ges missing, NH4-N really the N-ges role.
        {{20, 21, 22, 23, 30, 0}, 30, 26, 25, 35, {1, true}, {1, false}, {0, true}, 25},
        {{20, 21, 0, 23, 30, 24}, 30, 26, 25, 35, {1, true}, {0, false}, {0, true}, 25},
        {{20, 21, 22, 23, 30, 26}, 30, 26, 25, 35, {1, true}, {1, false}, {0, true}, 25},
    };
    limits.schreibe("Leistungsgrenzen", "RG7", "1");
    limits.schreibe("Leistungsgrenzen", "RG8", "1");
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        rollen.setzen(Rollengruppe::MesZulBio, 1, f.bio1);
        rollen.setzen(Rollengruppe::MesZul, 7, f.zul7);
        rollen.setzen(Rollengruppe::MesZul, 6, f.zul6);
        rollen.setzen(Rollengruppe::MesZulBio, 6, f.bio6);
        const auto v = Leistungsvorgaben_lesen(limits, rollen, f.basis, dialoge);
        const auto& o = v.optionen;
        EXPECT_EQ(std::pair(o.rg7.Element, o.rg7.frei), std::pair(f.rg7.Element, f.rg7.frei)) << i;
        EXPECT_EQ(std::pair(o.rg8.Element, o.rg8.frei), std::pair(f.rg8.Element, f.rg8.frei)) << i;
        EXPECT_EQ(std::pair(o.rg9.Element, o.rg9.frei), std::pair(f.rg9.Element, f.rg9.frei)) << i;
        EXPECT_EQ(o.Messbasis4, f.basis4) << i;
        EXPECT_TRUE(v.Ansicht_frei) << i;
    }
    EXPECT_TRUE(dialoge.texte.empty());
    EXPECT_EQ(Messbasis4_fuer(rollen, 1), 35);
    EXPECT_EQ(Messbasis4_fuer(rollen, 0), 25);
}

TEST_F(Leistungsvorgaben_Test, FehlendeIndizesSperrenDieAnsicht) {
    const auto v = Leistungsvorgaben_lesen(limits, rollen, {0, 0, 0, 0, 0, 0}, dialoge);
    EXPECT_FALSE(v.Ansicht_frei);
    EXPECT_EQ(dialoge.texte, (std::vector<std::string>{"Index für BSB-Zulauf fehlt!",
                                                       "Index für N-Ges/NH4-Zulauf fehlt!",
                                                       "Index für Pges/Pges-Biol. Zulauf fehlt!"}));
}

// The hint appears when influent and pre-clarification roles of CSB, N-ges
// or P-ges are both set and the same.
TEST_F(Leistungsvorgaben_Test, HinweisBeiGleichenIndizes) {
    const std::array<int, 6> basis{20, 21, 22, 23, 30, 24};
    EXPECT_FALSE(Leistungsvorgaben_lesen(limits, rollen, basis, dialoge).Hinweis_Vorklaerung);
    rollen.setzen(Rollengruppe::MesZul, 7, 26);
    rollen.setzen(Rollengruppe::MesZulBio, 7, 26);
    EXPECT_TRUE(Leistungsvorgaben_lesen(limits, rollen, basis, dialoge).Hinweis_Vorklaerung);
}

// A limit that is no number reads "0" and is written so; any limit 0 gets
// the reminder at the end of the opening.
TEST_F(Leistungsvorgaben_Test, GrenzwerteUndErinnerung) {
    limits.schreibe("Leistungsgrenzen", "LeiGr2", "viel");
    limits.schreibe("Sauerstoffbedarf", "CSBStufen", "|30|50");
    rollen.setzen(Rollengruppe::MesZul, 6, 25);
    const auto v = Leistungsvorgaben_lesen(limits, rollen, {20, 21, 22, 23, 30, 24}, dialoge);
    EXPECT_EQ(v.optionen.Leistungsgrenzen, (std::array<std::string, 4>{"10", "0", "10", "10"}));
    EXPECT_EQ(limits.lese_text("Leistungsgrenzen", "LeiGr2", ""), "0");
    EXPECT_EQ(v.optionen.Stufentexte[0], (std::array<std::string, 5>{"5", "10", "20", "30", "31"}));
    EXPECT_EQ(v.optionen.Stufentexte[1], (std::array<std::string, 5>{}));
    EXPECT_EQ(v.optionen.Stufentexte[3],
              (std::array<std::string, 5>{"0,5", "1,0", "2,0", "5,0", "5,1"}));
    EXPECT_EQ(dialoge.texte,
              (std::vector<std::string>{"Fehler 1 in <InitStufenStr> !",
                                        "Bitte stellen Sie noch Ihre Grenzwerte ein !"}));
}

} // namespace
