/*
 * Opens the modal remarks editor, either for the month of the shown day or for a freshly built
 * year overview. Both entry points refuse when an editor is already open, prepare the data, then
 * run a TFo_Bemerkungen on the stack, so the editor is destroyed, and stops counting as open, as
 * soon as exec returns.
 */
#include "remarks/ui/bemerkungen_zeigen.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/sitzung.h"
#include "remarks/bemerkungsdatei.h"
#include "remarks/jahresuebersicht.h"
#include "remarks/ui/bemerkungen_fenster.h"

namespace tavona::bemerkung {
namespace {

// The editor is modal, so a second one can only be asked for from a window
// it left behind.
bool schon_offen(Dialoge& dialoge) {
    if (!TFo_Bemerkungen::offen())
        return false;
    dialoge.meldung(kSchon_offen);
    return true;
}

} // namespace

void Bemerkung_zeigen(Bemerkungsumgebung u, bool bearbeitung, std::function<void()> aktivitaet,
                      QWidget* eltern) {
    if (schon_offen(u.dialoge))
        return;
    // An empty result means there is nothing to show, and no editor is opened.
    const auto monat = Bemerkung_oeffnen(u, bearbeitung);
    if (!monat)
        return;
    // The activity callback is handed over only after Monat_zeigen, so loading the document does
    // not report typing.
    TFo_Bemerkungen editor(u, eltern);
    editor.Monat_zeigen(*monat, bearbeitung);
    editor.Aktivitaet_melden(std::move(aktivitaet));
    editor.exec();
}

void Uebersicht_zeigen(Bemerkungsumgebung u, QWidget* eltern) {
    if (schon_offen(u.dialoge))
        return;
    const int jahr = Datum_dekodieren(u.sitzung.aktuelles_Datum).jahr;
    const auto uebersicht = Jahresuebersicht_bauen(u, jahr);
    const auto datei = u.sitzung.datei(Uebersicht_Name(jahr));
    // The overview is rebuilt and written as RTF before every showing. A failed write is only
    // reported; the editor still opens and reads whatever that path then holds.
    if (!Dokument_schreiben(datei, uebersicht.dokument, Dateiform::Rtf))
        u.dialoge.meldung("Die Datei " + datei.string() + " kann nicht geschrieben werden !");
    TFo_Bemerkungen editor(u, eltern);
    editor.Jahr_zeigen(jahr, datei);
    editor.exec();
}

} // namespace tavona::bemerkung
