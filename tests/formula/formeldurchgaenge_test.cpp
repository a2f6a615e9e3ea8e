// The three passes over the display list of the day view: formulas that use
// other computed parameters settle whatever their order; parameters outside
// the display list, annual values and the record's own slots stay untouched.

#include "formula/formeltest.h"

using namespace tavona;
using namespace tavona::test;

namespace {

class Formeldurchgaenge : public FormelTest {};

TEST_F(Formeldurchgaenge, Drei_Durchgaenge_lassen_Formelketten_zur_Ruhe_kommen) {
    // Each formula uses the one after it in the list.
    const auto k = Formelkatalog({
        {101, "W00102*2"},
        {102, "W00103+1"},
        {103, "W00001*1"},
        {104, "S00101*1"},
    });
    const Tagessatz gestern = Tag("14.03.2024", {{104, 100}});
    Tagessatz heute = Tag("15.03.2024", {{1, 4}});

    Tagessatz ein_Aufruf = heute;
    formel::Formel_Berechnen(ein_Aufruf, 101, gestern, k, meldungen);
    EXPECT_EQ(ein_Aufruf.wert(101), kFehlwert);

    formel::Formeln_Berechnen(heute, gestern, k, meldungen);
    EXPECT_EQ(heute.wert(103), 4);
    EXPECT_EQ(heute.wert(102), 5);
    EXPECT_EQ(heute.wert(101), 10);
    EXPECT_EQ(heute.wert(104), 110);
    EXPECT_EQ(boxen, std::vector<std::string>{});
    EXPECT_EQ(protokoll, std::vector<std::string>{});
}

TEST_F(Formeldurchgaenge, Nur_Parameter_der_Anzeigeliste_werden_berechnet) {
    const auto k = Formelkatalog({
        {101, "W00001*2"},
        {102, "W00001*3", false, 0}, // group 0: not shown, never computed
        {185, "W00001*4"},           // annual value
        {250, "W00001*5"},           // lock mark
        {251, "W00001*6"},           // day of the record
    });
    Tagessatz heute = Tag("15.03.2024", {{1, 4}});
    const Tagessatz vorher = heute;
    formel::Formeln_Berechnen(heute, Tagessatz(), k, meldungen);
    EXPECT_EQ(heute.wert(101), 8);
    Tagessatz erwartet = vorher;
    erwartet.setze(101, 8);
    EXPECT_EQ(heute, erwartet);

    // Asked for one by one, annual values and the record's own slots stay as well.
    for (int index : {185, 250, 251}) {
        formel::Formel_Berechnen(heute, index, Tagessatz(), k, meldungen);
        EXPECT_EQ(heute.wert(index), vorher.wert(index)) << index;
    }
    formel::Formel_Berechnen(heute, 102, Tagessatz(), k, meldungen);
    EXPECT_EQ(heute.wert(102), 12);
}

TEST_F(Formeldurchgaenge, Ohne_Formel_oder_ausserhalb_des_Katalogs_bleibt_der_Wert) {
    const auto k = Formelkatalog({{101, ""}, {102, "W"}});
    Tagessatz heute = Tag("15.03.2024", {{101, 7}, {102, 8}, {103, 9}});
    const Tagessatz vorher = heute;
    for (int index : {101, 102, 103})
        formel::Formel_Berechnen(heute, index, Tagessatz(), k, meldungen);
    EXPECT_EQ(heute, vorher);
}

} // namespace
