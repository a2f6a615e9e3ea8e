#include "server/befehlsverarbeitung.h"

#include "server/anmeldebefehl.h"
#include "server/berichtsbefehle.h"
#include "server/dateibefehle.h"
#include "server/onlinebefehle.h"
#include "server/tagebuchbefehle.h"

#include <string_view>

namespace tavona::server {
namespace {

using Bearbeiter = Antwort (*)(Dienste&, const Anfrage&);

struct Eintrag {
    std::string_view code;
    Bearbeiter bearbeiter;
    // Reads only: runs in one read transaction.
    bool lesend;
};

constexpr bool liest = true;
constexpr bool schreibt = false; // a log-on may change the password

constexpr Eintrag kBefehle[] = {
    {"CA", Befehl_CA, liest},        {"DI", Befehl_DI, liest},
    {"DR", Tag_lesen, liest},        {"HR", Tag_lesen, liest},
    {"DW", Tag_schreiben, schreibt}, {"DZ", Tag_schreiben, schreibt},
    {"PP", Befehl_PP, schreibt},     {"CN", Befehl_CN, liest},
    {"CG", Befehl_CG, liest},        {"CJ", Befehl_CJ, liest},
    {"C1", Befehl_C1, liest},        {"C2", Befehl_C2, liest},
    {"CX", Befehl_CX, liest},        {"WX", Datei_ablegen, schreibt},
    {"RB", Befehl_RB, liest},        {"WB", Datei_ablegen, schreibt},
    {"RX", Befehl_RX, liest},        {"RJ", Befehl_RJ, liest},
    {"WJ", Befehl_WJ, schreibt},     {"RM", Befehl_RM, liest},
    {"WM", Befehl_WM, schreibt},     {"DE", Befehl_DE, schreibt},
    {"DK", Befehl_DK, schreibt},
};

const Eintrag* suchen(std::string_view code) {
    for (const auto& e : kBefehle)
        if (e.code == code)
            return &e;
    return nullptr;
}

Antwort ausfuehren(const Eintrag& e, Datenbank& db, Dienste& dienste, const Anfrage& anfrage) {
    if (!e.lesend)
        return e.bearbeiter(dienste, anfrage);
    Lesetransaktion t(db);
    return e.bearbeiter(dienste, anfrage);
}

} // namespace

Antwort Befehlsverarbeitung::bearbeiten(const net::Nachricht& anfrage) {
    if (!net::Pruefsumme_passt(net::Bytesumme(anfrage.nutzlast), anfrage.kopf.CheckSum))
        return Antwort::fehler("Checksumme der Anfrage falsch !");
    const Eintrag* eintrag = suchen(anfrage.kopf.sBefehl);
    if (!eintrag)
        return Antwort::fehler("Unbekannter Befehl : " + Lesbar(anfrage.kopf.sBefehl));
    try {
        return ausfuehren(*eintrag, db_, dienste_, Anfrage(anfrage));
    } catch (const Sperrfehler&) {
        // The connection tries again once the other process lets go.
        throw;
    } catch (const Speicherfehler& f) {
        Antwort antwort = Antwort::fehler("Speicherfehler am Server !");
        antwort.notiz = f.what();
        return antwort;
    } catch (const std::exception& f) {
        // Whatever went wrong, the workstation gets its answer and the server goes on.
        Antwort antwort = Antwort::fehler("Fehler am Server !");
        antwort.notiz = f.what();
        return antwort;
    }
}

} // namespace tavona::server
