/*
 * Converts `MyDataInfo` to and from its 21-byte little-endian layout: two doubles at offsets 0 and
 * 8, a flag byte at 16, and a 32-bit count at 17.
 */
#include "core/data_info.h"

#include "core/bytes.h"

namespace tavona::net {

std::optional<MyDataInfo> MyDataInfo::lesen(std::string_view bytes) {
    // Any other length is refused as a whole rather than read in part.
    if (bytes.size() != kDataInfoBytes)
        return std::nullopt;
    MyDataInfo info;
    info.MinDatum = lese_le<double>(bytes.data());
    info.MaxDatum = lese_le<double>(bytes.data() + 8);
    info.Pumpstation = bytes[16] != 0;
    info.Satzzahl = lese_le<std::int32_t>(bytes.data() + 17);
    return info;
}

std::string MyDataInfo::schreiben() const {
    std::string bytes(kDataInfoBytes, '\0');
    schreibe_le<double>(bytes.data(), MinDatum);
    schreibe_le<double>(bytes.data() + 8, MaxDatum);
    bytes[16] = Pumpstation ? 1 : 0;
    schreibe_le<std::int32_t>(bytes.data() + 17, Satzzahl);
    return bytes;
}

bool MyDataInfo::stimmig() const {
    // Days 100 to 109 with Satzzahl 10 fit; with Satzzahl 9 they do not.
    return double(Satzzahl) == MaxDatum - MinDatum + 1.0;
}

} // namespace tavona::net
