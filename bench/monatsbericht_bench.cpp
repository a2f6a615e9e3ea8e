// Speed of the drawn monthly report of a demo month: evaluating the month
// and drawing every printed page (overview and value pages) onto a recording
// canvas, and the same written as a PDF file, as tavona-cli does it.

#include "demomonat.h"

#include "month/monatsbericht_druck.h"
#include "month/monatsdetails.h"
#include "month/monatsuebersicht.h"
#include "month/qt/monatsbericht_pdf.h"
#include "report/aufzeichnung.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace tavona;

namespace {

// Each iteration runs the evaluation, the report list, the page plan, the overview and the
// details, then draws every page of the plan onto a 297 by 210 recording and starts a new page
// after each.
void BM_Monatsbericht_auswerten_und_zeichnen(benchmark::State& state) {
    bench::Demomonat d;
    std::size_t texte = 0;
    for (auto _ : state) {
        const auto m = monat::Monat_Auswerten(d.u, d.lauf);
        const auto liste = monat::Berichtsliste_bauen(d.anlage.katalog, d.limits, d.protokoll);
        const monat::Monatsseiten seiten(int(liste.size()), 13, 13, false, false);
        const auto uebersicht = monat::Uebersicht_fuellen(
            d.sitzung, d.limits, d.tavona_ini, d.tavona_ini, d.anlage, d.lauf, m, seiten.Q() + 1);
        const monat::Monatsdetails_Inhalt details{
            d.anlage.katalog, liste, m.tage, m.Statistik, 3, 2024, uebersicht.Anlagenzeile, ','};
        bericht::Aufzeichnung papier(297, 210);
        papier.setze_Schriftgroesse(4);
        for (const auto& seite : seiten.Druckplan_alle()) {
            monat::Druckseite_zeichnen(papier, uebersicht, details, seite, seiten.Q(), nullptr);
            papier.neue_Seite();
        }
        // The number of recorded texts from the last iteration, showing that drawing produced
        // content.
        texte = papier.Texte().size();
    }
    state.counters["Texte"] = double(texte);
}
BENCHMARK(BM_Monatsbericht_auswerten_und_zeichnen)->Unit(benchmark::kMillisecond);

void BM_Monatsbericht_als_PDF(benchmark::State& state) {
    bench::Demomonat d;
    const QString datei = QDir::temp().filePath(QStringLiteral("tavona_monatsbericht_bench.pdf"));
    // Only evaluation and PDF writing are in the loop; the file is overwritten each time.
    for (auto _ : state) {
        const auto m = monat::Monat_Auswerten(d.u, d.lauf);
        if (!bericht::Monatsbericht_pdf(datei, d.sitzung, d.tavona_ini, d.limits, d.tavona_ini,
                                        d.anlage, d.lauf, m))
            state.SkipWithError("PDF nicht geschrieben");
    }
    // The size is read after the last iteration, before the file is removed.
    state.counters["Bytes"] = double(QFile(datei).size());
    QFile::remove(datei);
}
BENCHMARK(BM_Monatsbericht_als_PDF)->Unit(benchmark::kMillisecond);

} // namespace
