/*
 * Starts the three kinds of monthly report from the main window and stores a month's result
 * afterwards. Each path first runs `Lauf_einstellen`, which shows the run settings dialog and then
 * prepares the chosen month. It then builds an `Auswertungsumgebung` with a `TFo_Fremd` window and
 * opens either `TFo_MoPrt` or `TFo_Monatsberichte`. Only the long report saves here, after its
 * window closed, when the window reports `Overwrite` and the run asked for saving. The right
 * "Monatsprotokoll speichern" is requested through callbacks at the moment saving is attempted.
 */
#include "month/ui/monatsbericht_starten.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/limits_ini.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "month/monat_auswerten.h"
#include "month/monatsbericht_speichern.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatsuebersicht.h"
#include "month/ui/berichtslauf_fenster.h"
#include "month/ui/fremdwasser_fenster.h"
#include "month/ui/monatsbericht_fenster.h"
#include "month/ui/monatsberichte_fenster.h"
#include "month/variablenliste_holen.h"

namespace tavona::monat {
namespace {

// Picks the six shared services from the catalogue environment in the order `Monatsumgebung`
// expects.
Monatsumgebung Monatsumgebung_von(const katalog::Katalogumgebung& u) {
    return {u.sitzung, u.server, u.dialoge, u.protokoll, u.tavona_ini, u.uhr};
}

// The run settings dialog, then what the report fetches; false when the
// user cancelled or the month could not be read.
bool Lauf_einstellen(const Einstellungsbearbeitung& b, Berichtslauf& lauf, Monatsumgebung& mu,
                     bool vorlagenbericht) {
    auto& u = b.u;
    // The part plant is copied into the run before the dialog opens, so the dialog works on it.
    lauf.Teilanlage = b.Teilanlage;
    TFo_Monatsbericht_einstellen dialog(
        {lauf, u.server.daten().DataInfo, u.limits_ini, u.dialoge, vorlagenbericht,
         u.tavona_ini.lies(tavona_ini::LL_Designer),
         [&b] { return b.Recht_anfordern(Recht::Monatsprotokoll_speichern); }},
        b.eltern);
    dialog.exec();
    // The dialog's return value is ignored; `lauf.gewaehlt()` decides. Because of `&&`, the month
    // is prepared only after a choice was made.
    return lauf.gewaehlt() && Monatsbericht_vorbereiten(mu, lauf.Monat, lauf.Jahr);
}

// Whether asking to save can lead anywhere: nobody logged on yet, or the
// user holds the right.
bool Speichern_moeglich(const Einstellungsbearbeitung& b) {
    // Without a `Recht_vorhanden` callback, saving also counts as possible.
    return !b.u.sitzung.angemeldet || !b.Recht_vorhanden ||
           b.Recht_vorhanden(Recht::Monatsprotokoll_speichern);
}

// A month computed afresh goes to the server when the dialog asked for it
// (the chooser switches that on without the right: it is checked here);
// its dry-weather mean becomes the estimate offered to later months.
void Ergebnis_speichern(const Einstellungsbearbeitung& b, Auswertungsumgebung& au,
                        const Berichtslauf& lauf, const Monatsauswertung& m) {
    // A pump station gets a message and no stored result, before any right is requested.
    if (b.anlage.anlage.Pumpstation) {
        b.u.dialoge.meldung(Pumpstation_ohne_Monatsergebnis(lauf.Monat, lauf.Jahr));
        return;
    }
    // The user may be asked for the right here; without it nothing is stored.
    if (!b.Recht_anfordern(Recht::Monatsprotokoll_speichern))
        return;
    const auto variablen = Variablenliste_holen(b.u.server, b.u.sitzung, b.u.server_ini);
    if (const auto fehler = Monatsbericht_speichern(au, lauf, m, variablen)) {
        b.u.dialoge.meldung(*fehler);
        return;
    }
    auto& limits = b.u.limits_ini;
    // The estimate is written to slot 3 and the limits file is saved only when
    // `Schaetzwert_TW_Zulauf` yields a value for the `CB(5)` setting.
    if (const auto schaetzwert = Schaetzwert_TW_Zulauf(m, limits.lies(limits_ini::CB(5)))) {
        limits.schreibe(limits_ini::Geschaetzte_Werte(3), *schaetzwert);
        b.Limits_sichern();
    }
}

// `wahl`, `au` and `kontext` live on this stack frame. The lambdas hold `b` by reference, and the
// window they are handed to ends within this function.
void Tabellenbericht(const Einstellungsbearbeitung& b, Berichtslauf& lauf, bool kurz) {
    Monatsumgebung mu = Monatsumgebung_von(b.u);
    if (!Lauf_einstellen(b, lauf, mu, kurz))
        return;
    TFo_Fremd wahl(b.eltern);
    Auswertungsumgebung au{mu, b.u.limits_ini, b.anlage, &wahl};
    Monatsberichtekontext kontext{au, lauf, b.u.server_ini};
    kontext.darf_speichern = [&b] { return b.Recht_anfordern(Recht::Monatsprotokoll_speichern); };
    kontext.kann_speichern = [&b] { return Speichern_moeglich(b); };
    // "kurz" makes the window start building at once and end with the template report.
    // "tabellarisch" waits for the user.
    kontext.art = kurz ? Monatsberichtsart::kurz : Monatsberichtsart::tabellarisch;
    TFo_Monatsberichte fenster(std::move(kontext), b.eltern);
    fenster.exec();
}

} // namespace

void Monatsbericht_lang(const Einstellungsbearbeitung& b, Berichtslauf& lauf) {
    Monatsumgebung mu = Monatsumgebung_von(b.u);
    if (!Lauf_einstellen(b, lauf, mu, false))
        return;
    TFo_Fremd wahl(b.eltern);
    Auswertungsumgebung au{mu, b.u.limits_ini, b.anlage, &wahl};
    TFo_MoPrt fenster({au, lauf, b.u.server_ini, b.u.sitzung.Grafikhintergrund_weiss}, b.eltern);
    fenster.exec();
    // Both conditions are needed: the window must report an overwrite, and the run must ask for
    // saving the reports.
    if (fenster.Overwrite() && lauf.Berichte_speichern)
        Ergebnis_speichern(b, au, lauf, fenster.Auswertung());
}

void Monatsbericht_kurz(const Einstellungsbearbeitung& b, Berichtslauf& lauf) {
    Tabellenbericht(b, lauf, true);
}

void Monatsbericht_tabellarisch(const Einstellungsbearbeitung& b, Berichtslauf& lauf) {
    Tabellenbericht(b, lauf, false);
}

// Returns the same run object so the call can be nested straight into a report call.
Berichtslauf& Aus_Berichtsauswahl(Berichtslauf& lauf) {
    lauf.Berichte_speichern = true;
    return lauf;
}

} // namespace tavona::monat
