#pragma once
// Little-endian reading and writing of the packed records that are stored and
// sent. Every record codec builds on these, whatever the host's byte order.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tavona {

template <typename T> T lese_le(const char* p) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, p, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(b[i], b[sizeof(T) - 1 - i]);
    T wert;
    std::memcpy(&wert, b, sizeof(T));
    return wert;
}

template <typename T> void schreibe_le(char* p, T wert) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &wert, sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(b[i], b[sizeof(T) - 1 - i]);
    std::memcpy(p, b, sizeof(T));
}

// A short string: one length byte, then up to `kapazitaet` Windows-1252 bytes;
// the field always occupies 1 + kapazitaet bytes. A length byte beyond the
// capacity is clipped to it.
std::string lese_kurzstring(const char* p, std::size_t kapazitaet);
void schreibe_kurzstring(char* p, std::size_t kapazitaet, std::string_view bytes);

} // namespace tavona
