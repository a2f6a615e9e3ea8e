#include "server/befehlsverarbeitung.h"

#include "server/anmeldebefehl.h"
#include "server/berichtsbefehle.h"
#include "server/dateibefehle.h"
#include "server/tagebuchbefehle.h"

#include <string_view>

namespace tavona::server {
namespace {

using Bearbeiter = Antwort (*)(Dienste&, const Anfrage&);

Antwort keine_Datenquelle(Dienste&, const Anfrage&) {
    return Antwort::fehler("Keine externe Datenquelle eingerichtet !");
}

struct Eintrag {
    std::string_view code;
    Bearbeiter bearbeiter;
};

constexpr Eintrag kBefehle[] = {
    {"CA", Befehl_CA},         {"DI", Befehl_DI},         {"DR", Tag_lesen},
    {"HR", Tag_lesen},         {"DW", Tag_schreiben},     {"DZ", Tag_schreiben},
    {"PP", Befehl_PP},         {"CN", Befehl_CN},         {"CG", Befehl_CG},
    {"CJ", Befehl_CJ},         {"C1", Befehl_C1},         {"C2", Befehl_C2},
    {"CX", Befehl_CX},         {"WX", Datei_ablegen},     {"RB", Befehl_RB},
    {"WB", Datei_ablegen},     {"RX", Befehl_RX},         {"RJ", Befehl_RJ},
    {"WJ", Befehl_WJ},         {"RM", Befehl_RM},         {"WM", Befehl_WM},
    {"DE", keine_Datenquelle}, {"DK", keine_Datenquelle},
};

Bearbeiter suchen(std::string_view code) {
    for (const auto& e : kBefehle)
        if (e.code == code)
            return e.bearbeiter;
    return nullptr;
}

} // namespace

Antwort Befehlsverarbeitung::bearbeiten(const net::Nachricht& anfrage) {
    if (!net::Pruefsumme_passt(net::Bytesumme(anfrage.nutzlast), anfrage.kopf.CheckSum))
        return Antwort::fehler("Checksumme der Anfrage falsch !");
    const Bearbeiter bearbeiter = suchen(anfrage.kopf.sBefehl);
    if (!bearbeiter)
        return Antwort::fehler("Unbekannter Befehl : " + Lesbar(anfrage.kopf.sBefehl));
    try {
        return bearbeiter(dienste_, Anfrage(anfrage));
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
