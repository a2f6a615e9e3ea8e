/*
 * Builds the month results of the table report. `erstellen` fetches the month file and the stored
 * results, runs the month evaluation, enters the values into the table and text summary, and
 * stores the result when allowed. `Monat_Erstellen` calls it directly for a single month; for the
 * year run it first wraps the dialogs in `Laufdialoge` inside an unattended environment, so boxes
 * go to the log. `Alle_Monate_erstellen` loops over months 1..12, skips those outside the server's
 * date window, and passes each good evaluation to the details callback.
 */
#include "month/monat_erstellen.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "month/monatsbericht_speichern.h"
#include "month/monatsbericht_vorbereiten.h"
#include "month/monatstabelle.h"

#include <cmath>
#include <utility>

namespace tavona::monat {
namespace {

// Month 3 gives "3/" followed by the year, without a leading zero.
std::string Monatstext(int monat, int jahr) {
    return std::to_string(monat) + "/" + std::to_string(jahr);
}

// The unattended run of all months: what the evaluation would show in a box
// goes to the log, so twelve months run without anyone at the screen.
// Questions still reach the user; the unattended evaluation asks none.
class Laufdialoge : public Dialoge {
public:
    Laufdialoge(Dialoge& echt, std::function<void(const std::string&)> log)
        : echt_(echt), log_(std::move(log)) {}
    // Messages and warnings go only to the log. Questions and inputs are forwarded to the wrapped
    // dialogs and would still wait for the user.
    void meldung(const std::string& text) override { log_(text); }
    void warnung(const std::string& text) override { log_(text); }
    bool frage(const std::string& text) override { return echt_.frage(text); }
    Antwort frage3(const std::string& text) override { return echt_.frage3(text); }
    std::optional<std::string> eingabe(const std::string& titel, const std::string& frage,
                                       const std::string& vorgabe) override {
        return echt_.eingabe(titel, frage, vorgabe);
    }

private:
    // A reference: the wrapped dialogs must outlive this object, which holds in `Monat_Erstellen`
    // because both live on its stack for the run.
    Dialoge& echt_;
    std::function<void(const std::string&)> log_;
};

// `gespeichert` is set only when `Monatsbericht_speichern` returns no error text; an error text is
// logged instead.
void speichern(Monatserstellung& e, Auswertungsumgebung& u, const Berichtslauf& lauf,
               Erstellter_Monat& m) {
    if (auto fehler = Monatsbericht_speichern(u, lauf, m.auswertung, e.variablen))
        e.log(*fehler);
    else
        m.gespeichert = true;
}

// Computes the internal variables from the evaluation and the plant roles and writes them into the
// month's table column. Outside the year run, it also appends the text lines after the heading
// that `erstellen` added.
void Ergebnis_eintragen(Monatserstellung& e, Erstellter_Monat& m, int monat, bool alle_monate) {
    const char trenner = e.auswertung.monat.sitzung.Dezimaltrenner;
    m.werte = Monatswerte(e.variablen, m.auswertung, e.auswertung.anlage.rollen);
    Monatstabelle_eintragen(e.tabelle, e.variablen, m.werte, monat, trenner);
    if (!alle_monate) {
        const auto zeilen = Monatstext_Zeilen(e.variablen, m.werte, trenner);
        e.textzeilen.insert(e.textzeilen.end(), zeilen.begin(), zeilen.end());
    }
}

// A month counts when its days overlap the server's window. The window ends are floored, so a time
// of day does not exclude the boundary day: a window whose MaxDatum falls during a month's first
// day still takes that month.
bool im_Datumsfenster(const net::MyDataInfo& fenster, int monat, int jahr) {
    const double erster = Datum_kodieren(jahr, monat, 1);
    const double letzter = erster + Tage_im_Monat(monat, jahr) - 1;
    return letzter >= std::floor(fenster.MinDatum) && erster <= std::floor(fenster.MaxDatum);
}

std::optional<Erstellter_Monat> erstellen(Monatserstellung& e, Auswertungsumgebung& u,
                                          const Berichtslauf& lauf, int monat, int jahr,
                                          bool alle_monate) {
    // The previous month's summary lines are dropped first, even when this month then fails.
    e.textzeilen.clear();
    e.log("********* Monat " + Monatstext(monat, jahr));
    // A nonzero result means no usable month file. Nothing is evaluated, and the caller gets no
    // month.
    if (Monatsdatei_holen(u.monat, monat, jahr) != 0) {
        e.log("Monatsdaten konnten nicht gelesen werden !");
        return std::nullopt;
    }
    Monatsergebnisse_holen(u.monat, monat, jahr, e.log);
    if (!alle_monate)
        e.textzeilen.push_back("Monatsbericht für " + Monatsname(monat) + " " +
                               std::to_string(jahr));

    // A copy, so the caller's settings keep their month and year, and the year-run overrides stay
    // local.
    Berichtslauf monatslauf = lauf;
    monatslauf.Monat = monat;
    monatslauf.Jahr = jahr;
    if (alle_monate) {
        // Every month is computed anew, with the automatic extraneous water.
        monatslauf.Uebersicht_bei_vorhandenen = false;
        monatslauf.Fremdwasser_automatisch = true;
    }
    Erstellter_Monat m;
    m.auswertung = Monatsbericht_auswerten(u, monatslauf);
    if (m.auswertung.Fehler) {
        // A failed evaluation must not replace a good result on the server.
        e.log("Monatsbericht " + Monatstext(monat, jahr) +
              " wegen eines Fehlers der Auswertung nicht gespeichert !");
        // The failed evaluation is still returned, but nothing is entered into the table or
        // stored.
        return m;
    }
    Ergebnis_eintragen(e, m, monat, alle_monate);
    if (e.vorlagenbericht)
        e.vorlagenbericht(m.auswertung, m.werte);

    // A pump station is never stored, and the year run always stores. A single month is stored
    // only when it was computed afresh, the user may store, the question is confirmed and
    // `darf_speichern` (which may ask for a logon) agrees. Short-circuiting keeps the question and
    // the logon from appearing in any other case.
    if (u.anlage.anlage.Pumpstation) {
        e.log(Pumpstation_ohne_Monatsergebnis(monat, jahr));
    } else if (alle_monate) {
        speichern(e, u, monatslauf, m);
    } else if (!m.auswertung.aus_Bericht && e.kann_speichern() &&
               u.monat.dialoge.frage("Neuen Monatsbericht speichern ?") && e.darf_speichern()) {
        speichern(e, u, monatslauf, m);
    }
    return m;
}

} // namespace

std::optional<Erstellter_Monat> Monat_Erstellen(Monatserstellung& e, const Berichtslauf& lauf,
                                                int monat, int jahr, bool alle_monate) {
    if (!alle_monate)
        return erstellen(e, e.auswertung, lauf, monat, jahr, false);
    // The unattended environment shares everything with the window's environment except the
    // dialogs. The choice window is null.
    Monatsumgebung& mu = e.auswertung.monat;
    Laufdialoge dialoge(mu.dialoge, e.log);
    Monatsumgebung still{mu.sitzung, mu.server, dialoge, mu.protokoll, mu.tavona_ini, mu.uhr};
    Auswertungsumgebung u{still, e.auswertung.limits_ini, e.auswertung.anlage, nullptr, true,
                          e.log};
    return erstellen(e, u, lauf, monat, jahr, true);
}

void Alle_Monate_erstellen(Monatserstellung& e, const Berichtslauf& lauf, int jahr,
                           const std::function<void(int monat, const Monatsauswertung&)>& details) {
    // The date window is read from the server data once, before the loop.
    const net::MyDataInfo fenster = e.auswertung.monat.server.daten().DataInfo;
    for (int monat = 1; monat <= 12; ++monat) {
        if (!im_Datumsfenster(fenster, monat, jahr)) {
            e.log("Monat " + Monatstext(monat, jahr) +
                  " liegt außerhalb der Tageswerte der Anlage und wird übersprungen.");
            continue;
        }
        const auto m = Monat_Erstellen(e, lauf, monat, jahr, true);
        // Details are produced only for months that were read and evaluated without error.
        if (m && !m->auswertung.Fehler && details)
            details(monat, m->auswertung);
    }
}

} // namespace tavona::monat
