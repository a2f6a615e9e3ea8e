#include "server/berichtsbefehle.h"

#include "net/protokoll/befehle.h"

#include <algorithm>
#include <functional>

namespace tavona::server {
namespace {

using Lesen = std::function<std::optional<std::string>(const Anlage&, const Datum&)>;
using Ablegen = std::function<void(const Anlage&, const Datum&, std::string_view)>;

// Plant and date are checked the same way for every report record.
std::optional<Antwort> abgelehnt(Dienste& d, const Anfrage& a, std::optional<Anlage>& anlage) {
    anlage = Anlage_der_Anfrage(d, a);
    if (!anlage)
        return Anlage_fehlt(a);
    if (!a.datum)
        return Datum_ungueltig(a);
    return std::nullopt;
}

Antwort lesen(Dienste& d, const Anfrage& a, const Lesen& holen) {
    std::optional<Anlage> anlage;
    if (auto nein = abgelehnt(d, a, anlage))
        return *nein;
    if (auto satz = holen(*anlage, *a.datum))
        return Antwort::ok(std::move(*satz), a.kopf.sBefehl);
    return Antwort::ok({}, "KEINE");
}

// The first and last day of the month or year a report record belongs to.
using Zeitraum = std::pair<std::int64_t, std::int64_t>;
using Zeitraum_von = Zeitraum (*)(const Datum&);

Zeitraum Monat_von(const Datum& d) {
    const auto erster = std::int64_t(Datum_kodieren(d.jahr, d.monat, 1));
    return {erster, erster + Tage_im_Monat(d.monat, d.jahr) - 1};
}

Zeitraum Jahr_von(const Datum& d) {
    return {std::int64_t(Datum_kodieren(d.jahr, 1, 1)),
            std::int64_t(Datum_kodieren(d.jahr, 12, 31))};
}

// A report is stored only for a period that shares days with the diary, and
// not once the period is closed: the admin locks days up to a date, so a
// period whose last diary day is locked keeps the result it has.
Antwort ablegen(Dienste& d, const Anfrage& a, std::size_t groesse, Zeitraum_von zeitraum,
                const Ablegen& speichern) {
    std::optional<Anlage> anlage;
    if (auto nein = abgelehnt(d, a, anlage))
        return *nein;
    const auto [von, bis] = zeitraum(*a.datum);
    if (bis < anlage->beginn || von > anlage->ende)
        return Antwort::fehler("Zeitraum liegt außerhalb des Tagebuchs !");
    if (d.tagebuch.gesperrt(anlage->nummer, std::min(bis, anlage->ende)))
        return Antwort::fehler("Zeitraum ist gesperrt !");
    if (a.nutzlast.size() != groesse)
        return Groesse_falsch(a.nutzlast.size(), groesse);
    speichern(*anlage, *a.datum, a.nutzlast);
    return Antwort::ok();
}

} // namespace

Antwort Befehl_RM(Dienste& d, const Anfrage& a) {
    return lesen(d, a, [&](const Anlage& anlage, const Datum& datum) {
        return d.berichte.monatsergebnis(anlage.nummer, datum.jahr, datum.monat);
    });
}

Antwort Befehl_RJ(Dienste& d, const Anfrage& a) {
    return lesen(d, a, [&](const Anlage& anlage, const Datum& datum) {
        return d.berichte.jahresstatistik(anlage.nummer, datum.jahr);
    });
}

Antwort Befehl_WM(Dienste& d, const Anfrage& a) {
    return ablegen(d, a, net::kMonatsergebnisBytes, Monat_von,
                   [&](const Anlage& anlage, const Datum& datum, std::string_view satz) {
                       d.berichte.monatsergebnis_ablegen(anlage.nummer, datum.jahr, datum.monat,
                                                         satz);
                   });
}

Antwort Befehl_WJ(Dienste& d, const Anfrage& a) {
    return ablegen(d, a, net::kJahresstatistikBytes, Jahr_von,
                   [&](const Anlage& anlage, const Datum& datum, std::string_view satz) {
                       d.berichte.jahresstatistik_ablegen(anlage.nummer, datum.jahr, satz);
                   });
}

} // namespace tavona::server
