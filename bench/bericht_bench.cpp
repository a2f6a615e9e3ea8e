// A report of ten pages laid out by the report engine and written to PDF,
// the way a long daily protocol or monthly table leaves the program.

#include "report/berichtsjob.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/qt_leinwand.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <variant>

using namespace tavona::bericht;

namespace {

// 60 rows a page with a repeated header row: 600 rows make ten pages.
const char* kVorlage = R"({
  "seite": { "breite": 210, "hoehe": 297 },
  "kopf": [ { "x": 150, "y": -150, "text": "{Titel}", "hoehe": 55, "stil": 10 } ],
  "fuss": [ { "x": 1900, "y": -2870, "text": "Seite {Seite} von {Seiten}", "ausrichtung": "rechts" } ],
  "tabellen": [ { "name": ":TT_Parameter", "x": 150, "oben": -250, "unten": -2830,
    "zeilenhoehe": 42, "hoehe": 32,
    "spalten": [ { "titel": "Parameter", "feld": "Name", "breite": 900 },
                 { "titel": "Wert", "feld": "Wert", "breite": 400, "ausrichtung": "rechts" },
                 { "titel": "Einheit", "feld": "Einheit", "breite": 300 } ] } ]
})";

void BM_Bericht_10_Seiten_als_PDF(benchmark::State& state) {
    const QString datei = QDir::temp().filePath(QStringLiteral("tavona_bericht_bench.pdf"));
    const auto vorlage = std::get<Berichtsvorlage>(Vorlage_aus_Text(kVorlage, "bench"));
    QImage bild(10, 10, QImage::Format_Mono);
    QPainter maler(&bild);
    QtLeinwand mass(maler, 1, 1, QRectF(0, 0, 11.811, 11.811));
    int seiten = 0;
    for (auto _ : state) {
        Berichtsjob job(mass);
        job.Vorlage_setzen(vorlage);
        job.Definition_beginnen();
        job.Variable("Titel", "Tagesprotokoll");
        job.Tabelle_aktivieren(":TT_Parameter", true);
        job.Seite();
        for (int i = 1; i <= 600; ++i) {
            job.Feld("Name", "Parameter " + std::to_string(i));
            job.Feld("Wert", std::to_string(i * 37) + ",25");
            job.Feld("Einheit", "mg/l");
            job.Zeile_drucken();
        }
        seiten = job.Seitenzahl();
        benchmark::DoNotOptimize(Bericht_pdf(job, datei));
    }
    state.counters["Seiten"] = seiten;
    QFile::remove(datei);
}
BENCHMARK(BM_Bericht_10_Seiten_als_PDF)->Unit(benchmark::kMillisecond);

} // namespace
