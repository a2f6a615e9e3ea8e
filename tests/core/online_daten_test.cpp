// "Externer Datenabruf": the right, the question with the shown day, the
// command for the plant, and the message when the server cannot do it.

#include "core/online_daten.h"

#include "core/kalender.h"
#include "core/rechte.h"
#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

using namespace tavona;

TEST(OnlineDaten, FrageNenntQuelleUndTag) {
    EXPECT_EQ(Onlineabruf_Frage(Onlinequelle::AQASYS, Datum_kodieren(2024, 3, 7) + 0.75),
              "AQASYS-Daten ab dem 07. März 2024 neu abrufen ?");
    EXPECT_EQ(Onlineabruf_Frage(Onlinequelle::Kanal, Datum_kodieren(2026, 12, 13)),
              "Kanal-Daten ab dem 13. Dezember 2026 neu abrufen ?");
}

TEST(OnlineDaten, RechtFrageBefehlUndFehlschlag) {
    test::TempVerzeichnis tmp;
    test::FakeServer server(tmp.pfad());
    test::SkriptDialoge dialoge;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2024, 3, 7));
    Rechtetabelle rechte;
    rechte.alle_Stufen(2);
    int anmeldungen = 0;
    const auto anmelden = [&] { ++anmeldungen; };

    // Nobody logged on: the log-on dialog opens, and without a log-on nothing is sent.
    EXPECT_FALSE(
        Online_Daten_anfordern(Onlinequelle::AQASYS, server, sitzung, rechte, dialoge, anmelden));
    EXPECT_EQ(anmeldungen, 1);
    EXPECT_TRUE(server.befehle.empty());

    sitzung.angemeldet = true;
    sitzung.Rechtestufe = 2;
    dialoge.antworten = {false, true, true};
    EXPECT_FALSE(
        Online_Daten_anfordern(Onlinequelle::AQASYS, server, sitzung, rechte, dialoge, anmelden));
    EXPECT_TRUE(server.befehle.empty()) << "Nein sends nothing";
    EXPECT_TRUE(
        Online_Daten_anfordern(Onlinequelle::Kanal, server, sitzung, rechte, dialoge, anmelden));
    EXPECT_EQ(server.befehle, std::vector<std::string>{"DK @_ANL1"});
    server.gestoert = {"DE"};
    EXPECT_FALSE(
        Online_Daten_anfordern(Onlinequelle::AQASYS, server, sitzung, rechte, dialoge, anmelden));
    EXPECT_EQ(dialoge.texte.back(), "Online-Datenerfassung nicht möglich !");
}
