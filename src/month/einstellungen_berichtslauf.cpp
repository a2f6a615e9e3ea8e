/*
 * Prepares and starts a monthly report run. Berichtsvorgaben_lesen loads the estimate fields and
 * switches from LIMITS.INI and the shared Berichtslauf. Berichtsjahre, Berichtsmonate and
 * Jahr_vorwaehlen build the year and month choices from the data's date range. Bericht_erstellen
 * copies the switches into the run, checks the estimates, sets month and year, and writes changed
 * values back. Bericht_abbrechen sets month and year to -1.
 */
#include "month/einstellungen_berichtslauf.h"

#include "core/dialoge.h"
#include "core/data_info.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/limits_ini.h"
#include "core/zahlen.h"
#include "month/einstellungen_dezimal.h"

#include <algorithm>
#include <array>

namespace tavona::monat {
namespace {

namespace li = limits_ini;

int Jahr_von(double datum) {
    return Datum_dekodieren(datum).jahr;
}

// Only what the user changed is written: a report that is merely viewed
// leaves the plant's LIMITS.INI as it was.
void aendern(Einstellungsdatei& limits, const DezimalSchluessel& k, const std::string& text) {
    // Compared as text, so a value written differently counts as a change even if the number is
    // the same.
    if (limits.lese_text(k.sektion, k.name, k.vorgabe) != text)
        limits.schreibe(k.sektion, k.name, text);
}

} // namespace

Berichtsvorgaben Berichtsvorgaben_lesen(const Einstellungsdatei& limits, Berichtslauf& lauf) {
    Berichtsvorgaben v;
    const auto text = [&](const DezimalSchluessel& k) {
        return limits.lese_text(k.sektion, k.name, k.vorgabe);
    };
    v.Schaetzwerte = {text(li::Nachtzufluss), text(li::Geschaetzte_Werte(2)),
                      text(li::Geschaetzte_Werte(3))};
    const auto& fw = li::Fremdwasserberechnung_1;
    const auto& hoch = li::Gesamtzulauf_hochrechnen;
    v.Schalter = {limits.lese_bool(fw.sektion, fw.name, fw.vorgabe),
                  limits.lese_bool(hoch.sektion, hoch.name, hoch.vorgabe),
                  lauf.Berichte_speichern,
                  lauf.Uebersicht_bei_vorhandenen,
                  lauf.TW_Tage_schaetzen,
                  lauf.Designer};
    // Reading also pushes the stored extraneous-water switch into the run, so the run matches
    // LIMITS.INI even when no report is started.
    lauf.Fremdwasser_automatisch = v.Schalter.Fremdwasser_automatisch;
    return v;
}

std::vector<int> Berichtsjahre(const net::MyDataInfo& fenster) {
    std::vector<int> jahre;
    // One entry per calendar year from the first to the last data date, inclusive; empty when
    // MinDatum's year is after MaxDatum's.
    for (int j = Jahr_von(fenster.MinDatum); j <= Jahr_von(fenster.MaxDatum); ++j)
        jahre.push_back(j);
    return jahre;
}

int Berichtsmonate(int jahr, const net::MyDataInfo& fenster) {
    const Datum letzter = Datum_dekodieren(fenster.MaxDatum);
    // Only the year of the last data date is cut short: data up to March 2021 gives 3 for 2021 and
    // 12 for every earlier year.
    return jahr == letzter.jahr ? letzter.monat : 12;
}

int Jahr_vorwaehlen(const std::vector<int>& jahre, int laufjahr) {
    const auto stelle = std::find(jahre.begin(), jahre.end(), laufjahr);
    if (stelle != jahre.end())
        return int(stelle - jahre.begin());
    // Without the running year, the second year is chosen, or the first when there is only one; an
    // empty list gives -1.
    return std::min(1, int(jahre.size()) - 1);
}

// The three fields with the checks the plant settings use: nothing is
// stored or run before all of them are numbers of at least 0.
std::optional<std::array<std::string, 3>> Schaetzwerte_pruefen(const Schaetzfelder& felder,
                                                               Dialoge& dialoge) {
    const std::string unlesbar = "Fehlerhafte geschätzte Werte ! Dezimaltrenner ?";
    // All three fields are checked up front, but only the message of the first refused one is
    // shown.
    const Dezimalpruefung p[3] = {Nachtzufluss_pruefen(felder[0]),
                                  Nicht_negativ(felder[1], unlesbar, "Der minimale TW-Zulauf"),
                                  Nicht_negativ(felder[2], unlesbar, "Der Tages-TW-Zulauf")};
    std::array<std::string, 3> texte;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!p[i].Text) {
            dialoge.meldung(p[i].Meldung);
            return std::nullopt;
        }
        texte[i] = *p[i].Text;
    }
    return texte;
}

bool Bericht_erstellen(Berichtslauf& lauf, const Berichtsschalter& s, std::optional<int> monat,
                       int jahr, const Schaetzfelder& felder, Einstellungsdatei& limits,
                       Dialoge& dialoge) {
    // The switches go into the run before the month check, so they take effect even when no report
    // is started.
    lauf.Fremdwasser_automatisch = s.Fremdwasser_automatisch;
    lauf.Gesamtzulauf_hochrechnen = s.Gesamtzulauf_hochrechnen;
    lauf.Berichte_speichern = s.Berichte_speichern;
    lauf.Uebersicht_bei_vorhandenen = s.Uebersicht_bei_vorhandenen;
    lauf.TW_Tage_schaetzen = s.TW_Tage_schaetzen;
    lauf.Designer = s.Designer;
    // Without a selected month there is no run and no message.
    if (!monat)
        return false;
    const auto texte = Schaetzwerte_pruefen(felder, dialoge);
    if (!texte)
        return false;
    lauf.Monat = *monat;
    lauf.Jahr = jahr;
    double* ziele[3] = {&lauf.Nachtzufluss, &lauf.TW_Zulauf_minimal, &lauf.TW_Zulauf_Tag};
    for (int i = 1; i <= 3; ++i) {
        const std::string& text = (*texte)[std::size_t(i - 1)];
        *ziele[i - 1] = *Zahl_umwandeln(text);
        // The first estimate is written to Geschaetzte_Werte(1) here and to the Nachtzufluss key
        // below, which is the one Berichtsvorgaben_lesen reads.
        aendern(limits, li::Geschaetzte_Werte(i), text);
    }
    const auto& fw = li::Fremdwasserberechnung_1;
    // Like the texts, the switch is written only when it differs from the stored value.
    if (limits.lese_bool(fw.sektion, fw.name, fw.vorgabe) != s.Fremdwasser_automatisch)
        limits.schreibe(fw, s.Fremdwasser_automatisch);
    aendern(limits, li::Nachtzufluss, (*texte)[0]);
    return true;
}

void Bericht_abbrechen(Berichtslauf& lauf) {
    // -1 in both fields marks the run as cancelled.
    lauf.Jahr = -1;
    lauf.Monat = -1;
}

} // namespace tavona::monat
