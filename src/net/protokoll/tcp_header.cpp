/*
 * Converts MyTCPheader to and from its 93-byte wire form using one table of field offsets and
 * capacities. Whole messages are built by setting the length and checksum before the header is
 * serialized.
 */
#include "net/protokoll/tcp_header.h"

#include "core/bytes.h"
#include "core/zahlen.h"

#include <cmath>
#include <cstdio>

namespace tavona::net {
namespace {

// One text field: where it starts, how many characters it holds, and which member it fills.
struct Textfeld {
    std::size_t offset;
    std::size_t kapazitaet;
    std::string MyTCPheader::*wert;
};

// Each offset advances by the capacity plus one byte for the length. sAnlage starts at 5 with 7
// characters and ends at 13, where sDatum starts; the 5 bytes of sKenn2 at 88 end at 93.
constexpr Textfeld kTextfelder[] = {
    {feld::sKenn1, 4, &MyTCPheader::sKenn1},     {feld::sAnlage, 7, &MyTCPheader::sAnlage},
    {feld::sDatum, 10, &MyTCPheader::sDatum},    {feld::sBefehl, 2, &MyTCPheader::sBefehl},
    {feld::sAntwort, 2, &MyTCPheader::sAntwort}, {feld::sLaenge, 8, &MyTCPheader::sLaenge},
    {feld::sText, 40, &MyTCPheader::sText},      {feld::sKenn2, 4, &MyTCPheader::sKenn2},
};

} // namespace

MyTCPheader MyTCPheader::lesen(std::string_view bytes) {
    MyTCPheader kopf;
    // Input that is too short gives a default header.
    if (bytes.size() < kHeaderBytes)
        return kopf;
    for (const auto& f : kTextfelder)
        kopf.*f.wert = lese_kurzstring(bytes.data() + f.offset, f.kapazitaet);
    kopf.CheckSum = lese_le<double>(bytes.data() + feld::CheckSum);
    return kopf;
}

std::string MyTCPheader::schreiben() const {
    std::string bytes(kHeaderBytes, '\0');
    for (const auto& f : kTextfelder)
        schreibe_kurzstring(bytes.data() + f.offset, f.kapazitaet, this->*f.wert);
    schreibe_le<double>(bytes.data() + feld::CheckSum, CheckSum);
    return bytes;
}

std::optional<std::size_t> MyTCPheader::laenge() const {
    return Ziffern_lesen(sLaenge);
}

void MyTCPheader::setze_laenge(std::size_t n) {
    char puffer[32];
    // The number is zero-padded to eight digits: 37 becomes "00000037".
    std::snprintf(puffer, sizeof puffer, "%08zu", n);
    sLaenge = puffer;
}

double Bytesumme(std::string_view nutzlast) {
    double summe = 0.0;
    for (char c : nutzlast)
        summe += static_cast<unsigned char>(c);
    return summe;
}

double Wertsumme(std::string_view tagessatz) {
    double summe = 0.0;
    // Only whole 8-byte groups are summed: a 20-byte record adds two doubles and ignores the last
    // 4 bytes.
    for (std::size_t i = 0; i + 8 <= tagessatz.size(); i += 8)
        summe += lese_le<double>(tagessatz.data() + i);
    return summe;
}

bool Pruefsumme_passt(double berechnet, double empfangen) {
    return std::fabs(berechnet - empfangen) <= 0.0001;
}

std::string Nachricht_bauen(MyTCPheader kopf, std::string_view nutzlast, Pruefsummenart art) {
    kopf.setze_laenge(nutzlast.size());
    // An empty payload always gets checksum 0, whatever the kind.
    kopf.CheckSum = nutzlast.empty()                   ? 0.0
                    : art == Pruefsummenart::Wertsumme ? Wertsumme(nutzlast)
                                                       : Bytesumme(nutzlast);
    std::string nachricht = kopf.schreiben();
    nachricht.append(nutzlast);
    return nachricht;
}

} // namespace tavona::net
