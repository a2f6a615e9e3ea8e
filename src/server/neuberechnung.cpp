/*
 * Recomputes the stored formula values of one plant. Formeln_nachrechnen loads the plant's
 * catalogue and the days in range with the row-lock clause the database gives. It walks them in
 * date order and carries each recomputed record forward as the previous day of the next.
 * Formeln_neu_berechnen runs that walk inside its own transaction; its callback counts locked and
 * checked days and writes each day whose slots changed. Tagesmeldungen collects formula messages
 * per day and passes each distinct text on once.
 */
#include "server/neuberechnung.h"

#include "core/kalender.h"
#include "core/tagessatz.h"
#include "formula/formel_berechnen.h"
#include "server/formelkatalog.h"
#include "server/namen.h"
#include "server/tagebuch.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tavona::server {
namespace {

// Slots whose stored bytes differ.
int Unterschiede(const Tagessatz& a, const Tagessatz& b) {
    // Compares bit patterns instead of values, so NaN equals itself and a change from 0.0 to -0.0
    // counts.
    int n = 0;
    for (int slot = 1; slot <= kSlotzahl; ++slot)
        n += std::bit_cast<std::uint64_t>(a.wert(slot)) !=
             std::bit_cast<std::uint64_t>(b.wert(slot));
    return n;
}

Tagessatz Tag_lesen(const std::string& bytes, std::int64_t tag) {
    auto satz = Tagessatz::lesen(bytes);
    if (!satz)
        throw Speicherfehler("Der gespeicherte Tag " + Datum_formatieren(double(tag)) +
                             " ist kein Tagessatz.");
    return *satz;
}

std::vector<std::pair<std::int64_t, Tagessatz>> Tage_lesen(Datenbank& db, int anlage,
                                                           std::int64_t von, std::int64_t bis) {
    // zeilensperre appends the database's row-lock clause to the query.
    auto a = db.anweisung(std::string("SELECT datum, satz FROM tage WHERE anlage = ?1 "
                                      "AND datum BETWEEN ?2 AND ?3 ORDER BY datum")
                              .append(db.zeilensperre()));
    a.binden(1, anlage).binden(2, von).binden(3, bis);
    std::vector<std::pair<std::int64_t, Tagessatz>> tage;
    while (a.schritt())
        tage.emplace_back(a.ganzzahl(0), Tag_lesen(a.blob(1), a.ganzzahl(0)));
    return tage;
}

// The three passes repeat a faulty formula's message: each text once per day.
class Tagesmeldungen {
public:
    formel::Formelmeldungen merken() {
        // Both members of the Formelmeldungen get the same function, so both kinds of message land
        // in one list, kept unique by exact text.
        const auto merken = [this](const std::string& text) {
            if (std::find(texte_.begin(), texte_.end(), text) == texte_.end())
                texte_.push_back(text);
        };
        return {merken, merken};
    }
    void weitergeben(std::int64_t tag, const std::function<void(const std::string&)>& meldung) {
        for (const auto& text : texte_)
            meldung(Datum_formatieren(double(tag)) + ": " + text);
        // Cleared after each day, so a message that repeats on the next day is reported again.
        texte_.clear();
    }

private:
    std::vector<std::string> texte_;
};

} // namespace

void Formeln_nachrechnen(Datenbank& db, int anlage, std::optional<std::int64_t> von,
                         std::optional<std::int64_t> bis,
                         const std::function<void(const std::string&)>& meldung,
                         const Tagesnachrechnung& je_Tag) {
    Lesetransaktion t(db);
    Tagebuch tagebuch(db);
    const auto a = tagebuch.anlage(anlage);
    if (!a)
        throw Katalogfehler("Die Anlage " + std::to_string(anlage) + " gibt es nicht.");
    const katalog::Katalog formeln = Formelkatalog_der_Anlage(db, anlage);
    // The range is clamped to the diary: with beginn 100, ende 830, von 50 and no bis, the walk
    // covers 100..830.
    const std::int64_t anfang = std::max(von.value_or(a->beginn), a->beginn);
    const std::int64_t ende = std::min(bis.value_or(a->ende), a->ende);
    Tagessatz vortag;
    // A range that starts after the first day builds on the stored day before it, and a missing
    // day is passed as empty bytes; at the first day vortag stays default-constructed.
    if (anfang > a->beginn)
        vortag = Tag_lesen(tagebuch.tag(anlage, anfang - 1).value_or(""), anfang - 1);

    Tagesmeldungen meldungen;
    const formel::Formelmeldungen merken = meldungen.merken();
    for (auto& [tag, satz] : Tage_lesen(db, anlage, anfang, ende)) {
        Tagessatz neu = satz;
        // For locked days and days without values, neu stays equal to satz, so they change nothing
        // and serve unchanged as the base of the next day.
        if (!satz.gesperrt() && !ohne_Werte(satz))
            formel::Formeln_Berechnen(neu, vortag, formeln, merken);
        meldungen.weitergeben(tag, meldung);
        je_Tag(tag, satz, neu, formeln);
        // The recomputed record becomes the base, not the stored one, so "D" and "S" formulas see
        // the new values.
        vortag = neu;
    }
}

Neuberechnung Formeln_neu_berechnen(Datenbank& db, int anlage, std::optional<std::int64_t> von,
                                    std::optional<std::int64_t> bis,
                                    const std::function<void(const std::string&)>& meldung) {
    // Opened before the walk, so every write in the callback belongs to it; nothing is confirmed
    // if any step throws.
    Transaktion t(db);
    Tagebuch tagebuch(db);
    Neuberechnung n;
    Formeln_nachrechnen(db, anlage, von, bis, meldung,
                        [&](std::int64_t tag, const Tagessatz& satz, const Tagessatz& neu,
                            const katalog::Katalog&) {
                            if (satz.gesperrt()) {
                                ++n.gesperrt;
                                return;
                            }
                            ++n.geprueft;
                            const int werte = Unterschiede(neu, satz);
                            if (werte == 0)
                                return;
                            // Any result other than Geschrieben aborts the whole run before
                            // bestaetigen is reached.
                            if (tagebuch.schreiben(anlage, tag, neu) !=
                                Tagebuch::Ergebnis::Geschrieben)
                                throw Speicherfehler("Der Tag " + Datum_formatieren(double(tag)) +
                                                     " lässt sich nicht schreiben.");
                            ++n.geaenderte_Tage;
                            n.geaenderte_Werte += werte;
                        });
    t.bestaetigen();
    return n;
}

bool ohne_Werte(const Tagessatz& satz) {
    // Only slots 1 to 249 count as entered values; later slots are not looked at.
    constexpr int kLetzterWert = 249;
    for (int slot = 1; slot <= kLetzterWert; ++slot)
        if (!ist_Fehlwert(satz.wert(slot)))
            return false;
    return true;
}

std::string Neuberechnung_Bericht(int anlage, const Neuberechnung& n) {
    std::string text = "Neuberechnung Anlage " + std::to_string(anlage) + ": " +
                       Anzahl(n.geprueft, "Tag", "Tage") + " geprüft, " +
                       Anzahl(n.geaenderte_Tage, "Tag", "Tage") + " mit " +
                       Anzahl(n.geaenderte_Werte, "Wert", "Werten") + " geändert";
    // Locked days are mentioned only when there are any.
    if (n.gesperrt > 0)
        text += ", " + Anzahl(n.gesperrt, "gesperrter Tag", "gesperrte Tage") + " übersprungen";
    return text + ".";
}

} // namespace tavona::server
