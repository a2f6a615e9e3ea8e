/*
 * Computes the annual wastewater volume (JSW) from the binary year file and the annual
 * extraneous-water share from the twelve month-result files. `Jahresschmutzwasser_berechnen`
 * checks the file and the year's completeness, then reads each fixed-size day record through
 * `Jahrestage_lesen`. From those days it takes either the mean dry-weather inflow times the day
 * count or, when asked, the sliding-minimum volume along with its day rows.
 * `Fremdwasser_berechnen` works separately, summing each month's extraneous volume and inflow into
 * the report. Messages go to the dialogs and log held by `Jahresumgebung`.
 */
#include "year/jahresschmutzwasser.h"

#include "catalogue/anlagenkatalog.h"
#include "core/dateien.h"
#include "core/dialoge.h"
#include "core/einstellungen.h"
#include "core/limits_ini.h"
#include "core/protokoll.h"
#include "core/zahlen.h"
#include "month/monatsergebnis.h"
#include "month/rollenindex.h"
#include "year/jahresumgebung.h"

#include <fstream>
#include <system_error>

namespace tavona::jahr {
namespace {

// Day d's window covers rows d - 10 .. d + 10, which is 21 rows.
constexpr int kFensterhalbe = 11; // W: rows d - 10 .. d + 10
// A day is accepted when its inflow is at most 1.2 times its window minimum: a minimum of 1000
// gives a limit of 1200.
constexpr double kAkzeptanz = 1.2;
constexpr double kKeinMinimum = 9999999.0;

bool Jahr_unvollstaendig(const Jahresumgebung& u, int jahr) {
    // The year counts as incomplete while 31 December lies after the newest day the environment
    // knows.
    return Datum_kodieren(jahr, 12, 31) > u.Neuester_Tag;
}

double Minimum_im_Fenster(const std::vector<Tageszeile>& tage, std::size_t von, std::size_t bis) {
    double minimum = kKeinMinimum;
    for (std::size_t i = von; i <= bis; ++i)
        if (tage[i].Qv > 0.0 && tage[i].Qv < minimum)
            minimum = tage[i].Qv;
    // Returns -1 when no row in the window has a positive `Qv`.
    return minimum > kKeinMinimum - 1.0 ? -1.0 : minimum;
}

struct Jahrestage {
    std::vector<Tageszeile> tage;
    double TW_Summe = 0.0;
    int TW_Anzahl = 0;
};

// Reads every day of the year in date order; a short file or a gap is
// reported and ends the evaluation.
std::optional<Jahrestage> Jahrestage_lesen(Jahresumgebung& u, std::ifstream& ein, int jahr,
                                           double untergrenze) {
    // Inflow is role 3 of the inflow group; when it is unset, every day is treated as missing.
    const int zulauf = monat::Rollenindex(u.anlage.rollen, katalog::Rollengruppe::Zulauf, 3);
    const double neujahr = Datum_kodieren(jahr, 1, 1);
    const int n = int(Datum_kodieren(jahr, 12, 31) - neujahr) + 1;
    Jahrestage j;
    j.tage.resize(std::size_t(n));
    std::string bytes(kTagessatzBytes, '\0');
    for (int d = 1; d <= n; ++d) {
        // Each record is kTagessatzBytes long, and a short read aborts the whole evaluation.
        if (!ein.read(bytes.data(), std::streamsize(bytes.size()))) {
            u.dialoge.meldung("Jahr_berechnen : Jahresdatei ist nicht vollständig !");
            return std::nullopt;
        }
        const Tagessatz satz = *Tagessatz::lesen(bytes);
        // Day d must carry the date 1 January + d - 1; a gap or a day out of order aborts.
        if (Datum_kodieren(satz.datum()) != neujahr + d - 1) {
            u.dialoge.meldung("Jahr_berechnen : Jahresdatei ist nicht kontinuierlich !");
            return std::nullopt;
        }
        const double q = zulauf > 0 ? satz.wert(zulauf) : kFehlwert;
        // A missing inflow leaves that row as it was constructed.
        if (ist_Fehlwert(q))
            continue;
        Tageszeile& zeile = j.tage[std::size_t(d - 1)];
        zeile.Q = q;
        // Days below the lower bound get `Qv` = -1, which keeps them out of both the minimum and
        // the acceptance.
        zeile.Qv = q < untergrenze ? -1.0 : q;
        const double w = satz.wert(1);
        // The whole part of parameter 1 in 0..7 is the key, and anything else gives 0. A value of
        // 2.0 adds to the TW sum; a value of 8.5 does not.
        const int schluessel = w >= 0.0 && w < 8.0 ? int(w) : 0;
        if (schluessel == 1 || schluessel == 2) {
            j.TW_Summe += q;
            ++j.TW_Anzahl;
        }
    }
    return j;
}

} // namespace

double Schaetzwert_Qs(Einstellungsdatei& limits) {
    const auto& k = limits_ini::Schmutzwassermenge;
    const auto wert = Ganzzahl_umwandeln(limits.lese_text(k.sektion, k.name, k.vorgabe));
    // A missing or unparsable value gives 0, which `Gleitendes_Minimum_moeglich` rejects.
    return double(wert.value_or(0));
}

bool Gleitendes_Minimum_moeglich(Einstellungsdatei& limits, Dialoge& dialoge) {
    if (Schaetzwert_Qs(limits) > 0.0)
        return true;
    dialoge.meldung("Geschätzte Jahresschmutzwassermenge Qs muss noch eingestellt werden !\r\n"
                    "Methode nach gleit. Minimum kann nicht durchgeführt werden.");
    return false;
}

double Gleitendes_Minimum(std::vector<Tageszeile>& tage) {
    const int n = int(tage.size());
    if (n == 0)
        return 0.0;
    // The first window is rows 1..21, or fewer when the year has fewer rows.
    int lo = 1, hi = std::min(2 * kFensterhalbe - 1, n);
    double summe = 0.0;
    int anzahl = 0;
    for (int d = 1; d <= n; ++d) {
        Tageszeile& z = tage[std::size_t(d - 1)];
        z.MinGl = Minimum_im_Fenster(tage, std::size_t(lo - 1), std::size_t(hi - 1));
        z.Grenze = -1.0;
        z.QAkz = -1.0;
        if (z.Qv > 0.0) {
            if (z.MinGl > 0.0)
                z.Grenze = kAkzeptanz * z.MinGl;
            if (z.Qv <= z.Grenze)
                z.QAkz = z.Qv;
        }
        if (z.QAkz > 0.0) {
            summe += z.QAkz;
            ++anzahl;
        }
        // The window moves only after days 11 to n - 11, so days 1..11 share rows 1..21. For n =
        // 365, days 355..365 share rows 345..365.
        if (d + 1 > kFensterhalbe && d + 1 <= n - kFensterhalbe + 1) {
            ++lo;
            hi = std::min(hi + 1, n);
        }
    }
    // The result is the mean of the accepted days times n: 300 accepted days averaging 1000 with n
    // = 365 give 365000. With no accepted day it is 0.
    return anzahl > 0 ? summe / anzahl * n : 0.0;
}

std::optional<Jahresschmutzwasser>
Jahresschmutzwasser_berechnen(Jahresumgebung& u, int jahr, bool gleitendes_minimum,
                              const std::filesystem::path& jahresdatei) {
    std::error_code ec;
    std::ifstream ein(jahresdatei, std::ios::binary);
    if (!std::filesystem::is_regular_file(jahresdatei, ec) || !ein) {
        u.dialoge.meldung("Jahr_berechnen : Jahresdatei " + jahresdatei.string() +
                          " nicht gefunden !");
        return std::nullopt;
    }
    Jahresschmutzwasser ergebnis;
    if (Jahr_unvollstaendig(u, jahr)) {
        u.dialoge.meldung("Jahresdaten sind nicht komplett.\r\nJahresschmutzwasserberechnung wird "
                          "nicht durchgeführt !");
        // An incomplete year returns a default result without setting `Fehler`.
        return ergebnis;
    }
    const double tage = Datum_kodieren(jahr, 12, 31) - Datum_kodieren(jahr, 1, 1) + 1.0;
    // The bound is 80 % of the daily share of the estimated Qs: 365000 over 365 days gives 800.
    const double untergrenze = Schaetzwert_Qs(u.limits_ini) / tage * 0.8;
    auto gelesen = Jahrestage_lesen(u, ein, jahr, untergrenze);
    if (!gelesen) {
        ergebnis.Fehler = true;
        return ergebnis;
    }
    if (gelesen->TW_Anzahl > 0)
        ergebnis.JSW = gelesen->TW_Summe / gelesen->TW_Anzahl * tage;
    if (gleitendes_minimum) {
        // The sliding minimum replaces the dry-weather result, and its day rows move into the
        // result.
        ergebnis.JSW = Gleitendes_Minimum(gelesen->tage);
        ergebnis.Tage = std::move(gelesen->tage);
    }
    return ergebnis;
}

void Fremdwasser_berechnen(Jahresumgebung& u, Jahresbericht& b) {
    double fw = 0.0, gz = 0.0;
    std::string fehlend;
    for (int m = 1; m <= 12; ++m) {
        const std::string name = monat::Monatsergebnis_Dateiname(m, b.Jahr);
        const auto pfad = Datei_im_Verzeichnis(u.Programmverzeichnis, name);
        auto& zeile = b.Fremdwasser[std::size_t(m)];
        // Every month is reset first, so a missing month shows a zero row and 0 %.
        zeile = FremdwasserMonat{};
        b.Monatsprozent[std::size_t(m)] = 0.0;
        std::error_code ec;
        if (!std::filesystem::exists(pfad, ec)) {
            // Missing or unreadable months collect as, for example, "2,5,", which is reported once
            // after the loop.
            fehlend += std::to_string(m) + ",";
            continue;
        }
        u.protokoll.Meldung(name + " lesen...Fremdwasser");
        const auto e = monat::Monatsergebnis_Datei_lesen(pfad);
        if (!e) {
            u.dialoge.meldung(name + " konnte nicht gelesen werden !");
            fehlend += std::to_string(m) + ",";
            continue;
        }
        b.Monatsprozent[std::size_t(m)] = e->Fremdwasseranteil;
        fw += e->Fremdwasservolumen;
        gz += e->GeZuBeiMin;
        zeile.Tag = e->Tag_entscheidend;
        zeile.QminTW = e->Min_TW_Zulauf;
        zeile.Nachtzufluss = e->Nachtzufluss;
        zeile.Differenz = e->Min_TW_Zulauf - e->Nachtzufluss;
        zeile.FWMenge = e->Fremdwasservolumen;
        zeile.GesZuBeiMin = e->GeZuBeiMin;
        zeile.FWProzent = e->Fremdwasseranteil;
    }
    if (!b.Einstellungen.Fehlende_Monatsberichte_ignorieren && !fehlend.empty())
        u.dialoge.meldung("Fremdwasserwerte : Monatsdatei für Monat(e) " + fehlend + " fehlt!");
    // The share is total extraneous volume over total inflow at the minimum, times 100: 30000 over
    // 120000 gives 25. No inflow gives -1, and any share outside 0..100 becomes 0 with a message.
    const double prozent = gz != 0.0 ? fw / gz * 100.0 : -1.0;
    b.Fremdwasser_Prozent = prozent;
    if (prozent < 0.0 || prozent > 100.0) {
        u.dialoge.meldung("Das Jahresfremdwasser aus der Summe der \r\nEinzelzuläufe konnte nicht "
                          "berechnet werden !\r\nSie müssen die Monatsberichte neu erstellen.");
        b.Fremdwasser_Prozent = 0.0;
    }
}

} // namespace tavona::jahr
