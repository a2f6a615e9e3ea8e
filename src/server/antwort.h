#pragma once
// The server's reply to one request, and the notifications it sends to every
// workstation on its own.

#include "net/protokoll/tcp_header.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavona::server {

// Answer codes: success, a plant (or a user) that does not exist, any other refusal.
inline constexpr const char* kNein = "NO";
inline constexpr const char* kFehler = "FE";

struct Antwort {
    std::string code = net::kOK;
    std::string text; // UTF-8; travels in `sText`
    std::string nutzlast;
    net::Pruefsummenart art = net::Pruefsummenart::Bytesumme;
    // "USER" or "DATE": every workstation hears of it after this reply.
    std::optional<std::string> mitteilung;
    // Said in the request log only.
    std::string notiz;

    static Antwort ok(std::string nutzlast = {}, std::string text = {});
    static Antwort nein(std::string text);
    static Antwort fehler(std::string text);
    bool erfolgreich() const { return code == net::kOK; }
};

// The reply message: plant, date and command of the request, then code, text
// and payload of the answer.
std::string Antwort_bauen(const net::MyTCPheader& anfrage, const Antwort& antwort);

// The command code of a notification; never a request's.
inline constexpr const char* kMitteilung = "XX";

// "XX" with the keyword, no payload.
std::string Mitteilung_bauen(std::string_view stichwort, std::string_view anlage,
                             std::string_view datum);

} // namespace tavona::server
