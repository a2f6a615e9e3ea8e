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
        // The length field is not eight digits (only with a strict length).
        Laenge,
    };

    // How a length field that is not a number is read: a workstation takes it
    // as no payload, the server refuses it, as the bytes after such a header
    // cannot be told apart from the next message.
    enum class Laengenfeld { Nachsichtig, Streng };

    explicit Nachrichtenleser(std::size_t max_nutzlast,
                              Laengenfeld laengenfeld = Laengenfeld::Nachsichtig)
        : max_nutzlast_(max_nutzlast), streng_(laengenfeld == Laengenfeld::Streng) {}

    // Takes the next bytes of the stream. On an error the bytes held so far
    // are dropped and the reader waits for a new header; the error stays
    // readable until the next call.
    Fehler einlesen(std::string_view bytes);

    // Completed messages in order of arrival.
    bool hat_nachricht() const { return !fertig_.empty(); }
    Nachricht naechste();

    // Bytes of an incomplete message held back.
    std::size_t gepuffert() const { return puffer_.size(); }
    // True while a message has begun and is not complete.
    bool unvollstaendig() const { return kopf_da_ || !puffer_.empty(); }
    // The number of bytes dropped with the last error.
    std::size_t verworfen() const { return verworfen_; }

private:
    std::size_t max_nutzlast_;
    bool streng_;
    std::string puffer_;
    bool kopf_da_ = false;
    MyTCPheader kopf_;
    std::size_t erwartet_ = 0;
    std::size_t verworfen_ = 0;
    std::deque<Nachricht> fertig_;
};

} // namespace tavona::net
