#pragma once
// Cuts a byte stream into messages. Bytes may arrive in any pieces: a header
// split over several reads is put together, several messages in one read are
// all delivered, and a payload longer than the limit is refused before any of
// it is kept.

#include "net/protokoll/tcp_header.h"

#include <deque>
#include <string>
#include <string_view>

namespace tavona::net {

struct Nachricht {
    MyTCPheader kopf;
    std::string nutzlast;
};

class Nachrichtenleser {
public:
    enum class Fehler {
        Keiner,
        // The header's markers are wrong: the stream is out of step.
        Marken,
        // The announced payload is longer than the limit.
        ZuLang,
    };

    explicit Nachrichtenleser(std::size_t max_nutzlast) : max_nutzlast_(max_nutzlast) {}

    // Takes the next bytes of the stream. On an error the bytes held so far
    // are dropped and the reader waits for a new header; the error stays
    // readable until the next call.
    Fehler einlesen(std::string_view bytes);

    // Completed messages in order of arrival.
    bool hat_nachricht() const { return !fertig_.empty(); }
    Nachricht naechste();

    // Bytes of an incomplete message held back.
    std::size_t gepuffert() const { return puffer_.size(); }
    // The number of bytes dropped with the last error.
    std::size_t verworfen() const { return verworfen_; }

private:
    std::size_t max_nutzlast_;
    std::string puffer_;
    bool kopf_da_ = false;
    MyTCPheader kopf_;
    std::size_t erwartet_ = 0;
    std::size_t verworfen_ = 0;
    std::deque<Nachricht> fertig_;
};

} // namespace tavona::net
