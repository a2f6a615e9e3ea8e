#pragma once
// The command table of the wire protocol: every two-letter code, whether the
// plant's date window applies to it, and how its reply is checksummed.

#include "core/serverkonstanten.h"
#include "net/protokoll/tcp_header.h"

#include <string_view>

namespace tavona::net {

struct Befehl {
    const char* code;
    // Requests for days outside the plant's diary are not sent.
    bool datumsfenster;
    // What the request carries: nothing, a file, a day record, a record, a password block.
    enum class Anfrage {
        Nichts,
        Datei,
        Tagessatz,
        Monatsergebnis,
        Jahresstatistik,
        Passwort
    } anfrage;
};

// The known commands ("XX" is the server's notification); nothing for others.
const Befehl* Befehl_suchen(std::string_view code);

// Commands to the server itself ("@_ANL0") and "CA", "DI", "PP", "RJ", "CX",
// "WX" are always sent; every other command only for days inside the window.
bool unterliegt_Datumsfenster(std::string_view code, std::string_view anlage);

// The replies to "DR" and "HR" carry a day record checksummed by value sum.
Pruefsummenart Antwort_Pruefsummenart(std::string_view code);

// Notification keywords of "XX".
inline constexpr const char* kAktu = "AKTU";
inline constexpr const char* kUser = "USER";
inline constexpr const char* kDate = "DATE";

} // namespace tavona::net
