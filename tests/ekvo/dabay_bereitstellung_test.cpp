// The DaBay provision against a fake server: which files it writes, where it
// stops, and the start of the outside program.

#include "ekvo/dabay_bereitstellung.h"

#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "core/uhr.h"
#include "month/monatsdatei.h"
#include "year/jahresbericht.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <gtest/gtest.h>

using namespace tavona;
using namespace tavona::dabay;
namespace fs = std::filesystem;

namespace {

// The fake server with the annual statistics it keeps ("RJ").
class Jahresserver : public test::FakeServer {
public:
    using FakeServer::FakeServer;
    // Annual statistics bytes per year, returned by the "RJ" override below.
    std::map<int, std::string> jahre;

    // Handles only "RJ" and passes every other command to the base fake. For a known year it
    // copies the bytes into Jahresstatistik and sets R_Text to "RJ"; for an unknown year it leaves
    // both as they were and still answers OK and true, so the return value alone does not show
    // whether the year was found.
    bool ServerBefehl(const std::string& befehl, const std::string& anlage, double datum) override {
        if (befehl != "RJ")
            return FakeServer::ServerBefehl(befehl, anlage, datum);
        befehle.push_back("RJ " + anlage);
        if (const auto it = jahre.find(Datum_dekodieren(datum).jahr); it != jahre.end()) {
            std::copy(it->second.begin(), it->second.end(), daten_.Jahresstatistik.begin());
            daten_.R_Text = "RJ";
        }
        daten_.letzte_Antwort = "OK";
        return true;
    }
};

// The session and the fixed clock both stand on 10.03.2025. tmp is declared first because the
// session, log, fake server and settings file are initialised from its path.
struct Umgebung {
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2025, 3, 10));
    test::SkriptDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2025, 3, 10)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Jahresserver server{tmp.pfad()};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    monat::Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};

    // A complete year 2024 on the server, the catalogue files local.
    Umgebung() {
        // The data range runs from 2023 into March 2025, so all of 2024 lies inside it.
        server.daten().DataInfo.MinDatum = Datum_kodieren(2023, 1, 1);
        server.daten().DataInfo.MaxDatum = Datum_kodieren(2025, 3, 9);
        server.daten().DataInfo.Satzzahl = 800;
        test::datei_schreiben(tmp / "XNAM32.TVW", "xnam");
        test::datei_schreiben(tmp / "JPARM32.TVW", "jparm");
        // For every month of 2024 the plant gets a month file of empty day records, a month text
        // "Text m" and a month result of kMonatsergebnisBytes bytes filled with the month number.
        auto& dateien = server.dateien["@_ANL1"];
        for (int m = 1; m <= 12; ++m) {
            std::string monat;
            for (int d = 1; d <= Tage_im_Monat(m, 2024); ++d)
                monat += Tagessatz::leer({2024, m, d}).schreiben();
            dateien[monat::Monatsdatei_Name("localhost", "@_ANL1", m, 2024)] = monat;
            dateien["MOTXT_" + std::to_string(m) + "_2024.TXT"] = "Text " + std::to_string(m);
            server.monatsergebnisse["@_ANL1"][Datum_kodieren(2024, m, 1)] =
                std::string(net::kMonatsergebnisBytes, char(m));
        }
        dateien["AQS_2024.VNS"] = "aqs";
        dateien["DABAY_ALLSTAT_@_ANL1_2024.VNS"] = "allstat";
        // Statistics for 2024 and for the previous year 2023, both from an empty record, feed the
        // two year reports.
        server.jahre[2024] = jahr::Jahresstatistik_schreiben(monat::PtStatRec{});
        server.jahre[2023] = jahr::Jahresstatistik_schreiben(monat::PtStatRec{});
    }

    std::uintmax_t groesse(const std::string& name) const { return fs::file_size(tmp / name); }
    bool da(const std::string& name) const { return fs::exists(tmp / name); }
};

// Gives each TEST_F a fresh Umgebung, so server files and dialog texts never carry over between
// tests.
class DaBay : public ::testing::Test, public Umgebung {};

} // namespace

// The "/" in the region name "Nord/Süd" becomes "_" in the catalogue copy names. The data file
// holds 366 day records because 2024 is a leap year.
TEST_F(DaBay, SchreibtJedeDateiMitIhrerSatzgroesse) {
    const auto b = DaBay_bereitstellen(u, 2024, "Nord/Süd", true);
    // On failure the first dialog text is printed, since it usually names the step that stopped
    // the run.
    EXPECT_TRUE(b.vollstaendig) << (dialoge.texte.empty() ? "" : dialoge.texte.front());
    EXPECT_TRUE(dialoge.texte.empty());
    // 2 catalogue copies, the year, 2 annual statistics, 12 + 12 months,
    // ALLSTAT and AQS.
    EXPECT_EQ(b.Dateien.size(), 31u);
    EXPECT_EQ(test::datei_lesen(tmp / "DABAY_XNAM32_@_ANL1-Nord_Süd.TVW"), "xnam");
    EXPECT_EQ(test::datei_lesen(tmp / "DABAY_JPARM32_@_ANL1-Nord_Süd.TVW"), "jparm");
    EXPECT_EQ(groesse("DABAY_DATA32_@_ANL1_2024.VNS"), 366u * kTagessatzBytes);
    for (int y : {2023, 2024})
        EXPECT_EQ(groesse("DABAY_JAHRESBERICHT_@_ANL1_" + std::to_string(y) + ".VNS"), 11132u);
    for (int m = 1; m <= 12; ++m) {
        const std::string mj = std::to_string(m) + "_2024.VNS";
        EXPECT_EQ(groesse("DABAY_MONATSBERICHT_@_ANL1_" + mj), 11881u);
        EXPECT_EQ(test::datei_lesen(tmp / ("DABAY_MONATSTEXT_@_ANL1_" + mj)),
                  "Text " + std::to_string(m));
        // The month texts are moved into their DaBay names, not copied, so the server-named files
        // are gone.
        EXPECT_FALSE(da("MOTXT_" + std::to_string(m) + "_2024.TXT")); // moved
    }
    EXPECT_EQ(test::datei_lesen(tmp / "DABAY_ALLSTAT_@_ANL1_2024.VNS"), "allstat");
    EXPECT_EQ(test::datei_lesen(tmp / "DABAY_AQS_@_ANL1_2024.VNS"), "aqs");
}

// Files are written in the order data, year reports, month reports, month texts, AQS. Without
// May's result, everything through April's report exists, and none of the later files are written.
TEST_F(DaBay, EinFehlenderMonatsberichtStopptDort) {
    server.monatsergebnisse["@_ANL1"].erase(Datum_kodieren(2024, 5, 1));
    const auto b = DaBay_bereitstellen(u, 2024, "Nord", true);
    EXPECT_FALSE(b.vollstaendig);
    EXPECT_EQ(dialoge.texte,
              std::vector<std::string>{"DaBay-Monatsbericht von Monat 5 wurde nicht gefunden!"});
    EXPECT_TRUE(da("DABAY_DATA32_@_ANL1_2024.VNS"));
    EXPECT_TRUE(da("DABAY_JAHRESBERICHT_@_ANL1_2023.VNS"));
    EXPECT_TRUE(da("DABAY_MONATSBERICHT_@_ANL1_4_2024.VNS"));
    EXPECT_FALSE(da("DABAY_MONATSBERICHT_@_ANL1_5_2024.VNS"));
    EXPECT_FALSE(da("DABAY_MONATSTEXT_@_ANL1_1_2024.VNS"));
    EXPECT_FALSE(da("DABAY_AQS_@_ANL1_2024.VNS"));
}

// Each case builds its own Umgebung and applies one change. A missing previous-year statistic or a
// missing AQS file only brings a message and the run still completes. A missing ALLSTAT (when
// requested), month text 7 or local XNAM32 stops the run.
TEST(DaBay_Schritte, MeldungenDieWeitergehenOderStoppen) {
    struct Fall {
        const char* name;
        std::function<void(Umgebung&)> aendern;
        bool allstat;
        bool vollstaendig;
        std::vector<std::string> texte;
    } faelle[] = {
        {"Vorjahresstatistik fehlt",
         [](Umgebung& t) { t.server.jahre.erase(2023); },
         false,
         true,
         {"DaBay-Jahresstatistik von 2023 ist noch nicht vorhanden !"}},
        {"AQS fehlt",
         [](Umgebung& t) { t.server.dateien["@_ANL1"].erase("AQS_2024.VNS"); },
         false,
         true,
         {"Fehler beim Lesen der DaBay AQS-Daten 2024"}},
        {"ALLSTAT fehlt",
         [](Umgebung& t) { t.server.dateien["@_ANL1"].erase("DABAY_ALLSTAT_@_ANL1_2024.VNS"); },
         true,
         false,
         {"DABAY_ALLSTAT ist nicht vorhanden !"}},
        {"Monatstext fehlt",
         [](Umgebung& t) { t.server.dateien["@_ANL1"].erase("MOTXT_7_2024.TXT"); },
         false,
         false,
         {"Fehler beim Lesen der DaBay-Monatsstatistik 7"}},
        {"XNAM32 fehlt",
         [](Umgebung& t) { fs::remove(t.tmp / "XNAM32.TVW"); },
         false,
         false,
         {"Fehler beim Schreiben der DaBay-XNAM32 für @_ANL1 : Nord"}},
    };
    for (const auto& f : faelle) {
        Umgebung t;
        f.aendern(t);
        const auto b = DaBay_bereitstellen(t.u, 2024, "Nord", f.allstat);
        EXPECT_EQ(b.vollstaendig, f.vollstaendig) << f.name;
        EXPECT_EQ(t.dialoge.texte, f.texte) << f.name;
        // The ALLSTAT copy exists only when it was requested and the run completed, so it is
        // absent in every case here except none.
        EXPECT_EQ(t.da("DABAY_ALLSTAT_@_ANL1_2024.VNS"), f.allstat && f.vollstaendig) << f.name;
    }
}

// With an empty settings file the program path is DaBay.exe in the given folder.
TEST_F(DaBay, ProgrammStart) {
    const fs::path programm = DaBay_Programm(ini, tmp.pfad());
    EXPECT_EQ(programm, tmp / "DaBay.exe");
    int gestartet = 0, gewartet = 0;
    // Returns a starter that checks the path, counts the attempt and reports the given outcome.
    const auto starten = [&](bool gelingt) {
        return [&, gelingt](const fs::path& p) {
            EXPECT_EQ(p, programm);
            ++gestartet;
            return gelingt;
        };
    };
    const auto warten = [&] { ++gewartet; };

    // While the program file is missing, neither answer to the question leads to a start.
    dialoge.antworten = {false};
    DaBay_starten(dialoge, programm, starten(true), warten);
    dialoge.antworten = {true};
    DaBay_starten(dialoge, programm, starten(true), warten);
    EXPECT_EQ(dialoge.texte.back(), "Programm " + programm.string() + " wurde nicht gefunden !");
    EXPECT_EQ(gestartet, 0);

    // Once the file exists, a failed start brings an error message and no waiting. A successful
    // start brings only the question and one wait, so the count is two starts and one wait.
    test::datei_schreiben(programm, "#!/bin/sh\n");
    dialoge.antworten = {true};
    DaBay_starten(dialoge, programm, starten(false), warten);
    EXPECT_EQ(dialoge.texte.back(), "Fehler beim Starten von " + programm.string() + " !");
    dialoge.antworten = {true};
    dialoge.texte.clear();
    DaBay_starten(dialoge, programm, starten(true), warten);
    EXPECT_EQ(dialoge.texte, std::vector<std::string>{"DaBay-Bereitstellung jetzt starten ?"});
    EXPECT_EQ(gestartet, 2);
    EXPECT_EQ(gewartet, 1);
}
