#pragma once
// The server's own check of rights: a workstation's menus guard every
// protected command, but any program that reaches the port could write
// without them. So every request that changes data needs a user logged on at
// this connection whose level the rights table "RECHTE.TVW" allows for the
// same action the workstation checks. Reads stay open: a workstation loads a
// plant before anybody logs on.
//
// What each write needs:
//   "DW", "WB"  Messwerte eingeben      "DZ"  Schnelleingabe
//   "WM"  Monatsprotokoll speichern      "WJ"  Jahresbericht speichern
//   "DE", "DK"  Online-Daten abrufen
//   "WX" by file name:
//     LIMITS.INI        any of Grenzwerte ändern, Parameter-Indizes
//                       einstellen, Monatsprotokoll einstellen,
//                       Monatsprotokoll speichern (each of them saves it)
//     Monat_Opt_1.tvw   Monatsprotokoll einstellen
//     MOTXT_*           Monatsprotokoll speichern
//     DABAY_ALLSTAT_*   Jahresbericht speichern
//     EKVO_Hessen.TVW   Parameter-Indizes einstellen
//     AQS*              AQS-Werte eingeben
//     *.CxP, *.CxG      any logged-on user (selection templates)
//     self-monitoring year file and binding file (default names):
//                       Parameter-Indizes einstellen
//     server-wide files (the internal-variable file): Parameter-Indizes
//                       einstellen
//     any other name    the system administrator (level 1)

#include "core/rechte.h"
#include "server/anfrage.h"

#include <optional>
#include <string>

namespace tavona::server {

inline constexpr const char* kKeineRechte = "Sie haben keine ausreichenden Rechte !";

// Who is logged on at one connection: set by an accepted "PP", cleared by a
// refused one. The rights table is read at the log-on, as a workstation
// reads it then: a changed table counts from the next log-on.
struct Anmeldung {
    std::string name;
    int stufe = 0; // 0: nobody
    Rechtetabelle rechte;

    bool aktiv() const { return stufe > 0; }
};

// "RECHTE.TVW" as a workstation reads it: a missing or faulty file leaves
// every right to the administrator; entries beyond a short file stay closed.
Rechtetabelle Rechte_laden(Dienste& d);

// The refusal, or nothing when the request may run.
std::optional<Antwort> Recht_fehlt(const Anfrage& a, const Anmeldung& anmeldung);

} // namespace tavona::server
