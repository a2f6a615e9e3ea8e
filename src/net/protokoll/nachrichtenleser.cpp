/*
 * Parses framed messages bit by bit as bytes arrive. Bytes are added to puffer_, each complete
 * header-plus-payload frame moves to the fertig_ queue, and the rest of a partial frame stays
 * buffered while kopf_da_ records that its header is already parsed.
 */
#include "net/protokoll/nachrichtenleser.h"

namespace tavona::net {

Nachrichtenleser::Fehler Nachrichtenleser::einlesen(std::string_view bytes) {
    verworfen_ = 0;
    puffer_.append(bytes);
    std::size_t pos = 0;
    for (;;) {
        if (!kopf_da_) {
            if (puffer_.size() - pos < kHeaderBytes)
                break;
            kopf_ = MyTCPheader::lesen(std::string_view(puffer_).substr(pos, kHeaderBytes));
            const auto laenge = kopf_.laenge();
            // In lenient mode a length that is not a number counts as 0, so the header forms a
            // message with an empty payload.
            erwartet_ = laenge.value_or(0);
            const Fehler fehler = !kopf_.marken_gueltig() ? Fehler::Marken
                                  : streng_ && (!laenge || kopf_.sLaenge.size() != 8)
                                      ? Fehler::Laenge
                                  : erwartet_ > max_nutzlast_ ? Fehler::ZuLang
                                                              : Fehler::Keiner;
            if (fehler != Fehler::Keiner) {
                // Messages finished earlier in this call stay queued; only the unparsed rest is
                // counted and dropped.
                verworfen_ = puffer_.size() - pos;
                puffer_.clear();
                return fehler;
            }
            pos += kHeaderBytes;
            kopf_da_ = true;
        }
        // Example: the header announces 10 bytes and 5 have arrived. The loop stops with kopf_da_
        // set, the header bytes are erased below, and the 5 bytes wait for the next call.
        if (puffer_.size() - pos < erwartet_)
            break;
        fertig_.push_back({kopf_, puffer_.substr(pos, erwartet_)});
        pos += erwartet_;
        kopf_da_ = false;
    }
    puffer_.erase(0, pos);
    return Fehler::Keiner;
}

// Precondition: hat_nachricht() is true, since front() on an empty deque is undefined.
Nachricht Nachrichtenleser::naechste() {
    Nachricht n = std::move(fertig_.front());
    fertig_.pop_front();
    return n;
}

} // namespace tavona::net
