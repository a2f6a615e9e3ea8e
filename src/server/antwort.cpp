/*
 * Builds answer values, and the wire messages for replies and for unprompted notifications. A
 * reply copies plant, date and command from its request; a notification carries them as given.
 */
#include "server/antwort.h"

#include "core/win1252.h"

namespace tavona::server {

Antwort Antwort::ok(std::string nutzlast, std::string text) {
    Antwort a;
    a.nutzlast = std::move(nutzlast);
    // `ok` keeps the struct's default code, `net::kOK`.
    a.text = std::move(text);
    return a;
}

Antwort Antwort::nein(std::string text) {
    Antwort a;
    a.code = kNein;
    a.text = std::move(text);
    return a;
}

Antwort Antwort::fehler(std::string text) {
    Antwort a;
    a.code = kFehler;
    a.text = std::move(text);
    return a;
}

std::string Antwort_bauen(const net::MyTCPheader& anfrage, const Antwort& antwort) {
    net::MyTCPheader kopf;
    kopf.sAnlage = anfrage.sAnlage;
    kopf.sDatum = anfrage.sDatum;
    kopf.sBefehl = anfrage.sBefehl;
    kopf.sAntwort = antwort.code;
    // The UTF-8 text is converted to Windows-1252 only here, when it enters the header.
    kopf.sText = utf8_nach_win1252(antwort.text);
    return net::Nachricht_bauen(kopf, antwort.nutzlast, antwort.art);
}

std::string Mitteilung_bauen(std::string_view stichwort, std::string_view anlage,
                             std::string_view datum) {
    net::MyTCPheader kopf;
    kopf.sAnlage = anlage;
    kopf.sDatum = datum;
    kopf.sBefehl = kMitteilung;
    // Workstations act on notifications that carry "OK".
    kopf.sAntwort = net::kOK;
    kopf.sText = stichwort;
    // A notification always goes out with an empty payload.
    return net::Nachricht_bauen(kopf, {});
}

} // namespace tavona::server
