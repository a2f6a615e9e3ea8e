/*
 * Writes the annual report to a PDF in one of three forms chosen by Jahresform: the grid, the
 * short form from a report template, or the drawn month-value pages. The dispatching
 * Jahresbericht_pdf builds the Jahresblatt from the sources for the grid and the drawn form. The
 * drawn form goes through Gezeichnet, which reads the print settings from TAVONA.INI. It then
 * calls the PDF-writing overload, which opens the output, draws the pages and finishes the file.
 */
#include "year/qt/jahresbericht_pdf.h"

#include "core/einstellungen.h"
#include "core/tavona_ini.h"
#include "report/berichtsformat.h"
#include "report/berichtsvorlage.h"
#include "report/qt/bericht_pdf.h"
#include "report/qt/drucker.h"
#include "report/qt/messleinwand.h"
#include "report/qt/pdf_ausgabe.h"
#include "report/qt/vorlagendatei.h"
#include "year/jahresbericht_kurz.h"
#include "year/jahresbericht_zeichnen.h"
#include "year/jahrestabelle.h"

#include <variant>

namespace tavona::bericht {
namespace {

bool Gezeichnet(const QString& datei, const jahr::Jahresblatt& blatt,
                const jahr::Jahresanlage& anlage, Einstellungsdatei& tavona_ini,
                const std::function<void(const std::string&)>& fehler) {
    // The font comes from TAVONA.INI, and the print size and column count come from the annual
    // report format. The paper is always landscape.
    const Berichtsformat bf = Berichtsformat_lesen(tavona_ini, Berichtsart::Jahresbericht);
    Druckformat format;
    format.Schriftname = tavona_ini.lies(tavona_ini::Schriftart);
    format.Druckgroesse = bf.Druckgroesse;
    format.Druckspalten = bf.Druckspalten;
    const Papier papier = Papier_quer();
    // A report without months is refused with kKeinJahresbericht before any file is opened.
    if (blatt.Monatslabels.empty()) {
        fehler(jahr::kKeinJahresbericht);
        return false;
    }
    return Jahresbericht_pdf(datei, blatt, anlage, format, papier.breite_mm, papier.hoehe_mm);
}

bool Kurzform(const QString& datei, const Sitzung& sitzung, Einstellungsdatei& tavona_ini,
              const jahr::Jahresblattquellen& q,
              const std::function<void(const std::string&)>& fehler) {
    auto vorlage = Vorlage_lesen(Vorlagendatei(sitzung, tavona_ini.lies(tavona_ini::Vorlage_Jahr)));
    // Vorlage_lesen gives either a template or a message text. A message goes to fehler, and no
    // PDF is made.
    if (const auto* meldung = std::get_if<std::string>(&vorlage)) {
        fehler(*meldung);
        return false;
    }
    const Messleinwand mass;
    // The job is laid out on the canvas of a Messleinwand, and Bericht_pdf then writes it to
    // datei.
    Berichtsjob job(mass.leinwand());
    job.Vorlage_setzen(std::get<Berichtsvorlage>(std::move(vorlage)));
    jahr::Jahresbericht_kurz(job, jahr::Jahreskurzinhalt_bauen(q), fehler);
    return Bericht_pdf(job, datei);
}

} // namespace

bool Jahresbericht_pdf(const QString& datei, const jahr::Jahresblatt& blatt,
                       const jahr::Jahresanlage& anlage, const Druckformat& format,
                       double breite_mm, double hoehe_mm) {
    PdfAusgabe pdf(datei, breite_mm, hoehe_mm);
    // When the output cannot be opened, or drawing fails, the file is not finished and the result
    // is false.
    if (!pdf.bereit())
        return false;
    Leinwand& l = pdf.leinwand(format);
    if (!jahr::Jahresbericht_drucken(l, blatt, anlage, format.Druckspalten, nullptr))
        return false;
    return pdf.abschliessen();
}

bool Jahresbericht_pdf(const QString& datei, Jahresform form, const Sitzung& sitzung,
                       Einstellungsdatei& tavona_ini, const jahr::Jahresblattquellen& q,
                       const std::function<void(const std::string&)>& fehler) {
    // melden guards against an empty fehler, so the forms below can call it freely. The grid form
    // gets no error callback.
    const auto melden = [&](const std::string& text) {
        if (fehler)
            fehler(text);
    };
    switch (form) {
    case Jahresform::Tabellarisch:
        // The grid form uses only the font name from TAVONA.INI.
        return Jahrestabelle_pdf(datei, jahr::Jahresblatt_bauen(q),
                                 tavona_ini.lies(tavona_ini::Schriftart));
    case Jahresform::Kurz:
        return Kurzform(datei, sitzung, tavona_ini, q, melden);
    case Jahresform::Monatswerte:
        // Monatswerte leaves the switch for the drawn form below.
        break;
    }
    return Gezeichnet(datei, jahr::Jahresblatt_bauen(q), q.texte, tavona_ini, melden);
}

} // namespace tavona::bericht
