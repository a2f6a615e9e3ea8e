/*
 * Runs a template report either in the designer or in the preview. In design mode the file
 * Vorlagendatei resolves is shown, the report's own definition is the sample run and saving goes
 * into the program folder. Otherwise the template is loaded, chosen by the user when the ask flag
 * is set, a job on a measuring canvas is defined and shown in the preview.
 */
#include "report/ui/vorlagenbericht.h"

#include "core/dateien.h"
#include "core/einstellungen.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "report/berichtsjob.h"
#include "report/qt/messleinwand.h"
#include "report/qt/vorlagendatei.h"
#include "report/ui/druckoptionen_dialog.h"
#include "report/ui/vorlagen_designer.h"
#include "report/ui/vorlagenwahl.h"
#include "report/ui/vorschau_fenster.h"

namespace tavona::bericht {

void Vorlagenbericht_zeigen(const Vorlagenlauf& lauf, QWidget* eltern) {
    const Sitzung& s = lauf.sitzung;
    if (lauf.Designer) {
        TFo_Vorlagendesigner designer(lauf.dialoge, Vorlagendatei(s, lauf.Vorlage),
                                      Datei_im_Verzeichnis(s.Programmverzeichnis, lauf.Vorlage),
                                      lauf.definieren, lauf.Titel, eltern);
        designer.exec();
        return;
    }
    // The ask flag lets the user pick the template and set the printer first.
    const bool abfrage = lauf.tavona_ini.lies(tavona_ini::LL_Abfrage);
    auto vorlage = Vorlage_holen(s, lauf.dialoge, lauf.Vorlage, abfrage, lauf.Titel, eltern);
    // A cancel at either step ends the run with no message; the print options are only asked with
    // the flag.
    if (!vorlage || (abfrage && !Druckoptionen_waehlen(eltern)))
        return;
    // Canvas and job stay on the stack until the preview closes, since TFo_Vorschau keeps the job
    // only by reference.
    const Messleinwand mass;
    Berichtsjob job(mass.leinwand());
    job.Vorlage_setzen(std::move(*vorlage));
    lauf.definieren(job);
    TFo_Vorschau vorschau(job, lauf.Titel, eltern);
    vorschau.setze_Pdf_Vorschlag(lauf.Pdf_Vorschlag);
    vorschau.exec();
}

} // namespace tavona::bericht
