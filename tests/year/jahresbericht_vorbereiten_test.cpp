// What the annual report fetches before it evaluates and how it stores the
// year's statistics afterwards.

#include "year/jahresbericht_vorbereiten.h"

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "month/lese_monate.h"
#include "month/monatsdatei.h"
#include "year/jahresbericht.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::jahr;

namespace {

// The fake server with the annual statistics it keeps by year ("RJ", "WJ").
// A refused "WJ" is told the way the connection tells it: its text logged
// raw, the command failed.
class Jahresserver : public test::FakeServer {
public:
    Jahresserver(const std::filesystem::path& ordner, Protokoll& protokoll)
        : FakeServer(ordner), protokoll_(protokoll) {}

    std::map<int, std::string> jahre;
    std::string Ablehnung; // set: "WJ" is refused with this text

    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        if (befehl != "RJ" && befehl != "WJ")
            return FakeServer::ServerBefehl(befehl, anlage, datum);
        befehle.push_back(befehl + " " + anlage);
        datumsangaben.push_back(datum);
        auto& satz = daten_.Jahresstatistik;
        const int jahr = Datum_dekodieren(datum).jahr;
        if (befehl == "WJ") {
            if (!Ablehnung.empty()) {
                daten_.letzte_Antwort = "NO";
                protokoll_.MeldungRoh(Ablehnung);
                return false;
            }
            jahre[jahr].assign(satz.begin(), satz.end());
        } else if (gestoert.contains("RJ")) {
            daten_.letzte_Antwort = "NO";
            return false;
        } else if (const auto it = jahre.find(jahr); it != jahre.end()) {
            std::copy(it->second.begin(), it->second.end(), satz.begin());
            daten_.R_Text = "RJ";
        }
        daten_.letzte_Antwort = "OK";
        return true;
    }

private:
    Protokoll& protokoll_;
};

PtStatRec Statistik(double summe) {
    PtStatRec s;
    s[183].Summe = summe;
    return s;
}

class Jahresbericht_Vorbereitung : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2025, 3, 10));
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Jahresserver server{tmp.pfad(), protokoll};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    monat::Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};

    void SetUp() override {
        server.daten().DataInfo.MinDatum = Datum_kodieren(2023, 1, 15);
        server.daten().DataInfo.MaxDatum = Datum_kodieren(2025, 3, 9);
    }
    int anzahl(const std::string& befehl) const {
        return int(std::count_if(server.befehle.begin(), server.befehle.end(),
                                 [&](const std::string& b) { return b.starts_with(befehl); }));
    }
};

TEST_F(Jahresbericht_Vorbereitung, HoltBeideJahreDieTageUndZwoelfMonatsergebnisse) {
    server.jahre[2024] = Jahresstatistik_schreiben(Statistik(1234.0));
    for (const auto& [vorjahr, meldungen] :
         {std::pair{false, std::vector<std::string>{"Vorjahres-Statistik ist noch nicht "
                                                    "vorhanden !"}},
          std::pair{true, std::vector<std::string>{}}}) {
        if (vorjahr)
            server.jahre[2023] = Jahresstatistik_schreiben(Statistik(99.0));
        dialoge.texte.clear();
        server.befehle.clear();
        server.datumsangaben.clear();

        const auto v = Jahresbericht_vorbereiten(u, 2024);

        ASSERT_TRUE(v);
        EXPECT_EQ(v->Jahr, 2024);
        EXPECT_TRUE(v->Jahresstatistik_vorhanden);
        EXPECT_EQ(v->Vorjahr.has_value(), vorjahr);
        if (vorjahr) {
            EXPECT_EQ((*v->Vorjahr)[183].Summe, 99.0);
        }
        EXPECT_EQ(dialoge.texte, meldungen);
        // "RJ" is not bound to the diary: 1 January 2023 lies before its first day.
        EXPECT_EQ(server.datumsangaben[0], Datum_kodieren(2023, 1, 1));
        EXPECT_EQ(server.datumsangaben[1], Datum_kodieren(2024, 1, 1));
        EXPECT_EQ(anzahl("RX"), 12);
        EXPECT_EQ(anzahl("RM"), 12);
        EXPECT_TRUE(std::filesystem::exists(tmp / monat::kJahrdat));
    }
}

// Without the statistics of either year the report would not know whether it
// may store: it does not start.
TEST_F(Jahresbericht_Vorbereitung, GestoertesRJHoltNichtsWeiter) {
    server.gestoert.insert("RJ");
    EXPECT_FALSE(Jahresbericht_vorbereiten(u, 2024));
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"Die Jahresstatistiken konnten nicht übertragen werden !"});
    EXPECT_EQ(anzahl("RX") + anzahl("RM"), 0);
}

// Stored only after a complete evaluation, over a stored year only with the
// update option, and only for a user with the right, who is asked for only
// when something would be stored.
TEST(Jahresstatistik_Ueberschreiben, NurVollstaendigMitRechtUndAktualisierung) {
    struct Fall {
        bool vollstaendig, vorhanden, aktualisieren, recht;
        bool gespeichert, gefragt;
    };
    for (const Fall f : {
             Fall{true, false, false, true, true, true},
             Fall{true, false, false, false, false, true},
             Fall{true, true, false, true, false, false},
             Fall{true, true, true, true, true, true},
             Fall{false, false, true, true, false, false},
         }) {
        Jahresvorlage v;
        v.Jahresstatistik_vorhanden = f.vorhanden;
        Jahreseinstellungen e;
        e.Aktualisieren = f.aktualisieren;
        bool gefragt = false;
        EXPECT_EQ(Jahresstatistik_ueberschreiben(v, e, f.vollstaendig,
                                                 [&] {
                                                     gefragt = true;
                                                     return f.recht;
                                                 }),
                  f.gespeichert);
        EXPECT_EQ(gefragt, f.gefragt);
    }
}

// "WJ" carries a day of the diary (it would not be sent for 1 January of a
// diary that begins later), and a refusal is told with the server's text.
TEST_F(Jahresbericht_Vorbereitung, SpeichernImDatumsfensterUndAblehnungMitText) {
    const std::string satz = Jahresstatistik_schreiben(Statistik(5.0));
    EXPECT_FALSE(Jahresstatistik_speichern(u, 2023, satz));
    EXPECT_EQ(server.datumsangaben.back(), Datum_kodieren(2023, 1, 15));
    EXPECT_EQ(server.jahre[2023], satz);
    EXPECT_FALSE(Jahresstatistik_speichern(u, 2024, satz));
    EXPECT_EQ(server.datumsangaben.back(), Datum_kodieren(2024, 1, 1));

    server.Ablehnung = "Sie haben keine ausreichenden Rechte !";
    const auto grund = Jahresstatistik_speichern(u, 2024, satz);
    ASSERT_TRUE(grund);
    EXPECT_EQ(*grund, "Der Jahresbericht 2024 konnte nicht gespeichert werden !\r\n"
                      "Sie haben keine ausreichenden Rechte !");
    EXPECT_TRUE(Jahresstatistik_speichern(u, 2024, "zu kurz"));
}

} // namespace
