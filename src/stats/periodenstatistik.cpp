/*
 * Computes the statistics of a chosen period from a container of fixed-size day records.
 * `Statistik_berechnen` prepares an empty result with start extremes and one value row per day,
 * opens the file with `Satzleser`, and lets `Lauf` skip to the first day of the period and then
 * demand one record per consecutive day up to the end. Every message path leaves `gueltig` false;
 * only a complete run computes the means and sets it. `SumHauf` is meant to run afterwards on the
 * stored day values to fill both percentile arrays.
 */
#include "stats/periodenstatistik.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "stats/summenhaeufigkeit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

namespace tavona::statistik {
namespace {

// Hands out the container's records one at a time in file order.
class Satzleser {
public:
    explicit Satzleser(const std::filesystem::path& datei) : ein_(datei, std::ios::binary) {}
    bool offen() const { return static_cast<bool>(ein_); }

    // A trailing piece shorter than `kTagessatzBytes` makes the read fail and counts as the end of
    // the file.
    std::optional<Tagessatz> naechster() {
        std::string bytes(kTagessatzBytes, '\0');
        if (!ein_.read(bytes.data(), std::streamsize(bytes.size())))
            return std::nullopt;
        return Tagessatz::lesen(bytes);
    }

private:
    std::ifstream ein_;
};

double Tag_von(const Tagessatz& satz) {
    return Datum_kodieren(satz.datum());
}

class Lauf {
public:
    Lauf(const Parameterwahl& gewaehlt, Dialoge& dialoge, Periodenstatistik& s)
        : gewaehlt_(gewaehlt), dialoge_(dialoge), s_(s) {}

    // The first record of the period, the ones before it passed over.
    std::optional<Tagessatz> Start_suchen(Satzleser& leser, double start) {
        while (auto satz = leser.naechster())
            if (Tag_von(*satz) >= start)
                return satz;
        dialoge_.meldung("Statistik_berechnen : Startdatum wurde nicht gefunden !");
        return std::nullopt;
    }

    // `erwartet` starts at the period's first day and rises by one per record, so a gap, a
    // repeated day or a first record later than `start` stops with "Falsches Datum". With start D
    // and end D+2, records D, D+1, D+2 are taken and the loop returns true after the third; if the
    // file ends after D+1 it reports incomplete data.
    bool lesen(Satzleser& leser, Tagessatz erster, double start, double ende) {
        std::optional<Tagessatz> satz = std::move(erster);
        for (double erwartet = start;; erwartet += 1.0) {
            if (!satz) {
                dialoge_.meldung("Monatsdaten sind nicht vollständig !");
                return false;
            }
            if (Tag_von(*satz) != erwartet) {
                dialoge_.meldung("Falsches Datum in Statistikdatei !");
                return false;
            }
            aufnehmen(*satz);
            // Stops on the last day without reading further, so records after the period are never
            // touched.
            if (erwartet >= ende)
                return true;
            satz = leser.naechster();
        }
    }

private:
    void aufnehmen(const Tagessatz& satz) {
        // The index is the count before the increment, so the first day of the period lands at
        // element 0 of each row.
        const auto tag = std::size_t(s_.Tage++);
        for (int p = 1; p <= kWertindizes; ++p) {
            if (!gewaehlt_[std::size_t(p)])
                continue;
            const double wert = satz.wert(p);
            // Weather classes are counted only when parameter 1 is selected, because unselected
            // parameters were skipped above.
            if (p == 1)
                Wetter_zaehlen(wert);
            // Missing values are stored in the row as they are, but they do not enter count, sum
            // or extremes.
            s_.Werte.zeile(p)[tag] = wert;
            if (!ist_Fehlwert(wert))
                Wert_aufnehmen(s_.Statistik[p], wert, satz);
        }
    }

    void Wetter_zaehlen(double wert) {
        // The fractional part is dropped: 2.9 counts as class 2, 7.5 as class 7. Keys outside 1..7
        // count in neither class.
        const double w = std::trunc(wert);
        if (w >= 1 && w <= 2)
            ++s_.TW_Tage;
        else if (w >= 3 && w <= 7)
            ++s_.MW_Tage;
    }

    // The first value of the period starts the extremes: no start value can
    // hide a real minimum or maximum.
    static void Wert_aufnehmen(monat::Parameterstatistik& st, double wert, const Tagessatz& satz) {
        if (st.Anzahl == 0) {
            st.Min = wert;
            st.Max = wert;
            st.MinTag = st.MaxTag = std::uint8_t(satz.wert(kSlotTag));
            st.MinMonat = st.MaxMonat = std::uint8_t(satz.wert(kSlotMonat));
        }
        st.aufnehmen(wert, satz);
    }

    const Parameterwahl& gewaehlt_;
    Dialoge& dialoge_;
    Periodenstatistik& s_;
};

// Parameters without a valid value keep the mean they had.
void Mittel_bilden(Periodenstatistik& s) {
    for (int p = 1; p <= kWertindizes; ++p) {
        auto& st = s.Statistik[p];
        if (st.Anzahl > 0)
            st.Mittel = st.Summe / st.Anzahl;
    }
}

// A reversed period would give a negative day count, so the row length is clamped to 0;
// `Statistik_berechnen` then reports the reversal.
Periodenstatistik Vorbereiten(const Zeitraum& periode) {
    const double start = Datum_kodieren(periode.Von);
    const double ende = Datum_kodieren(periode.Bis);
    Periodenstatistik s;
    s.Periode = periode;
    s.Werte = WertSpeicher(std::size_t(std::max(0.0, ende - start + 1)));
    // Every slot 1..`kSlotzahl` starts with the start extremes, so a parameter without values
    // shows them; the first real value replaces them in `Wert_aufnehmen`.
    for (int p = 1; p <= kSlotzahl; ++p) {
        s.Statistik[p].Min = kStartMin;
        s.Statistik[p].Max = kStartMax;
    }
    return s;
}

} // namespace

// Only parameters the catalogue holds and marks for reports are selected.
Parameterwahl Berichtswahl(const katalog::Katalog& katalog) {
    Parameterwahl w{};
    for (int p = 1; p <= kWertindizes; ++p)
        w[std::size_t(p)] = katalog.enthaelt(p) && katalog.parameter(p).Berichtsauswahl;
    return w;
}

Parameterwahl Wahl_aus(const std::vector<int>& indizes) {
    Parameterwahl w{};
    // Duplicates are harmless and out-of-range indices are dropped.
    for (int p : indizes)
        if (p >= 1 && p <= kWertindizes)
            w[std::size_t(p)] = true;
    return w;
}

// The row is created on first use with `tage_` missing values; `at` throws for an index past 249
// or a negative one.
std::vector<double>& WertSpeicher::zeile(int index) {
    auto& z = zeilen_.at(std::size_t(index));
    if (z.empty())
        z.assign(tage_, kFehlwert);
    return z;
}

const std::vector<double>& WertSpeicher::zeile(int index) const {
    return zeilen_.at(std::size_t(index));
}

// Every early return hands back `s` with `gueltig` still false, so callers test that flag rather
// than the day count.
Periodenstatistik Statistik_berechnen(const std::filesystem::path& datei, const Zeitraum& periode,
                                      const Parameterwahl& gewaehlt, Dialoge& dialoge,
                                      Protokoll& protokoll) {
    Periodenstatistik s = Vorbereiten(periode);
    try {
        Satzleser leser(datei);
        if (!leser.offen()) {
            dialoge.meldung("Statistikdatei " + datei.string() + " nicht gefunden !");
            return s;
        }
        const double start = Datum_kodieren(periode.Von);
        const double ende = Datum_kodieren(periode.Bis);
        if (ende < start) {
            dialoge.meldung(kZeitraumFalsch);
            return s;
        }
        Lauf lauf(gewaehlt, dialoge, s);
        auto erster = lauf.Start_suchen(leser, start);
        if (!erster || !lauf.lesen(leser, std::move(*erster), start, ende))
            return s;
        Mittel_bilden(s);
        // The log note appears when some day had no weather key in 1..7, and also when parameter 1
        // was not selected, since both counters then stay 0.
        if (s.TW_Tage + s.MW_Tage != s.Tage)
            protokoll.Meldung("Statistik über " + std::to_string(s.Tage) + " Tage. " +
                              std::to_string(s.TW_Tage) + " TW-Tage.");
        s.gueltig = true;
    } catch (const std::exception&) {
        dialoge.meldung("Fehler in Statistik_berechnen !");
        s.gueltig = false;
    }
    return s;
}

// `Grenze` is stored first so the page's last column header matches the percentiles. Using the
// non-const `zeile` creates an all-missing row for a selected parameter without one. On an
// exception, parameters already done keep their limits and `gueltig` is not changed.
void SumHauf(Periodenstatistik& s, const Parameterwahl& gewaehlt, int grenze, Dialoge& dialoge) {
    try {
        s.Grenze = grenze;
        for (int p = 1; p <= kWertindizes; ++p) {
            if (!gewaehlt[std::size_t(p)])
                continue;
            const auto t = Tabelle_berechnen(s.Werte.zeile(p), kStatistikIntervalle, grenze);
            s.WertLimit1[std::size_t(p)] = t.WertLimit;
            s.WertLimit2[std::size_t(p)] = t.WertLimit2;
        }
    } catch (const std::exception&) {
        dialoge.meldung("Fehler in SumHauf !");
    }
}

// Drops the first group of the display order from the report list. `remove_if` only moves the kept
// entries forward, so the erase is needed, and the group count drops by one when any entry went
// away.
bericht::Eintragsliste Statistik_Anzahl(const katalog::Katalog& katalog) {
    bericht::Eintragsliste liste = bericht::Eintragsliste_bauen(katalog);
    const auto& folge = katalog.Gruppenfolge();
    if (folge.empty())
        return liste;
    const int erste = folge.front();
    const auto weg = std::remove_if(liste.Eintraege.begin(), liste.Eintraege.end(),
                                    [erste](const auto& e) { return e.Gruppe == erste; });
    if (weg != liste.Eintraege.end())
        --liste.Gruppen;
    liste.Eintraege.erase(weg, liste.Eintraege.end());
    return liste;
}

} // namespace tavona::statistik
