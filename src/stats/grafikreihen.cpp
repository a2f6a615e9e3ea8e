/*
 * Builds the per-day series both graphs draw. Grafikparameter_waehlen picks the parameter indices
 * and Grafikdaten_anlegen sizes arrays that start as missing and unread. Saetze_einordnen then
 * slots each fixed-size record of the joined month bytes into the day its own date names.
 * Grafik_Laden runs this chain: it fetches and reads every month of the period that overlaps the
 * diary, places the records and turns the outcome into messages. WertGrafik first refuses a period
 * that starts after the diary's last day.
 */
#include "stats/grafikreihen.h"

#include "catalogue/grafikauswahl_bearbeiten.h"
#include "catalogue/katalog.h"
#include "core/dialoge.h"
#include "core/kalender.h"
#include "core/protokoll.h"
#include "core/tagessatz.h"
#include "month/monatsdatei.h"
#include "stats/grafikregeln.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace tavona::statistik {

namespace {

constexpr int kLetzterParameter = 249;

// A file that cannot be opened gives an empty string, so callers can append the result without
// checking; gefunden tells the two cases apart.
std::string Datei_lesen(const std::filesystem::path& pfad, bool& gefunden) {
    std::ifstream ein(pfad, std::ios::binary);
    gefunden = bool(ein);
    return gefunden ? std::string(std::istreambuf_iterator<char>(ein), {}) : std::string();
}

// tag is the 0-based day offset and is printed 1-based; ist is the duplicated record's date and
// soll the day that was expected next.
std::string Transferzeile(const std::string& routine, int tag, double ist, double soll) {
    return routine + " : Timeout bei der Daten-Übertragung ! Tag=" + std::to_string(tag + 1) +
           "\r\n" + Datum_formatieren(ist) + " (Ist) <> " + Datum_formatieren(soll) + " (Soll)";
}

} // namespace

std::vector<int> Grafikparameter_waehlen(const katalog::Katalog& katalog,
                                         const Grafikquelle& quelle) {
    // Off the selection page, or when its choice is not "Grafik", only the current parameter is
    // used, and only within 1..249; otherwise the list is empty.
    if (!quelle.auf_Auswahlseite || !quelle.Auswahl_Grafik) {
        if (quelle.aktueller_Index >= 1 && quelle.aktueller_Index <= kLetzterParameter)
            return {quelle.aktueller_Index};
        return {};
    }
    std::vector<int> indizes;
    // Keeps the catalogue's order, drops indices above 249 and stops adding after kMaxGrafiken
    // entries.
    for (int index : katalog::Grafikparameter(katalog))
        if (index <= kLetzterParameter && int(indizes.size()) < kMaxGrafiken)
            indizes.push_back(index);
    return indizes;
}

int Grafikdaten::gelesene_Tage() const {
    return int(std::count(gelesen.begin(), gelesen.end(), true));
}

Grafikdaten Grafikdaten_anlegen(double start, double ende, std::vector<int> indizes) {
    Grafikdaten d;
    // Both ends are floored, so start 45000.3 and end 45029.9 give Start 45000 and 30 days; an end
    // before the start gives zero days.
    d.Start = std::floor(start);
    const int tage = std::max(0, int(std::floor(ende) - d.Start) + 1);
    d.Indizes = std::move(indizes);
    d.Werte.assign(d.Indizes.size(), std::vector<double>(std::size_t(tage), kFehlwert));
    d.Wetter.assign(std::size_t(tage), 0);
    d.gelesen.assign(std::size_t(tage), false);
    return d;
}

Einordnung Saetze_einordnen(std::string_view bytes, Grafikdaten& d, double letzter_Tag,
                            const std::string& routine,
                            const std::function<void(const std::string&)>& melden) {
    Einordnung e;
    // The last fillable day is the period end or the floored letzter_Tag, whichever is earlier.
    const double ende = std::min(d.Start + d.Tage() - 1, std::floor(letzter_Tag));
    // One past the latest day placed so far; it becomes fehlt_ab and is the expected date in the
    // duplicate message.
    double naechster = d.Start;
    // Only whole records are read; trailing bytes shorter than a record are ignored.
    for (std::size_t pos = 0; pos + kTagessatzBytes <= bytes.size(); pos += kTagessatzBytes) {
        const auto satz = Tagessatz::lesen(bytes.substr(pos, kTagessatzBytes));
        const Datum datum = satz->datum();
        // An impossible date stops the reading, so later records stay unplaced and fehlt_ab stays
        // unset.
        if (!ist_gueltiges_Datum(datum.jahr, datum.monat, datum.tag)) {
            e.Datumsfehler = true;
            break;
        }
        const double tag = Datum_kodieren(datum);
        if (tag < d.Start || tag > ende)
            continue;
        const auto t = std::size_t(tag - d.Start);
        // The first record for a day wins; a later one with the same date is only reported.
        if (d.gelesen[t]) {
            melden(Transferzeile(routine, int(naechster - d.Start), tag, naechster));
            continue;
        }
        d.gelesen[t] = true;
        d.Wetter[t] = Wetterschluessel(satz->wert(1));
        for (std::size_t g = 0; g < d.Indizes.size(); ++g)
            d.Werte[g][t] = satz->wert(d.Indizes[g]);
        naechster = std::max(naechster, tag + 1);
    }
    // Only the end is checked, so a gap inside the period does not set fehlt_ab. Example: March,
    // last day 20 March, records through 15 March give fehlt_ab = 16 March.
    if (!e.Datumsfehler && naechster <= ende)
        e.fehlt_ab = naechster;
    return e;
}

std::pair<double, double> Grafikzeitraum(int jahr, int monat) {
    if (monat < 1 || monat > 12)
        return {Datum_kodieren(jahr, 1, 1), Datum_kodieren(jahr, 12, 31)};
    return {Datum_kodieren(jahr, monat, 1),
            Datum_kodieren(jahr, monat, Tage_im_Monat(monat, jahr))};
}

std::optional<Grafikdaten> Grafik_Laden(monat::Monatsumgebung& u, const Grafikauftrag& a) {
    const auto [start, ende] = Grafikzeitraum(a.Jahr, a.Monat);
    Grafikdaten d = Grafikdaten_anlegen(start, ende, a.Indizes);
    const double letzter = a.MaxDatum > 0 ? a.MaxDatum : ende;
    const int von = a.Monat == kGanzesJahr ? 1 : a.Monat;
    const int bis = a.Monat == kGanzesJahr ? 12 : a.Monat;
    std::string bytes;
    bool eine_Datei = false;
    for (int m = von; m <= bis; ++m) {
        const auto [erster, letzter_im_Monat] = Grafikzeitraum(a.Jahr, m);
        // No file is fetched for a month that starts after the last allowed day or ends before the
        // diary's first day.
        if (erster > letzter || (a.MinDatum > 0 && letzter_im_Monat < a.MinDatum))
            continue;
        // A month that cannot be fetched aborts the whole load without a message here.
        if (monat::Monatsdatei_holen(u, m, a.Jahr) != 0)
            return std::nullopt;
        bool gefunden = false;
        bytes += Datei_lesen(monat::Monatsdatei(u, m, a.Jahr), gefunden);
        eine_Datei = eine_Datei || gefunden;
    }
    if (!eine_Datei) {
        u.dialoge.meldung("Monatsdaten nicht gefunden !");
        return std::nullopt;
    }
    const Einordnung e = Saetze_einordnen(bytes, d, letzter, a.Routine,
                                          [&u](const std::string& t) { u.protokoll.Meldung(t); });
    // The incomplete notice appears only when MinDatum is unknown or the records stopped on or
    // after it.
    if (e.Datumsfehler)
        u.dialoge.meldung("Fehler bei der Datums-Encodierung(1) ! DATA.TVW überprüfen !");
    else if (e.fehlt_ab && (a.MinDatum <= 0 || *e.fehlt_ab >= a.MinDatum))
        u.dialoge.meldung("Monatsdaten sind nicht vollständig !");
    // Fewer than two days is only logged; the series is still returned.
    if (d.gelesene_Tage() < 2)
        u.protokoll.Meldung("Grafische Darstellung nicht möglich ! Weniger als zwei Werte.");
    return d;
}

std::optional<Grafikdaten> WertGrafik(monat::Monatsumgebung& u, const Grafikauftrag& a) {
    if (a.MaxDatum > 0 && Grafikzeitraum(a.Jahr, a.Monat).first > a.MaxDatum) {
        u.protokoll.Meldung("Für dieses Auswahl-Datum ist keine grafische Darstellung möglich !");
        return std::nullopt;
    }
    return Grafik_Laden(u, a);
}

} // namespace tavona::statistik
