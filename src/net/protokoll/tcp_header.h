#pragma once
// The frame of every message between client and data server: a packed 93-byte
// header `MyTCPheader`, then `sLaenge` payload bytes. Text fields hold
// Windows-1252 bytes exactly as they travel.

#include "core/serverkonstanten.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavona::net {

// A request, header and payload together, is at most this long; a received
// payload too.
inline constexpr std::size_t kMaxNachricht = 164000;
inline constexpr std::size_t kMaxAnfrageNutzlast = kMaxNachricht - kHeaderBytes;
inline constexpr std::size_t kMaxAntwortNutzlast = kMaxNachricht;

inline constexpr const char* kKenn1 = "$US$";
inline constexpr const char* kKenn2 = "$VS$";
inline constexpr const char* kOK = "OK";

// Offsets of the fields inside the header.
namespace feld {
inline constexpr std::size_t sKenn1 = 0, sAnlage = 5, sDatum = 13, sBefehl = 24, sAntwort = 27,
                             sLaenge = 30, sText = 39, CheckSum = 80, sKenn2 = 88;
}

struct MyTCPheader {
    std::string sKenn1 = kKenn1;
    std::string sAnlage;
    std::string sDatum;
    std::string sBefehl;
    std::string sAntwort;
    std::string sLaenge = "00000000";
    std::string sText;
    double CheckSum = 0.0;
    std::string sKenn2 = kKenn2;

    // Exactly 93 bytes; every field is taken as its length byte says.
    static MyTCPheader lesen(std::string_view bytes);
    // 93 bytes; longer values keep their first characters.
    std::string schreiben() const;

    bool marken_gueltig() const { return sKenn1 == kKenn1 && sKenn2 == kKenn2; }
    // `sLaenge` as a number; nothing when it is not one.
    std::optional<std::size_t> laenge() const;
    void setze_laenge(std::size_t n);
};

// Checksum of all payloads but day records: the sum of the bytes 0..255.
double Bytesumme(std::string_view nutzlast);
// Checksum of a day record in the replies to "DR" and "HR": the sum of its
// 253 doubles.
double Wertsumme(std::string_view tagessatz);
// A received checksum matches within 0.0001.
bool Pruefsumme_passt(double berechnet, double empfangen);

enum class Pruefsummenart { Bytesumme, Wertsumme };

// Header and payload as one message: `sLaenge` and `CheckSum` are set here.
std::string Nachricht_bauen(MyTCPheader kopf, std::string_view nutzlast,
                            Pruefsummenart art = Pruefsummenart::Bytesumme);

} // namespace tavona::net
