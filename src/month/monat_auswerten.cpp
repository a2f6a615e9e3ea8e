/*
 * Evaluates one month of day records for the monthly report. `Monatsbericht_auswerten` chooses the
 * short pump-station evaluation or the full one, and both run inside `geschuetzt`, which turns
 * exceptions into `Fehler`. The full run, `Monatsrechnung`, either reuses a stored month result or
 * reads the month day by day through `Tagesauswerter`. That reader accumulates weather counts,
 * inflow figures and parameter statistics into the shared `Monatsauswertung`. Closing steps then
 * run in fixed order: day totals, infiltration water, means, then loads, stages and the result
 * record. Statistic slots 181..188 hold derived inflow figures rather than measured parameters.
 */
#include "month/monat_auswerten.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/server.h"
#include "core/sitzung.h"
#include "core/zahlen.h"
#include "month/einstellungen_monatsbericht.h"
#include "month/ergebnissatz.h"
#include "month/interne_variablen.h"
#include "month/monatstext.h"
#include "month/monatszeitraum.h"
#include "month/rollenindex.h"
#include "month/stufen.h"

#include <limits>

namespace tavona::monat {
namespace {

using katalog::Rollengruppe;

// These defaults are overwritten by `Einstellungen_lesen`. `RG14` and `CB16` feed the inflow
// measurements, `CB6` gates the infiltration evaluation and `CB61` selects its manual mode.
struct Monatseinstellungen {
    int RG14 = 2;
    bool CB16 = false, CB6 = true, CB61 = false;
    int Fremdwassertage = 0;
    // Inflow limits 1..3: dry-weather hourly, dry-weather daily, other days hourly.
    std::array<double, 3> Zulaufgrenzen{};
};

Monatseinstellungen Einstellungen_lesen(Einstellungsdatei& ini) {
    Monatseinstellungen e;
    e.RG14 = RG14_lesen(ini);
    e.CB16 = ini.lies(limits_ini::CB(16));
    e.CB6 = ini.lies(limits_ini::CB(6));
    e.CB61 = ini.lies(limits_ini::CB(61));
    e.Fremdwassertage = limits_ini::Fremdwassertage_lesen(ini);
    for (int n = 0; n < 3; ++n)
        e.Zulaufgrenzen[std::size_t(n)] = limits_ini::Zulaufgrenze_lesen(ini, 12 + n);
    return e;
}

// The weather key of a day: 1..2 dry weather, 3..7 wet, 0 none.
int Wetterschluessel(const Tagessatz& satz) {
    const double w = satz.wert(1);
    // The value is truncated, so 2.7 gives 2 (dry) and 7.9 gives 7 (wet). A value of 8 or 0.5
    // gives 0.
    return w >= 1.0 && w < 8.0 ? int(w) : 0;
}

bool ist_Trockenwetter(int schluessel) {
    return schluessel == 1 || schluessel == 2;
}

Datum Monatsende(const Berichtslauf& lauf) {
    // The month's last day, e.g. day 28 or 29 for February, depending on the year.
    return {lauf.Jahr, lauf.Monat, Tage_im_Monat(lauf.Monat, lauf.Jahr)};
}

// The month's first day in the diary of the plant loaded.
int Erster_Tag(const Auswertungsumgebung& u, const Berichtslauf& lauf) {
    return Erster_Monatstag(u.monat.server.daten().DataInfo, lauf.Monat, lauf.Jahr);
}

// The month file from the month's first day in the diary to the month's end.
Monatslesung Monat_lesen(Auswertungsumgebung& u, const char* routine, const Berichtslauf& lauf,
                         MonBuf& tage, const Tagesauswertung& auswerten) {
    return Monat_Einlesen(u.monat, routine, lauf.Monat, lauf.Jahr, Monatsende(lauf), tage,
                          auswerten, Erster_Tag(u, lauf));
}

// Counted as exceedance outside [unten, oben]; the five effluent roles count
// only above their permit limit.
struct Grenzen {
    // Sized kSlotzahl + 1 so that a slot number indexes directly, and element 0 stays unused.
    std::array<double, kSlotzahl + 1> unten{}, oben{};
};

Grenzen Warngrenzen(const katalog::Anlagenkatalog& a) {
    Grenzen g;
    for (int i = 1; i <= kSlotzahl; ++i) {
        g.unten[std::size_t(i)] = a.katalog.parameter(i).Warnung_unten;
        g.oben[std::size_t(i)] = a.katalog.parameter(i).Warnung_oben;
    }
    return g;
}

Grenzen Monatsgrenzen(const katalog::Anlagenkatalog& a) {
    Grenzen g = Warngrenzen(a);
    const auto& bescheid = a.anlage.Grenzwerte;
    const std::pair<int, double> ablauf[] = {{1, bescheid.BSB},
                                             {2, bescheid.CSB},
                                             {3, bescheid.NH4},
                                             {6, bescheid.P},
                                             {7, bescheid.NGes}};
    // In reverse, so that of two roles on one index the first one decides.
    for (auto it = std::rbegin(ablauf); it != std::rend(ablauf); ++it) {
        const int index = a.rollen(Rollengruppe::MesAbl, it->first);
        // An unassigned role (0) or an out-of-range index is skipped and keeps its warning limits.
        if (index <= 0 || index > kSlotzahl)
            continue;
        // A lower bound of minus infinity means only values above the permit limit count.
        g.unten[std::size_t(index)] = -std::numeric_limits<double>::infinity();
        g.oben[std::size_t(index)] = it->second;
    }
    return g;
}

// Every slot 1..249 with a value is added to its statistics, while missing values are neither
// counted nor checked.
void Statistik_aufnehmen(PtStatRec& st, const Grenzen& g, const Tagessatz& satz) {
    for (int i = 1; i <= 249; ++i) {
        const double wert = satz.wert(i);
        if (ist_Fehlwert(wert))
            continue;
        Parameterstatistik& s = st[i];
        s.aufnehmen(wert, satz);
        if (wert < g.unten[std::size_t(i)] || wert > g.oben[std::size_t(i)])
            ++s.Ueberschreitungen;
    }
}

// The work of one day of the full evaluation.
class Tagesauswerter {
public:
    Tagesauswerter(const katalog::Anlagenkatalog& a, const Monatseinstellungen& e, char trenner,
                   Monatsauswertung& m)
        : a_(a), e_(e), m_(m), trenner_(trenner), grenzen_(Monatsgrenzen(a)),
          z1_(Rollenindex(a.rollen, Rollengruppe::Zulauf, 1)),
          z2_(Rollenindex(a.rollen, Rollengruppe::Zulauf, 2)),
          z3_(Rollenindex(a.rollen, Rollengruppe::Zulauf, 3)) {}

    // Weather is decided first because it chooses the branch. `Zulauf3_am_Tag` is stored for every
    // valid day number, even when the value is missing.
    void operator()(const Tagessatz& satz) {
        const int tag = int(satz.wert(kSlotTag));
        const bool trocken = Wetter(satz, tag);
        const double zulauf1 = wert(satz, z1_), zulauf2 = wert(satz, z2_),
                     zulauf3 = wert(satz, z3_);
        if (tag >= 1 && tag <= 31)
            m_.TW.Zulauf3_am_Tag[std::size_t(tag)] = zulauf3;
        if (trocken)
            Trockenwettertag(satz, tag, zulauf1, zulauf2, zulauf3);
        else
            anderer_Tag(zulauf1, zulauf2, zulauf3);
        // Counts days with a total inflow regardless of weather. This count is later used to
        // extrapolate the month's total.
        if (!ist_Fehlwert(zulauf3))
            ++m_.Tage_mit_Zulauf;
        Messungen(satz, trocken);
        Statistik_aufnehmen(m_.Statistik, grenzen_, satz);
    }

private:
    static double wert(const Tagessatz& satz, int index) {
        // An unassigned role reads as missing, so every later check skips it.
        return index > 0 ? satz.wert(index) : kFehlwert;
    }

    bool Wetter(const Tagessatz& satz, int tag) {
        const int schluessel = Wetterschluessel(satz);
        if (ist_Trockenwetter(schluessel)) {
            ++m_.TW.TW_Tage;
            if (tag >= 1 && tag <= 31)
                m_.TW.TW_Marker[std::size_t(tag - 1)] = true;
            return true;
        }
        // Key 0 counts as a day without a key, and keys 3..7 count as rain days.
        ++(schluessel == 0 ? m_.TW.ohne_Schluessel : m_.TW.Regentage);
        return false;
    }

    void Trockenwettertag(const Tagessatz& satz, int tag, double zulauf1, double zulauf2,
                          double zulauf3) {
        Trockenwetter& tw = m_.TW;
        auto& st = m_.Statistik;
        if (!ist_Fehlwert(zulauf1))
            Minimum(satz, tag, zulauf1, zulauf3);
        if (!ist_Fehlwert(zulauf3)) {
            tw.TW_Summe += zulauf3;
            ++tw.TW_Anzahl;
            if (zulauf3 > tw.Max_Zulauf3) {
                tw.Max_Zulauf3 = zulauf3;
                tw.Tag_Max_Zulauf3 = tag;
            }
            // Slot 184 is the dry-weather daily inflow: sum, count, maximum and days above the
            // daily limit. Slot 186 takes only the sum here, while its count and maximum come from
            // the hourly values below.
            st[184].Summe += zulauf3;
            ++st[184].Anzahl;
            groesser(st[184], zulauf3);
            // The comparison adds 1 or 0.
            st[184].Ueberschreitungen += zulauf3 > e_.Zulaufgrenzen[1];
            st[186].Summe += zulauf3;
        }
        if (!ist_Fehlwert(zulauf2)) {
            if (zulauf2 > tw.Max_Zulauf2) {
                tw.Max_Zulauf2 = zulauf2;
                tw.Tag_Max_Zulauf2 = tag;
            }
            Stundenwert(st[186], zulauf2, e_.Zulaufgrenzen[0]);
        }
    }

    void Minimum(const Tagessatz& satz, int tag, double zulauf1, double zulauf3) {
        Trockenwetter& tw = m_.TW;
        // The minimum of `Zulauf1` is tracked by its own flag, since slot 184's count follows
        // `Zulauf3`.
        kleiner(m_.Statistik[184].Min, min184_, zulauf1);
        const double datum = Datum_kodieren(satz.datum());
        const bool werktag = ist_Arbeitstag(datum, e_.Fremdwassertage);
        // Weekday, weekend and overall checks run only when a `Zulauf3` role exists. The selection
        // row is appended in any case.
        if (z3_ > 0) {
            tw.Arbeitswoche_gefunden = tw.Arbeitswoche_gefunden || werktag;
            (werktag ? tw.Woche : tw.Wochenende).pruefen(zulauf1, zulauf3, tag);
            tw.Gesamt.pruefen(zulauf1, zulauf3, tag);
        }
        const Datum d = satz.datum();
        // Each row holds the short weekday, marked " *" on non-working days, the date as
        // day.month.year, and both inflows with 2 decimals and the session's separator.
        tw.Auswahl.push_back(
            {Wochentag_kurz(datum) + (werktag ? "" : " *"),
             std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr),
             Zahl_formatieren(zulauf1, 2, trenner_), Zahl_formatieren(zulauf3, 2, trenner_)});
    }

    // Slot 188 collects the same figures for days without dry weather, with the hourly limit in
    // element 2.
    void anderer_Tag(double zulauf1, double zulauf2, double zulauf3) {
        auto& st = m_.Statistik[188];
        if (!ist_Fehlwert(zulauf1))
            kleiner(st.Min, min188_, zulauf1);
        if (!ist_Fehlwert(zulauf3))
            st.Summe += zulauf3;
        if (!ist_Fehlwert(zulauf2))
            Stundenwert(st, zulauf2, e_.Zulaufgrenzen[2]);
    }

    // The extremes of the inflow figures start from their first value, as
    // those of the parameters do. The maximum follows the figure's count
    // (just raised); the minimum of `Zulauf1` has no count of its own.
    static void groesser(Parameterstatistik& st, double wert) {
        // Inflows 3 then 5 give a maximum of 3 at count 1 and then 5. A stale `Max` is ignored
        // because the first value replaces it.
        st.Max = st.Anzahl == 1 ? wert : std::max(st.Max, wert);
    }
    static void kleiner(double& minimum, bool& gesetzt, double wert) {
        // The first value replaces the minimum whatever it held, and later values only lower it.
        minimum = gesetzt ? std::min(minimum, wert) : wert;
        gesetzt = true;
    }

    // Hourly maximum in m³/h of a maximum inflow in l/s.
    static void Stundenwert(Parameterstatistik& st, double zulauf2, double grenze) {
        const double stunde = zulauf2 * 3.6;
        // The count is raised before `groesser`, so the first hourly value becomes the maximum.
        // For example, 10 l/s becomes 36 m³/h and counts if above `grenze`.
        ++st.Anzahl;
        groesser(st, stunde);
        st.Ueberschreitungen += stunde > grenze;
    }

    void Messungen(const Tagessatz& satz, bool trocken) {
        for (std::size_t i = 0; i < a_.Messbasis.size(); ++i) {
            const int index = a_.Messbasis[i];
            // Position i of `Messbasis` maps to element i of the measurement lists. An index
            // outside 1..kSlotzahl or a missing value is skipped.
            if (index <= 0 || index > kSlotzahl || ist_Fehlwert(satz.wert(index)))
                continue;
            (trocken ? m_.Messungen.TW : m_.Messungen.andere)[i].aufnehmen(satz.wert(index));
        }
    }

    const katalog::Anlagenkatalog& a_;
    const Monatseinstellungen& e_;
    Monatsauswertung& m_;
    char trenner_;
    Grenzen grenzen_;
    int z1_, z2_, z3_;
    bool min184_ = false, min188_ = false;
};

double Quotient(double zaehler, double nenner, const std::string& was, Protokoll& protokoll) {
    // A zero denominator is logged and yields 0 instead of a division by zero.
    if (nenner != 0.0)
        return zaehler / nenner;
    protokoll.Meldung("Monatsbericht: " + was + " ohne Werte, Mittel = 0");
    return 0.0;
}

// The result of the month before supplies the preset of the manual entry.
double Vormonat_Minimum(Auswertungsumgebung& u, const Berichtslauf& lauf) {
    // January steps back to December of the previous year.
    const int monat = lauf.Monat == 1 ? 12 : lauf.Monat - 1;
    const int jahr = lauf.Monat == 1 ? lauf.Jahr - 1 : lauf.Jahr;
    const std::string name = Monatsergebnis_Dateiname(monat, jahr);
    const auto pfad = Datei_im_Verzeichnis(u.monat.sitzung.Programmverzeichnis, name);
    std::error_code ec;
    if (!std::filesystem::exists(pfad, ec)) {
        u.monat.protokoll.Meldung("Monatsbericht: Übersicht des Vormonats ist nicht vorhanden !");
        // A default of 20.0 is used when the previous month's result is missing or unreadable.
        return 20.0;
    }
    const auto vormonat = Monatsergebnis_Datei_lesen(pfad);
    if (!vormonat) {
        u.monat.protokoll.Meldung("Monatsbericht: " + name + " konnte nicht gelesen werden !");
        return 20.0;
    }
    return vormonat->Min_TW_Zulauf;
}

class Monatsrechnung {
public:
    Monatsrechnung(Auswertungsumgebung& u, const Berichtslauf& lauf, Monatsauswertung& m)
        : u_(u), lauf_(lauf), m_(m), e_(Einstellungen_lesen(u.limits_ini)) {}

    void ausfuehren() {
        // A stored result, when it is taken, replaces the whole computation.
        if (gespeicherten_Bericht_nehmen())
            return;
        const double vormonat_min = Vormonat_Minimum(u_, lauf_);
        Tagesauswerter tag(u_.anlage, e_, u_.monat.sitzung.Dezimaltrenner, m_);
        const Monatslesung lesung = Monat_lesen(u_, "Monat_Auswerten", lauf_, m_.tage,
                                                [&](int, const Tagessatz& s) { tag(s); });
        m_.gelesene_Tage = lesung.Tage;
        // On a read error the closing steps are skipped and the partial figures are left in `m_`
        // with `Fehler` set.
        if (lesung.Fehler) {
            m_.Fehler = true;
            return;
        }
        // Order matters: infiltration uses the dry-weather data, the means must precede the
        // stages, and loads must precede the result record.
        Tage_abschliessen();
        Fremdwasser(vormonat_min);
        Mittel_bilden();
        Frachten_und_Stufen();
    }

private:
    Protokoll& protokoll() { return u_.monat.protokoll; }
    Dialoge& dialoge() { return u_.monat.dialoge; }

    // Only when the run asks for it and the stored file reads. The day records are still read, but
    // only to mark dry-weather days. Loads are recomputed from the stored statistics, and no
    // infiltration or stages are computed.
    bool gespeicherten_Bericht_nehmen() {
        if (!lauf_.Uebersicht_bei_vorhandenen)
            return false;
        const auto gespeichert = Monatsergebnis_Datei_lesen(
            Datei_im_Verzeichnis(u_.monat.sitzung.Programmverzeichnis,
                                 Monatsergebnis_Dateiname(lauf_.Monat, lauf_.Jahr)));
        if (!gespeichert)
            return false;
        m_.aus_Bericht = true;
        m_.Ergebnis = *gespeichert;
        m_.Statistik = gespeichert->Statistik;
        Trockenwetter_aus_Ergebnis(m_);
        const Monatslesung lesung =
            Monat_lesen(u_, "Monat_Auswerten", lauf_, m_.tage, [&](int, const Tagessatz& s) {
                const int tag = int(s.wert(kSlotTag));
                if (tag >= 1 && tag <= 31 && ist_Trockenwetter(Wetterschluessel(s)))
                    m_.TW.TW_Marker[std::size_t(tag - 1)] = true;
            });
        m_.gelesene_Tage = lesung.Tage;
        m_.Fehler = lesung.Fehler;
        m_.Frachten = Frachten_mitteln(m_.Statistik, u_.anlage.rollen,
                                       double(u_.anlage.anlage.Ausbaugroesse));
        return true;
    }

    void Tage_abschliessen() {
        auto& st = m_.Statistik;
        // Slot 181 stores rain days as its sum and dry-weather days as its count.
        st[181].Summe = m_.TW.Regentage;
        st[181].Anzahl = m_.TW.TW_Tage;
        const int tage = m_.TW.klassifizierte_Tage();
        // An incomplete month only raises a message, and the evaluation goes on.
        if (tage != Tage_im_Zeitraum(u_.monat.server.daten().DataInfo, lauf_.Monat, lauf_.Jahr))
            dialoge().meldung("Monatsdaten für" + std::to_string(lauf_.Monat) + "/" +
                              std::to_string(lauf_.Jahr) + " nicht vollständig.");
        st[184].Mittel = Quotient(st[184].Summe, m_.TW.TW_Tage, "TW-Zulauf", protokoll());
        const int z3 = Rollenindex(u_.anlage.rollen, Rollengruppe::Zulauf, 3);
        if (z3 == 0)
            return;
        // For example, 25 days with inflow out of 30 classified and a sum of 500 give 500 / 25 ×
        // 30 = 600. This applies only with at least one day and fewer days than classified.
        if (lauf_.Gesamtzulauf_hochrechnen && m_.Tage_mit_Zulauf >= 1 && m_.Tage_mit_Zulauf < tage)
            st[z3].Summe = st[z3].Summe / m_.Tage_mit_Zulauf * tage;
        // Slot 182 holds the month's total inflow, possibly extrapolated, with the count of days
        // that had an inflow.
        st[182].Summe = st[z3].Summe;
        st[182].Anzahl = m_.Tage_mit_Zulauf;
        st[182].Mittel = Quotient(st[182].Summe, st[182].Anzahl, "Gesamtzulauf", protokoll());
    }

    void Fremdwasser(double vormonat_min) {
        Fremdwassereinstellungen e;
        // Evaluation needs both the setting and effluent values of the plant.
        e.auswerten = e_.CB6 && u_.anlage.anlage.Ablaufwerte;
        e.manuell = e_.CB61;
        e.automatisch = lauf_.Fremdwasser_automatisch;
        e.schaetzen = lauf_.TW_Tage_schaetzen;
        e.Nachtzufluss = lauf_.Nachtzufluss;
        e.Schaetzwert_Min = lauf_.TW_Zulauf_minimal;
        e.Schaetzwert_Zulauf = lauf_.TW_Zulauf_Tag;
        e.Vormonat_Min = vormonat_min;
        e.monat = lauf_.Monat;
        Fremdwasserumgebung fu{dialoge(), u_.wahl, u_.unbeaufsichtigt, u_.lauflog,
                               u_.monat.sitzung.Dezimaltrenner};
        m_.Fremdwasser = Fremdwasser_berechnen(m_.TW, e, fu);
        // A failure from either the reading or the infiltration step keeps `Fehler` set.
        m_.Fehler = m_.Fehler || m_.Fremdwasser.Fehler;
        m_.Statistik[183].Summe = m_.Fremdwasser.Monatsschmutzwasser;
        m_.Statistik[185].Mittel = m_.Fremdwasser.Anteil;
    }

    void Mittel_bilden() {
        // Starts at 2, so slot 1 (the weather key) gets no mean. Reserved slots and slots without
        // values keep their `Mittel`.
        for (int i = 2; i <= 249; ++i) {
            auto& s = m_.Statistik[i];
            if (!katalog::ist_reserviert(i) && s.Anzahl >= 1)
                s.Mittel = s.Summe / s.Anzahl;
        }
    }

    void Frachten_und_Stufen() {
        const auto& a = u_.anlage;
        // `Ergebnissatz_bilden` replaces `m_.Ergebnis` as a whole. The stages are therefore copied
        // in after it, or they would be lost.
        m_.Frachten = Frachten_mitteln(m_.Statistik, a.rollen, double(a.anlage.Ausbaugroesse));
        const auto mittel = [&](int zeile) {
            const int index = Rollenindex(a.rollen, Rollengruppe::MesAbl, zeile);
            // An unassigned effluent role contributes a mean of 0.
            return index > 0 ? m_.Statistik[index].Mittel : 0.0;
        };
        const Stufenwerte stufen = SBNB_Stufen(mittel(1), mittel(2), mittel(3), mittel(6),
                                               mittel(7), u_.limits_ini, dialoge());
        m_.Messmittel = Zulaufmessungen_auswerten(m_.Messungen, a.Messbasis, e_.RG14, e_.CB16,
                                                  m_.Statistik, protokoll());
        m_.Ergebnis = Ergebnissatz_bilden(m_, a.rollen);
        m_.Ergebnis.SB_Stufen = stufen.SB;
        m_.Ergebnis.NB_Stufen = stufen.NB;
    }

    Auswertungsumgebung& u_;
    const Berichtslauf& lauf_;
    Monatsauswertung& m_;
    Monatseinstellungen e_;
};

template <typename Rechnung>
Monatsauswertung geschuetzt(Auswertungsumgebung& u, const char* routine, Rechnung rechnung) {
    // Each call starts from a fresh evaluation. After an exception the partly filled result is
    // returned with `Fehler` set.
    Monatsauswertung m;
    try {
        rechnung(m);
    } catch (const std::exception&) {
        u.monat.protokoll.InfoMeldung(std::string("Fehler ! ") + routine);
        m.Fehler = true;
    }
    return m;
}

} // namespace

Monatsauswertung Monat_Auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf) {
    return geschuetzt(u, "Monat_Auswerten",
                      [&](Monatsauswertung& m) { Monatsrechnung(u, lauf, m).ausfuehren(); });
}

Monatsauswertung Pumpe_Auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf) {
    return geschuetzt(u, "Pumpe_Auswerten", [&](Monatsauswertung& m) {
        // Pump stations count exceedances against warning limits only, with no permit limits and
        // no dry-weather handling.
        const Grenzen grenzen = Warngrenzen(u.anlage);
        const Monatslesung lesung =
            Monat_lesen(u, "Pumpe_Auswerten", lauf, m.tage, [&](int, const Tagessatz& s) {
                Statistik_aufnehmen(m.Statistik, grenzen, s);
            });
        m.gelesene_Tage = lesung.Tage;
        m.Fehler = lesung.Fehler;
        // Means are formed for each slot with at least one value, including slot 1.
        for (int i = 1; i <= 249; ++i)
            if (m.Statistik[i].Anzahl > 0)
                m.Statistik[i].Mittel = m.Statistik[i].Summe / m.Statistik[i].Anzahl;
    });
}

void Monatsdateien_schreiben(Auswertungsumgebung& u, const Berichtslauf& lauf,
                             const Monatsauswertung& m, const Variablenliste& variablen) {
    const Sitzung& s = u.monat.sitzung;
    Protokoll& protokoll = u.monat.protokoll;
    const auto& rollen = u.anlage.rollen;
    // Both files are attempted independently, and a failure is only logged.
    if (!Monatstext_schreiben(s, lauf.Monat, lauf.Jahr, m, rollen))
        protokoll.Meldung("Monatsbericht: " + Monatstext_Dateiname(lauf.Monat, lauf.Jahr) +
                          " konnte nicht geschrieben werden !");
    if (!Interne_Variablen_schreiben(s, lauf.Monat, lauf.Jahr, m, rollen, variablen))
        protokoll.Meldung(
            "Monatsbericht: " + IntVar_Dateiname(s.Anlagenkennung, lauf.Monat, lauf.Jahr) +
            " konnte nicht geschrieben werden !");
}

Monatsauswertung Monatsbericht_auswerten(Auswertungsumgebung& u, const Berichtslauf& lauf) {
    // The plant's pump-station flag alone picks the evaluation.
    return u.anlage.anlage.Pumpstation ? Pumpe_Auswerten(u, lauf) : Monat_Auswerten(u, lauf);
}

} // namespace tavona::monat
