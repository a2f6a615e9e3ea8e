/*
 * Shows the performance comparison report through the report engine and derives the PDF name
 * proposed for the period. Both the designer run and the normal run fill their job through the
 * same printing lambda, so the designer previews exactly what a printed report contains. The
 * template name always comes from TAVONA.INI. A normal run fetches that template and asks for
 * printer options. Only then does it fill the job and open the preview.
 */
#include "performance/ui/leistungsbericht_zeigen.h"

#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "performance/leistungsbericht.h"
#include "performance/leistungszeitraum.h"
#include "report/pdf_vorschlag.h"
#include "report/qt/messleinwand.h"
#include "report/qt/vorlagendatei.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorlagenwahl.h"
#include "report/ui/vorschau_fenster.h"

namespace tavona::leistung {
namespace {

constexpr const char* kTitel = "Leistungsvergleich einrichten";

} // namespace

// Example: January to December 2025 gives "Leistungsvergleich_2025_01.pdf" for the start. That
// name is cut to "Leistungsvergleich_2025_01", and the end month is appended as "_2025_12.pdf".
std::string Leistungsbericht_Pdf_Name(const Zeitraum& z) {
    const std::string start =
        bericht::Pdf_Name_Monat("Leistungsvergleich", z.Startjahr, z.Startmonat);
    if (z.Startmonat == z.Endmonat && z.Startjahr == z.Endjahr)
        return start;
    // Cutting four characters assumes the start name ends in a four-character extension such as
    // ".pdf".
    return bericht::Pdf_Name_Monat(start.substr(0, start.size() - 4), z.Endjahr, z.Endmonat);
}

void Leistungsbericht_zeigen(const Leistungsberichtlauf& lauf, QWidget* eltern) {
    Sitzung& s = lauf.sitzung;
    // Errors raised while the report is filled go straight to a message dialog.
    const bericht::Fehlermeldung melden = [&](const std::string& t) { lauf.dialoge.meldung(t); };
    const auto drucken = [&](bericht::Berichtsjob& job) {
        Leistungsbericht_drucken(job, lauf.inhalt, melden);
    };
    const std::string name = lauf.tavona_ini.lies(tavona_ini::Vorlage_Leistung);
    const QString titel = QString::fromUtf8(kTitel);
    // With einrichten only the designer opens; there is no template choice, no printer options and
    // no preview.
    if (lauf.einrichten) {
        bericht::TFo_Vorlagendesigner designer(lauf.dialoge, bericht::Vorlagendatei(s, name),
                                               Datei_im_Verzeichnis(s.Programmverzeichnis, name),
                                               drucken, titel, eltern);
        designer.exec();
        return;
    }
    // The designer switch also lets the user pick the template; the printer
    // options are asked on every run.
    const bool abfrage = lauf.tavona_ini.lies(tavona_ini::LL_Designer);
    auto vorlage = bericht::Vorlage_holen(s, lauf.dialoge, name, abfrage, titel, eltern);
    // The run stops without a message when no template is obtained or the printer options are not
    // confirmed.
    if (!vorlage || !bericht::Druckoptionen_waehlen(eltern))
        return;
    const bericht::Messleinwand mass;
    bericht::Berichtsjob job(mass.leinwand());
    job.Vorlage_setzen(std::move(*vorlage));
    // The job is filled completely before the preview is built on it.
    drucken(job);
    bericht::TFo_Vorschau vorschau(job, titel, eltern);
    vorschau.setze_Pdf_Vorschlag(
        bericht::Pdf_Vorschlag(lauf.tavona_ini, Leistungsbericht_Pdf_Name(lauf.zeitraum)));
    vorschau.exec();
}

} // namespace tavona::leistung
