/*
 * Runs the quick-entry month grid. Monat_Lesen fetches each day with "DR" into puffer_ and turns
 * the listed values into cell texts, keeping a copy of each column as read. Monat_Schreiben checks
 * the cells, computes each unlocked day's formulas against the day before, and stores the days one
 * by one. The unsaved and input-error flags decide whether a month change or closing may go ahead,
 * and the question about unsaved changes always comes before any month limit is checked.
 */
#include "diary/schnelleingabe.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/zahlen.h"
#include "formula/formel_berechnen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavona::tagebuch {
namespace {

const char* const kUngesichert =
    "Sie haben die Änderungen noch nicht gesichert !\r\nÄnderungen speichern ?";
const char* const kNetzfehler_Lesen = "Netzwerkfehler beim Lesen der Tageswerte !";

// Nine significant digits, the most a cell shows, in exponent form ("3.14159000e+00").
std::string neun_Stellen(double wert) {
    // Scientific form with 8 digits after the point gives nine significant digits; 40 bytes hold
    // any double in that form.
    char puffer[40];
    return {
        puffer,
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 8).ptr};
}

std::vector<int> gelistete_Parameter(const katalog::Katalog& katalog) {
    std::vector<int> liste;
    for (int index : katalog.Anzeigeliste()) {
        const auto* eintrag = katalog.eintrag_von(index);
        // Indices without a catalogue entry and parameters with any formula are left out, so
        // computed values get no row.
        if (eintrag && eintrag->Formel.empty())
            liste.push_back(index);
    }
    return liste;
}

} // namespace

bool Schnelleingabe_freigeben(const Rechtetabelle& rechte, const Sitzung& sitzung, Dialoge& dialoge,
                              const std::function<void()>& Anmeldedialog, bool selektive_Anzeige) {
    // The window stays closed unless someone is logged on after Recht_anfordern, even when the
    // right itself was granted.
    if (!Recht_anfordern(Recht::Schnelleingabe, rechte, sitzung, dialoge, Anmeldedialog) ||
        !sitzung.angemeldet)
        return false;
    if (!selektive_Anzeige) {
        dialoge.meldung("Achtung ! Benutzen Sie die Schnelleingabe möglichst nur\r\n"
                        "zum Nachtragen alter Werte und NICHT zur täglichen Eingabe.\r\n"
                        "Sie müssen evtl. eine Neuberechnung des Tagebuchs vornehmen,\r\n"
                        "um die korrekte Berechnung von Formelwerten zu gewährleisten.");
        dialoge.meldung(
            "Achtung bei Fehleingaben : Es wird keine Grenzwertüberprüfung vorgenommen !");
    }
    return true;
}

std::string Zelltext(double wert, char trenner) {
    if (ist_Fehlwert(wert))
        return {};
    // Infinity and NaN show as "0".
    if (!std::isfinite(wert))
        return "0";
    std::string text = neun_Stellen(wert);
    double gerundet = wert;
    // Reading the nine-digit text back gives the rounded value. 1234567890.4 becomes
    // "1.23456789e+09", that is 1234567890; this reaches 1e9 and keeps the exponent form as
    // "1,23456789E+09" with a comma. 3.14159265358 becomes 3.14159265 and is formatted with two
    // decimals.
    std::from_chars(text.data(), text.data() + text.size(), gerundet);
    if (std::fabs(gerundet) < 1e9)
        return Zahl_formatieren(gerundet, 2, trenner);
    std::replace(text.begin(), text.end(), '.', trenner);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::optional<double> Zelle_lesen(std::string_view text) {
    if (text.empty() || text == "x" || text == "X")
        return kFehlwert;
    return Zahl_umwandeln(text);
}

Schnelleingabe::Schnelleingabe(Schnelleingabe_Umgebung umgebung)
    : u_(umgebung), parameter_(gelistete_Parameter(umgebung.katalog)) {
    // Only the month and year of the shown day are kept; the grid stays empty until Monat_Lesen.
    const Datum tag = Datum_dekodieren(u_.sitzung.aktuelles_Datum);
    monat_ = tag.monat;
    jahr_ = tag.jahr;
}

std::string Schnelleingabe::Monatstext() const {
    return Monatsname(monat_) + " " + std::to_string(jahr_);
}

int Schnelleingabe::Tagnummer(int d) const {
    return puffer_.at(std::size_t(d - 1)).datum().tag;
}

bool Schnelleingabe::gesperrt(int d) const {
    return puffer_.at(std::size_t(d - 1)).gesperrt();
}

const std::string& Schnelleingabe::Zelle(int zeile, int d) const {
    return spalten_.at(std::size_t(d - 1)).text.at(std::size_t(zeile));
}

bool Schnelleingabe::Zelle_aendern(int zeile, int d, std::string text) {
    if (gesperrt(d))
        return false;
    // Unchanged text leaves the unsaved flag alone, so retyping the shown value marks nothing.
    auto& zelle = spalten_.at(std::size_t(d - 1)).text.at(std::size_t(zeile));
    if (zelle != text) {
        zelle = std::move(text);
        ungesichert_ = true;
    }
    return true;
}

double Schnelleingabe::Datum_von(int d) const {
    return Datum_kodieren(jahr_, monat_, erster_ + d - 1);
}

bool Schnelleingabe::Monat_Lesen() {
    spalten_.clear();
    // Every buffered record is reset, so slots beyond the days read hold default records.
    puffer_.fill(Tagessatz());
    const double beginn = std::floor(u_.server.daten().DataInfo.MinDatum);
    const double monatsanfang = Datum_kodieren(jahr_, monat_, 1);
    // erster_ moves only when the diary's first day falls strictly inside this month. A first day
    // of 15 March gives beginn - monatsanfang = 14 and erster_ = 15, so column 1 is the 15th. A
    // first day on the 1st, or in an earlier month, gives 1.
    erster_ = beginn > monatsanfang && beginn < monatsanfang + Tage_im_Monat(monat_, jahr_)
                  ? int(beginn - monatsanfang) + 1
                  : 1;
    // Reading stops at the month's last day or at the plant's last data day, whichever comes
    // first.
    const double ende = std::min(Datum_kodieren(jahr_, monat_, Tage_im_Monat(monat_, jahr_)),
                                 std::floor(u_.server.daten().DataInfo.MaxDatum));
    for (int d = 1; Datum_von(d) <= ende; ++d) {
        if (!u_.server.ServerBefehl("DR", u_.sitzung.Anlagenkennung, Datum_von(d))) {
            u_.dialoge.meldung(kNetzfehler_Lesen);
            // A network error returns true, which Monat_wechseln turns into closing the window;
            // the days read so far stay in the grid.
            return true;
        }
        // A record for another date ends the month after the last good day, and the result stays
        // false.
        if (!Tag_lesen(d))
            break;
    }
    return false;
}

// Takes the received record as day d; false when it is another day.
bool Schnelleingabe::Tag_lesen(int d) {
    const Tagessatz& satz = u_.server.daten().Empfangssatz;
    // The server's record must carry exactly the requested day, compared by year, month and
    // erster_ + d - 1.
    if (satz.datum() != Datum{jahr_, monat_, erster_ + d - 1}) {
        u_.dialoge.meldung("Fehler ! Datumsfolge ist nicht kontinuierlich !\r\n"
                           "Bitte überprüfen Sie die Tagebuchdatei.");
        return false;
    }
    puffer_[std::size_t(d - 1)] = satz;
    Spalte spalte;
    for (int index : parameter_)
        spalte.text.push_back(Zelltext(satz.wert(index), u_.sitzung.Dezimaltrenner));
    // The as-read copy lets Zellen_pruefen tell untouched cells from edited ones.
    spalte.gelesen = spalte.text;
    spalten_.push_back(std::move(spalte));
    return true;
}

Schnelleingabe::Schreibergebnis Schnelleingabe::Monat_Schreiben() {
    if (!u_.dialoge.frage("Daten vom Monat " + Monatsname(monat_) + " speichern ?"))
        return Schreibergebnis::nicht_gewollt;
    // Cleared before checking, so a clean check after earlier faulty input lets month changes and
    // closing go ahead again.
    eingabefehler_ = false;
    const auto werte = Zellen_pruefen();
    if (!werte) {
        eingabefehler_ = true;
        return Schreibergebnis::Eingabefehler;
    }
    if (spalten_.empty()) {
        u_.dialoge.meldung("Fehler in Monat_Schreiben !\r\nMehr als 31 Monatstage.");
        return Schreibergebnis::keine_Tage;
    }
    return Tage_senden(*werte) ? Schreibergebnis::gespeichert : Schreibergebnis::Sendefehler;
}

// The value of every cell, day by day; nothing after the message about the
// first cell that is no number.
std::optional<std::vector<std::vector<double>>> Schnelleingabe::Zellen_pruefen() {
    std::vector<std::vector<double>> werte;
    for (int d = 1; d <= Tage(); ++d) {
        const Spalte& spalte = spalten_[std::size_t(d - 1)];
        auto& tag = werte.emplace_back();
        for (std::size_t z = 0; z < parameter_.size(); ++z) {
            const int index = parameter_[z];
            // An untouched cell keeps the exact value from the server and only edited texts are
            // parsed, so a shown "3,14" does not overwrite 3.14159.
            const auto wert = spalte.text[z] == spalte.gelesen[z]
                                  ? std::optional(puffer_[std::size_t(d - 1)].wert(index))
                                  : Zelle_lesen(spalte.text[z]);
            if (!wert) {
                // The message names the day of the month and the parameter index, not the column
                // and row.
                u_.dialoge.meldung("Falsche Eingabe bei : Tag/Nr. > " +
                                   std::to_string(erster_ + d - 1) + "/" + std::to_string(index));
                return std::nullopt;
            }
            tag.push_back(*wert);
        }
    }
    return werte;
}

// The last day of the month before, which "D" and "S" formulas of the 1st
// read; every value missing before the plant's first day.
std::optional<Tagessatz> Schnelleingabe::Tag_vor_dem_Monat() {
    const double vortag = Datum_von(1) - 1;
    if (vortag < std::floor(u_.server.daten().DataInfo.MinDatum))
        return Tagessatz();
    // No "HR" is sent for a day before the data window.
    if (!u_.server.ServerBefehl("HR", u_.sitzung.Anlagenkennung, vortag))
        return std::nullopt;
    return u_.server.daten().Vortag;
}

// Day by day: the cells into the record, its formulas (the day before being
// the record just written), "DZ". Locked days are passed over as the server
// refuses them. Stops at the first day the server does not take.
bool Schnelleingabe::Tage_senden(const std::vector<std::vector<double>>& werte) {
    auto vortag = Tag_vor_dem_Monat();
    if (!vortag) {
        u_.dialoge.meldung(kNetzfehler_Lesen);
        return false;
    }
    const formel::Formelmeldungen meldungen{
        [this](const std::string& text) { u_.dialoge.meldung(text); },
        [this](const std::string& text) { u_.protokoll.Meldung(text); }};
    for (int d = 1; d <= Tage(); ++d) {
        Tagessatz& satz = puffer_[std::size_t(d - 1)];
        // A locked day keeps its buffered record and is not sent, but it still becomes the day
        // before for the next day.
        if (!satz.gesperrt()) {
            for (std::size_t z = 0; z < parameter_.size(); ++z)
                satz.setze(parameter_[z], werte[std::size_t(d - 1)][z]);
            // Formulas run after the cells are set, against the previous day as computed in this
            // loop, so day-to-day formulas follow the new values through the month.
            formel::Formeln_Berechnen(satz, *vortag, u_.katalog, meldungen);
            u_.server.daten().Empfangssatz = satz;
            if (!u_.server.DatenSpeichernErzwingen(u_.sitzung.Anlagenkennung, Datum_von(d))) {
                u_.dialoge.meldung("Fehler beim Speichern des Tages " +
                                   Datum_formatieren(Datum_von(d)) +
                                   " !\r\nDieser Tag und die folgenden wurden nicht gesichert.");
                return false;
            }
        }
        *vortag = satz;
    }
    return true;
}

Schnelleingabe::Schreibergebnis Schnelleingabe::Speichern() {
    const auto ergebnis = Monat_Schreiben();
    // Every other result, Sendefehler included, leaves the unsaved flag set.
    if (ergebnis == Schreibergebnis::gespeichert)
        ungesichert_ = false;
    return ergebnis;
}

// The question about unsaved changes; true when the user wanted them stored
// and the server did not take them all.
bool Schnelleingabe::Aenderungen_sichern_gescheitert() {
    // Short-circuits: no unsaved changes or a "No" answer give false, and the caller goes on. An
    // input error also gives false here, which is why callers check eingabefehler_ separately.
    return ungesichert_ && u_.dialoge.frage(kUngesichert) &&
           Speichern() == Schreibergebnis::Sendefehler;
}

Schnelleingabe::Wechsel Schnelleingabe::Monat_wechseln(int schritt) {
    if (Aenderungen_sichern_gescheitert() || eingabefehler_)
        return Wechsel::bleibt;
    if (schritt < 0 && monat_ == 1) {
        u_.dialoge.meldung("Sie sind schon im ersten Monat des Jahres !");
        return Wechsel::bleibt;
    }
    if (schritt > 0 && monat_ == 12) {
        u_.dialoge.meldung("Sie sind schon im letzten Monat des Jahres !");
        return Wechsel::bleibt;
    }
    // A forward step stops without a message when the next month's first day lies beyond the
    // plant's last data day.
    if (schritt > 0 &&
        Datum_kodieren(jahr_, monat_ + 1, 1) > std::floor(u_.server.daten().DataInfo.MaxDatum))
        return Wechsel::bleibt;
    // The month before the diary's first has no day.
    if (schritt < 0 &&
        Datum_kodieren(jahr_, monat_, 1) <= std::floor(u_.server.daten().DataInfo.MinDatum))
        return Wechsel::bleibt;
    // Whatever was not stored goes with the month.
    ungesichert_ = false;
    // The month changes before reading; a network error in Monat_Lesen asks the caller to close
    // the window.
    monat_ += schritt;
    return Monat_Lesen() ? Wechsel::schliessen : Wechsel::gewechselt;
}

bool Schnelleingabe::Schliessen() {
    if (Aenderungen_sichern_gescheitert())
        return false;
    // Answering yes to going back keeps the window open (false); a "No" closes it with nothing
    // stored.
    if (eingabefehler_)
        return !u_.dialoge.frage("Sie haben Fehler bei der Eingabe gemacht\r\n"
                                 "und deshalb wurde noch NICHTS gesichert !\r\n"
                                 "Zurück zum korrigieren in die Schnelleingabe ?");
    return true;
}

} // namespace tavona::tagebuch
