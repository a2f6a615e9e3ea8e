/*
 * Imports day values from a table into one plant's diary, and reports what happened as text. Each
 * header column is first mapped to a parameter index; this happens in the Import constructor,
 * before any row is read. Each row is then merged into the stored day record inside one write
 * transaction. Refused rows, cells and columns, and warnings, are collected as messages in
 * Importergebnis and are not thrown. A missing or second date column, a stored record that cannot
 * be read, or a failed write do throw. The transaction is confirmed only after at least one day
 * took a value and its formulas were recomputed; Importbericht turns the result into report lines.
 */
#include "server/datenimport.h"

#include "catalogue/katalog.h"
#include "core/kalender.h"
#include "core/tagessatz.h"
#include "core/zahlen.h"
#include "server/formelkatalog.h"
#include "server/namen.h"
#include "server/tagebuch.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tavona::server {
namespace {

// Highest index a column may map to; higher and reserved indexes are refused.
constexpr int kLetzterParameter = 249;
// The day count of 01.01.10000: spreadsheets know no later date.
constexpr double kNachJahr9999 = 2958466;

// How one header column was resolved; the date column also has index 0 but an empty reason.
struct Spalte {
    std::string kopf;
    int index = 0;     // 0: the column is refused
    std::string grund; // why
    // Non-blank cells met in a refused column, reported once per column and not per row.
    int abgelehnte_werte = 0;
};

// Tries the assignment file, then a header that is a whole number, then the catalogue names
// compared by Namensschluessel; the first match wins. A numeric header is clamped into -1..1000,
// so a huge number cannot overflow int; Spalte_bestimmen then refuses everything outside 1..249.
std::optional<int> Index_des_Kopfs(const std::string& kopf, const katalog::Katalog& k,
                                   const Spaltenzuordnung& zuordnung) {
    if (const auto index = zuordnung.index(kopf))
        return index;
    if (const auto zahl = Ganzzahl_umwandeln(kopf))
        return int(std::clamp<long long>(*zahl, -1, 1000));
    const std::string schluessel = Namensschluessel(kopf);
    for (int position = 1; position <= k.Wertzahl(); ++position)
        if (Namensschluessel(k.eintrag(position).Name) == schluessel)
            return k.eintrag(position).Index;
    return std::nullopt;
}

// Returns index 0 with a reason for every refused header; the checks run in a fixed order, so the
// first one that fails gives the reason.
Spalte Spalte_bestimmen(const std::string& kopf, const katalog::Katalog& k,
                        const Spaltenzuordnung& zuordnung) {
    Spalte s{kopf, 0, {}};
    if (Namensschluessel(kopf).empty()) {
        s.grund = "Spalte ohne Überschrift";
        return s;
    }
    const auto index = Index_des_Kopfs(kopf, k, zuordnung);
    if (!index)
        s.grund = "kein Parameter dieses Namens oder Index";
    else if (*index < 1 || *index > kLetzterParameter || katalog::ist_reserviert(*index))
        s.grund = "Index " + std::to_string(*index) + " ist kein Parameter des Tagebuchs";
    else if (!k.enthaelt(*index))
        s.grund = "Index " + std::to_string(*index) + " ist nicht im Katalog";
    else if (!k.eintrag_von(*index)->Formel.empty())
        s.grund = Parametername(k, *index) + " ist ein Formelwert und wird berechnet";
    else
        s.index = *index;
    return s;
}

// State of one import: the resolved columns, the position of the date column, the plant's
// catalogue and the result that rows and columns add to.
class Import {
public:
    Import(Datenbank& db, int anlage, const Importtabelle& t, const Spaltenzuordnung& zuordnung)
        : db_(db), tagebuch_(db), nummer_(anlage), t_(t), k_(Formelkatalog_der_Anlage(db, anlage)) {
        spalten_bestimmen(zuordnung);
    }

    // Column refusals are added after all rows, because only then are their value counts known. If
    // no day took a value, the transaction is never confirmed and its destructor rolls everything
    // back.
    Importergebnis ausfuehren(std::optional<std::int64_t> ab) {
        Transaktion transaktion(db_);
        // Read inside the transaction, so the diary bounds checked per row belong to the state
        // being written; Tageswerte_importieren has already checked that the plant exists.
        anlage_ = *tagebuch_.anlage(nummer_);
        // Day count mapped to the row number that first held it, so later rows of the same day can
        // be refused.
        std::map<std::int64_t, int> gesehen;
        for (const Importzeile& z : t_.zeilen)
            zeile_uebernehmen(z, ab, gesehen);
        for (std::size_t i = 0; i < spalten_.size(); ++i)
            spalte_melden(i);
        if (!e_.tage.empty()) {
            neu_berechnen();
            transaktion.bestaetigen();
        }
        return std::move(e_);
    }

private:
    // Skips the date column, accepted columns, and blank-headed columns that held no value; a
    // refused column with a header is reported even with zero values.
    void spalte_melden(std::size_t i) {
        const Spalte& s = spalten_[i];
        if (i == *datumsspalte_ || s.index ||
            (s.abgelehnte_werte == 0 && Namensschluessel(s.kopf).empty()))
            return;
        ablehnen("Spalte \"" + s.kopf + "\": " + s.grund + ", " +
                 Anzahl(s.abgelehnte_werte, "Wert", "Werte") + " nicht übernommen.");
    }

    // Builds one Spalte per header in order, so spalten_[i] matches cell i of every row. A second
    // column for an index already taken is refused; the leftmost one keeps the index, and belegt
    // maps each index to the header that took it.
    void spalten_bestimmen(const Spaltenzuordnung& zuordnung) {
        for (std::size_t i = 0; i < t_.kopf.size(); ++i) {
            if (Namensschluessel(t_.kopf[i]) != "DATUM") {
                spalten_.push_back(Spalte_bestimmen(t_.kopf[i], k_, zuordnung));
                continue;
            }
            if (datumsspalte_)
                throw Importfehler("Die Kopfzeile hat zwei Spalten \"Datum\".");
            datumsspalte_ = i;
            spalten_.push_back({t_.kopf[i], 0, {}});
        }
        if (!datumsspalte_)
            throw Importfehler("Die Kopfzeile hat keine Spalte \"Datum\".");
        std::map<int, std::string> belegt;
        for (Spalte& s : spalten_) {
            if (!s.index)
                continue;
            const auto [it, neu] = belegt.emplace(s.index, s.kopf);
            if (!neu) {
                s.grund =
                    Parametername(k_, s.index) + " steht schon in Spalte \"" + it->second + "\"";
                s.index = 0;
            }
        }
    }

    // A date text is tried first. A plain number counts as a day count only when the table allows
    // it and it lies in 1..2958465.x; its fraction is dropped, so 45000.75 gives day 45000.
    std::optional<std::int64_t> datum(const std::string& text) const {
        if (const auto d = Datum_lesen(text))
            return std::int64_t(*d);
        const auto zahl = Zahl_umwandeln(text);
        if (t_.datum_als_tageszahl && zahl && *zahl >= 1 && *zahl < kNachJahr9999)
            return std::int64_t(std::floor(*zahl));
        return std::nullopt;
    }

    // A short row reads as if its missing cells were blank; the static string keeps the returned
    // reference valid.
    static const std::string& zelle(const Importzeile& z, std::size_t spalte) {
        static const std::string leer;
        return spalte < z.zellen.size() ? z.zellen[spalte] : leer;
    }

    // True if any non-date cell within the header's width is non-blank; rows without one are
    // skipped silently, even when their date is bad.
    bool hat_Werte(const Importzeile& z) const {
        for (std::size_t i = 0; i < spalten_.size(); ++i)
            if (i != *datumsspalte_ && !Namensschluessel(zelle(z, i)).empty())
                return true;
        return false;
    }

    // Counts non-blank cells beyond the last header column; they belong to no parameter.
    int ohne_Spalte(const Importzeile& z) const {
        int n = 0;
        for (std::size_t i = spalten_.size(); i < z.zellen.size(); ++i)
            n += !Namensschluessel(z.zellen[i]).empty();
        return n;
    }

    // Each refusal returns at once, so a row is reported for its first fault only. Cells beyond
    // the header are reported even for a row that is then skipped.
    void zeile_uebernehmen(const Importzeile& z, std::optional<std::int64_t> ab,
                           std::map<std::int64_t, int>& gesehen) {
        const std::string zeile = "Zeile " + std::to_string(z.nummer);
        if (const int n = ohne_Spalte(z))
            ablehnen(zeile + ": " + Anzahl(n, "Wert", "Werte") +
                     " rechts der letzten Spalte der Kopfzeile.");
        if (!hat_Werte(z))
            return;
        const std::string& text = zelle(z, *datumsspalte_);
        const auto tag = datum(text);
        if (!tag)
            return ablehnen(zeile + ": \"" + text + "\" ist kein Datum (TT.MM.JJJJ).");
        // Rows before ab are only counted; no duplicate check is made for them.
        if (ab && *tag < *ab) {
            ++e_.uebersprungen;
            return;
        }
        const std::string wo = zeile + ", " + Datum_formatieren(double(*tag));
        // The day is registered before the range and lock checks, so a later row for a day refused
        // by those checks is refused as a duplicate.
        if (const auto [it, neu] = gesehen.emplace(*tag, z.nummer); !neu)
            return ablehnen(wo + ": der Tag steht schon in Zeile " + std::to_string(it->second) +
                            ".");
        if (!anlage_.enthaelt(*tag))
            return ablehnen(wo + ": der Tag liegt außerhalb des Tagebuchs (" +
                            Datum_formatieren(double(anlage_.beginn)) + " - " +
                            Datum_formatieren(double(anlage_.ende)) + ").");
        // A day that is not stored yet is passed to Tagessatz::lesen as an empty text; if lesen
        // rejects the text, the throw leaves the transaction unconfirmed and nothing of the file
        // stays.
        auto gespeichert = Tagessatz::lesen(tagebuch_.tag(nummer_, *tag).value_or(""));
        if (!gespeichert)
            throw Speicherfehler("Der gespeicherte Tag " + Datum_formatieren(double(*tag)) +
                                 " ist kein Tagessatz.");
        Tagessatz& satz = *gespeichert;
        if (satz.gesperrt())
            return ablehnen(wo + ": der Tag ist gesperrt.");
        // Values are merged into the stored record, so parameters without a column keep their
        // stored values.
        int werte = 0;
        for (std::size_t i = 0; i < spalten_.size(); ++i)
            if (i != *datumsspalte_ && wert_uebernehmen(wo, spalten_[i], zelle(z, i), satz))
                ++werte;
        // When every cell of the row was refused, the day is neither written nor added to e_.tage.
        if (werte == 0)
            return;
        if (tagebuch_.schreiben(nummer_, *tag, satz) != Tagebuch::Ergebnis::Geschrieben)
            throw Speicherfehler("Der Tag " + Datum_formatieren(double(*tag)) +
                                 " lässt sich nicht schreiben.");
        e_.werte += werte;
        e_.tage.insert(*tag);
    }

    // Returns true only when the value was set in satz. A value outside the entry limits is
    // refused, for example 12 with limits 0..10. A value inside them but outside the warning
    // limits, for example 9 with warnings 2..8, is taken with a warning.
    bool wert_uebernehmen(const std::string& wo, Spalte& s, const std::string& text,
                          Tagessatz& satz) {
        if (Namensschluessel(text).empty())
            return false;
        if (!s.index) {
            ++s.abgelehnte_werte;
            return false;
        }
        const std::string was = wo + ", " + Parametername(k_, s.index) + ": ";
        const auto wert = Zahl_umwandeln(text);
        // NaN and infinite values are refused as no number.
        if (!wert || !std::isfinite(*wert)) {
            ablehnen(was + "\"" + text + "\" ist keine Zahl.");
            return false;
        }
        const katalog::Katalogeintrag& e = *k_.eintrag_von(s.index);
        if (!(*wert >= e.Eingabe_unten && *wert <= e.Eingabe_oben)) {
            ablehnen(was + Zahl_allgemein(*wert) + " liegt nicht innerhalb der Grenzen von " +
                     Zahl_allgemein(e.Eingabe_unten) + " bis " + Zahl_allgemein(e.Eingabe_oben) +
                     ".");
            return false;
        }
        const katalog::Parameterdaten& p = k_.parameter(s.index);
        // Warning limits apply only when the lower one is below the upper; equal limits switch the
        // check off.
        if (p.Warnung_unten < p.Warnung_oben && (*wert < p.Warnung_unten || *wert > p.Warnung_oben))
            e_.warnungen.push_back(was + Zahl_allgemein(*wert) +
                                   " liegt außerhalb der Warngrenzen von " +
                                   Zahl_allgemein(p.Warnung_unten) + " bis " +
                                   Zahl_allgemein(p.Warnung_oben) + " (übernommen).");
        satz.setze(s.index, *wert);
        return true;
    }

    // From the first day taken to the end of the last one's month and its
    // next day: month sums and differences to the day before change there.
    void neu_berechnen() {
        const std::int64_t letzter = *e_.tage.rbegin();
        const Datum d = Datum_dekodieren(double(letzter));
        // For days taken on 03.05 and 20.05, the recomputation runs from 03.05 to 31.05. A last
        // day of 31.05 makes the max take 01.06.
        const auto monatsende =
            std::int64_t(Datum_kodieren(d.jahr, d.monat, 1)) + Tage_im_Monat(d.monat, d.jahr) - 1;
        // Formula messages reach e_.formelmeldungen through the callback.
        e_.neuberechnung = Formeln_neu_berechnen(
            db_, nummer_, *e_.tage.begin(), std::max(monatsende, letzter + 1),
            [this](const std::string& text) { e_.formelmeldungen.push_back(text); });
    }

    void ablehnen(std::string text) { e_.abgelehnt.push_back(std::move(text)); }

    Datenbank& db_;
    Tagebuch tagebuch_;
    int nummer_;
    Anlage anlage_;
    const Importtabelle& t_;
    const katalog::Katalog k_;
    std::vector<Spalte> spalten_;
    // Set by spalten_bestimmen, which throws when it stays empty, so the later dereferences always
    // have a value.
    std::optional<std::size_t> datumsspalte_;
    Importergebnis e_;
};

} // namespace

// The plant is checked before Import is built, because the constructor already loads its
// catalogue; a missing plant throws Katalogfehler.
Importergebnis Tageswerte_importieren(Datenbank& db, int anlage, const Importtabelle& tabelle,
                                      const Spaltenzuordnung& zuordnung,
                                      std::optional<std::int64_t> ab) {
    if (!Tagebuch(db).anlage(anlage))
        throw Katalogfehler("Die Anlage " + std::to_string(anlage) + " gibt es nicht.");
    return Import(db, anlage, tabelle, zuordnung).ausfuehren(ab);
}

// Lines come in a fixed order: totals with the range of days, skipped rows, refusals, warnings,
// formula messages, the recomputation report, and a closing note when no value was stored.
std::string Importbericht(int anlage, const Importergebnis& e) {
    std::string text = "Übernommen: " + Anzahl(e.werte, "Wert", "Werte");
    if (!e.tage.empty())
        text += " an " + Anzahl(int(e.tage.size()), "Tag", "Tagen") + " (" +
                Datum_formatieren(double(*e.tage.begin())) + " - " +
                Datum_formatieren(double(*e.tage.rbegin())) + ")";
    text += ".\n";
    if (e.uebersprungen > 0)
        text += Anzahl(e.uebersprungen, "Zeile", "Zeilen") +
                " vor dem ersten abgerufenen Tag übersprungen.\n";
    if (!e.abgelehnt.empty())
        text += "Abgelehnt:\n";
    for (const auto& zeile : e.abgelehnt)
        text += "  " + zeile + "\n";
    if (!e.warnungen.empty())
        text += "Warnungen:\n";
    for (const auto& zeile : e.warnungen)
        text += "  " + zeile + "\n";
    for (const auto& zeile : e.formelmeldungen)
        text += "  Formel " + zeile + "\n";
    if (e.neuberechnung)
        text += Neuberechnung_Bericht(anlage, *e.neuberechnung) + "\n";
    // Also shown when only refusals occurred, since the unconfirmed transaction kept nothing.
    if (e.werte == 0)
        text += "Es wurde nichts gespeichert.\n";
    return text;
}

} // namespace tavona::server
