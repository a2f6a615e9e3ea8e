/*
 * Gathers one year of an annual evaluation. `Jahr_berechnen` first checks that the year has any
 * month file, then runs the annual wastewater and extraneous-water passes (skipped for a pump
 * station). It then computes each month through one `Monatsrechnung`, whose single `PtStatRec` is
 * shared by all months, and writes each month's `JahrProto` to the temporary annual file and into
 * `b.Monate`. The month loop stops at the first unreadable month and lowers `LetzterMonat` to the
 * months gathered. `Jahr_berechnen` reads the pump-station flag, limits and extra indices that
 * `Jahresbericht_Init` puts into `b`, so the set-up comes first.
 */
#include "year/jahr_berechnen.h"

#include "catalogue/anlagenkatalog.h"
#include "catalogue/katalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "month/monatsergebnis.h"
#include "month/rollenindex.h"
#include "year/jahresschmutzwasser.h"
#include "year/jahresumgebung.h"
#include "year/lese_monat.h"

#include <fstream>

namespace tavona::jahr {
namespace {

// The derived slots 181..189, which `Kopf` takes over from a stored month result when one exists.
constexpr int kErsterAbgeleiteter = 181, kLetzterAbgeleiteter = 189;

// Values below 1 pass unchanged and mean no extra index; values above `kSlotzahl` become -1
// silently, and values not in the plant's catalogue become -1 with a protocol message.
int Zusatzindex_lesen(Jahresumgebung& u, const GanzSchluessel& k) {
    const long long wert = u.limits_ini.lies(k);
    if (wert < 1)
        return int(wert);
    if (wert > kSlotzahl)
        return -1;
    if (!u.anlage.katalog.enthaelt(int(wert))) {
        u.protokoll.Meldung("Fremdwasserberechnung: Zusatzindex >" + std::to_string(wert) +
                            "< nicht in Benutzung!");
        return -1;
    }
    return int(wert);
}

// The year is still running: 31 December lies after the newest stored day.
bool laufendes_Jahr(const Jahresumgebung& u, int jahr) {
    return Datum_kodieren(jahr, 12, 31) > u.Neuester_Tag;
}

// A year the diary does not reach has no month file at all.
bool ohne_Monatsdateien(const Jahresumgebung& u, const Jahresbericht& b) {
    // Only months 1..LetzterMonat are checked, so in a running year later months are ignored; a
    // filesystem error counts as a missing file.
    for (int m = 1; m <= b.LetzterMonat; ++m) {
        std::error_code ec;
        if (std::filesystem::exists(Monatsdatei(u, m, b.Jahr), ec))
            return false;
    }
    return true;
}

// What one month leaves in the temporary annual file.
class Monatsrechnung {
public:
    // The shared `statistik` is reset and refilled by every `rechnen` call; each returned
    // `JahrProto` holds its own value of it.
    Monatsrechnung(Jahresumgebung& u, Jahresbericht& b, const Ueberschreitungszaehler& zaehler,
                   PtStatRec& statistik)
        : u_(u), b_(b), zaehler_(zaehler), st_(statistik) {}

    // Nothing when the month cannot be read; the year ends before it.
    std::optional<JahrProto> rechnen(int m) {
        // Every month starts afresh, its derived values too: a month without
        // a readable result keeps none of the month before.
        st_ = PtStatRec{};
        const Datum ende{b_.Jahr, m, Endtag(m)};
        // Cleared first so the estimate mark only comes from this run's `Kopf`, never from an
        // earlier evaluation.
        b_.geschaetzt[std::size_t(m)] = false;
        monat::MonBuf tage;
        // A pump station takes only the simple statistics; the dry-weather fields and inflow of
        // its `JahrProto` stay 0.
        if (b_.Pumpstation) {
            if (Einfache_Statistik(u_, m, b_.Jahr, ende, tage, st_).Fehler)
                return std::nullopt;
            return JahrProto{st_};
        }
        Monatsstand stand{tage, st_, b_.Grenzwerte, b_.Fremdwasser[std::size_t(m)], b_.Zusatzindex};
        const Monatsdaten daten = Lese_Monat(u_, m, b_.Jahr, ende, zaehler_, stand);
        if (daten.Fehler)
            return std::nullopt;
        return Kopf(m, ende.tag, daten);
    }

private:
    int Endtag(int m) const {
        const Datum heute = Datum_dekodieren(u_.uhr.heute());
        // The current month of a running year is cut at today, e.g. on 14 March the March end day
        // is 14, so the wastewater extrapolation below uses 14 days.
        if (heute.jahr == b_.Jahr && heute.monat == m && laufendes_Jahr(u_, b_.Jahr))
            return heute.tag;
        return Tage_im_Monat(m, b_.Jahr);
    }

    JahrProto Kopf(int m, int endtag, const Monatsdaten& d) {
        JahrProto j;
        j.AnzTW = std::uint8_t(d.TW_Anzahl);
        // With no positive role index the month's inflow total stays 0.
        const int zulauf = monat::Rollenindex(u_.anlage.rollen, katalog::Rollengruppe::Zulauf, 3);
        j.SummeZulauf = zulauf > 0 ? st_[zulauf].Summe : 0.0;
        // A stored month result overrides slots 181..189 and adds its 182 sum to the year's total
        // used for the inflow extrapolation.
        const auto ergebnis = Monatsergebnis(m);
        if (ergebnis) {
            for (int p = kErsterAbgeleiteter; p <= kLetzterAbgeleiteter; ++p)
                st_[p] = ergebnis->Statistik[p];
            b_.Gesamtzulauf_Monatsergebnisse += ergebnis->Statistik[182].Summe;
        }
        // Extrapolates from the dry-weather mean when not every day rained and there are
        // dry-weather days: 10 days summing 5000 m³ with end day 30 give 500 × 30 = 15000 m³. An
        // end day of 0 only raises a message and leaves both values 0; otherwise the month
        // result's values are taken (0 without one) and the month is marked estimated.
        if (endtag != d.Regentage && endtag != 0 && d.TW_Anzahl != 0) {
            j.Schmutzwasser = d.TW_Summe / d.TW_Anzahl * endtag;
            j.MaxTWZulauf = d.TW_Max;
        } else if (endtag == 0) {
            u_.dialoge.meldung("Jahresbericht, Schmutzwasserberechnung : SuTaEn=0 !\r\nMonat = " +
                               std::to_string(m) +
                               "/  MaxTWZulauf = " + Zahl_formatieren(d.TW_Max, 2));
        } else {
            j.Schmutzwasser = ergebnis ? ergebnis->Monatsschmutzwasser : 0.0;
            j.MaxTWZulauf = ergebnis ? ergebnis->TW_Max_Zulauf3 : 0.0;
            b_.geschaetzt[std::size_t(m)] = true;
        }
        // Slot 187 is written after the copy from the month result, so it always reflects the day
        // records; it is zeroed when there is no dry-weather day.
        auto& tw = st_[187];
        if (d.TW_Anzahl > 0) {
            tw.Summe = d.TW_Summe;
            tw.Anzahl = d.TW_Anzahl;
            tw.Max = d.TW_Max;
            tw.Mittel = d.TW_Summe / d.TW_Anzahl;
        } else {
            tw = {0.0, 0, 0, 0.0, 0, 0, 0.0, 0.0, 0, 0};
        }
        // The snapshot includes the overrides and slot 187.
        j.Statistik = st_;
        return j;
    }

    // A missing month result yields nothing silently; an unreadable one is logged and also yields
    // nothing.
    std::optional<monat::Monatsergebnis> Monatsergebnis(int m) {
        const auto pfad = Datei_im_Verzeichnis(u_.Programmverzeichnis,
                                               monat::Monatsergebnis_Dateiname(m, b_.Jahr));
        std::error_code ec;
        if (!std::filesystem::exists(pfad, ec))
            return std::nullopt;
        auto e = monat::Monatsergebnis_Datei_lesen(pfad);
        if (!e)
            u_.protokoll.Meldung(
                "Schmutzwasserberechnung : Monatsbericht konnte nicht gelesen werden !");
        return e;
    }

    Jahresumgebung& u_;
    Jahresbericht& b_;
    const Ueberschreitungszaehler& zaehler_;
    PtStatRec& st_;
};

// The passes over the whole year; false when the evaluation ends with them.
bool Jahrespaesse(Jahresumgebung& u, const std::filesystem::path& jahresdatei, Jahresbericht& b) {
    // Fails when the pass gives no result or reports an error; the JSW is stored in `b` before
    // `Fremdwasser_berechnen` gets it.
    const auto jsw =
        Jahresschmutzwasser_berechnen(u, b.Jahr, b.Einstellungen.Gleitendes_Minimum, jahresdatei);
    if (!jsw || jsw->Fehler)
        return false;
    b.JSW = jsw->JSW;
    Fremdwasser_berechnen(u, b);
    return true;
}

} // namespace

void Jahresbericht_Init(Jahresumgebung& u, const Jahreseinstellungen& einstellungen,
                        Jahresbericht& b) {
    // Wipes everything, including settings the caller copied in, before taking `einstellungen`
    // again.
    b = Jahresbericht{};
    b.Einstellungen = einstellungen;
    b.Jahr = einstellungen.Jahr;
    b.Pumpstation = u.anlage.anlage.Pumpstation;
    b.Gesamtzulauf_hochrechnen = u.limits_ini.lies(limits_ini::Gesamtzulauf_hochrechnen);
    b.Zusatzindex[1] = Zusatzindex_lesen(u, limits_ini::Zusatzindex_1);
    b.Zusatzindex[2] = Zusatzindex_lesen(u, limits_ini::Zusatzindex_2);
    Grenzwerte_lesen(u.limits_ini, u.anlage, u.protokoll, b.Grenzwerte);
}

void Jahr_berechnen(Jahresumgebung& u, const Ueberschreitungsfenster& fenster,
                    const std::filesystem::path& jahresdatei, Jahresbericht& b) {
    u.protokoll.Meldung("Jahr_berechnen");
    b.Lesefehler = false;
    b.Auswertungsfehler = false;
    b.Monate.clear();
    // Truncated before any check, so a run that ends early leaves the temporary file empty or
    // partial.
    std::ofstream temp(u.Programmverzeichnis / kTemporaere_Jahresdatei,
                       std::ios::binary | std::ios::trunc);
    if (!temp) {
        u.dialoge.meldung("Kann temporäre Jahresdatei nicht erzeugen !");
        b.Auswertungsfehler = true;
        return;
    }
    // A running year is evaluated only up to today's month.
    b.LetzterMonat = 12;
    const Datum heute = Datum_dekodieren(u.uhr.heute());
    if (heute.jahr == b.Jahr && laufendes_Jahr(u, b.Jahr))
        b.LetzterMonat = heute.monat;
    if (ohne_Monatsdateien(u, b)) {
        // `Jahresauswertung` treats 0 as "no report possible".
        b.LetzterMonat = 0; // "Kein Jahresbericht möglich !"
        return;
    }
    u.dialoge.meldung("Jahresbericht für " + std::to_string(b.Jahr) + " wird jetzt erstellt." +
                      "\r\n" + "  Bitte haben Sie dabei etwas Geduld.");
    // A pump station skips the annual passes.
    if (!b.Pumpstation && !Jahrespaesse(u, jahresdatei, b)) {
        b.Auswertungsfehler = true;
        b.LetzterMonat = 0;
        return;
    }
    PtStatRec statistik;
    const Ueberschreitungszaehler zaehler(u.anlage, fenster);
    Monatsrechnung rechnung(u, b, zaehler, statistik);
    for (int m = 1; m <= b.LetzterMonat; ++m) {
        const auto monat = rechnung.rechnen(m);
        if (!monat) {
            b.Lesefehler = true;
            // A failing month keeps only the months before it, e.g. an unreadable April leaves
            // `LetzterMonat` 3, and `Jahresauswertung` then reads three records.
            b.LetzterMonat = m - 1;
            break;
        }
        temp << JahrProto_schreiben(*monat);
        if (!temp) {
            u.dialoge.meldung("Fehler beim Schreiben der Jahresdatei !");
            // `Monate` keeps only the months written successfully.
            b.Auswertungsfehler = true;
            return;
        }
        b.Monate.push_back(*monat);
    }
    temp.close();
    // A message follows whenever fewer than 12 months were gathered, including a running year.
    if (b.LetzterMonat != 12)
        u.dialoge.meldung("Temporärer Jahresbericht erzeugt. Letzter Monat=" +
                          std::to_string(b.LetzterMonat));
}

} // namespace tavona::jahr
