/*
 * Turns diary requests into replies: each command checks the request's plant and date, calls
 * Tagebuch, and maps the outcome to a reply or a German error text. Reads fetch plant and record
 * in one statement and number the record by its distance from beginn. Writes check the record
 * first (size, finite values and sum, date slots matching the request, no lock mark set by the
 * workstation), and Tagebuch::schreiben then repeats the window and lock checks in its
 * transaction.
 */
#include "server/tagebuchbefehle.h"

#include "core/data_info.h"

#include <cmath>

namespace tavona::server {
namespace {

const char* const kAusserhalb = "Tag liegt außerhalb des Tagebuchs !";

// Every value a number, and their sum too: the reply's checksum is that sum.
bool nur_endliche_Werte(const Tagessatz& satz) {
    // Each value can be finite while the sum overflows to infinity, as with two values near the
    // double maximum; that case fails too.
    double summe = 0.0;
    // Slots 1 to kSlotzahl, both included.
    for (int slot = 1; slot <= kSlotzahl; ++slot) {
        if (!std::isfinite(satz.wert(slot)))
            return false;
        summe += satz.wert(slot);
    }
    return std::isfinite(summe);
}

bool datum_passt(const Tagessatz& satz, const Datum& datum) {
    // The record's own day, month and year slots must equal the request's date exactly.
    return satz.wert(kSlotTag) == datum.tag && satz.wert(kSlotMonat) == datum.monat &&
           satz.wert(kSlotJahr) == datum.jahr;
}

bool schon_gesperrt(Dienste& d, int anlage, std::int64_t tag) {
    const auto satz = Tagessatz::lesen(d.tagebuch.tag(anlage, tag).value_or(""));
    return satz && satz->gesperrt();
}

Antwort ergebnis(Tagebuch::Ergebnis e, const Anfrage& a) {
    switch (e) {
    case Tagebuch::Ergebnis::Geschrieben:
        return Antwort::ok();
    case Tagebuch::Ergebnis::KeineAnlage:
        return Anlage_fehlt(a);
    case Tagebuch::Ergebnis::AusserhalbFenster:
        return Antwort::fehler(kAusserhalb);
    case Tagebuch::Ergebnis::Gesperrt:
        // Gesperrt falls through to the return below, which also answers any value outside the
        // listed ones.
        break;
    }
    return Antwort::fehler("Tag ist gesperrt !");
}

} // namespace

Antwort Befehl_DI(Dienste& d, const Anfrage& a) {
    const auto anlage = Anlage_der_Anfrage(d, a);
    if (!anlage)
        return Anlage_fehlt(a);
    net::MyDataInfo info;
    info.MinDatum = double(anlage->beginn);
    info.MaxDatum = double(anlage->ende);
    // ende - beginn + 1, which is 0 for an empty diary.
    info.Satzzahl = std::int32_t(anlage->satzzahl());
    return Antwort::ok(info.schreiben());
}

Antwort Tag_lesen(Dienste& d, const Anfrage& a) {
    if (!a.tag)
        return Anlage_der_Anfrage(d, a) ? Datum_ungueltig(a) : Anlage_fehlt(a);
    const auto fund =
        a.anlage && *a.anlage != 0 ? d.tagebuch.tag_mit_anlage(*a.anlage, *a.tag) : std::nullopt;
    if (!fund)
        return Anlage_fehlt(a);
    // A day outside beginn..ende and a day in the window without a row get the same text.
    if (!fund->anlage.enthaelt(*a.tag) || !fund->satz)
        return Antwort::fehler(kAusserhalb);
    // Record number relative to beginn: beginn 45000 and day 45003 give "3".
    Antwort antwort = Antwort::ok(*fund->satz, std::to_string(*a.tag - fund->anlage.beginn));
    antwort.art = net::Pruefsummenart::Wertsumme;
    return antwort;
}

Antwort Tag_schreiben(Dienste& d, const Anfrage& a) {
    if (!a.anlage || *a.anlage == 0)
        return Anlage_fehlt(a);
    if (!a.tag)
        return Datum_ungueltig(a);
    const auto satz = Tagessatz::lesen(a.nutzlast);
    if (!satz)
        return Groesse_falsch(a.nutzlast.size(), kTagessatzBytes);
    if (!nur_endliche_Werte(*satz))
        return Antwort::fehler("Tagessatz enthält ungültige Zahlen !");
    if (!datum_passt(*satz, *a.datum))
        return Antwort::fehler("Datum im Tagessatz passt nicht !");
    // A locked day stays locked for good: only the administrator sets the mark.
    if (satz->gesperrt() && !schon_gesperrt(d, *a.anlage, *a.tag))
        return Antwort::fehler("Sperrvermerk setzt nur der Server !");
    return ergebnis(d.tagebuch.schreiben(*a.anlage, *a.tag, *satz), a);
}

Antwort Befehl_RX(Dienste& d, const Anfrage& a) {
    const auto anlage = Anlage_der_Anfrage(d, a);
    if (!anlage)
        return Anlage_fehlt(a);
    if (!a.datum)
        return Datum_ungueltig(a);
    // Only year and month of the request date count; its day is ignored.
    return Antwort::ok(d.tagebuch.monat(anlage->nummer, a.datum->jahr, a.datum->monat));
}

} // namespace tavona::server
