/*
 * Holds the state of the day-entry screen for one plant: the current day's record and the day
 * before, fetched with "HR" and "DR"; the rows built from the catalogue's display list; the
 * selected row; and the mode. Every way of leaving the day or an editing mode passes through
 * Aenderungen_abfragen. That method asks about changed values and stores them through Tag_senden;
 * a failed store keeps the day and the values. Minute_vergangen returns an idle editing screen to
 * read mode and stores pending changes without asking.
 */
#include "diary/tageseingabe.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/selektionsdatei.h"
#include "catalogue/selektive_anzeige.h"
#include "catalogue/textalias.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/rechte.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/tavona_ini.h"
#include "diary/tageszeile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>

namespace tavona::tagebuch {
namespace {

constexpr const char* kSpeicherfrage = "Änderungen speichern ?";
// A failed save keeps the entered values on screen; the day is not left.
constexpr const char* kSpeicherfehler =
    "Die Änderungen konnten nicht gespeichert werden !\r\n"
    "Sie bleiben auf dem Bildschirm erhalten. Bitte speichern Sie später erneut.";

} // namespace

Tageseingabe::Tageseingabe(Eingabeumgebung umgebung) : u_(std::move(umgebung)) {}

std::string Tageseingabe::Moduskaption() const {
    // A locked record shows GESPERRT whatever the mode.
    if (gesperrt_)
        return "Modus : GESPERRT";
    switch (modus_) {
    case Modus::Aendern:
        return "Modus : Ändern";
    case Modus::Neueingabe:
        return "Modus : Neueingabe";
    case Modus::Lesen:
        break;
    }
    return "Modus : Nur Lesen";
}

std::string Tageseingabe::Anlagenmarke() const {
    const auto& anlage = u_.katalog.anlage;
    // A pumping station gives "P" even when it also has effluent values; otherwise "xA" marks a
    // plant without them.
    if (anlage.Pumpstation)
        return "P";
    return anlage.Ablaufwerte ? "" : "xA";
}

int Tageseingabe::AktInd() const {
    // Index 0 stands for no row; Feldtext and Schluesselwerte return empty for it.
    return zeilen_.empty() ? 0 : zeilen_[std::size_t(zeile_)].index;
}

int Tageseingabe::aktuelle_Gruppe() const {
    return u_.katalog.katalog.parameter(AktInd()).Gruppe;
}

formel::Formelmeldungen Tageseingabe::Formelmeldungen() const {
    return {[this](const std::string& t) { u_.dialoge.meldung(t); },
            [this](const std::string& t) { u_.protokoll.Meldung(t); }};
}

bool Tageseingabe::berechnet(int index) const {
    const auto* eintrag = u_.katalog.katalog.eintrag_von(index);
    // Only formulas containing "$F" count as computed here; other formulas do not.
    return eintrag && eintrag->Formel.find("$F") != std::string::npos;
}

// Clears only the loaded day; unlike Anlage_geladen, it keeps the mode, the changed flag, the
// selected row and the selective list.
void Tageseingabe::leeren() {
    zeilen_.clear();
    geladen_ = false;
    gesperrt_ = false;
    satzdatum_ = 0.0;
}

void Tageseingabe::Anlage_geladen() {
    leeren();
    selektiv_ = false;
    modus_ = Modus::Lesen;
    geaendert_ = false;
    zeile_ = 0;
}

bool Tageseingabe::Selektive_Anzeige(bool an) {
    auto& k = u_.katalog.katalog;
    // Asking for the state already set changes nothing and succeeds.
    if (an == selektiv_)
        return true;
    if (!an) {
        k.Anzeigeliste_setzen(normale_Anzeigeliste_);
        selektiv_ = false;
        return true;
    }
    const auto pfad =
        Datei_im_Verzeichnis(u_.sitzung.Programmverzeichnis,
                             katalog::Selektionsdatei::Dateiname(u_.sitzung.Anlagenkennung));
    std::ifstream datei(pfad, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(datei), {}};
    auto liste =
        katalog::Selektive_Anzeigeliste(katalog::Selektionsdatei::lesen(inhalt), k, u_.protokoll);
    // An empty selection leaves the display list and the flag as they were and reports false.
    if (liste.empty())
        return false;
    // The normal list is saved only now, after the selection proved non-empty, and is restored
    // when the selection is switched off.
    normale_Anzeigeliste_ = k.Anzeigeliste();
    k.Anzeigeliste_setzen(std::move(liste));
    selektiv_ = true;
    return true;
}

bool Tageseingabe::Lies_und_aktualisiere() {
    try {
        // The selected row is remembered because Zeilen_bauen reclamps it; after the rows are
        // rebuilt it is restored within the new row count.
        const int gemerkt = zeile_;
        leeren();
        auto& d = u_.server.daten();
        const double tag = std::floor(u_.sitzung.aktuelles_Datum);
        // "HR" first: "DR" of the plant's first day empties the previous day again.
        const bool im_Fenster =
            d.DataInfo.Satzzahl > 0 && tag >= d.DataInfo.MinDatum && tag <= d.DataInfo.MaxDatum;
        if (!im_Fenster || !u_.server.ServerBefehl("HR", u_.sitzung.Anlagenkennung, tag - 1) ||
            !u_.server.ServerBefehl("DR", u_.sitzung.Anlagenkennung, tag)) {
            u_.dialoge.meldung("Fehler in der Datenkontinuität !\r\n"
                               "Keinen Datensatz mit diesem Datum gefunden.");
            return false;
        }
        aktsatz_ = d.Empfangssatz;
        vortag_ = d.Vortag;
        const Datum datum = aktsatz_.datum();
        // An invalid record date leaves satzdatum_ at 0 from leeren, but the day is still loaded
        // and shown.
        if (ist_gueltiges_Datum(datum.jahr, datum.monat, datum.tag))
            satzdatum_ = Datum_kodieren(datum);
        else
            u_.dialoge.meldung("Fehlerhaftes Datumsformat in den Daten !");
        gesperrt_ = aktsatz_.gesperrt();
        geladen_ = true;
        Display_New();
        zeile_ = std::clamp(gemerkt, 0, std::max(0, int(zeilen_.size()) - 1));
        return true;
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! Lies_und_aktualisiere_ListBox");
        return false;
    }
}

void Tageseingabe::Display_New() {
    try {
        // In an editing mode the whole record's formulas are computed first; Zeilen_bauen then
        // computes each listed parameter again as it builds its row.
        if (Bearbeitung())
            Formeln_rechnen();
        Zeilen_bauen();
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! Display_New");
    }
}

void Tageseingabe::Formeln_rechnen() {
    formel::Formeln_Berechnen(aktsatz_, vortag_, u_.katalog.katalog, Formelmeldungen());
}

void Tageseingabe::Zeilen_bauen() {
    const auto& k = u_.katalog.katalog;
    const auto meldungen = Formelmeldungen();
    zeilen_.clear();
    for (int index : k.Anzeigeliste()) {
        const auto* eintrag = k.eintrag_von(index);
        // Indices of the display list without a catalogue entry get no row.
        if (!eintrag)
            continue;
        if (Bearbeitung())
            formel::Formel_Berechnen(aktsatz_, index, vortag_, k, meldungen);
        const auto& p = k.parameter(index);
        // Alias texts are read from limits_ini only for parameters flagged with Alias.
        const auto alias =
            p.Alias ? katalog::Alias_lesen(u_.limits_ini, index) : std::vector<std::string>{};
        zeilen_.push_back({index, Tageszeile(*eintrag, p, aktsatz_.wert(index), vortag_.wert(index),
                                             alias, u_.sitzung.Dezimaltrenner)});
    }
    // Keeps the selection inside the rows; with no rows it becomes 0.
    zeile_ = std::clamp(zeile_, 0, std::max(0, int(zeilen_.size()) - 1));
}

void Tageseingabe::Zeile_waehlen(int zeile) {
    // Aktivitaet runs even for a row outside the list, which is then ignored.
    Aktivitaet();
    if (zeile >= 0 && zeile < int(zeilen_.size()))
        zeile_ = zeile;
}

int Tageseingabe::erste_Zeile_der_Gruppe(int gruppe) const {
    const auto& k = u_.katalog.katalog;
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (k.parameter(zeilen_[i].index).Gruppe == gruppe)
            return int(i);
    // -1 when no row belongs to the group.
    return -1;
}

std::string Tageseingabe::Feldtext() const {
    const int index = AktInd();
    if (index == 0)
        return {};
    if (Bearbeitung() && berechnet(index)) {
        const std::string& form = u_.katalog.katalog.eintrag_von(index)->Formel;
        // While editing, the formula text between "$F" and the next "$" is shown: "$F12*3$" gives
        // "12*3". Without a closing "$", the rest of the formula is taken.
        const auto anfang = form.find("$F") + 2;
        return form.substr(anfang, form.find('$', anfang) - anfang);
    }
    const auto& p = u_.katalog.katalog.parameter(index);
    return Wert_als_Text(aktsatz_.wert(index), p, {}, u_.sitzung.Dezimaltrenner);
}

std::vector<std::string> Tageseingabe::Schluesselwerte() const {
    constexpr std::size_t kHoechstens = 11;
    const int index = AktInd();
    std::vector<std::string> werte;
    if (index == 0 || !u_.katalog.katalog.parameter(index).Alias)
        return werte;
    const auto texte = katalog::Alias_lesen(u_.limits_ini, index);
    // At most 11 texts, each numbered from 0 as "0=text".
    for (std::size_t i = 0; i < texte.size() && i < kHoechstens; ++i)
        werte.push_back(std::to_string(i) + "=" + texte[i]);
    return werte;
}

bool Tageseingabe::Tag_senden() {
    // Only a logged-on user stores values; whoever got here otherwise keeps them on screen.
    if (!u_.sitzung.angemeldet) {
        u_.dialoge.meldung(kSpeicherfehler);
        return false;
    }
    // The record goes into Empfangssatz and is stored under satzdatum_; geaendert_ clears only on
    // success.
    u_.server.daten().Empfangssatz = aktsatz_;
    if (!u_.server.DatenSpeichern(u_.sitzung.Anlagenkennung, satzdatum_)) {
        u_.dialoge.meldung(kSpeicherfehler);
        return false;
    }
    geaendert_ = false;
    return true;
}

bool Tageseingabe::Aenderungen_abfragen() {
    // False only when the user wanted the changes stored and storing failed. A "No", a locked day
    // or no changes clear the changed flag and let the caller go on.
    if (!gesperrt_ && geaendert_ && u_.dialoge.frage(kSpeicherfrage) && !Tag_senden())
        return false;
    geaendert_ = false;
    return true;
}

bool Tageseingabe::Vorheriger_Tag() {
    double tag = std::floor(u_.sitzung.aktuelles_Datum) - 1;
    const double erster = u_.server.daten().DataInfo.MinDatum;
    // When already on the first day, this clamps to it with a message; Tag_waehlen then returns
    // false because the day is unchanged.
    if (tag < erster) {
        tag = erster;
        u_.dialoge.meldung("Erster Datensatz.");
    }
    return Tag_waehlen(tag);
}

bool Tageseingabe::Naechster_Tag() {
    const double tag = std::floor(u_.sitzung.aktuelles_Datum) + 1;
    // Going forward past the last day clamps without a message.
    return Tag_waehlen(std::min(tag, u_.server.daten().DataInfo.MaxDatum));
}

bool Tageseingabe::Tag_waehlen(double datum) {
    try {
        datum = std::floor(datum);
        // The same day returns false before any question, so nothing is reloaded.
        if (datum == std::floor(u_.sitzung.aktuelles_Datum))
            return false;
        Aktivitaet();
        if (!Aenderungen_abfragen())
            return false;
        const auto& fenster = u_.server.daten().DataInfo;
        // Clamped to the window only when it holds records; an empty window takes the date as
        // given.
        if (fenster.Satzzahl > 0)
            datum = std::clamp(datum, fenster.MinDatum, fenster.MaxDatum);
        u_.sitzung.aktuelles_Datum = datum;
        // The date is set even before the session is initialised, but it is read only once the
        // session is initialised.
        if (u_.sitzung.initialisiert)
            Lies_und_aktualisiere();
        return true;
    } catch (const std::exception&) {
        u_.dialoge.meldung("Fehler im Kalender. Bitte benachrichtigen Sie Varnholt Systems !");
        return false;
    }
}

bool Tageseingabe::Lesen() {
    try {
        if (geaendert_) {
            // After the idle timeout the changes are stored without a question; if storing fails,
            // the screen stays in its editing mode.
            if (automatisch_) {
                if (!Tag_senden())
                    return false;
                u_.protokoll.Meldung("Automatische Umschaltung in den Lesen-Modus !");
            } else if (!Aenderungen_abfragen()) {
                return false;
            }
        }
        // The idle counter and the automatic flag reset with every switch to read mode.
        minuten_ = 0;
        automatisch_ = false;
        geaendert_ = false;
        modus_ = Modus::Lesen;
        zeile_ = 0;
        if (u_.sitzung.initialisiert)
            Lies_und_aktualisiere();
        return true;
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! Lesen1");
        return false;
    }
}

bool Tageseingabe::Modus_betreten(Modus modus) {
    Aktivitaet();
    // Pending changes are settled first, then the right and the log-on are checked; a refusal
    // keeps the old mode, but the settled changes stay settled.
    if (!Aenderungen_abfragen())
        return false;
    if (!Recht_anfordern(Recht::Messwerte_eingeben, u_.rechte, u_.sitzung, u_.dialoge,
                         u_.Anmeldedialog) ||
        !u_.sitzung.angemeldet)
        return false;
    geaendert_ = false;
    modus_ = modus;
    zeile_ = 0;
    if (u_.sitzung.initialisiert)
        Lies_und_aktualisiere();
    return true;
}

bool Tageseingabe::Aendern() {
    try {
        return Modus_betreten(Modus::Aendern);
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! Aendern1Click");
        return false;
    }
}

bool Tageseingabe::Neueingabe() {
    try {
        return Modus_betreten(Modus::Neueingabe);
    } catch (const std::exception&) {
        u_.protokoll.InfoMeldung("Fehler ! Neueingabe1Click");
        return false;
    }
}

void Tageseingabe::Speichern() {
    if (!Bearbeitung() || gesperrt_)
        return;
    // The question comes first; without changes, a "Yes" stores nothing.
    if (u_.dialoge.frage(kSpeicherfrage) && geaendert_)
        Tag_senden();
}

void Tageseingabe::Bearbeitung_beenden() {
    if (!Bearbeitung())
        return;
    // Settling here clears geaendert_, so the Lesen call after it asks nothing more.
    Aenderungen_abfragen();
    geaendert_ = false;
    automatisch_ = false;
    Lesen();
}

void Tageseingabe::Minute_vergangen() {
    if (!Bearbeitung())
        return;
    // With Aendern_Timeout at 10, the eleventh counted minute stores pending changes without
    // asking and switches to read mode.
    if (++minuten_ <= u_.tavona_ini.lies(tavona_ini::Aendern_Timeout))
        return;
    minuten_ = 0;
    automatisch_ = true;
    Lesen();
}

int Tageseingabe::naechste_Zeile(int zeile, bool berechnete_ueberspringen) const {
    const int letzte = int(zeilen_.size()) - 1;
    // The result never passes the last row, which is returned even when it is computed; with no
    // rows it is -1.
    int n = std::min(zeile + 1, letzte);
    while (berechnete_ueberspringen && n < letzte && berechnet(zeilen_[std::size_t(n)].index))
        ++n;
    return n;
}

} // namespace tavona::tagebuch
