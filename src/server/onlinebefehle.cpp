/*
 * Handles the commands DE and DK, which fetch online data for the requesting plant's day from one
 * of two sources through the online service. The result becomes a reply: an error text for a
 * missing plant or date, no source set up, or a failed import, and otherwise a count message with
 * the collected report as its note.
 */
#include "server/onlinebefehle.h"

#include "net/protokoll/befehle.h"
#include "server/formelkatalog.h"
#include "server/importtabelle.h"
#include "server/namen.h"
#include "server/onlinedaten.h"

#include <algorithm>

namespace tavona::server {
namespace {

std::string Notiz(const std::vector<std::string>& bericht) {
    std::string notiz;
    for (const std::string& teil : bericht)
        notiz += (notiz.empty() ? "" : " | ") + teil;
    std::replace(notiz.begin(), notiz.end(), '\n', ' ');
    return notiz;
}

Antwort abrufen(Dienste& d, const Anfrage& a, Onlinequelle quelle) {
    const auto anlage = Anlage_der_Anfrage(d, a);
    if (!anlage)
        return Anlage_fehlt(a);
    if (!a.tag)
        return Datum_ungueltig(a);
    Onlineabruf abruf;
    try {
        if (d.online)
            abruf = d.online->abrufen(anlage->nummer, quelle, *a.tag);
    } catch (const Importfehler& f) {
        // Import and catalogue failures give the same message to the user, with the exception's
        // text as the note.
        Antwort antwort = Antwort::fehler("Online-Daten konnten nicht übernommen werden !");
        antwort.notiz = f.what();
        return antwort;
    } catch (const Katalogfehler& f) {
        Antwort antwort = Antwort::fehler("Online-Daten konnten nicht übernommen werden !");
        antwort.notiz = f.what();
        return antwort;
    }
    if (!abruf.eingerichtet)
        return Antwort::fehler("Keine externe Datenquelle eingerichtet !");
    Antwort antwort = Antwort::ok(
        {}, abruf.dateien == 0 ? "Keine neuen Online-Daten."
                               : Anzahl(abruf.dateien, "Datei", "Dateien") + ", " +
                                     Anzahl(abruf.werte, "Wert", "Werte") + " übernommen.");
    // Only a fetch that took values carries kAktu as its announcement.
    if (abruf.werte > 0)
        antwort.mitteilung = net::kAktu;
    antwort.notiz = Notiz(abruf.bericht);
    return antwort;
}

} // namespace

Antwort Befehl_DE(Dienste& d, const Anfrage& a) {
    return abrufen(d, a, Onlinequelle::AQASYS);
}

Antwort Befehl_DK(Dienste& d, const Anfrage& a) {
    return abrufen(d, a, Onlinequelle::Kanal);
}

} // namespace tavona::server
