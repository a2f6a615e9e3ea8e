// "tavona-cli jahresbericht": the annual report of one year without windows,
// computed by the same routines as the report windows: as JSON on stdout,
// as PDF file in one of the three forms ("monatswerte" the drawn report as
// "Gesamtausdruck" prints it, "tabellarisch" the grid, "kurz" the template
// report) or as the grid's workbook. With --speichern the year's statistics
// go to the server as closing the report window sends them.

#include "cli/ausgabedatei.h"
#include "cli/befehle.h"
#include "cli/befehlszeile.h"
#include "cli/jahr_json.h"
#include "cli/jahreslauf.h"
#include "year/jahrestabelle.h"
#include "year/qt/jahresbericht_pdf.h"

#include <filesystem>
#include <iostream>

namespace tavona::cli {
namespace {

struct Ausgabe {
    enum class Art { Json, Pdf, Xlsx } art = Art::Json;
    std::filesystem::path ziel;
    bericht::Jahresform form = bericht::Jahresform::Monatswerte;
};

bericht::Jahresform Form(const std::string& text) {
    if (text == "monatswerte")
        return bericht::Jahresform::Monatswerte;
    if (text == "tabellarisch")
        return bericht::Jahresform::Tabellarisch;
    if (text == "kurz")
        return bericht::Jahresform::Kurz;
    throw Aufruffehler("--form muss monatswerte, tabellarisch oder kurz sein: " + text);
}

// Exactly one of --json, --pdf and --xlsx.
Ausgabe Ausgabe_lesen(const Optionen& o) {
    const int arten = int(o.schalter("--json")) + int(o.wert("--pdf").has_value()) +
                      int(o.wert("--xlsx").has_value());
    if (arten != 1)
        throw Aufruffehler("Genau eine Ausgabe: --json, --pdf DATEI oder --xlsx DATEI.");
    if (o.wert("--form") && !o.wert("--pdf"))
        throw Aufruffehler("--form gilt nur mit --pdf.");
    Ausgabe a;
    if (const auto pdf = o.wert("--pdf")) {
        a.art = Ausgabe::Art::Pdf;
        a.ziel = std::filesystem::absolute(*pdf);
        a.form = Form(o.wert("--form").value_or("monatswerte"));
    } else if (const auto xlsx = o.wert("--xlsx")) {
        a.art = Ausgabe::Art::Xlsx;
        a.ziel = std::filesystem::absolute(*xlsx);
    }
    return a;
}

// The boxes of saving the grid kept back: they name the run's own files, so
// only a failure's are told.
class Speicherdialoge : public Stderr_Dialoge {
public:
    void meldung(const std::string& text) override { texte.push_back(text); }
    void warnung(const std::string& text) override { texte.push_back(text); }
    std::vector<std::string> texte;
};

// The grid is saved as the window saves it, .xls with the workbook beside
// it, in the run's folder; only the workbook goes to `ziel`.
bool Arbeitsmappe(Jahreslauf& l, const QString& datei) {
    const auto blatt = jahr::Jahresblatt_bauen(l.quellen());
    const auto xls = l.platz.ordner.pfad() / jahr::Jahrestabelle_Dateiname(l.bericht.Jahr);
    Speicherdialoge dialoge;
    std::error_code ec;
    if (jahr::Jahrestabelle_speichern(jahr::Jahrestabelle(blatt), xls,
                                      l.platz.sitzung.Dezimaltrenner, dialoge))
        std::filesystem::rename(jahr::Xlsx_neben(xls), datei.toStdString(), ec);
    else
        ec = std::make_error_code(std::errc::io_error);
    if (ec)
        for (const auto& text : dialoge.texte)
            ausgeben(text);
    return !ec;
}

} // namespace

int Jahresbericht(Arbeitsplatz& platz, const std::vector<std::string>& args) {
    auto optionen = Jahreslauf::kOptionen;
    optionen.insert({"--pdf", "--xlsx", "--form"});
    auto schalter = Jahreslauf::kSchalter;
    schalter.insert("--json");
    const Optionen o(args, optionen, schalter);
    const Ausgabe a = Ausgabe_lesen(o);
    Jahreslauf l(platz, o);
    switch (a.art) {
    case Ausgabe::Art::Json:
        std::cout << Jahresbericht_als_Json(l).schreiben() << '\n';
        return std::cout.flush() ? 0 : 1;
    case Ausgabe::Art::Pdf:
        Datei_schreiben(a.ziel, [&](const QString& datei) {
            return bericht::Jahresbericht_pdf(datei, a.form, platz.sitzung, platz.tavona_ini,
                                              l.quellen(), ausgeben);
        });
        return 0;
    case Ausgabe::Art::Xlsx:
        Datei_schreiben(a.ziel, [&](const QString& datei) { return Arbeitsmappe(l, datei); });
        return 0;
    }
    return 1;
}

} // namespace tavona::cli
