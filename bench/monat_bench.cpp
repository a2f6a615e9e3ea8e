// Speed of the monthly evaluation: `Monat_Auswerten` on 31 days of the demo
// plant "Musterstadt" from a local month file, alone and with the month's
// text and internal-variable files written afterwards.

#include "catalogue/anlagenkatalog.h"
#include "catalogue/anlagenwerte.h"
#include "catalogue/indizes.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/sitzung.h"
#include "core/uhr.h"
#include "month/monat_auswerten.h"
#include "server/demo_katalog.h"
#include "server/demo_klaerwerk.h"
#include "server/demo_limits.h"
#include "server/demo_wetter.h"
#include "server/formelkatalog.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/temp_verzeichnis.h"

#include <benchmark/benchmark.h>

using namespace tavona;
using namespace tavona::server;

namespace {

// Confirms every question, as an operator who accepts the proposed share.
class JaDialoge : public Dialoge {
public:
    void meldung(const std::string&) override {}
    void warnung(const std::string&) override {}
    bool frage(const std::string&) override { return true; }
    Antwort frage3(const std::string&) override { return Antwort::Ja; }
    std::optional<std::string> eingabe(const std::string&, const std::string&,
                                       const std::string& vorgabe) override {
        return vorgabe;
    }
};

void Auswerten(benchmark::State& state, bool mit_Dateien) {
    test::TempVerzeichnis tmp;
    const demo::Demokatalog k = demo::Katalog_Musterstadt();
    const std::string limits_text = demo::Limits_Musterstadt(k);
    test::datei_schreiben(tmp / "LIMITS.INI", limits_text);

    Sitzung sitzung;
    sitzung.Programmverzeichnis = tmp.pfad();
    sitzung.Anlagenkennung = "@_ANL1";
    test::FakeServer server{tmp.pfad()};
    JaDialoge dialoge;
    FesteUhr uhr{Datum_kodieren(2024, 4, 2)};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei tavona_ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};

    katalog::Anlagenkatalog anlage;
    anlage.katalog = Formelkatalog(k.XNAM32(), k.XGRUP(), limits_text);
    anlage.anlage = katalog::Anlagenwerte_lesen(limits, dialoge, false);
    katalog::Indizes_lesen(limits, anlage.anlage, anlage.rollen, dialoge, protokoll);
    anlage.Messbasis = katalog::Messbasis(anlage.rollen);

    const auto beginn = std::int64_t(Datum_kodieren(2024, 3, 1));
    const auto wetter = demo::Wetterreihe(beginn, beginn + 30, 42);
    std::string monat;
    for (const auto& tag : demo::Tage_Musterstadt(k, anlage.katalog, wetter))
        monat += tag.schreiben();
    test::datei_schreiben(tmp / monat::Monatsdatei_Name("localhost", "@_ANL1", 3, 2024), monat);

    monat::Monatsumgebung mu{sitzung, server, dialoge, protokoll, tavona_ini, uhr};
    monat::Auswertungsumgebung u{mu, limits, anlage};
    monat::Berichtslauf lauf;
    lauf.Jahr = 2024;
    lauf.Monat = 3;
    monat::Monatsergebnis ergebnis;
    for (auto _ : state) {
        const auto m = monat::Monat_Auswerten(u, lauf);
        if (m.Fehler)
            state.SkipWithError("Auswertung mit Fehler");
        if (mit_Dateien)
            monat::Monatsdateien_schreiben(u, lauf, m);
        ergebnis = m.Ergebnis;
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["TW-Tage"] = ergebnis.TW_Tage;
    state.counters["Fremdwasser%"] = ergebnis.Fremdwasseranteil;
    state.counters["EW"] = ergebnis.Einwohnerwerte;
}
void BM_Monat_Auswerten(benchmark::State& state) {
    Auswerten(state, false);
}
BENCHMARK(BM_Monat_Auswerten)->Unit(benchmark::kMicrosecond);

// Each file is written beside and renamed over the old one.
void BM_Monat_Auswerten_mit_Dateien(benchmark::State& state) {
    Auswerten(state, true);
}
BENCHMARK(BM_Monat_Auswerten_mit_Dateien)->Unit(benchmark::kMicrosecond);

} // namespace
