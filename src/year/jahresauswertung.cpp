/*
 * Sums the months of the temporary annual file into the annual statistics. `Jahresauswertung`
 * reads one fixed-size `JahrProto` per month 1..LetzterMonat and feeds it to an `Aggregation`.
 * That adds counts, sums and monthly means into `Jahreswerte`, tracks each slot's extremes through
 * `Extremwerte`, and counts missing months in `Fehlmonate`. `Mittel_bilden` then turns the sums
 * into means. `Anzeigewerte` and `Differenz_bilden` derive the shown values and the difference to
 * the previous year from that result.
 */
#include "year/jahresauswertung.h"

#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "year/jahresumgebung.h"

#include <fstream>

namespace tavona::jahr {
namespace {

// Start values of an extreme not yet set; a month value still equal to them counts as absent.
constexpr double kMinStart = 99999.0, kMaxStart = -99999.0;

// The extremes of the year start from the first month that has one; a month
// without a value leaves them alone.
class Extremwerte {
public:
    // The first present month value is taken whatever `jahr` holds, later ones only when lower:
    // months with Min 7, absent, 4 give 7, 7, 4.
    void Min(Parameterstatistik& jahr, int p, bool vorhanden, double wert) {
        auto& gesetzt = min_[std::size_t(p)];
        if (vorhanden && (!gesetzt || wert < jahr.Min))
            jahr.Min = wert;
        gesetzt = gesetzt || vorhanden;
    }
    void Max(Parameterstatistik& jahr, int p, bool vorhanden, double wert) {
        auto& gesetzt = max_[std::size_t(p)];
        if (vorhanden && (!gesetzt || wert > jahr.Max))
            jahr.Max = wert;
        gesetzt = gesetzt || vorhanden;
    }
    // A derived parameter has a month extreme when it left its start value.
    void abgeleitet(Parameterstatistik& jahr, int p, const Parameterstatistik& m) {
        Min(jahr, p, m.Min != kMinStart, m.Min);
        Max(jahr, p, m.Max != kMaxStart, m.Max);
    }

private:
    // One flag per slot 0..253, telling whether an extreme has been set.
    std::array<bool, 254> min_{}, max_{};
};

class Aggregation {
public:
    Aggregation(Jahresbericht& b) : b_(b), j_(b.Jahreswerte) {}

    void Monat(int m, const JahrProto& proto) {
        const PtStatRec& st = proto.Statistik;
        // Unreserved slots are summed, and their extremes kept only for months with at least one
        // value; reserved slots are handled one by one below.
        for (int p = 1; p <= 249; ++p)
            if (!katalog::ist_reserviert(p))
                gewoehnlich(p, st[p]);
        const bool kompatibel = b_.Einstellungen.Kompatibilitaet;
        const auto& s181 = st[181];
        // In compatibility mode a month whose 181 count is below 1 counts its dry-weather days
        // instead.
        j_[181].Anzahl += kompatibel && s181.Anzahl < 1 ? proto.AnzTW : s181.Anzahl;
        j_[181].Summe += s181.Summe;
        j_[182].Summe += proto.SummeZulauf;
        if (proto.Schmutzwasser > 0.0)
            j_[183].Summe += proto.Schmutzwasser;
        // In compatibility mode with a 184 month max below 1, only the year's max is raised from
        // the dry-weather inflow max. Otherwise 184 is summed, its extremes kept and its month
        // means added.
        if (kompatibel && st[184].Max < 1.0) {
            j_[184].Max = std::max(j_[184].Max, proto.MaxTWZulauf);
        } else {
            summieren(184, st[184]);
            extreme_.abgeleitet(j_[184], 184, st[184]);
            j_[184].Mittel += st[184].Mittel;
        }
        const double prozent = b_.Monatsprozent[std::size_t(m)];
        j_[185].Mittel += prozent;
        // A month with 0 % is counted missing for 185, which shrinks its divisor in
        // `Mittel_bilden`.
        b_.Fehlmonate[185] += prozent == 0.0;
        j_[186].Anzahl += st[186].Anzahl;
        j_[186].Ueberschreitungen += st[186].Ueberschreitungen;
        extreme_.Max(j_[186], 186, st[186].Max != kMaxStart, st[186].Max);
        // Adds the month's daily wastewater, e.g. 15000 m³ in a 30-day month adds 500; a month
        // with max dry-weather inflow of 1 or less counts as missing.
        if (proto.MaxTWZulauf > 1.0)
            j_[186].Mittel += proto.Schmutzwasser / Tage_im_Monat(m, b_.Jahr);
        else
            ++b_.Fehlmonate[186];
        j_[187].Summe += st[187].Summe;
        summieren(188, st[188]);
        extreme_.abgeleitet(j_[188], 188, st[188]);
        j_[188].Mittel += st[188].Mittel;
    }

    // Unreserved slots (and 184 with values) take sum over count, 0 without values. Other reserved
    // slots divide the summed month means by months less missing months, e.g. 185 over 12 months
    // with 2 zero-percent months divides by 10.
    void Mittel_bilden() {
        const int monate = b_.LetzterMonat;
        for (int p = 1; p <= 249; ++p) {
            auto& s = j_[p];
            if (!katalog::ist_reserviert(p))
                s.Mittel = s.Anzahl >= 1 ? s.Summe / s.Anzahl : 0.0;
            else if (p == 184 && s.Anzahl >= 1)
                s.Mittel = s.Summe / s.Anzahl;
            else
                s.Mittel = geteilt(s.Mittel, monate - b_.Fehlmonate[std::size_t(p)]);
        }
    }

private:
    static double geteilt(double summe, int monate) { return monate > 0 ? summe / monate : 0.0; }

    void summieren(int p, const Parameterstatistik& m) {
        j_[p].Anzahl += m.Anzahl;
        j_[p].Ueberschreitungen += m.Ueberschreitungen;
        j_[p].Summe += m.Summe;
    }

    void gewoehnlich(int p, const Parameterstatistik& m) {
        summieren(p, m);
        extreme_.Min(j_[p], p, m.Anzahl >= 1, m.Min);
        extreme_.Max(j_[p], p, m.Anzahl >= 1, m.Max);
    }

    Jahresbericht& b_;
    PtStatRec& j_;
    Extremwerte extreme_;
};

} // namespace

void Jahresauswertung(Jahresumgebung& u, Jahresbericht& b) {
    b.ausgewertet = false;
    if (b.Auswertungsfehler)
        return;
    if (b.LetzterMonat < 1) {
        u.dialoge.meldung("Kein Jahresbericht möglich !");
        return;
    }
    b.Jahreswerte = PtStatRec{};
    b.Fehlmonate.fill(0);
    std::ifstream ein(u.Programmverzeichnis / kTemporaere_Jahresdatei, std::ios::binary);
    if (!ein) {
        u.dialoge.meldung("Kann temporäre Jahresdatei nicht öffnen !");
        b.Auswertungsfehler = true;
        return;
    }
    Aggregation summe(b);
    std::string bytes(kJahrProtoBytes, '\0');
    for (int m = 1; m <= b.LetzterMonat; ++m) {
        ein.read(bytes.data(), std::streamsize(bytes.size()));
        // A short read or an invalid record ends the run with `ausgewertet` false, leaving partial
        // sums in `Jahreswerte`.
        const auto proto = ein ? JahrProto_lesen(bytes) : std::nullopt;
        if (!proto) {
            u.dialoge.meldung("Fehler beim Lesen von Monat " + Monatsname(m));
            return;
        }
        summe.Monat(m, *proto);
    }
    summe.Mittel_bilden();
    b.ausgewertet = true;
}

PtStatRec Anzeigewerte(const Jahresbericht& b) {
    PtStatRec w = b.Jahreswerte;
    if (b.Gesamtzulauf_hochrechnen)
        w[182].Summe = b.Gesamtzulauf_Monatsergebnisse;
    w[183].Summe = b.JSW;
    w[185].Mittel = b.Fremdwasser_Prozent;
    // Moved before the mean is replaced on the next line.
    w[186].Summe = w[186].Mittel;
    w[186].Mittel = w[181].Anzahl >= 1 ? w[187].Summe / w[181].Anzahl : kFehlwert;
    return w;
}

PtStatRec Differenz_bilden(const PtStatRec& jahr, const PtStatRec& vorjahr) {
    PtStatRec d;
    for (int p = 1; p <= kSlotzahl; ++p) {
        const auto& a = jahr[p];
        const auto& v = vorjahr[p];
        auto& r = d[p];
        r.Min = a.Min == kMinStart || v.Min == kMinStart ? kFehlwert : a.Min - v.Min;
        r.Max = a.Max == kMaxStart || v.Max == kMaxStart ? kFehlwert : a.Max - v.Max;
        // Sums and counts have no missing mark and are always subtracted.
        r.Summe = a.Summe - v.Summe;
        r.Mittel =
            ist_Fehlwert(a.Mittel) || ist_Fehlwert(v.Mittel) ? kFehlwert : a.Mittel - v.Mittel;
        r.Anzahl = a.Anzahl - v.Anzahl;
        r.Ueberschreitungen = a.Ueberschreitungen - v.Ueberschreitungen;
    }
    return d;
}

} // namespace tavona::jahr
