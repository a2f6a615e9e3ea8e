// The date window of the plant: a failed "DI" and a window whose record count
// does not fit its days are told.

#include "diary/datumsfenster.h"

#include "core/protokoll.h"
#include "core/uhr.h"
#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

using namespace tavona;

TEST(Datumsfenster, NetzfehlerUndUnstimmigeSatzzahlWerdenGemeldet) {
    test::TempVerzeichnis tmp;
    test::FakeServer server(tmp.pfad());
    test::SkriptDialoge dialoge;
    // The clock and the session are both fixed at day 45000, so the log and the session see the
    // same date.
    FesteUhr uhr(45000.0);
    Protokoll protokoll(tmp.pfad(), uhr);
    const Sitzung sitzung = test::Testsitzung(tmp, 45000.0);
    auto& fenster = server.daten().DataInfo;

    // Days 45000 to 45009 are ten days, and the record count of 10 matches them.
    fenster = {45000.0, 45009.0, false, 10};
    server.daten().Nachrichten.Datumsfenster_geaendert = true;
    EXPECT_TRUE(tagebuch::Aktualisiere_DATA(server, sitzung, dialoge, protokoll));
    // A successful refresh clears the server's flag for a changed date window.
    EXPECT_FALSE(server.daten().Nachrichten.Datumsfenster_geaendert);
    EXPECT_TRUE(dialoge.texte.empty());

    // Nine records for ten days do not fit, so the refresh fails with a message.
    fenster.Satzzahl = 9;
    EXPECT_FALSE(tagebuch::Aktualisiere_DATA(server, sitzung, dialoge, protokoll));
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"Satzzahl passt nicht zum Datum !"});

    server.gestoert = {"DI"};
    EXPECT_FALSE(tagebuch::Aktualisiere_DATA(server, sitzung, dialoge, protokoll));
    EXPECT_EQ(dialoge.texte.back(), "Netzwerkfehler !");
    // Each of the three calls sends exactly one "DI", and the one that fails is logged as well.
    EXPECT_EQ(server.befehle, (std::vector<std::string>{"DI @_ANL1", "DI @_ANL1", "DI @_ANL1"}));
}
