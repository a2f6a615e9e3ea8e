#include "core/passwort.h"

namespace tavona::net {
namespace {

std::string verschieben(std::string_view text, int richtung) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size() && i < 30; ++i) {
        const int p = int(i) + 1;
        out[i] = char(static_cast<unsigned char>(out[i]) + richtung * (p - 18));
    }
    return out;
}

} // namespace

std::string Passwort_kodieren(std::string_view passwort) {
    return verschieben(passwort, +1);
}

std::string Passwort_dekodieren(std::string_view kodiert) {
    return verschieben(kodiert, -1);
}

Passwortblock Passwortblock_lesen(std::string_view block) {
    // The encoded old password may itself contain the byte 255 (a character
    // shifted onto it), so the separator is the last 255 in the block.
    const auto trenner = block.rfind(kPasswortTrenner);
    if (trenner == std::string_view::npos)
        return {Passwort_dekodieren(block), std::nullopt};
    const std::string_view neu = block.substr(trenner + 1);
    return {Passwort_dekodieren(block.substr(0, trenner)),
            neu == kFernPasswort ? std::string(neu) : Passwort_dekodieren(neu)};
}

} // namespace tavona::net
