/*
 * Reads one month file of the year through monat::Monatsdatei_einlesen, which calls a per-day
 * callback. Lese_Monat's callback counts weather keys and picks up the extra values of the
 * extraneous-water day. It also feeds the statistics and exceedance counters and sums the
 * dry-weather inflow; the means are built after the read. Einfache_Statistik reads the same way
 * with a callback that only feeds the statistics. Both go through Monat_lesen for the path, the
 * log line and the message texts, and both return an empty result when the file is missing.
 */
#include "year/lese_monat.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/protokoll.h"
#include "month/monatsdatei.h"
#include "month/rollenindex.h"
#include "year/jahresumgebung.h"

namespace tavona::jahr {
namespace {

monat::Monatslesung Monat_lesen(Jahresumgebung& u, const std::string& routine, int monat, int jahr,
                                const Datum& ende, monat::MonBuf& tage,
                                const monat::Tagesauswertung& auswerten) {
    const auto pfad = Monatsdatei(u, monat, jahr);
    u.protokoll.Meldung("Jahresbericht : Lese Monat " + pfad.string() + " ...");
    const monat::Lesemeldungen texte{routine + " : Monatsdatei ",
                                     "Fehler bei Jahresauswertung !\r\nMehr als 31 Monatstage.",
                                     routine + " : Monatsdaten sind nicht vollständig !"};
    return monat::Monatsdatei_einlesen(pfad, texte, u.dialoge, ende, tage, auswerten);
}

// 1..2 dry weather, 3..7 rain, 0 no valid key.
int Wetterschluessel(const Tagessatz& satz) {
    const double w = satz.wert(1);
    // Value 1 of the day record is the weather key. For example 2.7 gives 2 (dry weather), while
    // 8.0 or 0.5 give 0.
    return w >= 1.0 && w < 8.0 ? int(w) : 0;
}

void Mittel_bilden(PtStatRec& st, int erster, bool mit_abgeleiteten) {
    // A mean is set only for slots with at least one value; empty slots keep their mean as it was.
    // Reserved slots are skipped unless mit_abgeleiteten is set.
    for (int i = erster; i <= 249; ++i) {
        auto& s = st[i];
        if ((mit_abgeleiteten || !katalog::ist_reserviert(i)) && s.Anzahl >= 1)
            s.Mittel = s.Summe / s.Anzahl;
    }
}

} // namespace

std::filesystem::path Monatsdatei(const Jahresumgebung& u, int monat, int jahr) {
    return Datei_im_Verzeichnis(u.Programmverzeichnis,
                                monat::Monatsdatei_Name(u.Server, u.Anlagenkennung, monat, jahr));
}

Monatsdaten Lese_Monat(Jahresumgebung& u, int monat, int jahr, const Datum& ende,
                       const Ueberschreitungszaehler& zaehler, Monatsstand& stand) {
    Monatsdaten m;
    // Role Zulauf 3 is the daily inflow. When it is unset the index is 0, which no p in 1..249
    // matches, so no dry-weather inflow is summed.
    const int zulauf = monat::Rollenindex(u.anlage.rollen, katalog::Rollengruppe::Zulauf, 3);
    const auto lesung = Monat_lesen(
        u, "Lese_Monat", monat, jahr, ende, stand.tage, [&](int, const Tagessatz& satz) {
            const int schluessel = Wetterschluessel(satz);
            const bool trocken = schluessel == 1 || schluessel == 2;
            // Each day read increases exactly one of the three counters. Their sum is compared
            // with the month's length after the read.
            ++(trocken ? m.TW_Tage : schluessel == 0 ? m.ohne_Schluessel : m.Regentage);
            // Only on the day held in fremdwasser.Tag are the extra values copied. An extra index
            // below 1 leaves its field unchanged.
            if (int(satz.wert(kSlotTag)) == stand.fremdwasser.Tag) {
                for (int z = 1; z <= 2; ++z)
                    if (stand.zusatzindex[std::size_t(z)] >= 1)
                        (z == 1 ? stand.fremdwasser.Zusatz1 : stand.fremdwasser.Zusatz2) =
                            satz.wert(stand.zusatzindex[std::size_t(z)]);
            }
            for (int p = 1; p <= 249; ++p) {
                const double v = satz.wert(p);
                // Reserved slots and missing values go neither into the statistics nor into the
                // exceedance counts.
                if (katalog::ist_reserviert(p) || ist_Fehlwert(v))
                    continue;
                stand.statistik[p].aufnehmen(v, satz);
                zaehler.zaehlen(p, v, satz, stand.statistik[p], stand.grenzwerte[std::size_t(p)]);
                // Only dry days (key 1 or 2) add to the dry-weather inflow figures.
                if (trocken && p == zulauf) {
                    m.TW_Summe += v;
                    ++m.TW_Anzahl;
                    if (v > m.TW_Max)
                        m.TW_Max = v;
                }
            }
        });
    if (lesung.Datei_fehlt)
        return m;
    if (lesung.Fehler) {
        m.Fehler = true;
        return m;
    }
    // Means start at slot 2 and skip reserved slots, unlike Einfache_Statistik.
    Mittel_bilden(stand.statistik, 2, false);
    const int gelesen = m.TW_Tage + m.Regentage + m.ohne_Schluessel;
    // A short month is always reported. It counts as an error only when the days read differ from
    // ende.tag; for example 15 days read with ende.tag 15 is no error.
    if (gelesen != Tage_im_Monat(monat, jahr)) {
        u.dialoge.meldung("Achtung bei Jahresauswertung !\r\nMonatsdaten " + std::to_string(monat) +
                          "/" + std::to_string(jahr) + " nicht vollständig.");
        m.Fehler = gelesen != ende.tag;
    }
    return m;
}

Monatsdaten Einfache_Statistik(Jahresumgebung& u, int monat, int jahr, const Datum& ende,
                               monat::MonBuf& tage, PtStatRec& statistik) {
    u.protokoll.Meldung("Einfache_Statistik-Pumpstation");
    Monatsdaten m;
    const auto lesung = Monat_lesen(u, "Einfache_Statistik", monat, jahr, ende, tage,
                                    [&](int, const Tagessatz& satz) {
                                        // Unlike Lese_Monat, reserved slots are taken in here and
                                        // no limits are counted.
                                        for (int p = 1; p <= 249; ++p)
                                            if (!ist_Fehlwert(satz.wert(p)))
                                                statistik[p].aufnehmen(satz.wert(p), satz);
                                    });
    if (lesung.Datei_fehlt)
        return m;
    m.Fehler = lesung.Fehler;
    // Means are built only after a read without error.
    if (!m.Fehler)
        Mittel_bilden(statistik, 1, true);
    return m;
}

} // namespace tavona::jahr
