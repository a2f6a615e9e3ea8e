/*
 * Converts JahrProto and PtStatRec to fixed-size byte strings and back. The statistics of slots
 * 1..kSlotzahl come first, one kParameterstatistikBytes block per slot. After them come a one-byte
 * AnzTW and three little-endian doubles. The offsets are chained constants, and static_assert
 * checks them against kJahrProtoBytes and kJahresstatistikBytes.
 */
#include "year/jahresbericht.h"

#include "core/bytes.h"

namespace tavona::jahr {
namespace {

constexpr std::size_t kAnzTW = kJahresstatistikBytes;
// AnzTW takes one byte (it is read as uint8_t), so SummeZulauf starts directly after it, with no
// padding.
constexpr std::size_t kSummeZulauf = kAnzTW + 1;
constexpr std::size_t kSchmutzwasser = kSummeZulauf + 8;
constexpr std::size_t kMaxTWZulauf = kSchmutzwasser + 8;
static_assert(kMaxTWZulauf + 8 == kJahrProtoBytes);
static_assert(kJahresstatistikBytes == kSlotzahl * monat::kParameterstatistikBytes);

void Statistik_schreiben(char* p, const PtStatRec& s) {
    // Slot i (1-based) starts at byte (i - 1) × kParameterstatistikBytes; slot 0 is not stored.
    for (int i = 1; i <= kSlotzahl; ++i)
        monat::Parameterstatistik_schreiben(
            p + std::size_t(i - 1) * monat::kParameterstatistikBytes, s[i]);
}

PtStatRec Statistik_lesen(const char* p) {
    PtStatRec s;
    for (int i = 1; i <= kSlotzahl; ++i)
        s[i] = monat::Parameterstatistik_lesen(p + std::size_t(i - 1) *
                                                       monat::kParameterstatistikBytes);
    return s;
}

} // namespace

std::string JahrProto_schreiben(const JahrProto& j) {
    // The string is zero-filled to its full length before the fields are written into it.
    std::string bytes(kJahrProtoBytes, '\0');
    char* p = bytes.data();
    Statistik_schreiben(p, j.Statistik);
    schreibe_le(p + kAnzTW, j.AnzTW);
    schreibe_le(p + kSummeZulauf, j.SummeZulauf);
    schreibe_le(p + kSchmutzwasser, j.Schmutzwasser);
    schreibe_le(p + kMaxTWZulauf, j.MaxTWZulauf);
    return bytes;
}

std::optional<JahrProto> JahrProto_lesen(std::string_view bytes) {
    // Any other length, shorter or longer, gives nothing rather than a partial record.
    if (bytes.size() != kJahrProtoBytes)
        return std::nullopt;
    const char* p = bytes.data();
    JahrProto j;
    j.Statistik = Statistik_lesen(p);
    j.AnzTW = lese_le<std::uint8_t>(p + kAnzTW);
    j.SummeZulauf = lese_le<double>(p + kSummeZulauf);
    j.Schmutzwasser = lese_le<double>(p + kSchmutzwasser);
    j.MaxTWZulauf = lese_le<double>(p + kMaxTWZulauf);
    return j;
}

std::string Jahresstatistik_schreiben(const PtStatRec& s) {
    std::string bytes(kJahresstatistikBytes, '\0');
    Statistik_schreiben(bytes.data(), s);
    return bytes;
}

std::optional<PtStatRec> Jahresstatistik_lesen(std::string_view bytes) {
    // Only an exact kJahresstatistikBytes length is read.
    if (bytes.size() != kJahresstatistikBytes)
        return std::nullopt;
    return Statistik_lesen(bytes.data());
}

} // namespace tavona::jahr
