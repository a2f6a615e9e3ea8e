/*
 * Computes the extraneous-water share of a month by the night-minimum method. `Rechnung` starts
 * from the working-week and overall candidates that the day loop gathered. `ausfuehren` runs a
 * fixed order: minimum check with fallback to weekend or estimates, the optional choice window,
 * the month wastewater, and then either the path without extraneous water or a loop of computation
 * and confirmation. Questions go through `Fremdwasserumgebung`; in an unattended run they become
 * log lines and fixed fallbacks. Share = (minimum − night inflow) × 8640 / total inflow, volume =
 * (minimum − night inflow) × 86.4.
 */
#include "month/fremdwasser.h"

#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/zahlen.h"

#include <algorithm>
#include <optional>

namespace tavona::monat {

void Minimumkandidat::pruefen(double min, double gezu, int tag) {
    // The start value 99999.9 loses to any real minimum; on a tie the day with the larger total
    // inflow wins.
    if (min < Min || (min == Min && gezu > GeZuBeiMin))
        *this = {min, gezu, tag};
}

Minimumkandidat Zeile_uebernehmen(const Fremdwasserzeile& zeile, const Minimumkandidat& bisher) {
    const auto min = Zahl_umwandeln(zeile.Wert);
    const auto gezu = Zahl_umwandeln(zeile.Zulauf);
    if (!min || !gezu)
        return bisher;
    // The day is the text of the date before its first "."; a non-number gives day 0 rather than
    // refusing the row.
    const auto tag = Ganzzahl_umwandeln(zeile.Datum.substr(0, zeile.Datum.find('.')));
    return {*min, *gezu, tag ? int(*tag) : 0};
}

bool ist_Arbeitstag(double datum, int fremdwassertage) {
    // Any setting other than 1 or 2 counts as Monday..Friday.
    const int wochentag = Wochentag(datum); // 1 = Sunday .. 7 = Saturday
    switch (fremdwassertage) {
    case 2:
        return true;
    case 1:
        return wochentag != 1;
    default:
        return wochentag != 1 && wochentag != 7;
    }
}

namespace {

class Rechnung {
public:
    Rechnung(const Trockenwetter& tw, const Fremdwassereinstellungen& e, Fremdwasserumgebung& u)
        : tw_(tw), e_(e), u_(u) {
        // woche_ starts as the working-week candidate and gesamt_ as the overall one; both may be
        // replaced before they reach the result.
        r_.TW_Tage = tw.TW_Tage;
        r_.Nachtzufluss = e.Nachtzufluss;
        woche_ = tw.Woche;
        gesamt_ = tw.Gesamt;
    }

    Fremdwasserergebnis ausfuehren() {
        // This must come first: estimates set here make gesamt_ count as found for Schmutzwasser
        // and the loop.
        Minimum_pruefen();
        if (gesamt_.gefunden() && !e_.automatisch)
            waehlen();
        Schmutzwasser();
        if (!e_.auswerten)
            ohne_Fremdwasser();
        else {
            if (e_.manuell)
                manuell_eingeben();
            // Without estimates, dry-weather days or a manual entry there is nothing to relate, so
            // night inflow and wastewater are zeroed.
            if (r_.geschaetzt || tw_.TW_Tage > 0 || e_.manuell)
                Schleife();
            else
                ohne_Grundlage();
        }
        r_.entscheidend = woche_;
        r_.gesamt = gesamt_;
        return r_;
    }

private:
    std::string zahl(double wert, int dezimalen) const {
        return Zahl_formatieren(wert, dezimalen, u_.trenner);
    }

    void Minimum_pruefen() {
        bool tw_gefunden = tw_.TW_Tage > 0;
        if (!gesamt_.gefunden()) {
            u_.dialoge.meldung(tw_.TW_Tage == 0
                                   ? "Keine TW-Tage oder kein minimaler Zulauf [l/s] gefunden !"
                                   : std::to_string(tw_.TW_Tage) +
                                         " TW-Tage, aber kein minimaler Zulauf [l/s] vorhanden !");
            // With no minimum, the estimate switch decides whether estimates stand in.
            r_.geschaetzt = e_.schaetzen;
        } else
            tw_gefunden = true;
        // A found overall minimum counts as a dry-weather find even with TW_Tage 0. If none of the
        // dry-weather days fell in the working week, the weekend candidate is used.
        if (tw_gefunden && !tw_.Arbeitswoche_gefunden) {
            u_.dialoge.meldung("TW-Tage gefunden, aber nicht in der Arbeitswoche !");
            woche_ = tw_.Wochenende;
        }
        if (r_.geschaetzt) {
            // The estimates replace minimum and inflow of both candidates; the day stays. A
            // minimum of 25 then counts as found.
            woche_.Min = gesamt_.Min = e_.Schaetzwert_Min;
            woche_.GeZuBeiMin = gesamt_.GeZuBeiMin = e_.Schaetzwert_Zulauf;
        }
    }

    void waehlen() {
        if (!u_.unbeaufsichtigt && u_.wahl)
            woche_ = u_.wahl->waehlen(tw_.Auswahl, woche_);
    }

    void Schmutzwasser() {
        // Example: TW_Summe 30000 over TW_Anzahl 10 gives 3000 m³/d, and with 30 classified days
        // the month wastewater is 90000 m³.
        r_.Tages_TW_Mittel = tw_.TW_Anzahl > 0 ? tw_.TW_Summe / tw_.TW_Anzahl : 0.0;
        // Without a found minimum its inflow is only the start mark, no inflow.
        if (r_.Tages_TW_Mittel == 0.0 && gesamt_.gefunden())
            r_.Tages_TW_Mittel = gesamt_.GeZuBeiMin;
        r_.Monatsschmutzwasser = tw_.klassifizierte_Tage() * r_.Tages_TW_Mittel;
    }

    void ohne_Fremdwasser() {
        if (!r_.geschaetzt) {
            // Without estimates, minimum and night inflow are zeroed; with estimates they are
            // kept.
            woche_.Min = gesamt_.Min = 0.0;
            r_.Nachtzufluss = 0.0;
        }
        // With no dry-weather days the wastewater is 0 even when estimated.
        if (tw_.TW_Tage == 0)
            r_.Monatsschmutzwasser = 0.0;
        // The decisive day is then always day 1.
        woche_.Tag = 1;
    }

    void ohne_Grundlage() {
        r_.Nachtzufluss = 0.0;
        r_.Monatsschmutzwasser = 0.0;
    }

    // An input box until its text is a number; nothing when cancelled.
    std::optional<double> Zahl_abfragen(const std::string& frage, const std::string& vorgabe) {
        // Asks again after each unreadable text; only cancelling leaves the loop.
        for (;;) {
            const auto text = u_.dialoge.eingabe("Fremdwasserberechnung", frage, vorgabe);
            if (!text)
                return std::nullopt;
            if (const auto wert = Zahl_umwandeln(*text))
                return wert;
            u_.dialoge.meldung("Falsche Eingabe !");
        }
    }

    int Tag_abfragen(int vorgabe) {
        const auto text = u_.dialoge.eingabe("Fremdwasserberechnung",
                                             "Min. Zulauf war an welchem Tag des Monats ?",
                                             std::to_string(std::max(vorgabe, 1)));
        // A cancelled or unreadable day gives 1; the day is not range-checked here.
        const auto tag = text ? Ganzzahl_umwandeln(*text) : std::nullopt;
        return tag ? int(*tag) : 1;
    }

    double Minimum_abfragen(const std::string& vorgabe) {
        // Cancelling gives a minimum of 0.
        return Zahl_abfragen("Min. TW-Zulauf [Liter/s] ?", vorgabe).value_or(0.0);
    }

    void manuell_eingeben() {
        // No input boxes run unattended; the three expected entries are logged and the values stay
        // as found.
        if (u_.unbeaufsichtigt) {
            Zeile("*** Eingabe für Min. TW-Zulauf wurde erwartet !");
            Zeile("*** Eingabe für Min.Zulauf-Tag wurde erwartet !");
            Zeile("*** Eingabe für Fremdwasser/Gesamtzulauf wurde erwartet !");
            return;
        }
        // The previous month's minimum is the preset.
        gesamt_.Min = Minimum_abfragen(zahl(e_.Vormonat_Min, 2));
        const int tag = Tag_abfragen(woche_.Tag);
        woche_.Min = gesamt_.Min;
        woche_.Tag = tag;
        // The preset total inflow is that day's Zulauf3 when the day is 1..31, else 0.
        const double zulauf = tag >= 1 && tag <= 31 ? tw_.Zulauf3_am_Tag[std::size_t(tag)] : 0.0;
        for (;;) {
            const auto text = u_.dialoge.eingabe("Fremdwasserberechnung", "Gesamtzulauf [m³/Tag] ?",
                                                 zahl(zulauf, 2));
            woche_.GeZuBeiMin = text ? Zahl_umwandeln(*text).value_or(0.0) : 0.0;
            // Repeats only when the inflow is 0 and the user chooses to enter one; a cancelled box
            // counts as 0.
            if (woche_.GeZuBeiMin != 0.0 ||
                !u_.dialoge.frage("Ohne geschätzten Zulauf kann kein Monatsschmutzwasser\r\n"
                                  "berechnet werden. Wollen Sie doch einen Wert eingeben  ?"))
                return;
        }
    }

    void Zeile(const std::string& text) {
        if (u_.lauflog)
            u_.lauflog(text);
    }

    // One pass only when unattended. A rejected value marks every later pass as rejected and
    // reopens the choice window when there are dry-weather days. The loop ends only on a confirmed
    // share within 0..100.
    void Schleife() {
        bool abgelehnt = false;
        for (;;) {
            Durchgang(abgelehnt);
            if (u_.unbeaufsichtigt)
                return;
            if (!bestaetigt()) {
                abgelehnt = true;
                if (tw_.TW_Tage > 0 && u_.wahl)
                    woche_ = u_.wahl->waehlen(tw_.Auswahl, woche_);
                continue;
            }
            if (r_.Anteil >= 0.0 && r_.Anteil <= 100.0)
                return;
        }
    }

    // One pass: night inflow, the checks that set the share to 0, the share
    // itself and, when it is implausible or was rejected, new values.
    void Durchgang(bool abgelehnt) {
        std::optional<double> anteil;
        double nacht = e_.Nachtzufluss;
        // Reset each pass so that a share forced to 0 keeps no volume from an earlier pass.
        r_.Volumen = 0.0;
        // A negative night inflow beyond a small tolerance sets the error flag and forces share 0.
        if (nacht < -0.001) {
            r_.Fehler = true;
            nacht = 0.0;
            anteil = 0.0;
        }
        if (!gesamt_.gefunden()) {
            u_.dialoge.meldung("Es konnte kein min. TW-Zulauf ermittelt werden ! \r\n"
                               "Min. TW-Zulauf wird auf 0 gesetzt.");
            // Both minima become 0, so a night inflow of 0 does not then exceed them.
            woche_.Min = gesamt_.Min = 0.0;
            nacht = 0.0;
            anteil = 0.0;
        }
        if (nacht > woche_.Min)
            Nachtzufluss_zu_gross(nacht, anteil);
        // The overall candidate's inflow is checked here, while Anteil_rechnen divides by the
        // working-week one.
        if (gesamt_.GeZuBeiMin < 0.001) {
            u_.dialoge.meldung("Gesamter Zulauf bei TW = 0  !\r\nFremdwasser wird auf 0 gesetzt.");
            anteil = 0.0;
        }
        // The share is computed only when no check above has already fixed it.
        if (!anteil)
            anteil = Anteil_rechnen(nacht);
        // After a rejection even a fixed 0 share goes to korrigieren for new values.
        if (*anteil < 0.0 || *anteil > 100.0 || abgelehnt)
            anteil = korrigieren(*anteil, nacht, abgelehnt);
        r_.Anteil = *anteil;
        r_.Nachtzufluss = nacht;
    }

    void Nachtzufluss_zu_gross(double& nacht, std::optional<double>& anteil) {
        if (u_.unbeaufsichtigt) {
            Zeile("Min.TW-Zulauf " + zahl(woche_.Min, 2) + " l/s bei " +
                  zahl(woche_.GeZuBeiMin, 2) + " m³/d am " + std::to_string(woche_.Tag) + "." +
                  std::to_string(e_.monat) + "\r\nGeschätzter Nachtzufluß > Min. TW-Zulauf !" +
                  "\r\nNachtzufluß wird auf min.TW-Zulauf gesetzt.");
            // Unattended, the night inflow is cut to the minimum, which gives share 0.
            nacht = woche_.Min;
            anteil = 0.0;
            return;
        }
        u_.dialoge.meldung("Der geschätzte Nachtzufluß (EW+Ind = " + zahl(nacht, 2) + " l/s) ist " +
                           "\r\n" + "größer als der minimale TW-Zulauf (" + zahl(woche_.Min, 2) +
                           " l/s) !");
        // Cancelling the box has the same effect as an unattended run.
        if (const auto neu = Zahl_abfragen("Neuer Geschätzter Nachtzufluß ?", zahl(nacht, 2)))
            nacht = *neu;
        else {
            nacht = woche_.Min;
            anteil = 0.0;
        }
    }

    // The share of the working-week candidate. A day without total inflow
    // cannot give one: it is reported and the share is 0 instead of asking
    // again for ever with the same day.
    double Anteil_rechnen(double nacht) {
        if (woche_.GeZuBeiMin == 0.0) {
            u_.dialoge.meldung("Fehler bei der Fremdwasserberechnung. GesZuBeiMin=" +
                               zahl(woche_.GeZuBeiMin, 1));
            return 0.0;
        }
        // l/s times 86.4 gives m³/d. Example: minimum 25 and night 16 give 777.6 m³/d, and with
        // 3000 m³/d total inflow the share is 9 × 8640 / 3000 = 25.92 %.
        r_.Volumen = (woche_.Min - nacht) * 86.4;
        return (woche_.Min - nacht) * 8640.0 / woche_.GeZuBeiMin;
    }

    double korrigieren(double anteil, double nacht, bool abgelehnt) {
        if (u_.unbeaufsichtigt) {
            // Unattended, an implausible or rejected share is fixed at 20 %.
            Zeile("*** Fremdwasser <0 oder >100) ! Wird auf 20% gesetzt.");
            return 20.0;
        }
        u_.dialoge.meldung(
            abgelehnt ? "Fremdwasserberechnung ergibt " + zahl(anteil, 1) + " % bei" + "\r\n" +
                            "bei min. TW-Zulauf " + zahl(woche_.Min, 2) +
                            " l/s (EW+Ind=" + zahl(nacht, 2) + " l/s)"
                      : "Achtung ! Fremdwasserberechnung ergibt " + zahl(anteil, 1) + " %  !" +
                            "\r\n" + "Bitte ändern Sie den Wert für min. TW-Zulauf. (EW+Ind=" +
                            zahl(nacht, 2) + " l/s)");
        woche_.Tag = Tag_abfragen(woche_.Tag);
        // The new minimum goes to both candidates. The recomputed share is not range-checked here;
        // Schleife repeats until a confirmed share lies in 0..100.
        woche_.Min = gesamt_.Min = Minimum_abfragen(zahl(woche_.Min, 2));
        return Anteil_rechnen(nacht);
    }

    bool bestaetigt() {
        const std::string anteil = "Fremdwasser = " + zahl(r_.Anteil, 1) + " % ";
        const std::string frage = "Wollen Sie diesen Wert beibehalten ?";
        // With a known day the question names day and month; without one it shows only the values.
        if (woche_.Tag >= 1)
            return u_.dialoge.frage(anteil + "bei TW-Zulauf " + zahl(woche_.Min, 2) + " l/s" +
                                    "\r\n" + "und Gesamtzulauf " + zahl(woche_.GeZuBeiMin, 1) +
                                    " m³ am " + std::to_string(woche_.Tag) + "." +
                                    std::to_string(e_.monat) + "." + "\r\n" + frage);
        return u_.dialoge.frage(anteil + "bei TW-Zulauf " + zahl(woche_.Min, 1) + " l/s" + "\r\n" +
                                "und Gesamtzulauf " + zahl(woche_.GeZuBeiMin, 2) + " m³ " + "\r\n" +
                                frage);
    }

    const Trockenwetter& tw_;
    const Fremdwassereinstellungen& e_;
    Fremdwasserumgebung& u_;
    Fremdwasserergebnis r_;
    // woche_ ends as the decisive candidate and gesamt_ as the overall minimum of the result.
    Minimumkandidat woche_, gesamt_;
};

} // namespace

Fremdwasserergebnis Fremdwasser_berechnen(const Trockenwetter& tw,
                                          const Fremdwassereinstellungen& e,
                                          Fremdwasserumgebung& u) {
    // Each call uses a fresh Rechnung, so no state carries over between months.
    return Rechnung(tw, e, u).ausfuehren();
}

} // namespace tavona::monat
