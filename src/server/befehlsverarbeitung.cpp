/*
 * Dispatches requests through a fixed table of command codes. A pre-check refuses bad checksums
 * and unknown codes. Reading commands run in a read transaction; writing commands first pass the
 * rights check. Every exception except a lock conflict becomes an error answer. "PP" is routed
 * around the table: it clears the connection's log-on, runs the three log-on steps and, on
 * success, stores name, level and loaded rights in the caller's `Anmeldung`. The failure counters
 * live in this object and are shared by every connection served through it.
 */
#include "server/befehlsverarbeitung.h"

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

// "PP" has no handler because it is routed before the table is used. Its entry only lets
// `vorpruefen` accept the code.
constexpr Eintrag kBefehle[] = {
    {"CA", Befehl_CA, liest},    {"DI", Befehl_DI, liest},        {"DR", Tag_lesen, liest},
    {"HR", Tag_lesen, liest},    {"DW", Tag_schreiben, schreibt}, {"DZ", Tag_schreiben, schreibt},
    {"PP", nullptr, schreibt},   {"CN", Befehl_CN, liest},        {"CG", Befehl_CG, liest},
    {"CJ", Befehl_CJ, liest},    {"C1", Befehl_C1, liest},        {"C2", Befehl_C2, liest},
    {"CX", Befehl_CX, liest},    {"WX", Datei_ablegen, schreibt}, {"RB", Befehl_RB, liest},
    {"WB", Befehl_WB, schreibt}, {"RX", Befehl_RX, liest},        {"RJ", Befehl_RJ, liest},
    {"WJ", Befehl_WJ, schreibt}, {"RM", Befehl_RM, liest},        {"WM", Befehl_WM, schreibt},
    {"DE", Befehl_DE, schreibt}, {"DK", Befehl_DK, schreibt},
};

// Linear search over the 23 entries; codes must match exactly, case included.
const Eintrag* suchen(std::string_view code) {
    for (const auto& e : kBefehle)
        if (e.code == code)
            return &e;
    return nullptr;
}

Antwort ausfuehren(const Eintrag& e, Datenbank& db, Dienste& dienste, const Anfrage& anfrage,
                   const Anmeldung& anmeldung) {
    // Reading commands skip the rights check, so they run for a connection whether it is logged on
    // or not.
    if (e.lesend) {
        // The transaction lives until the handler returns, so all of the handler's reads happen
        // inside it.
        Lesetransaktion t(db);
        return e.bearbeiter(dienste, anfrage);
    }
    // Only after `Recht_fehlt` finds nothing missing does a writing handler run.
    if (auto nein = Recht_fehlt(anfrage, anmeldung))
        return *nein;
    return e.bearbeiter(dienste, anfrage);
}

// Whatever went wrong, the workstation gets its answer and the server goes on.
template <typename Schritt> Antwort abgesichert(Schritt&& schritt) {
    try {
        return schritt();
    } catch (const Sperrfehler&) {
        // The connection tries again once the other process lets go.
        throw;
    } catch (const Speicherfehler& f) {
        // The workstation sees a general text; the exception's message goes only into the log
        // note.
        Antwort antwort = Antwort::fehler("Speicherfehler am Server !");
        antwort.notiz = f.what();
        return antwort;
    } catch (const std::exception& f) {
        Antwort antwort = Antwort::fehler("Fehler am Server !");
        antwort.notiz = f.what();
        return antwort;
    }
}

} // namespace

std::optional<Antwort> Befehlsverarbeitung::vorpruefen(const net::Nachricht& anfrage) {
    // The payload checksum is compared before the command is looked up, so a corrupted request is
    // refused even when it carries a valid code.
    if (!net::Pruefsumme_passt(net::Bytesumme(anfrage.nutzlast), anfrage.kopf.CheckSum))
        return Antwort::fehler("Checksumme der Anfrage falsch !");
    if (!suchen(anfrage.kopf.sBefehl))
        return Antwort::fehler("Unbekannter Befehl : " + Lesbar(anfrage.kopf.sBefehl));
    return std::nullopt;
}

Antwort Befehlsverarbeitung::bearbeiten(const net::Nachricht& anfrage, Anmeldung& anmeldung,
                                        const std::string& adresse) {
    if (ist_Anmeldung(anfrage)) {
        auto schritt = anmeldung_beginnen(anfrage, anmeldung, adresse);
        // An `Antwort` here means the log-on ended early: a faulty request, a log-off, or a
        // failure while preparing.
        if (auto* antwort = std::get_if<Antwort>(&schritt))
            return *antwort;
        auto& versuch = std::get<Anmeldeversuch>(schritt);
        Anmeldung_pruefen(versuch);
        return anmeldung_beenden(versuch, anmeldung);
    }
    if (auto nein = vorpruefen(anfrage))
        return *nein;
    return abgesichert([&] {
        // The `Anfrage` is built inside the guarded step, so an exception while building it also
        // becomes an error answer.
        return ausfuehren(*suchen(anfrage.kopf.sBefehl), db_, dienste_, Anfrage(anfrage),
                          anmeldung);
    });
}

bool Befehlsverarbeitung::ist_Anmeldung(const net::Nachricht& anfrage) {
    return anfrage.kopf.sBefehl == "PP";
}

std::variant<Antwort, Anmeldeversuch>
Befehlsverarbeitung::anmeldung_beginnen(const net::Nachricht& anfrage, Anmeldung& anmeldung,
                                        const std::string& adresse) {
    // Whatever comes of it, the connection's earlier log-on ends here.
    anmeldung = {};
    // The log-on was already cleared above, so even a refused "PP" leaves the connection without
    // rights.
    if (auto nein = vorpruefen(anfrage))
        return *nein;
    // A "PP" without name and password is the workstation's log-off: no
    // failed attempt counts, the connection just holds no rights any more
    // (answered as "not logged on", which is what the workstation takes it for).
    if (Anfrage(anfrage).text().empty() && anfrage.nutzlast.empty())
        return Antwort::nein("Abgemeldet.");
    std::optional<Anmeldeversuch> versuch;
    // `versuch` is set only if preparation finished; otherwise `fehler` holds the error answer
    // built by `abgesichert`. A lock conflict is not caught there and leaves this function.
    const Antwort fehler = abgesichert([&] {
        versuch = Anmeldung_vorbereiten(dienste_, Anfrage(anfrage), adresse, bremse_);
        return Antwort::ok();
    });
    if (!versuch)
        return fehler;
    return std::move(*versuch);
}

Antwort Befehlsverarbeitung::anmeldung_beenden(const Anmeldeversuch& versuch,
                                               Anmeldung& anmeldung) {
    return abgesichert([&] {
        Antwort antwort = Anmeldung_abschliessen(dienste_, versuch, bremse_);
        if (antwort.erfolgreich())
            anmeldung = {versuch.name, versuch.benutzer->stufe, Rechte_laden(dienste_)};
        return antwort;
    });
}

} // namespace tavona::server
