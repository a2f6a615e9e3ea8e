// The performance comparison of a year: twelve stored months fetched and
// gathered into the period (the server a local stand-in, every month result
// and "MOTXT_" file passing through the program folder), and the report laid
// out with the shipped template and written to PDF.

#include "catalogue/anlagenwerte.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "month/monatsdatei.h"
#include "month/monatstext.h"
#include "performance/leistung_erstellen.h"
#include "performance/leistungsbericht.h"
#include "performance/leistungstexte.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/messleinwand.h"

#include "gemeinsam/fake_server.h"
#include "gemeinsam/skript_dialoge.h"
#include "gemeinsam/temp_verzeichnis.h"
#include "gemeinsam/testsitzung.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace tavona;
using namespace tavona::leistung;

namespace {

// A plausible month: counts of 1..31, every block of the record filled.
monat::Monatsergebnis Monat(int m) {
    // Fields vary with m so the twelve months differ; m = 3 gives TW_Tage 12 + 3 = 15 and
    // Gesamtzulauf 150000 + 3000 = 153000, while m = 5 gives TW_Tage 12.
    monat::Monatsergebnis e;
    e.TW_Tage = 12 + m % 5;
    e.Tages_TW_Mittel = 4000 + 50 * m;
    e.TW_Max_Zulauf2 = 150 + m;
    e.TW_Max_Zulauf3 = 8000 + 100 * m;
    e.Gesamtzulauf = 150000 + 1000 * m;
    e.Einwohnerwerte = 19000 + 100 * m;
    // Kept equal to TW_Tage.
    e.TW_Zulauf3_Anzahl = e.TW_Tage;
    e.FraZul1_Anzahl = 30;
    e.BSB_Fracht = 1150 + m;
    e.FraZulBio1_Mittel = 800 + m;
    e.FraZulBio1_Anzahl = 30;
    // Array lengths follow the record's blocks: six measurement values, seven effluent values, and
    // four each for effluent loads and degradation.
    e.Messung_Mittel = {280, 520, 45, 7.5, 190, 36};
    e.Messung_Anzahl = {18, 18, 18, 18, 18, 18};
    e.Ablauf_Anzahl = {30, 30, 15, 15, 15, 30, 15};
    e.Ablauf_Max = {20, 110, 10, 9, 0.1, 2, 18};
    e.Ablauf_Mittel = {3.5, 28, 0.4, 6, 0.06, 0.45, 7.7};
    e.Ablauf_Ueberschreitungen = {0, 1, 0, 0, 0, 0, 1};
    e.FraAbl_Mittel = {17, 139, 2.2, 37};
    e.FraAbl_Anzahl = {30, 30, 30, 30};
    e.Abbau_Mittel = {98.5, 94, 93, 81};
    e.Abbau_Anzahl = {30, 30, 30, 30};
    e.Fremdwasservolumen = 1100;
    e.GeZuBeiMin = 4100;
    e.klassifizierte_Tage = 30;
    return e;
}

// Tab-separated lines with CRLF endings and comma decimals; each line holds pairs of a number and
// a value, and 0/0 pairs leave a slot empty. The escaped character is a single byte above 0x7F on
// its own, so the text is not UTF-8.
std::string Monatstext() {
    return "Zulauf-Mittel_[mg/"
           "l]\t20\t258,22\t21\t526,48\t22\t32,78\t23\t1,13\t0\t0\t25\t7,38\t26\t45,"
           "15\r\n"
           "Abl.Vorkl\xE4r.Mit_[mg/"
           "l]\t30\t180,13\t31\t359,56\t0\t0\t0\t0\t0\t0\t35\t6,64\t36\t42,06\r\n"
           "Ablauf-Mittel_[mg/"
           "l]\t40\t3,46\t41\t28,15\t42\t0,37\t43\t6,10\t44\t0,06\t45\t0,45\t46\t7,"
           "71\r\n"
           "Zulauf-Anzahl\t20\t30\t21\t30\t22\t30\t23\t30\t0\t0\t25\t30\t26\t30\r\n"
           "Abl.Vorkl\xE4r.-Anz.\t30\t18\t31\t18\t0\t0\t0\t0\t0\t0\t35\t18\t36\t18\r\n"
           "Zulauf-Messungen\t30\r\n"
           "Strom_Gesamt/Bio\t60\t1788,01\t61\t1108,81\r\n";
}

// Fixture of a stored year: the fake server holds twelve month results and twelve month text files
// for 2024 under plant code "@_ANL1", and the period runs from January to December 2024.
struct Jahr {
    test::TempVerzeichnis tmp;
    Sitzung sitzung = test::Testsitzung(tmp, Datum_kodieren(2025, 3, 10));
    test::FakeServer server{tmp.pfad()};
    test::SkriptDialoge dialoge;
    // The clock is fixed at the moment of construction, so every entry in one run gets the same
    // time.
    FesteUhr uhr{Systemuhr().jetzt()};
    Protokoll protokoll{tmp.pfad(), uhr};
    Einstellungsdatei ini{tmp / "TAVONA.INI"};
    Einstellungsdatei limits{tmp / "LIMITS.INI"};
    monat::Monatsumgebung u{sitzung, server, dialoge, protokoll, ini, uhr};
    limits_ini::Grenzwerte grenzwerte;
    Leistungsoptionen optionen;
    Zeitraum zeitraum{1, 2024, 12, 2024};

    Jahr() {
        for (int m = 1; m <= 12; ++m) {
            // Keyed by plant code and by the first day of each month.
            server.monatsergebnisse["@_ANL1"][Datum_kodieren(2024, m, 1)] =
                monat::Monatsergebnis_schreiben(Monat(m));
            server.dateien["@_ANL1"][monat::Monatstext_Dateiname(m, 2024)] = Monatstext();
        }
        // Five rows of five texts, with comma decimals as they would be shown.
        optionen.Stufentexte = {{{"5", "10", "20", "30", "31"},
                                 {"30", "50", "90", "120", "121"},
                                 {"1", "3", "10", "20", "21"},
                                 {"0,5", "1,0", "2,0", "5,0", "5,1"},
                                 {"8", "13", "18", "35", "36"}}};
    }

    Erstellung erstellen() {
        // The result is dereferenced directly, so creation is expected to succeed with this setup.
        return *Leistungsvergleich_erstellen(u, limits, grenzwerte, zeitraum, optionen);
    }
};

void BM_Leistungsvergleich_zwoelf_Monate_sammeln(benchmark::State& state) {
    Jahr j;
    // Each iteration repeats the whole fetch and gathering against the fake server, since
    // erstellen keeps no result between calls.
    for (auto _ : state) {
        auto e = j.erstellen();
        benchmark::DoNotOptimize(e.vergleich.Bericht.Werte.Gesamtzulauf);
    }
}
BENCHMARK(BM_Leistungsvergleich_zwoelf_Monate_sammeln)->Unit(benchmark::kMillisecond);

void BM_Leistungsvergleich_als_PDF(benchmark::State& state) {
    Jahr j;
    // The comparison is built once outside the loop; only report building, layout and PDF writing
    // are timed.
    const auto e = j.erstellen();
    const std::filesystem::path vorlagen(TAVONA_VORLAGEN);
    const auto texte = Leistungstexte::lesen(TAVONA_LEISTXT, {});
    const auto vorlage = std::get<bericht::Berichtsvorlage>(
        bericht::Vorlage_lesen(vorlagen / "Leistungsvergleich_2018.lst"));
    IniDatei server_ini{j.tmp / "SERVER.INI"};
    const katalog::Anlagenwerte anlage;
    // One fixed file in the temp folder, overwritten each iteration and removed at the end.
    const QString datei = QDir::temp().filePath(QStringLiteral("tavona_leistung_bench.pdf"));
    int seiten = 0;
    for (auto _ : state) {
        const Berichtsquellen q{server_ini, j.limits,   anlage, e.vergleich,
                                j.zeitraum, j.optionen, texte,  ','};
        const bericht::Messleinwand mass;
        // A fresh job each iteration, laid out against the measuring canvas, so pages do not
        // accumulate.
        bericht::Berichtsjob job(mass.leinwand());
        job.Vorlage_setzen(vorlage);
        Leistungsbericht_drucken(job, Leistungsbericht_bauen(q), {});
        seiten = job.Seitenzahl();
        benchmark::DoNotOptimize(bericht::Bericht_pdf(job, datei));
    }
    // Page count of the last iteration.
    state.counters["Seiten"] = seiten;
    QFile::remove(datei);
}
BENCHMARK(BM_Leistungsvergleich_als_PDF)->Unit(benchmark::kMillisecond);

} // namespace
